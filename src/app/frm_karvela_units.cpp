// The window's handling of the unit choice. A switch keeps the typed numbers and reads them again
// in the new units; only the material values are re-shown converted. Each switch recalculates
// once, after every box is read again.
#include <QLineEdit>
#include <QListWidget>

#include "app/frm_karvela.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/ui_text.h"
#include "app/unit_selection_panel.h"
#include "window_logic/material_texts.h"

namespace karvela {

void FrmKarvela::unitSystemChosen(units::UnitSystem system) {
    const bool held = holdingCalculations_;
    holdingCalculations_ = true;
    const bool switched = system != system_;
    system_ = system;
    unitSelection_->showForceCaptions(system);
    if (material_->currentEntry() > 0) {
        listMat_Click(material_->currentEntry());
    } else if (bConvertOnUnitSwitch_ && switched) {
        // A typed value belongs to the old system: convert it, as a whole number.
        const auto converted = [this, system](const QString& text, MaterialQuantity quantity) {
            return ConvertTypedMaterialValue(ToStdString(text), quantity, system,
                                             environment_.decimalSeparator);
        };
        if (const auto modulus =
                converted(material_->readModulusText(), MaterialQuantity::YoungsModulus)) {
            material_->showModulusText(QString::fromStdString(*modulus));
        }
        if (const auto stress =
                converted(material_->readStressText(), MaterialQuantity::MaxStress)) {
            material_->showStressText(QString::fromStdString(*stress));
        }
    }
    listSPdim_Click();
    SetUnitLabels();
    ClearResults();
    if (formLoaded_) {
        ReapplyInputs();
    }
    holdingCalculations_ = held;
    if (!held && formLoaded_) {
        if (recalculationDue()) {
            DoCalculations();
        }
    }
}

void FrmKarvela::forceUnitChosen(units::ForceUnit force) {
    force_ = force;
    SetUnitLabels();
    const bool held = holdingCalculations_;
    holdingCalculations_ = true;
    for (int s = 0; s < kSlotCount; ++s) {
        const SlotEntries entries = loads_->readSlotEntries(s);
        loadTextChanged(s, LoadRow::F1, entries.f1);
        loadTextChanged(s, LoadRow::F2, entries.f2);
    }
    holdingCalculations_ = held;
    if (!held) {
        applyRecalculationRule();
    }
}

}  // namespace karvela
