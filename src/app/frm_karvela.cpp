/*
 * The main window's behaviour. The constructor builds the panels, connects their signals to the
 * handlers here or to the command objects, then loads the stored case. Each input change goes from
 * a panel signal to a handler, which stores it in the CaseEditor and applies the recalculation
 * rule. That rule clears the results and either runs DoCalculations or shows why no run is
 * possible. DoCalculations scans a copy of the editor's state into results_, and the calculating_
 * and calculationPending_ flags stop one run from starting inside another. The load order matters:
 * formLoaded_ turns true only after the stored inputs have been shown, and the case-file and undo
 * commands are created only after the first run.
 */
#include "app/frm_karvela.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/case_state.h"
#include "analysis/load_cases.h"
#include "analysis/result_format.h"
#include "analysis/stiffness_inputs.h"
#include "app/buttons_panel.h"
#include "app/caption_fit.h"
#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frame_geometry.h"
#include "app/frm_diagrams.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/my_msgbox.h"
#include "app/picture_box.h"
#include "app/results_panel.h"
#include "app/set_form_colors.h"
#include "app/support_type_panel.h"
#include "app/ui_text.h"
#include "app/unit_selection_panel.h"
#include "app/window_font.h"
#include "errors/error_report.h"
#include "i18n/scan_messages.h"
#include "persistence/settings_file.h"
#include "resources/pictures.h"
#include "window_logic/material_texts.h"
#include "window_logic/unit_labels.h"

namespace karvela {

// editor_ is built from the member environment_, not from the moved-from parameter. This is
// correct only because environment_ is declared before editor_ in the class, so a maintainer must
// keep that declaration order.
FrmKarvela::FrmKarvela(WindowEnvironment environment, QWidget* parent)
    : QWidget(parent),
      environment_(std::move(environment)),
      editor_(environment_.decimalSeparator) {
    // This order is required: connectControls needs the panels to exist, and load relies on the
    // connections so that showing the stored case drives each input handler.
    buildControls();
    configure();
    connectControls();
    load();
}

FrmKarvela::~FrmKarvela() = default;

void FrmKarvela::buildControls() {
    // Each panel gets this callback to show a message over this window when a typed text is
    // refused as too long.
    const auto tooLong = [this](const QString& message) { showMessage(message); };
    // The menus come first because the layout below installs menus_.bar as its menu bar.
    menus_ = BuildMenus(*this);
    // The frames keep their designed places, counted from the top of the area below the bar.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("framClient"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menus_.bar);
    // Aligned to the top left, the client area keeps its fixed size instead of stretching under
    // the bar.
    layout->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
    // The window is as large as the bar, at its height once styled, and the area below it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    supportType_ = new SupportTypePanel(client_);
    crossSection_ = new CrossSectionPanel(environment_.decimalSeparator, tooLong, client_);
    material_ = new MaterialPanel(environment_.decimalSeparator, tooLong, client_);
    unitSelection_ = new UnitSelectionPanel(client_);
    loads_ = new LoadsPanel(environment_.decimalSeparator, tooLong, client_);
    resultsPanel_ = new ResultsPanel(client_);
    // Only the footer needs the frame table this early, for the left positions of its mail and web
    // pictures. ArrangeMainWindow() in load places every frame later.
    const MainWindowFrames frames = karvela::ArrangeMainWindow();
    footer_ = new FooterPanel(frames.mailLeft, frames.wwwLeft, client_);
    buttons_ = new ButtonsPanel(client_);
}

void FrmKarvela::configure() {
    setObjectName(QStringLiteral("frmKarvela"));
    setFont(WindowFont());
    setWindowIcon(resources::WindowIcon());
}

void FrmKarvela::connectControls() {
    // ClearResults uses companions_ and check_, and load calls check_->loadCheckSettings, so these
    // three must exist before any handler or load runs.
    companions_ = new CompanionWindows(*this, environment_);
    check_ = new DesignCheckCommands(*this, environment_);
    help_ = new HelpCommands(*this, environment_);
    // Escape closes the window from any control, whatever has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With WindowShortcut, Escape fires whichever child widget of this window has the focus.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(buttons_, &ButtonsPanel::exitClicked, this, &QWidget::close);

    connect(supportType_, &SupportTypePanel::supportTypeChosen, this,
            &FrmKarvela::supportTypeChosen);
    connect(crossSection_, &CrossSectionPanel::modeChosen, this,
            &FrmKarvela::crossSectionModeChosen);
    connect(crossSection_, &CrossSectionPanel::shapeClicked, this, &FrmKarvela::picCrossUD_Click);
    connect(crossSection_, &CrossSectionPanel::dimChanged, this, &FrmKarvela::dimUDChanged);
    connect(crossSection_, &CrossSectionPanel::iyFixedChanged, this, &FrmKarvela::iyFixedChanged);
    connect(crossSection_, &CrossSectionPanel::eFixedChanged, this, &FrmKarvela::eFixedChanged);
    connect(crossSection_, &CrossSectionPanel::familyClicked, this,
            &FrmKarvela::listStandardProfiles_Click);
    // The row number is dropped, so listSPdim_Click takes no argument.
    connect(crossSection_, &CrossSectionPanel::sizeClicked, this,
            [this](int) { listSPdim_Click(); });
    connect(material_, &MaterialPanel::materialClicked, this, &FrmKarvela::listMat_Click);
    connect(material_, &MaterialPanel::youngsModulusChanged, this, &FrmKarvela::txtEmod_Change);
    connect(material_, &MaterialPanel::editMaterialClicked, companions_,
            &CompanionWindows::cmdEditMaterial_Click);
    connect(buttons_, &ButtonsPanel::showElasticLineClicked, companions_,
            &CompanionWindows::cmdShowEline_Click);
    connect(buttons_, &ButtonsPanel::showDiagramsClicked, companions_,
            &CompanionWindows::cmdShowDiagrams_Click);
    connect(buttons_, &ButtonsPanel::copyReportClicked, this, &FrmKarvela::cmdCopyClipboard_Click);
    connect(buttons_, &ButtonsPanel::helpClicked, help_, &HelpCommands::cmdHelp_Click);
    connect(footer_, &FooterPanel::websiteClicked, help_, &HelpCommands::picWWW_Click);
    connect(footer_, &FooterPanel::mailClicked, help_, &HelpCommands::picMail_Click);
    connect(footer_, &FooterPanel::aboutRequested, help_, &HelpCommands::lblQuendal_Click);
    connect(unitSelection_, &UnitSelectionPanel::systemChosen, this, &FrmKarvela::unitSystemChosen);
    connect(unitSelection_, &UnitSelectionPanel::forceChosen, this, &FrmKarvela::forceUnitChosen);
    connect(footer_, &FooterPanel::languageChosen, this, [this](int) { cboTaal_Click(); });
    connect(loads_, &LoadsPanel::lengthChanged, this, &FrmKarvela::lengthChanged);
    connect(loads_, &LoadsPanel::positionChanged, this, &FrmKarvela::positionChanged);
    connect(loads_, &LoadsPanel::loadTextChanged, this, &FrmKarvela::loadTextChanged);
    connect(loads_, &LoadsPanel::loadCasePicked, this, &FrmKarvela::loadCasePicked);
    connect(loads_, &LoadsPanel::loadToggled, this, &FrmKarvela::loadToggled);
    connect(menus_.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(menus_.mnuEditCopyReport, &QAction::triggered, this,
            &FrmKarvela::cmdCopyClipboard_Click);
    connect(menus_.mnuViewElasticLine, &QAction::triggered, companions_,
            &CompanionWindows::cmdShowEline_Click);
    connect(menus_.mnuViewDiagrams, &QAction::triggered, companions_,
            &CompanionWindows::cmdShowDiagrams_Click);
    connect(menus_.mnuHelpContents, &QAction::triggered, help_, &HelpCommands::cmdHelp_Click);
    connect(menus_.mnuHelpAbout, &QAction::triggered, help_, &HelpCommands::lblQuendal_Click);
}

// The window's loading: layout and colours, caption, pictures and lists, the stored inputs, the
// unit labels and a fresh reading of every box; only then does it start recalculating.
void FrmKarvela::load() {
    // Each step here assumes the ones before it; for example, ReadSettings needs the lists filled
    // so their counts are known. Until formLoaded_ is set, no input handler recalculates. So the
    // handlers that setBeamCase triggers while the stored case is shown only store their inputs,
    // and the call at 165 is the single first run.
    ArrangeMainWindow();
    SetFormColors(this);
    setWindowTitle(QString::fromStdString(MainWindowCaption(KARVELA_VERSION)));
    LoadResources();
    FillListBoxes();
    showTexts();
    check_->loadCheckSettings();
    ReadSettings();
    SetUnitLabels();
    ReapplyInputs();
    formLoaded_ = true;
    DoCalculations();
    // Their owners take the window as it stands after its first recalculation.
    caseFiles_ = new CaseFileCommands(*this, environment_,
                                      {menus_.mnuFileNew, menus_.mnuFileOpen, menus_.mnuFileSave,
                                       menus_.mnuFileSaveAs, menus_.mnuFileRecent});
    undo_ = new UndoCommands(*this, menus_.mnuEditUndo, menus_.mnuEditRedo);
    connectReport();
}

// All the frame rectangles are in twips and are converted to pixels here. The width comes from the
// frame table, and the height is the client height plus the menu bar's height.
void FrmKarvela::ArrangeMainWindow() {
    const MainWindowFrames frames = karvela::ArrangeMainWindow();
    supportType_->setGeometry(TwipsGeometry(frames.supportType));
    crossSection_->setGeometry(TwipsGeometry(frames.crossSection));
    material_->setGeometry(TwipsGeometry(frames.material));
    unitSelection_->setGeometry(TwipsGeometry(frames.unitSelection));
    loads_->setGeometry(TwipsGeometry(frames.loads));
    resultsPanel_->setGeometry(TwipsGeometry(frames.results));
    footer_->setGeometry(TwipsGeometry(frames.footer));
    buttons_->setGeometry(TwipsGeometry(frames.buttons));
    // Raising the button band keeps it drawn above the footer where the two frames overlap.
    buttons_->raise();  // the button band overlaps the footer's right end
    const int width = TwipsToPixels(frames.windowWidth);
    client_->setFixedSize(width, TwipsToPixels(ClientHeight(frames)));
    // When the bar gives no height for this width (zero or less), its size hint's height is used
    // instead.
    const int barHeight = menus_.bar->heightForWidth(width);
    setFixedSize(width,
                 client_->height() + (barHeight > 0 ? barHeight : menus_.bar->sizeHint().height()));
}

void FrmKarvela::LoadResources() {
    supportType_->loadPictures();
    footer_->loadPictures();
    buttons_->loadPictures();
    crossSection_->FillPictureStrip(crossSection_->stripTop());
}

void FrmKarvela::FillListBoxes() {
    FillMatProperties();
    footer_->fillLanguages();
    crossSection_->fillProfileFamilies();
}

void FrmKarvela::showTexts() {
    // languageOffset_ picks the language's block of strings, and every panel and the menu texts
    // use the same offset.
    const int offset = languageOffset_;
    supportType_->showCaption(UiText(kStringSupportType, offset));
    supportType_->describe(offset);
    crossSection_->showTexts(offset);
    material_->showTexts(offset);
    unitSelection_->showTexts(offset);
    loads_->showTexts(offset);
    resultsPanel_->showTexts(offset);
    footer_->showTexts(offset);
    buttons_->showTexts(offset);
    ShowMenuTexts(menus_, offset);
    // The bar's height follows its captions; the window is placed with it before it shows.
    layout()->activate();
    FitCaptions(this);
}

// The counts of profile families and materials let the reader judge stored list positions against
// the lists as FillListBoxes filled them. That is why this call runs after FillListBoxes.
void FrmKarvela::ReadSettings() {
    SettingsContext context;
    context.decimalSeparator = environment_.decimalSeparator;
    context.systemLocale = environment_.locale.name().toStdString();
    context.standardProfileCount = crossSection_->familyCount();
    context.materialCount = material_->entryCount();
    applySettings(
        ReadSettingsText(LoadSettingsText(environment_.files.settingsFolder, environment_.reporter),
                         context, environment_.reporter));
}

// Start-up shows the stored case: the stored lines over the window's first inputs.
void FrmKarvela::applySettings(const SettingsToApply& settings) {
    // StoredCase lays the stored lines over the inputs the controls show now. Any input that has
    // no stored line keeps its control's value.
    BeamCase input = StoredCase(settings, readControls());
    for (LoadSlotInput& load : input.loads) {
        // A stored case of another support type is the case at its place in this type's strip
        // (905 under CantFree is 705); one past the strip leaves the slot waiting for a choice.
        load.code = static_cast<std::int16_t>(LoadCaseAtItsPlace(load.code, input.support));
    }
    if (const std::optional<MaterialRecord> listed = listedMaterial(input.material.entry)) {
        // A chosen material shows its values as the list gives them now.
        MaterialBoxTexts texts =
            MaterialValueTexts(*listed, input.system, environment_.decimalSeparator);
        input.material.youngsModulus = std::move(texts.youngsModulus);
        input.material.maxStress = std::move(texts.maxStress);
    }
    // When there is no language line, or the line holds no value, the footer's current language
    // entry is kept.
    if (!settings.applied(SettingsLine::Language) || !settings.language) {
        input.language = footer_->languageIndex();
    }
    setBeamCase(input);
    // Conversion on a unit switch is armed only when a unit-system line was actually applied.
    if (settings.applied(SettingsLine::SI)) {
        bConvertOnUnitSwitch_ = true;
    }
    if (settings.applied(SettingsLine::Save)) {
        buttons_->setSaveSettingsTicked(settings.save);
    }
    const bool leftApplied = settings.applied(SettingsLine::WindowLeft);
    const bool topApplied = settings.applied(SettingsLine::WindowTop);
    // If a left line is present with no value, the window is centred on the work area. A top line
    // with no value leaves the vertical position unchanged.
    if (leftApplied) {
        if (settings.windowLeft) {
            move(TwipsToPixels(*settings.windowLeft), y());
        } else {
            CenterOnWorkArea(environment_, *this);
        }
    }
    if (topApplied && settings.windowTop) {
        move(x(), TwipsToPixels(*settings.windowTop));
    }
    // A position stored on a larger screen, or at another scale, may not fit this one.
    if ((leftApplied && settings.windowLeft) || (topApplied && settings.windowTop)) {
        positionRestored_ = true;
        KeepInsideWorkArea(environment_, *this);
    }
}

// The small unit for section values is "cm" under SI and "in" under every other unit system.
void FrmKarvela::SetUnitLabels() {
    const UnitLabelTexts texts = UnitLabelsFor(system(), force());
    const QString inches = QStringLiteral("in");
    const QString small = system() == units::UnitSystem::SI ? QStringLiteral("cm") : inches;
    loads_->showUnitLabels(texts);
    crossSection_->showUnitLabels(ToQString(texts.length), small);
    material_->showUnitLabels(ToQString(texts.modulus), ToQString(texts.stress));
    crossSection_->showFixedIxUnit(small);
    FitCaptions(this);
}

// The editor takes every box as the controls show it, at once.
void FrmKarvela::ReapplyInputs() {
    // RefreshDimsUD runs after the editor holds the full case, so the dimension boxes reflect that
    // case.
    editor_.setCase(readControls());
    RefreshDimsUD();
}

void FrmKarvela::supportTypeChosen(Support support) {
    // The loads section is set for the new support type before the editor takes the type, so the
    // load strip and the stored state agree. The results are then always cleared and the
    // no-load-case message shown, whatever the rule would give.
    loads_->SetLoadSection(support);
    editor_.chooseSupport(support);
    ClearResults();
    resultsPanel_->showNoResults(UiText(kStringNoLoadCase, languageOffset_));
}

void FrmKarvela::lengthChanged(TypedNumber) {
    editor_.setLength(ToStdString(loads_->readLength()));
    applyRecalculationRule();
}

void FrmKarvela::positionChanged(TypedNumber) {
    editor_.setPosition(ToStdString(loads_->readPosition()));
    applyRecalculationRule();
}

void FrmKarvela::loadTextChanged(int slot, LoadRow row, TypedNumber) {
    // Only the row that changed is passed to the editor, taken from the slot's current texts by
    // its row index.
    editor_.setLoadText(slot, row, ToStdString(loads_->readLoadTexts(slot)[static_cast<int>(row)]));
    applyRecalculationRule();
}

void FrmKarvela::loadCasePicked(int slot, int code) {
    editor_.pickLoadCase(slot, code);
    applyRecalculationRule();
}

void FrmKarvela::loadToggled(int slot, bool ticked) {
    editor_.tickLoad(slot, ticked);
    // Ticking a load shows the Results frame even during loading, before the formLoaded_ check
    // returns.
    if (ticked) {
        ShowResultsFrame();
    }
    if (!formLoaded_) {
        return;
    }
    ClearResults();
    // Unlike applyRecalculationRule, an unticked or incomplete case here always shows the
    // no-load-case text, not the reason the input is unusable.
    if (recalculationDue()) {
        DoCalculations();
    } else {
        resultsPanel_->showNoResults(UiText(kStringNoLoadCase, languageOffset_));
    }
}

// ClearResults always runs first. recalculationDue already includes formLoaded_, and the else
// branch checks formLoaded_ again so no message appears while loading. If nothing is unusable but
// no run is due, the panel is left cleared with no message.
void FrmKarvela::applyRecalculationRule() {
    ClearResults();
    if (recalculationDue()) {
        DoCalculations();
    } else if (formLoaded_) {
        if (const std::optional<QString> unusable = unusableInput()) {
            resultsPanel_->showNoResults(*unusable);
        }
    }
}

std::optional<QString> FrmKarvela::unusableInput() const {
    const std::optional<UnusableInput> unusable = editor_.unusableInput();
    if (!unusable) {
        return std::nullopt;
    }
    // NumberTooLarge, and any kind not listed, falls through to the message whose placeholder
    // QString::arg fills with the offending typed text.
    switch (unusable->kind) {
        case UnusableKind::NumberTooLarge:
            break;
        case UnusableKind::DistanceNotPositive:
            return UiText(kStringDistanceNotPositive, languageOffset_);
    }
    return UiText(kStringNumberTooLarge, languageOffset_).arg(ToQString(unusable->text));
}

void FrmKarvela::ClearResults() {
    // The last run's lines stay in memory for the next; marked stale, nothing shows them as the
    // inputs' results (the check, the diagrams, the report) until a run succeeds again.
    results_.linesCurrent = false;
    resultsPanel_->clearResults();
    companions_->clearPlots();
    check_->showCheck();
}

void FrmKarvela::ShowResultsFrame() {
    resultsPanel_->showResultsFrame();
}

bool FrmKarvela::DoCalculations() {
    // A held-back run is not marked as pending. The unit switch that holds runs back recalculates
    // itself once at its end.
    if (holdingCalculations_) {
        return false;
    }
    // Re-entry comes from a message window shown inside a scan. The request is only noted here,
    // and the loop below repeats the run once the current one ends.
    if (calculating_) {
        calculationPending_ = true;
        return false;
    }
    calculating_ = true;
    bool shown = false;
    do {
        calculationPending_ = false;
        ClearResults();
        // The scan reads a copy: an input changed while a message from inside the scan is shown
        // waits for the next run instead of reaching this one half-way.
        const BeamState scanned = editor_.state();
        // Here `continue` jumps to the loop condition, so the run ends unless another was asked
        // for. In that case no scan is done and recalculated is not emitted.
        if (const std::optional<QString> unusable = unusableInput()) {
            resultsPanel_->showNoResults(*unusable);
            shown = false;
            continue;
        }
        ScanOptions options;
        options.decimalSeparator = environment_.decimalSeparator;
        options.reporter = environment_.reporter;
        const ScanOutcome outcome = karvela::DoCalculations(scanned, results_, options);
        // For example, with LoadCase1, LoadCase2 and LoadCase3 all 0 the sum is 0, so the cleared
        // values are shown even though the scan failed.
        const bool noLoadCase = scanned.LoadCase1 + scanned.LoadCase2 + scanned.LoadCase3 <= 0;
        if (outcome.ok || noLoadCase) {
            ShowResults(scanned.slot[0].L);  // a run without loads shows the cleared values
        }
        if (outcome.ok) {
            ShowResultsFrame();
        } else {
            // The failure text is looked up in the current language from the scan's failure code.
            resultsPanel_->showNoResults(ToQString(ScanMessage(outcome.failure, languageOffset_)));
        }
        shown = outcome.ok;
        emit recalculated();
    } while (calculationPending_);
    calculating_ = false;
    return shown;
}

void FrmKarvela::ShowResults(double scannedLength) {
    // The length comes from the scanned copy, not from the editor. If an input changed during the
    // scan, the shown results still match the inputs they were computed from.
    resultsPanel_->showResults(
        FormatResults(results_, scannedLength, system(), environment_.decimalSeparator));
    companions_->DrawElasticLine();
}

void FrmKarvela::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame the desktop adds is known only now; a restored position is checked with it.
    if (positionRestored_ && !event->spontaneous()) {
        positionRestored_ = false;
        KeepInsideWorkArea(environment_, *this);
    }
}

CaseFileContext FrmKarvela::caseFileContext() const {
    CaseFileContext context;
    context.decimalSeparator = environment_.decimalSeparator;
    for (const MaterialListEntry& entry : materials_.list.entries) {
        // Entries with a negative line add an empty name. Positions in the context then still line
        // up with positions in the material list.
        context.materialEntries.push_back(entry.line < 0 ? std::string() : entry.text);
    }
    return context;
}

namespace {

// The first local file among dropped URLs; empty when there is none.
QString DroppedFile(const QMimeData* mime) {
    // A null mime object, or one with no URLs, counts as no file.
    if (mime == nullptr || !mime->hasUrls()) {
        return {};
    }
    // Only the first local file is used; later files and remote URLs are ignored.
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

}  // namespace

void FrmKarvela::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when a local file is offered. Anything else goes to the base
    // handler, which leaves it unaccepted.
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QWidget::dragEnterEvent(event);
}

void FrmKarvela::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        QWidget::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // The drop is accepted before the case-file commands open the path, whether or not opening
    // succeeds.
    caseFiles_->dropFile(path);
}

void FrmKarvela::reportOverflow(const char* procedure, const char* position) const {
    // Without a reporter, the overflow is not logged at all.
    if (environment_.reporter == nullptr) {
        return;
    }
    ErrorRecord record;
    // The window's name is prefixed to the procedure, so "txtEmod_Change" is logged as
    // "frmKarvela.txtEmod_Change".
    record.procedure = std::string("frmKarvela.") + procedure;
    record.number = kErrorOverflow;
    record.description = kErrorOverflowText;
    record.position = position;
    environment_.reporter->Report(record);
}

void FrmKarvela::logOverflowOf(const char* procedure, CaseEditor::TypedBox box) const {
    // An overflow step of 0 means no overflow and nothing is logged. Step 1 is logged as "1", and
    // any other nonzero step, such as 3, as "2".
    if (const int step = editor_.overflowStep(box); step != 0) {
        reportOverflow(procedure, step == 1 ? "1" : "2");
    }
}

void FrmKarvela::showMessage(const QString& text) {
    // Messages are shown with this window as their parent.
    ShowMessage(text, this);
}

}  // namespace karvela
