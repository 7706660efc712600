/*
 * Builds the screen-reader name and description of a picture from the load-case and shape tables,
 * and sets them on a widget. An unknown code or shape yields an empty PictureText.
 */
#include "app/picture_descriptions.h"

#include <QWidget>

#include "analysis/load_cases.h"
#include "app/ui_text.h"
#include "sections/shape_catalogue.h"

namespace karvela {

PictureText LoadCasePictureText(int code, int languageOffset, bool chosen) {
    const LoadCaseInfo* info = FindLoadCase(code);
    if (info == nullptr) {
        return {};
    }
    // The second phrase is added only when its id is nonzero. Trimming drops spaces at the ends,
    // such as those left by an empty phrase. The first arg puts the code in the lowest-numbered
    // placeholder and the second puts the phrase in the next.
    QString phrase = UiText(info->reportPhrase, languageOffset);
    if (info->secondReportPhrase != 0) {
        phrase += QLatin1Char(' ') + UiText(info->secondReportPhrase, languageOffset);
    }
    return {UiText(kStringLoadCaseName, languageOffset).arg(code).arg(phrase.trimmed()),
            UiText(chosen ? kStringChosenLoadCase : kStringLoadStripPicture, languageOffset)};
}

PictureText ShapePictureText(int shape, int languageOffset, bool chosen) {
    const ShapeInfo* info = FindShape(shape);
    if (info == nullptr) {
        return {};
    }
    return {UiText(info->nameId, languageOffset),
            UiText(chosen ? kStringChosenSection : kStringShapeStripPicture, languageOffset)};
}

PictureText ProfilePictureText(const QString& family, int languageOffset) {
    return {family, UiText(kStringChosenSection, languageOffset)};
}

// An empty PictureText sets both texts to empty strings and so clears any earlier ones.
void Describe(QWidget* picture, const PictureText& text) {
    picture->setAccessibleName(text.name);
    picture->setAccessibleDescription(text.description);
}

}  // namespace karvela
