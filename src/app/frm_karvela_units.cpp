// The window's handling of the unit choice. A switch keeps the typed numbers and reads them again
// in the new units; only the material values are re-shown converted (the editor's rule). Each
// switch recalculates once.
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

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
    unitSelection_->showForceCaptions(system);
    const int entry = std::max(material_->currentEntry(), 0);
    editor_.switchSystem(system, bConvertOnUnitSwitch_, listedMaterial(entry));
    // The material boxes show what the switch made of them; writing them is no typing.
    const MaterialInput& shown = editor_.beamCase().material;
    material_->forgetTypedModulus();
    material_->showModulusText(QString::fromStdString(shown.youngsModulus));
    material_->showStressText(QString::fromStdString(shown.maxStress));
    listSPdim_Click();
    SetUnitLabels();
    ClearResults();
    if (formLoaded_) {
        RefreshDimsUD();
    }
    holdingCalculations_ = held;
    if (!held && formLoaded_) {
        if (recalculationDue()) {
            DoCalculations();
        }
    }
}

void FrmKarvela::forceUnitChosen(units::ForceUnit force) {
    editor_.switchForce(force);
    SetUnitLabels();
    if (!holdingCalculations_) {
        applyRecalculationRule();
    }
}

}  // namespace karvela
