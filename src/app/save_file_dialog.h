#pragma once

#include <QString>

class QWidget;

namespace karvela {

// What a save dialog asks with. The dialog is told the extension, so that its own question
// whether to replace a file sees the name the file will have, also when the user types the name
// without it.
struct SaveFileRequest {
    QString objectName;  // dlgSaveCase, dlgExportPdf: how the window's tests find it
    QString caption;
    QString filter;
    QString suffix;  // without the point: "karvela", "pdf"
    QString folder;  // empty leaves the folder to the dialog
    QString name;    // the file name offered, with its extension
    int languageOffset = 0;
};

// Qt's own save dialog on every platform, so the window's tests can answer it. The chosen path,
// ending in the extension; empty for Cancel. A name with a point of its own ("beam.v2") gets the
// extension only after the dialog, so an existing file of that full name is asked about here;
// No returns to the dialog.
QString AskSaveFileName(QWidget* parent, const SaveFileRequest& request);

}  // namespace karvela
