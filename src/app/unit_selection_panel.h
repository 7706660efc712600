#pragma once

#include <QGroupBox>

#include "units/units.h"

class QLabel;
class QRadioButton;

namespace karvela {

// The frame "Units": the unit system (SI or Imperial) and the force unit (the small or the large
// one), two independent groups, and two fixed conversion texts.
class UnitSelectionPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit UnitSelectionPanel(QWidget* parent = nullptr);

    // Select an option as a click would, so its handling runs (also when it was selected).
    void chooseSystem(units::UnitSystem system);
    void chooseForce(units::ForceUnit force);
    units::UnitSystem readSystem() const;
    units::ForceUnit readForce() const;
    // The force options name the units of the system.
    void showForceCaptions(units::UnitSystem system);
    void showTexts(int languageOffset);

private:
    QRadioButton* optSI = nullptr;
    QRadioButton* optImperial = nullptr;
    QRadioButton* optNewton = nullptr;
    QRadioButton* optKiloNewton = nullptr;
    QLabel* lblConversionNlbf = nullptr;
    QLabel* lblConversion2 = nullptr;

signals:
    void systemChosen(units::UnitSystem system);
    void forceChosen(units::ForceUnit force);

private:
    void buildControls();
    void configure();
    void connectControls();

    bool choosing_ = false;  // a choice made in code announces itself once
};

}  // namespace karvela
