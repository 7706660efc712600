#pragma once

#include <QGroupBox>
#include <array>

#include "app/numeric_field.h"
#include "output/report_text.h"
#include "sections/cross_section_choice.h"
#include "window_logic/cross_section_texts.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;

namespace karvela {

class PictureBox;

// The frame "Beam cross section": the three modes (a user-defined shape from the picture strip
// with its dimensions, a standard profile size, or Ix and e typed in) and their panels. It shows
// what the window tells it and reports what the user did; the window keeps the values.
class CrossSectionPanel : public QGroupBox {
    Q_OBJECT
public:
    CrossSectionPanel(char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
                      QWidget* parent = nullptr);

    static constexpr int kStripPictures = 4;
    static constexpr int kStripMaximum = 18;

    // Selects a mode's option as a click would, so its handling runs.
    void chooseMode(CrossSectionChoice mode);
    CrossSectionChoice readMode() const;
    // Shows the chosen mode's panel and hides the other two.
    void showModePanel(CrossSectionChoice mode);

    // Small pictures of shapes v + 1 to v + 4.
    void FillPictureStrip(int v);
    void showSelectedShape(int shape);
    void SetDimFields(const std::array<bool, 4>& show, const std::array<QString, 4>& letters);
    QString readDimText(int k) const;
    void showDimText(int k, const QString& text);
    // The first shape the strip shows, from 0, and scrolling the strip to it.
    int stripTop() const;
    void scrollStrip(int top);
    QString readIxFixedText() const;
    QString readEFixedText() const;
    // The boxes' numbers, in their own units.
    TypedNumber readDimNumber(int k) const;
    TypedNumber readIxFixedNumber() const;
    TypedNumber readEFixedNumber() const;
    void showIxFixedText(const QString& text);
    void showEFixedText(const QString& text);

    void fillProfileFamilies();
    // Select a family or a size as the user would, so its handling runs once.
    void chooseFamily(int row);
    void chooseSize(int row);
    // Chosen entries (-1 for none) and the lists' lengths.
    int familyRow() const;
    int sizeRow() const;
    int familyCount() const;
    int sizeCount() const;
    void showFamily(int picture, const QStringList& sizes);
    void showProfileValues(const std::array<QString, 4>& values, const QString& lengthUnit);
    void clearProfileValues();

    // Writes an Ix display: lblIxResult with lblIxUnit, or lblIxSP with lblUnitDim_21.
    enum class IxDisplay { UserDefined, StandardProfile };
    void ShowIxResult(IxDisplay display, const IxTexts& texts);

    // Unit texts: every length unit of the panel, the unit of the profile's Ix and of the fixed Ix.
    void showUnitLabels(const QString& length, const QString& secondMomentUnit);
    void showFixedIxUnit(const QString& unit);
    void showTexts(int languageOffset);
    // The cross-section lines of the clipboard report, from what the panel shows.
    void fillReport(ReportSnapshot& snapshot) const;

private:
    QRadioButton* optStandardProf = nullptr;
    QRadioButton* optUserCross = nullptr;
    QRadioButton* optFixed = nullptr;
    QFrame* framShapeUD = nullptr;
    QFrame* framShapeSP = nullptr;
    QFrame* framFixedProp = nullptr;

    QFrame* framUDPictures = nullptr;
    std::array<PictureBox*, kStripPictures> picCrossUD{};
    QScrollBar* VScrollUD = nullptr;
    PictureBox* picSelectedCrossUD = nullptr;
    QLabel* lblSelectCrossSection = nullptr;
    QFrame* framPropertiesUD = nullptr;
    std::array<QLabel*, 4> lblDimUD{};
    std::array<QLineEdit*, 4> txtDimUD{};
    QLabel* lblIx = nullptr;
    QLabel* lblIxResult = nullptr;
    QLabel* lblIxUnit = nullptr;

    QListWidget* listStandardProfiles = nullptr;
    QListWidget* listSPdim = nullptr;
    PictureBox* picSelectedCrossSP = nullptr;
    QLabel* lblSelectProfile = nullptr;
    QFrame* framPropertiesSP = nullptr;
    std::array<QLabel*, 4> lblDimValueSP{};  // B, H, b, h
    QLabel* lblIy = nullptr;
    QLabel* lblIxSP = nullptr;

    QLabel* lblFixedCrossProperties = nullptr;
    QLabel* lblFixedIx = nullptr;
    QLineEdit* txtIyFixed = nullptr;
    QLabel* lblUnitIy = nullptr;
    QLabel* lblNeutralLine = nullptr;
    QLineEdit* txteFixed = nullptr;

    // lblUnitDim 0-3 (dimension rows), 4-7 (profile values), 8 (e) and 21 (profile Ix).
    std::array<QLabel*, 9> lblUnitDim{};
    QLabel* lblUnitDim21 = nullptr;
    std::array<QLabel*, 3> lblPower4{};

signals:
    void modeChosen(CrossSectionChoice mode);
    void shapeClicked(int shape);
    void dimChanged(int k, TypedNumber typed);
    void iyFixedChanged(TypedNumber typed);
    void eFixedChanged(TypedNumber typed);
    void familyClicked(int row);
    void sizeClicked(int row);

private:
    void buildControls(char decimalSeparator, const NumericKeyFilter::MessageSink& tooLong);
    void buildUserDefinedPanel(char decimalSeparator, const NumericKeyFilter::MessageSink& tooLong);
    void buildStandardPanel();
    void buildFixedPanel(char decimalSeparator, const NumericKeyFilter::MessageSink& tooLong);
    void configure();
    void connectControls();
    void placePowerLabels();

    void describePictures();

    char decimalSeparator_;
    bool choosing_ = false;  // a choice made in code announces itself once
    int languageOffset_ = 0;
};

}  // namespace karvela
