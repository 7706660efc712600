// The window's stored inputs and its language: what closing stores, and the language box.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "analysis/load_cases.h"
#include "app/buttons_panel.h"
#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frm_diagrams.h"
#include "app/frm_elastic_line.h"
#include "app/frm_karvela.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/results_panel.h"
#include "app/support_type_panel.h"
#include "app/ui_text.h"
#include "app/unit_selection_panel.h"
#include "persistence/settings_file.h"
#include "sections/shape_catalogue.h"
#include "window_logic/twips.h"

namespace karvela {

// The language comes from the footer, not the editor's case, so a stored or reported case always
// carries the language shown at that moment.
BeamCase FrmKarvela::beamCase() const {
    BeamCase input = editor_.beamCase();
    input.language = footer_->languageIndex();
    return input;
}

// Reads the case from the controls rather than the editor. Load case codes, the deflection limit
// and self weight are still taken from the editor, because no panel is read for them here.
BeamCase FrmKarvela::readControls() const {
    BeamCase input;
    const Support support = supportType_->readSupportType();
    // No support chosen reads as CantFree, so the case always has a support type.
    input.support = support == Support::None ? Support::CantFree : support;
    input.length = ToStdString(loads_->readLength());
    input.position = ToStdString(loads_->readPosition());
    for (int s = 0; s < kSlotCount; ++s) {
        LoadSlotInput& load = input.loads[static_cast<std::size_t>(s)];
        load.code = editor_.beamCase().loads[static_cast<std::size_t>(s)].code;
        load.ticked = loads_->isLoadTicked(s);
        const auto texts = loads_->readLoadTexts(s);
        for (int box = 0; box < kLoadRowCount; ++box) {
            load.boxes[static_cast<std::size_t>(box)] = ToStdString(texts[box]);
        }
    }
    SectionInput& section = input.section;
    section.mode = crossSection_->readMode();
    section.shape = cross_.iUserCrossSection;
    for (int k = 0; k < 4; ++k) {
        section.dims[static_cast<std::size_t>(k)] = ToStdString(crossSection_->readDimText(k));
    }
    section.ixFixed = ToStdString(crossSection_->readIxFixedText());
    section.eFixed = ToStdString(crossSection_->readEFixedText());
    section.family = crossSection_->familyRow();
    section.size = crossSection_->sizeRow();
    // A list with no selection gives a negative currentEntry, which reads as entry 0.
    input.material.entry = std::max(material_->currentEntry(), 0);
    input.material.youngsModulus = ToStdString(material_->readModulusText());
    input.material.maxStress = ToStdString(material_->readStressText());
    input.system = system();
    input.force = force();
    input.language = footer_->languageIndex();
    input.deflectionLimit = editor_.beamCase().deflectionLimit;
    input.selfWeight = editor_.beamCase().selfWeight;
    return input;
}

// Calculations are held while the controls are written one by one, so no handler recalculates a
// half-written case. The previous hold is restored at the end, so a caller that already holds
// keeps holding and only an unheld call recalculates.
void FrmKarvela::setBeamCase(const BeamCase& input) {
    const bool held = holdingCalculations_;
    holdingCalculations_ = true;
    // The case's texts belong to its own units: a switch must not convert the typed material
    // values the case replaces anyway.
    const bool converting = bConvertOnUnitSwitch_;
    bConvertOnUnitSwitch_ = false;
    // Units and language are set before any text is shown, so the texts written below are read in
    // the case's units.
    unitSelection_->chooseSystem(input.system);
    unitSelection_->chooseForce(input.force);
    bConvertOnUnitSwitch_ = converting;
    chooseLanguage(input.language);

    supportType_->chooseSupportType(input.support);
    const SectionInput& section = input.section;
    crossSection_->chooseMode(section.mode);
    // A shape outside kFirstShape to kLastShape leaves the current shape as it is. Otherwise the
    // strip scrolls to the shape's position, capped at kStripMaximum: for example, shape 1 scrolls
    // to 0.
    if (section.shape >= kFirstShape && section.shape <= kLastShape) {
        crossSection_->scrollStrip(std::min(section.shape - 1, CrossSectionPanel::kStripMaximum));
        picCrossUD_Click(section.shape);
    }
    for (int k = 0; k < 4; ++k) {
        crossSection_->showDimText(k, QString::fromStdString(section.dims[k]));
    }
    crossSection_->showIxFixedText(QString::fromStdString(section.ixFixed));
    crossSection_->showEFixedText(QString::fromStdString(section.eFixed));
    // The size is checked against sizeCount only after the family has been chosen, and an
    // out-of-range family skips both.
    if (section.family >= 0 && section.family < crossSection_->familyCount()) {
        crossSection_->chooseFamily(section.family);
        if (section.size >= 0 && section.size < crossSection_->sizeCount()) {
            crossSection_->chooseSize(section.size);
        }
    }

    loads_->showLength(QString::fromStdString(input.length));
    loads_->showPosition(QString::fromStdString(input.position));
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadSlotInput& load = input.loads[static_cast<std::size_t>(s)];
        loads_->setLoadTicked(s, load.ticked);
        // Only a case of the chosen support type: the strip would take another type's code
        // for the case at its position.
        if (!LoadCaseOffered(input.support, load.code) || !loads_->restoreLoadCase(s, load.code)) {
            editor_.pickLoadCase(s, 0);
        } else {
            editor_.pickLoadCase(s, load.code);
        }
        for (int r = 0; r < kLoadRowCount; ++r) {
            loads_->showLoadText(s, static_cast<LoadRow>(r),
                                 QString::fromStdString(load.boxes[static_cast<std::size_t>(r)]));
        }
    }

    const MaterialInput& material = input.material;
    // An entry out of range keeps the current selection. The modulus and stress texts are written
    // after the selection, so the case's own values replace those that the selection loaded.
    if (material.entry >= 0 && material.entry < material_->entryCount()) {
        material_->selectEntry(material.entry);
    }
    material_->showModulusText(QString::fromStdString(material.youngsModulus));
    material_->showStressText(QString::fromStdString(material.maxStress));
    check_->showCheckChoices(input.deflectionLimit, input.selfWeight);

    holdingCalculations_ = held;
    // With no outer hold, the inputs are applied again and the recalculation rule runs once for
    // the whole case.
    if (!held) {
        ReapplyInputs();
        applyRecalculationRule();
    }
}

// The window's place and size are stored in twips, taken from frameGeometry, so they include the
// frame.
WindowSettings FrmKarvela::currentSettings() const {
    WindowSettings settings;
    settings.beamCase = beamCase();
    settings.save = buttons_->saveSettingsTicked();
    const QRect frame = frameGeometry();
    settings.windowLeft = PixelsToTwips(frame.x());
    settings.windowTop = PixelsToTwips(frame.y());
    settings.windowWidth = PixelsToTwips(frame.width());
    settings.windowHeight = PixelsToTwips(frame.height());
    return settings;
}

// closeEvent ignores the returned result.
bool FrmKarvela::WriteSettings() {
    // A failed write is reported by the write itself, once; closing goes on regardless.
    return StoreSettings(environment_.files.settingsFolder, currentSettings(),
                         environment_.reporter);
}

void FrmKarvela::closeEvent(QCloseEvent* event) {
    // If the case files refuse (maySaveChanges returns false), the close is ignored and no
    // settings are written.
    if (caseFiles_ != nullptr && !caseFiles_->maySaveChanges()) {
        event->ignore();
        return;
    }
    // settingsWritten_ makes the settings be written only once, even if several close events
    // arrive.
    if (!settingsWritten_) {
        settingsWritten_ = true;
        WriteSettings();
    }
    QWidget::closeEvent(event);
}

// An index outside the footer's list does nothing; a valid one goes through cboTaal_Click like a
// user's choice.
void FrmKarvela::chooseLanguage(int index) {
    if (index >= 0 && index < footer_->languageCount()) {
        footer_->showLanguage(index);
        cboTaal_Click();
    }
}

void FrmKarvela::cboTaal_Click() {
    // With no language selected, English is used.
    const QString language =
        footer_->languageIndex() >= 0 ? footer_->languageName() : QStringLiteral("English");
    ApplyLanguage(language);
}

void FrmKarvela::ApplyLanguage(const QString& language) {
    const int previous = languageOffset_;
    const int offset = LanguageOffset(ToStdString(language));
    // A reason shown for missing results is carried over into the new language.
    QString reason = resultsPanel_->readNoResults();
    const QString oldPrefix = UiText(kStringSeeLoadCase, previous);
    if (reason.startsWith(oldPrefix)) {
        reason = UiText(kStringSeeLoadCase, offset) + reason.mid(oldPrefix.size());
    } else if (reason == UiText(kStringNoLoadCase, previous)) {
        reason = UiText(kStringNoLoadCase, offset);
    }
    // Taken before showTexts, which rewrites the panels in the new language.
    const bool noResultsShown = !resultsPanel_->resultsShown();
    languageOffset_ = offset;
    showTexts();
    if (noResultsShown) {
        resultsPanel_->showNoResults(reason);
    }
    // Reloads the list with its prompt in the new language; FillMatProperties keeps the chosen
    // material by following its entry.
    strMatPrompt_ = UiText(kStringSelectMaterial, offset);
    FillMatProperties();
    help_->FindHelpFile(language);
    companions_->SetLanguage(offset);
    // Emitted last, after every text is in place; connectUndo's showUndoTexts listens to it.
    emit languageChanged();
}

}  // namespace karvela
