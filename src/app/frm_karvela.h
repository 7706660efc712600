#pragma once

#include <QPointer>
#include <QWidget>

#include "analysis/beam_scan.h"
#include "analysis/beam_state.h"
#include "analysis/load_inputs.h"
#include "app/case_file_commands.h"
#include "app/companion_windows.h"
#include "app/cross_section_panel.h"
#include "app/design_check_commands.h"
#include "app/help_commands.h"
#include "app/main_menu_bar.h"
#include "app/undo_commands.h"
#include "app/window_environment.h"
#include "casefile/case_file.h"
#include "design/design_check.h"
#include "i18n/string_table.h"
#include "materials/material_file.h"
#include "output/report_text.h"
#include "persistence/settings_text.h"
#include "sections/profile_tables.h"
#include "units/units.h"
#include "window_logic/case_editor.h"
#include "window_logic/cross_section_texts.h"
#include "window_logic/load_selection.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace karvela {

class ButtonsPanel;
class CheckPanel;
class FrmDiagrams;
class FrmElasticLine;
class FrmMat;
class CrossSectionPanel;
class FooterPanel;
class LoadsPanel;
class MaterialPanel;
class UnitSelectionPanel;
class ResultsPanel;
class SizeListWindow;
class SupportTypePanel;

// The main window. It owns the beam state and the results of the last scan, applies the
// recalculation rule after every input change and wires the panels together; the panels own the
// controls. Every input reaches the state through its box's change handling, also when the
// program writes the box (start-up, a new load case).
class FrmKarvela : public QWidget {
    Q_OBJECT
public:
    explicit FrmKarvela(WindowEnvironment environment, QWidget* parent = nullptr);
    ~FrmKarvela() override;

    const BeamState& beamState() const { return editor_.state(); }
    // True once the window has loaded; no input handler recalculates before.
    bool formLoaded() const { return formLoaded_; }
    // Every input as the window shows it.
    BeamCase beamCase() const;
    // Shows every input of `input` through the controls, so each one's handling runs, and
    // recalculates once at the end. A list position the window does not have leaves that list;
    // a load case the support type does not offer leaves its slot empty.
    void setBeamCase(const BeamCase& input);
    const ScanResults& scanResults() const { return results_; }
    int languageOffset() const { return languageOffset_; }
    units::UnitSystem unitSystem() const { return editor_.beamCase().system; }

    // Empties the nine result labels.
    void ClearResults();
    // The Results frame instead of the No-results frame.
    void ShowResultsFrame();
    // Recalculates and shows the results or the reason there are none; true when results show.
    // While a user action holds recalculations back, only notes that one is asked for.
    bool DoCalculations();
    // Shows the case stored settings hold, and takes the window's own stored choices.
    void applySettings(const SettingsToApply& settings);

    SupportTypePanel* supportTypePanel() const { return supportType_; }
    LoadsPanel* loadsPanel() const { return loads_; }
    UnitSelectionPanel* unitSelectionPanel() const { return unitSelection_; }
    ResultsPanel* resultsPanel() const { return resultsPanel_; }
    CrossSectionPanel* crossSectionPanel() const { return crossSection_; }
    const CrossSectionValues& crossSectionValues() const { return cross_; }
    MaterialPanel* materialPanel() const { return material_; }
    // strMatLines index of the material whose values were last loaded, -1 for none.
    int selectedMaterial() const { return iSelectedMaterial_; }
    // (Re)loads the material list and selects the same position again.
    void FillMatProperties();
    // Stores the inputs in "Settings.dat" in the settings folder (only the Save flag when saving
    // is off); true when the file was written.
    bool WriteSettings();
    // Every caption, tooltip and stored text of the window in "English" or "Nederlands".
    void ApplyLanguage(const QString& language);
    FooterPanel* footerPanel() const { return footer_; }
    ButtonsPanel* buttonsPanel() const { return buttons_; }
    // The manual the help button opens; empty until one is found.
    const std::filesystem::path& helpFilePath() const { return help_->helpFilePath(); }
    // The companion windows while they are open, none otherwise.
    FrmMat* materialEditor() const { return companions_->materialEditor(); }
    FrmElasticLine* elasticLineWindow() const { return companions_->elasticLineWindow(); }
    FrmDiagrams* diagramsWindow() const { return companions_->diagramsWindow(); }
    // The check area in the Results frame, and the list of sizes by mass while it exists.
    CheckPanel* checkPanel() const { return check_->checkPanel(); }
    SizeListWindow* sizeListWindow() const { return check_->sizeListWindow(); }
    // What the check area checks against; the report checks the same. A deflection limit of 0
    // is none: an opened case that gives none checks no deflection.
    DesignLimits designLimits() const {
        return DesignLimitsOf(editor_.beamCase(), environment_.decimalSeparator);
    }
    // The inputs, for the window's command classes to edit; they apply the recalculation rule
    // after an edit.
    CaseEditor& caseEditor() { return editor_; }
    // Clears the results and recalculates when a load case and stiffness are there, else shows
    // why not.
    void applyRecalculationRule();

    // True while the elastic-line window is open.
    bool elasticLineVisible() const { return companions_->elasticLineVisible(); }

    // Case files: see CaseFileCommands.
    bool openCaseFile(const QString& path) { return caseFiles_->openCaseFile(path); }
    bool openCaseFile(const QString& path, QString& refusal) {
        return caseFiles_->openCaseFile(path, refusal);
    }
    const QString& caseFilePath() const { return caseFiles_->caseFilePath(); }
    bool caseChanged() const { return caseFiles_->caseChanged(); }
    // What a case file names the window's lists by, and the user's number format.
    CaseFileContext caseFileContext() const;

    // Forgets every undo step; the inputs shown become the first state.
    void clearUndoHistory() { undo_->clearUndoHistory(); }

signals:
    // One scan has run, whatever its outcome.
    void recalculated();
    // Every caption has been set in the newly chosen language.
    void languageChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void configure();
    void connectControls();
    void load();

    void ArrangeMainWindow();
    void LoadResources();
    void FillListBoxes();
    // First-run settings until the settings file is read: every input at its default.
    void ReadSettings();
    void SetUnitLabels();
    void ReapplyInputs();
    void showTexts();

    // Input handlers: each stores its change and applies the recalculation rule.
    void supportTypeChosen(Support support);
    void lengthChanged(TypedNumber typed);
    void positionChanged(TypedNumber typed);
    void loadTextChanged(int slot, LoadRow row, TypedNumber typed);
    void loadCasePicked(int slot, int code);
    void loadToggled(int slot, bool ticked);
    // The recalculation rule every input handler applies after its change, once the window has
    // loaded.
    bool recalculationDue() const { return formLoaded_ && editor_.recalculationDue(); }

    // Cross section (frm_karvela_cross_section.cpp).
    void crossSectionModeChosen(CrossSectionChoice mode);
    void picCrossUD_Click(int shape);
    void RefreshDimsUD();
    void dimUDChanged(int k, TypedNumber typed);
    void iyFixedChanged(TypedNumber typed);
    void eFixedChanged(TypedNumber typed);
    void listStandardProfiles_Click(int row);
    void listSPdim_Click();
    void FillSPlabels(int row);
    void showIxResult(CrossSectionPanel::IxDisplay display, double metres4);

    // Material (frm_karvela_material.cpp).
    void listMat_Click(int row);
    void txtEmod_Change(TypedNumber typed);

    // The clipboard report (frm_karvela_output.cpp).
    void cmdCopyClipboard_Click();

    // Units (frm_karvela_units.cpp).
    void unitSystemChosen(units::UnitSystem system);
    void forceUnitChosen(units::ForceUnit force);

    // Settings and language (frm_karvela_settings.cpp).
    WindowSettings currentSettings() const;
    // Selects a language entry as the user would; nothing for a position the list does not have.
    void chooseLanguage(int index);
    void cboTaal_Click();
    void ShowResults(double scannedLength);

    // The printed report (frm_karvela_report.cpp).
    void connectReport();

public:
    // Export PDF, Print and Print Preview; tests answer its file dialog.
    class ReportCommands* reportCommands() const {
        return reportCommands_;
    }

private:
    // The inputs as the controls show them, for the editor to take at once.
    BeamCase readControls() const;
    // The listed material of a list entry, none for the prompt or a position past the list.
    std::optional<MaterialRecord> listedMaterial(int entry) const {
        return ListedMaterial(materials_.list, entry);
    }
    void showMessage(const QString& text);
    // A value out of a double's range is the one run-time failure left to trap here: it goes to
    // the error log as an overflow of `procedure` at step `position`, and the input keeps its
    // previous value.
    void reportOverflow(const char* procedure, const char* position) const;
    // Logs a typed Ix, e or modulus whose value, or the section modulus it gives, leaves a
    // double's range.
    void logOverflowOf(const char* procedure, CaseEditor::TypedBox box) const;
    // Why the inputs cannot be calculated with, as the no-results message; nothing when they can.
    std::optional<QString> unusableInput() const;
    units::UnitSystem system() const { return editor_.beamCase().system; }
    units::ForceUnit force() const { return editor_.beamCase().force; }

    WindowEnvironment environment_;
    // Every input and the beam state derived from them.
    CaseEditor editor_;
    ScanResults results_;
    int languageOffset_ = kLanguageOffsetEnglish;
    // A recalculation asked for while one runs (a message window shown from inside it lets the
    // user type) is run after it, so one run's results never mix with another's inputs.
    bool calculating_ = false;
    bool calculationPending_ = false;
    // A unit switch re-reads several boxes; each would recalculate with the others still in the
    // old units. They are held back and the switch recalculates once at its end.
    bool holdingCalculations_ = false;
    // False while the window loads or shows several inputs at once: no input handler recalculates.
    bool formLoaded_ = false;

    // The menu bar, and below it the frames at their places.
    QWidget* client_ = nullptr;
    Menus menus_;

    SupportTypePanel* supportType_ = nullptr;
    CrossSectionPanel* crossSection_ = nullptr;
    CrossSectionValues cross_;
    MaterialPanel* material_ = nullptr;
    LoadedMaterialList materials_;
    int iSelectedMaterial_ = -1;
    QString strMatPrompt_;
    UnitSelectionPanel* unitSelection_ = nullptr;
    // Armed once the stored unit system is restored: from then on a switch converts a typed
    // modulus and stress, which until then already belong to the stored system.
    bool bConvertOnUnitSwitch_ = false;
    bool settingsWritten_ = false;   // closing stores the inputs once
    bool positionRestored_ = false;  // checked against the work area again once framed
    LoadsPanel* loads_ = nullptr;
    ResultsPanel* resultsPanel_ = nullptr;
    FooterPanel* footer_ = nullptr;
    ButtonsPanel* buttons_ = nullptr;
    HelpCommands* help_ = nullptr;
    CompanionWindows* companions_ = nullptr;
    DesignCheckCommands* check_ = nullptr;

    class CaseFileCommands* caseFiles_ = nullptr;

    class UndoCommands* undo_ = nullptr;

    // The printed report's state.
    class ReportCommands* reportCommands_ = nullptr;
};

}  // namespace karvela
