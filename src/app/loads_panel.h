#pragma once

#include <QGroupBox>
#include <array>

#include "analysis/beam_state.h"
#include "analysis/load_inputs.h"
#include "app/load_section.h"

class QCheckBox;

namespace karvela {

// The frame "Loads & Dimensions": the check boxes that add loads 2 and 3 (and remove any) and the
// three load sections. It turns picture clicks into load-case codes of the current support type
// and tells the window what changed; the window keeps the beam state.
class LoadsPanel : public QGroupBox {
    Q_OBJECT
public:
    LoadsPanel(char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
               QWidget* parent = nullptr);

    // A new support type: every strip shows its catalogue from the top, no case is shown.
    void SetLoadSection(Support support);
    // Shows a stored load case as a click on its picture would; false, with the slot left without
    // a case, when the current support type has no case at the code's position.
    bool restoreLoadCase(int slot, int code);

    void showLength(const QString& text);
    void showPosition(const QString& text);
    void showLoadText(int slot, LoadRow row, const QString& text);
    void setLoadTicked(int slot, bool ticked);
    bool isLoadTicked(int slot) const;
    void showUnitLabels(const UnitLabelTexts& texts);
    void showTexts(int languageOffset);

    QString readLength() const;
    QString readPosition() const;
    std::array<QString, kLoadRowCount> readLoadTexts(int slot) const;
    // The boxes' numbers, in their own units.
    TypedNumber readLengthNumber() const;
    TypedNumber readPositionNumber() const;
    SlotEntries readSlotEntries(int slot) const;

    LoadSection* section(int slot) const { return sections_[slot]; }

private:
    std::array<QCheckBox*, kSlotCount> chkAddLoad{};

signals:
    void lengthChanged(TypedNumber typed);
    void positionChanged(TypedNumber typed);
    void loadTextChanged(int slot, LoadRow row, TypedNumber typed);
    void loadCasePicked(int slot, int code);
    void loadToggled(int slot, bool ticked);

private:
    void buildControls(char decimalSeparator, const NumericKeyFilter::MessageSink& tooLong);
    void configure();
    void connectControls();
    void pickLoadCase(int slot, int k);
    void toggleLoad(int slot, bool ticked);

    char decimalSeparator_;
    Support support_ = Support::None;
    LoadStripRange range_;
    std::array<LoadSection*, kSlotCount> sections_{};
};

}  // namespace karvela
