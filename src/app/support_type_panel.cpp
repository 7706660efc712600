/*
 * Builds the support-type group box: four radio buttons sharing one frame, each beside a clickable
 * picture, plus a separate position picture. options() pairs each Support value with its button
 * and picture, and every method walks that one array in the same order. A toggle announces
 * supportTypeChosen only when the user checks a new option. chooseSupportType raises choosing_
 * around setChecked so the toggle stays quiet, then emits once itself, even when that option was
 * already checked.
 */
#include "app/support_type_panel.h"

#include <QFrame>
#include <QRadioButton>

#include "app/frame_geometry.h"
#include "app/picture_box.h"
#include "app/ui_text.h"

namespace karvela {

// The order matters: configure and connectControls dereference the pointers that buildControls
// creates.
SupportTypePanel::SupportTypePanel(QWidget* parent) : QGroupBox(parent) {
    buildControls();
    configure();
    connectControls();
}

void SupportTypePanel::buildControls() {
    // The options sit in a borderless box of their own so they form one group.
    auto* optionBox = new QFrame(this);
    optionBox->setObjectName(QStringLiteral("picSupportOptions"));
    optionBox->setGeometry(TwipsGeometry(120, 380, 1380, 1800));
    optSimpleSimple = new QRadioButton(optionBox);
    optCantFree = new QRadioButton(optionBox);
    optCantSimple = new QRadioButton(optionBox);
    optCantCant = new QRadioButton(optionBox);
    picSimpleSimple = new PictureBox(QStringLiteral("picSimpleSimple"), optionBox);
    picCantFree = new PictureBox(QStringLiteral("picCantFree"), optionBox);
    picCantSimple = new PictureBox(QStringLiteral("picCantSimple"), optionBox);
    picCantCant = new PictureBox(QStringLiteral("picCantCant"), optionBox);
    // The position picture is parented to the panel itself, not to the option frame, so it stays
    // outside the radio group.
    picXcoordinaat = new PictureBox(QStringLiteral("picXcoordinaat"), this);
}

// The array order is the top-to-bottom order that configure lays out, with SimpleSimple first.
std::array<SupportTypePanel::Option, 4> SupportTypePanel::options() const {
    return {{{Support::SimpleSimple, optSimpleSimple, picSimpleSimple},
             {Support::CantFree, optCantFree, picCantFree},
             {Support::CantSimple, optCantSimple, picCantSimple},
             {Support::CantCant, optCantCant, picCantCant}}};
}

void SupportTypePanel::configure() {
    setObjectName(QStringLiteral("framSupportType"));
    int top = 0;
    for (const Option& option : options()) {
        // The object name is "opt" followed by SupportTypeName of the support, read as Latin-1
        // from its view.
        option.button->setObjectName(QStringLiteral("opt") +
                                     QString::fromLatin1(SupportTypeName(option.support).data(),
                                                         SupportTypeName(option.support).size()));
        // Each row is 450 twips tall, with the button 90 twips below the row top beside a 420-twip
        // picture. For example, the third row has top 900, so its button sits at 990.
        option.button->setGeometry(TwipsGeometry(0, top + 90, 255, 255));
        option.picture->setGeometry(TwipsGeometry(270, top, 1110, 420));
        top += 450;
    }
    picXcoordinaat->setGeometry(TwipsGeometry(120, 2200, 1320, 255));
    // This is checked before connectControls runs, so the initial choice emits nothing.
    optCantFree->setChecked(true);
}

void SupportTypePanel::connectControls() {
    for (const Option& option : options()) {
        // A click on the picture sets its option, the same as a click on the option.
        connect(option.picture, &PictureBox::clicked, option.button,
                [button = option.button] { button->click(); });
        // Only a new choice counts: clicking the chosen type again keeps the loads.
        connect(option.button, &QRadioButton::toggled, this,
                [this, support = option.support](bool checked) {
                    // The option being unchecked also toggles, with checked false, so one user
                    // change emits only once.
                    if (checked && !choosing_) {
                        emit supportTypeChosen(support);
                    }
                });
    }
}

void SupportTypePanel::loadPictures() {
    for (const Option& option : options()) {
        option.picture->showNamedPicture(option.picture->objectName());
    }
    // This picture is loaded by the name "YCOORDINAAT", not by its object name as the support
    // pictures are.
    picXcoordinaat->showNamedPicture(QStringLiteral("YCOORDINAAT"));
}

void SupportTypePanel::chooseSupportType(Support support) {
    for (const Option& option : options()) {
        if (option.support == support) {
            // setChecked on an option that is already checked toggles nothing. The emit below
            // therefore always announces the choice, and the flag keeps the handler from adding a
            // second one.
            choosing_ = true;
            option.button->setChecked(true);
            choosing_ = false;
            emit supportTypeChosen(support);
        }
    }
}

Support SupportTypePanel::readSupportType() const {
    for (const Option& option : options()) {
        if (option.button->isChecked()) {
            return option.support;
        }
    }
    // This is reached only if no option is checked.
    return Support::None;
}

void SupportTypePanel::showCaption(const QString& caption) {
    setTitle(caption);
}

void SupportTypePanel::describe(int languageOffset) {
    // The report's words for the supports; the Dutch ones end a sentence there.
    const auto word = [languageOffset](int id) {
        // The text is trimmed, then one trailing full stop is dropped; "Fixed." becomes "Fixed".
        QString text = UiText(id, languageOffset).trimmed();
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
        return text;
    };
    for (const Option& option : options()) {
        // SimpleSimple and any value not named in the switch keep the simple-support text.
        int id = kStringReportSimple;
        switch (option.support) {
            case Support::CantFree:
                id = kStringReportCantilever;
                break;
            case Support::CantSimple:
                id = kStringReportPropped;
                break;
            case Support::CantCant:
                id = kStringReportFixed;
                break;
            default:
                break;
        }
        option.button->setAccessibleName(word(id));
        option.picture->setAccessibleName(word(id));
    }
    // The position picture is named with the words for "at position Y", passed through the same
    // trimming.
    picXcoordinaat->setAccessibleName(word(kStringAtPositionY));
}

}  // namespace karvela
