// The window's handling of the material panel: the loaded list, the chosen material and the
// modulus that drives the calculation.
#include <QLineEdit>
#include <QListWidget>
#include <cmath>

#include "analysis/stiffness_inputs.h"
#include "app/frm_karvela.h"
#include "app/material_panel.h"
#include "app/ui_text.h"
#include "window_logic/material_texts.h"

namespace karvela {

namespace {

constexpr const char* kDefaultMaterialPrompt = " Select material";

}  // namespace

void FrmKarvela::FillMatProperties() {
    if (strMatPrompt_.isEmpty()) {
        strMatPrompt_ = QString::fromLatin1(kDefaultMaterialPrompt);
    }
    const int position = material_->currentEntry();
    materials_ = LoadMaterialLists(environment_.files.materialFolder, ToStdString(strMatPrompt_),
                                   environment_.reporter);
    QStringList entries;
    for (const MaterialListEntry& entry : materials_.list.entries) {
        entries << QString::fromStdString(entry.text);
    }
    material_->showEntries(entries);
    if (entries.isEmpty()) {
        return;
    }
    material_->selectEntry(position > 0 && position < entries.size() ? position : 0);
}

void FrmKarvela::listMat_Click(int row) {
    // Position 0 loads nothing, even when a material without a name sorts above the prompt:
    // typing a modulus selects position 0 and must keep the typed value.
    const auto& entries = materials_.list.entries;
    const int line = row > 0 && row < static_cast<int>(entries.size()) ? entries[row].line : -1;
    const auto& lines = materials_.list.strMatLines;
    if (line >= 0 && line < static_cast<int>(lines.size())) {
        // A material chosen from the list: the values written below are the list's, not typed
        // ones, so writing them must not send the list back to its prompt.
        material_->bEmodTyped = false;
        const MaterialBoxTexts texts =
            MaterialValueTexts(ReadMaterialRecord(lines[static_cast<std::size_t>(line)]), system_,
                               environment_.decimalSeparator);
        material_->showModulusText(QString::fromStdString(texts.youngsModulus));
        material_->showStressText(QString::fromStdString(texts.maxStress));
        if (state_.FormLoaded) {
            applyRecalculationRule();
        }
    }
    if (line != iSelectedMaterial_) {
        material_->bEmodTyped = false;
    }
    iSelectedMaterial_ = line;
}

void FrmKarvela::txtEmod_Change(TypedNumber typed) {
    if (!readValue(state_.E, ModulusFactor(system_), typed, "txtEmod_Change", "1")) {
        applyRecalculationRule();  // no results beside a modulus that cannot be used
        return;
    }
    if (material_->bEmodTyped && material_->entryCount() > 0) {
        material_->selectEntry(0);
    }
    applyRecalculationRule();
}

void FrmKarvela::applyMaterialSettings(const SettingsToApply& settings) {
    if (settings.applied(SettingsLine::YoungsModulus)) {
        material_->showModulusText(QString::fromStdString(settings.youngsModulus));
    }
    if (settings.applied(SettingsLine::Stress) && settings.maxStress) {
        material_->showStressText(QString::fromStdString(*settings.maxStress));
    }
    if (settings.applied(SettingsLine::Material) && settings.material) {
        material_->selectEntry(*settings.material);
    }
}

}  // namespace karvela
