#pragma once

#include <QString>

class QWidget;

namespace karvela {

// What a screen reader says for a picture of the window: a name (the load case's or shape's text)
// and a description (what the picture is for), both in the window's language.
struct PictureText {
    QString name;
    QString description;
};

// A small picture of a load-case strip, or the large picture of the chosen case.
PictureText LoadCasePictureText(int code, int languageOffset, bool chosen);
// A small picture of the shape strip, or the large picture of the chosen shape.
PictureText ShapePictureText(int shape, int languageOffset, bool chosen);
// The large picture of a chosen profile family.
PictureText ProfilePictureText(const QString& family, int languageOffset);

// Gives `picture` the texts; an empty picture gets none.
void Describe(QWidget* picture, const PictureText& text);

}  // namespace karvela
