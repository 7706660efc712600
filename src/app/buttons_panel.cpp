/*
 * Builds the band of five picture buttons and the Save checkbox, placed in twips. The constructor
 * creates the controls, sets their geometry and object names, and turns each button's click into
 * one of the panel's own signals. Pictures and texts are set later by separate calls. loadPictures
 * looks up each picture by the button's object name, so it needs configure to have run first.
 * showTexts sets the tooltips for a language and copies them into the accessible names.
 */
#include "app/buttons_panel.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/frame_geometry.h"
#include "app/ui_text.h"
#include "resources/pictures.h"

namespace karvela {

ButtonsPanel::ButtonsPanel(QWidget* parent) : QFrame(parent) {
    // buildControls must come first, because configure and connectControls use the pointers it
    // fills.
    buildControls();
    configure();
    connectControls();
}

void ButtonsPanel::buildControls() {
    chkSaveSettings = new QCheckBox(this);
    cmdShowEline = new QPushButton(this);
    cmdShowDiagrams = new QPushButton(this);
    cmdCopyClipboard = new QPushButton(this);
    cmdHelp = new QPushButton(this);
    cmdExit = new QPushButton(this);
}

void ButtonsPanel::configure() {
    setObjectName(QStringLiteral("framButtons"));
    setFrameShape(QFrame::NoFrame);
    chkSaveSettings->setObjectName(QStringLiteral("chkSaveSettings"));
    chkSaveSettings->setGeometry(TwipsGeometry(90, 210, 1155, 285));
    // Starts ticked; setSaveSettingsTicked can change this afterwards.
    chkSaveSettings->setChecked(true);
    // Five buttons share the band the four had: each a little narrower, still round its picture.
    int left = 1320;
    for (QPushButton* button :
         {cmdShowEline, cmdShowDiagrams, cmdCopyClipboard, cmdHelp, cmdExit}) {
        button->setGeometry(TwipsGeometry(left, 60, 690, 555));
        // Each button is 690 twips wide with a step of 735, leaving 45 twips between buttons. The
        // fifth starts at 1320 + 4 × 735 = 4260 and ends at 4950.
        left += 735;
    }
    cmdShowEline->setObjectName(QStringLiteral("cmdShowEline"));
    cmdShowDiagrams->setObjectName(QStringLiteral("cmdShowDiagrams"));
    cmdCopyClipboard->setObjectName(QStringLiteral("cmdCopyClipboard"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
}

void ButtonsPanel::connectControls() {
    connect(cmdExit, &QPushButton::clicked, this, &ButtonsPanel::exitClicked);
    connect(cmdShowEline, &QPushButton::clicked, this, &ButtonsPanel::showElasticLineClicked);
    connect(cmdShowDiagrams, &QPushButton::clicked, this, &ButtonsPanel::showDiagramsClicked);
    connect(cmdCopyClipboard, &QPushButton::clicked, this, &ButtonsPanel::copyReportClicked);
    connect(cmdHelp, &QPushButton::clicked, this, &ButtonsPanel::helpClicked);
}

void ButtonsPanel::loadPictures() {
    for (QPushButton* button :
         {cmdShowEline, cmdShowDiagrams, cmdCopyClipboard, cmdHelp, cmdExit}) {
        // The picture is found by the object name set in configure, at the button's device pixel
        // ratio so it stays sharp on high-density screens.
        const QPixmap picture =
            resources::NamedPicture(button->objectName(), button->devicePixelRatioF());
        button->setIcon(QIcon(picture));
        // A missing picture leaves the icon empty and the icon size as it was; the size is
        // otherwise taken from the picture's device-independent size, not its pixel count.
        if (!picture.isNull()) {
            button->setIconSize(picture.deviceIndependentSize().toSize());
        }
    }
}

void ButtonsPanel::showTexts(int languageOffset) {
    chkSaveSettings->setText(UiText(kStringSave, languageOffset));
    cmdCopyClipboard->setToolTip(UiText(kStringCopyToClipboard, languageOffset));
    cmdHelp->setToolTip(UiText(kStringShowHelp, languageOffset));
    cmdExit->setToolTip(UiText(kStringExit, languageOffset));
    cmdShowEline->setToolTip(UiText(kStringShowElasticLine, languageOffset));
    cmdShowDiagrams->setToolTip(UiText(kStringShowDiagrams, languageOffset));
    // The buttons show pictures only: a screen reader says what the tooltip says.
    for (QPushButton* button :
         {cmdShowEline, cmdShowDiagrams, cmdCopyClipboard, cmdHelp, cmdExit}) {
        // This must run after the tooltips above, so each accessible name follows the current
        // language.
        button->setAccessibleName(button->toolTip());
    }
}

bool ButtonsPanel::saveSettingsTicked() const {
    return chkSaveSettings->isChecked();
}

void ButtonsPanel::setSaveSettingsTicked(bool ticked) {
    chkSaveSettings->setChecked(ticked);
}

}  // namespace karvela
