/*
 * Builds the Units group box: a unit-system pair and a force-unit pair of radio buttons, each pair
 * in its own frame so that checking one pair leaves the other alone, plus two fixed conversion
 * labels. The toggle handlers emit systemChosen or forceChosen only for the button that becomes
 * checked, and only outside chooseSystem and chooseForce. Those two raise choosing_ around
 * setChecked and then emit once themselves. The read methods derive each choice from the second
 * button of its pair.
 */
#include "app/unit_selection_panel.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include "app/frame_geometry.h"
#include "app/ui_text.h"

namespace karvela {

// configure and connectControls use the controls that buildControls creates, so this order is
// required.
UnitSelectionPanel::UnitSelectionPanel(QWidget* parent) : QGroupBox(parent) {
    buildControls();
    configure();
    connectControls();
}

void UnitSelectionPanel::buildControls() {
    // Each pair sits in a borderless box of its own, so the pairs are chosen independently.
    auto* systemBox = new QFrame(this);
    systemBox->setObjectName(QStringLiteral("picUnitSystem"));
    systemBox->setGeometry(TwipsGeometry(90, 300, 1900, 660));
    optSI = new QRadioButton(systemBox);
    optImperial = new QRadioButton(systemBox);
    optSI->setGeometry(TwipsGeometry(0, 0, 1900, 300));
    optImperial->setGeometry(TwipsGeometry(0, 330, 1900, 300));

    auto* forceBox = new QFrame(this);
    forceBox->setObjectName(QStringLiteral("picForceUnit"));
    forceBox->setGeometry(TwipsGeometry(90, 1080, 1900, 660));
    optNewton = new QRadioButton(forceBox);
    optKiloNewton = new QRadioButton(forceBox);
    optNewton->setGeometry(TwipsGeometry(0, 0, 1900, 300));
    optKiloNewton->setGeometry(TwipsGeometry(0, 330, 1900, 300));

    // The conversion texts are fixed; showTexts never changes them.
    lblConversionNlbf = new QLabel(QStringLiteral("1 Lbf = 4.4482216 N"), this);
    lblConversionNlbf->setGeometry(TwipsGeometry(90, 1860, 1930, 255));
    lblConversion2 = new QLabel(QStringLiteral("1 in = 25.4 mm"), this);
    lblConversion2->setGeometry(TwipsGeometry(90, 2160, 1930, 255));
}

void UnitSelectionPanel::configure() {
    setObjectName(QStringLiteral("framUnitSelection"));
    optSI->setObjectName(QStringLiteral("optSI"));
    optImperial->setObjectName(QStringLiteral("optImperial"));
    optNewton->setObjectName(QStringLiteral("optNewton"));
    optKiloNewton->setObjectName(QStringLiteral("optKiloNewton"));
    lblConversionNlbf->setObjectName(QStringLiteral("lblConversionNlbf"));
    lblConversion2->setObjectName(QStringLiteral("lblConversion2"));
    // Only the Imperial caption is fixed here. The SI caption comes from showTexts, which
    // configure calls last with offset 0.
    optImperial->setText(QStringLiteral("&Imperial"));
    optSI->setToolTip(QStringLiteral("N, m, Pa..."));
    optImperial->setToolTip(QStringLiteral("lbf, in, psi..."));
    lblConversionNlbf->setToolTip(QStringLiteral("4.4482216152605  N"));
    // The defaults are checked before connectControls runs, so they announce nothing.
    optSI->setChecked(true);
    optNewton->setChecked(true);
    // The force captions start in their SI form, to match the SI default.
    showForceCaptions(units::UnitSystem::SI);
    showTexts(0);
}

void UnitSelectionPanel::connectControls() {
    const auto announceSystem = [this](units::UnitSystem system) {
        return [this, system](bool checked) {
            // Both buttons of a pair toggle on a switch, but only the one becoming checked passes,
            // so a user switch emits once.
            if (checked && !choosing_) {
                emit systemChosen(system);
            }
        };
    };
    connect(optSI, &QRadioButton::toggled, this, announceSystem(units::UnitSystem::SI));
    connect(optImperial, &QRadioButton::toggled, this, announceSystem(units::UnitSystem::Imperial));
    const auto announceForce = [this](units::ForceUnit force) {
        return [this, force](bool checked) {
            if (checked && !choosing_) {
                emit forceChosen(force);
            }
        };
    };
    connect(optNewton, &QRadioButton::toggled, this, announceForce(units::ForceUnit::Small));
    connect(optKiloNewton, &QRadioButton::toggled, this, announceForce(units::ForceUnit::Large));
}

void UnitSelectionPanel::chooseSystem(units::UnitSystem system) {
    choosing_ = true;
    (system == units::UnitSystem::SI ? optSI : optImperial)->setChecked(true);
    choosing_ = false;
    emit systemChosen(system);
}

void UnitSelectionPanel::chooseForce(units::ForceUnit force) {
    choosing_ = true;
    (force == units::ForceUnit::Small ? optNewton : optKiloNewton)->setChecked(true);
    choosing_ = false;
    emit forceChosen(force);
}

units::UnitSystem UnitSelectionPanel::readSystem() const {
    // Anything other than a checked Imperial button counts as SI. Likewise, readForce gives Large
    // only when the kilo button is checked.
    return optImperial->isChecked() ? units::UnitSystem::Imperial : units::UnitSystem::SI;
}

units::ForceUnit UnitSelectionPanel::readForce() const {
    return optKiloNewton->isChecked() ? units::ForceUnit::Large : units::ForceUnit::Small;
}

void UnitSelectionPanel::showForceCaptions(units::UnitSystem system) {
    const bool si = system == units::UnitSystem::SI;
    // In the Imperial form, the small unit's caption "Lbf" has no ampersand, so it has no mnemonic
    // key, while "&kLbf" keeps its k.
    optNewton->setText(si ? QStringLiteral("&N") : QStringLiteral("Lbf"));
    optKiloNewton->setText(si ? QStringLiteral("&kN") : QStringLiteral("&kLbf"));
}

void UnitSelectionPanel::showTexts(int languageOffset) {
    // Only the title and the SI caption follow the language.
    setTitle(UiText(kStringUnits, languageOffset));
    optSI->setText(UiText(kStringSiUnits, languageOffset));
}

}  // namespace karvela
