// The window's handling of the material panel: the loaded list, the chosen material and the
// modulus that drives the calculation.
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/stiffness_inputs.h"
#include "app/frm_karvela.h"
#include "app/material_panel.h"
#include "app/ui_text.h"
#include "string_ids/string_ids.h"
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
    const MaterialList before = std::move(materials_.list);
    materials_ = LoadMaterialLists(environment_.files.materialFolder, ToStdString(strMatPrompt_),
                                   environment_.reporter);
    const MaterialList& after = materials_.list;
    QStringList entries;
    for (const MaterialListEntry& entry : after.entries) {
        entries << QString::fromStdString(entry.text);
    }
    material_->showEntries(entries);
    if (before.entries.empty()) {  // the first load: the stored choice comes later
        if (!entries.isEmpty()) {
            material_->selectEntry(position > 0 && position < entries.size() ? position : 0);
        }
        return;
    }
    // Entries are positions, and the editor's removals and additions move them: every choice the
    // window holds follows its material. One no longer listed keeps its values as typed values.
    const auto follow = [&before, &after](int entry) {
        return FindSameEntry(before, entry, after).value_or(PromptEntry(after));
    };
    if (undo_ != nullptr) {
        undo_->rewriteStates(
            [&follow](BeamCase& state) { state.material.entry = follow(state.material.entry); });
    }
    if (caseFiles_ != nullptr) {
        caseFiles_->followMaterialEntries(follow);
    }
    if (entries.isEmpty()) {
        iSelectedMaterial_ = -1;
        editor_.pickMaterial(0, std::nullopt);
        return;
    }
    const ReloadedChoice choice = ChoiceAfterReload(before, position, after);
    if (choice.valuesChanged) {
        material_->selectEntry(choice.entry);  // its values were changed in the editor: they apply
        return;
    }
    material_->showEntry(choice.entry);
    editor_.pickMaterial(choice.entry, std::nullopt);
    iSelectedMaterial_ = after.entries[static_cast<std::size_t>(choice.entry)].line;
    if (choice.lostName) {
        showMessage(UiText(kStringMaterialNoLongerListed, languageOffset_)
                        .arg(QString::fromStdString(*choice.lostName)));
    }
}

void FrmKarvela::listMat_Click(int row) {
    // Position 0 loads nothing, even when a material without a name sorts above the prompt:
    // typing a modulus selects position 0 and must keep the typed value.
    const auto& entries = materials_.list.entries;
    const int line = row > 0 && row < static_cast<int>(entries.size()) ? entries[row].line : -1;
    const std::optional<MaterialRecord> listed = listedMaterial(row);
    editor_.pickMaterial(std::max(row, 0), listed);
    if (listed) {
        // A material chosen from the list: the values written below are the list's, not typed
        // ones, so writing them must not send the list back to its prompt.
        material_->forgetTypedModulus();
        const MaterialInput& shown = editor_.beamCase().material;
        material_->showModulusText(QString::fromStdString(shown.youngsModulus));
        material_->showStressText(QString::fromStdString(shown.maxStress));
        if (formLoaded_) {
            applyRecalculationRule();
        }
    }
    if (line != iSelectedMaterial_) {
        material_->forgetTypedModulus();
    }
    iSelectedMaterial_ = line;
}

void FrmKarvela::txtEmod_Change(TypedNumber) {
    editor_.setModulus(ToStdString(material_->readModulusText()));
    logOverflowOf("txtEmod_Change", CaseEditor::TypedBox::Modulus);
    if (material_->modulusTyped() && material_->entryCount() > 0) {
        material_->selectEntry(0);
    }
    applyRecalculationRule();
}

}  // namespace karvela
