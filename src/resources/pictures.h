#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace karvela::resources {

// Every picture of the program, drawn by our own code at the requested pixel density (crisp on a
// high-density screen). Numbers: 1-22 shape icons, 101-122 large shape pictures, 201-510 small
// load-case pictures, 601-910 large load-case pictures, 1001-1005 profile-family pictures.
// An unknown number gives a null pixmap and an empty size.
QSize PictureSize(int number);
QPixmap Picture(int number, qreal devicePixelRatio = 1.0);

// Pictures by name, matched without regard to case: "PICSIMPLESIMPLE", "PICCANTFREE",
// "PICCANTSIMPLE", "PICCANTCANT", "YCOORDINAAT", and the button pictures "cmdShowEline",
// "cmdShowDiagrams",
// "cmdCopyClipboard", "cmdHelp", "cmdExit", "picWWW", "picMail". Unknown names give a null pixmap.
QSize NamedPictureSize(const QString& name);
QPixmap NamedPicture(const QString& name, qreal devicePixelRatio = 1.0);

QIcon WindowIcon();

}  // namespace karvela::resources
