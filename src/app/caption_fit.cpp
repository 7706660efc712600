#include "app/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <algorithm>

namespace karvela {

namespace {

// The window's font is set in pixels (9 points at 96 dots per inch); a font set in points shrinks
// in half points. 8 pixels or 6 points is as small as a caption goes.
constexpr int kSmallestPixelSize = 8;
constexpr double kSmallestPointSize = 6.0;
constexpr const char* kOwnFont = "karvelaOwnFont";  // the font before it was made smaller

// One step smaller; false when the font is as small as a caption goes.
bool Smaller(QFont& font) {
    if (font.pixelSize() > 0) {
        if (font.pixelSize() <= kSmallestPixelSize) {
            return false;
        }
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    if (font.pointSizeF() - 0.5 < kSmallestPointSize) {
        return false;
    }
    font.setPointSizeF(font.pointSizeF() - 0.5);
    return true;
}

QString DrawnText(QString text) {
    // "&&" draws one ampersand; a single one marks the mnemonic and takes no room.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

int WidestLine(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The caption's text and the width its control leaves it; an empty text for controls whose
// caption is drawn otherwise (pictures, wrapped texts).
struct Caption {
    QString text;
    int room = 0;
};

Caption CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText) {
            return {};
        }
        return {DrawnText(label->text()),
                label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0)};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents =
            qobject_cast<const QRadioButton*>(button) != nullptr ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox*>(button) != nullptr  ? QStyle::SE_CheckBoxContents
                                                                 : QStyle::SE_PushButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width() -
                         (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        return {DrawnText(button->text()), room};
    }
    return {};
}

}  // namespace

void FitCaptions(QWidget* root) {
    for (QWidget* control : root->findChildren<QWidget*>()) {
        const Caption caption = CaptionOf(control);
        if (caption.text.isEmpty()) {
            continue;
        }
        // A control made smaller before starts again from its own font: a shorter text after a
        // language change needs no smaller one.
        const QVariant own = control->property(kOwnFont);
        if (own.isValid()) {
            control->setFont(own.value<QFont>());
        }
        QFont font = control->font();
        if (WidestLine(font, caption.text) <= caption.room) {
            continue;
        }
        if (!own.isValid()) {
            control->setProperty(kOwnFont, font);
        }
        while (WidestLine(font, caption.text) > caption.room) {
            if (!Smaller(font)) {
                break;
            }
        }
        control->setFont(font);
    }
}

}  // namespace karvela
