#pragma once

#include <QGroupBox>
#include <optional>

#include "window_logic/check_area_texts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace karvela {

// The frame "Check" in the Results frame: the stress utilisation, the deflection against the
// limit L/n with the choice of n, the self-weight tick and the button that takes the lightest
// passing size. Each result line carries its band as a colour and as a word.
class CheckPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CheckPanel(QWidget* parent = nullptr);

    void showCheck(const CheckAreaTexts& texts);
    // No results: empty lines; the caption follows the support type.
    void clearCheck(bool cantilever);
    void showTexts(int languageOffset);

    // n of L/n as a typed or picked number; nothing while the box holds no positive number.
    std::optional<double> readDeflectionLimit() const;
    void chooseDeflectionLimit(double n);
    bool readSelfWeight() const;
    void chooseSelfWeight(bool on);
    // The tick and the button only mean something for a standard profile.
    void enableProfileChecks(bool enabled);
    void showSelfWeightTip(const QString& tip);

signals:
    void deflectionLimitChanged(double n);
    void selfWeightToggled(bool on);
    void lightestRequested();

private:
    void buildControls();
    void configure();
    void connectControls();
    static void showLine(QLabel* label, const CheckLine& line);

    QLabel* lblCheckStress_ = nullptr;
    QLabel* lblStressCheck_ = nullptr;
    QLabel* lblDeflectionLimit_ = nullptr;
    QComboBox* cboDeflectionLimit_ = nullptr;
    QLabel* lblDeflectionCheck_ = nullptr;
    QCheckBox* chkSelfWeight_ = nullptr;
    QPushButton* cmdLightestProfile_ = nullptr;
    QString selfWeightTip_;  // the tick's own tooltip in the current language
    bool choosing_ = false;  // a choice made in code does not announce itself
};

}  // namespace karvela
