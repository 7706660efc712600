#include "app/frm_karvela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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
#include "window_logic/unit_labels.h"

namespace karvela {

FrmKarvela::FrmKarvela(WindowEnvironment environment, QWidget* parent)
    : QWidget(parent), environment_(std::move(environment)) {
    buildControls();
    configure();
    connectControls();
    load();
}

FrmKarvela::~FrmKarvela() = default;

void FrmKarvela::buildControls() {
    const auto tooLong = [this](const QString& message) { showMessage(message); };
    buildMenus();
    // The frames keep their designed places, counted from the top of the area below the bar.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("framClient"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
    // The window is as large as the bar, at its height once styled, and the area below it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    supportType_ = new SupportTypePanel(client_);
    crossSection_ = new CrossSectionPanel(environment_.decimalSeparator, tooLong, client_);
    material_ = new MaterialPanel(environment_.decimalSeparator, tooLong, client_);
    unitSelection_ = new UnitSelectionPanel(client_);
    loads_ = new LoadsPanel(environment_.decimalSeparator, tooLong, client_);
    resultsPanel_ = new ResultsPanel(client_);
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
    // Escape closes the window from any control, whatever has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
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
    connect(crossSection_, &CrossSectionPanel::sizeClicked, this,
            [this](int) { listSPdim_Click(); });
    connect(material_, &MaterialPanel::materialClicked, this, &FrmKarvela::listMat_Click);
    connect(material_, &MaterialPanel::youngsModulusChanged, this, &FrmKarvela::txtEmod_Change);
    connect(material_, &MaterialPanel::editMaterialClicked, this,
            &FrmKarvela::cmdEditMaterial_Click);
    connect(buttons_, &ButtonsPanel::showElasticLineClicked, this, &FrmKarvela::cmdShowEline_Click);
    connect(buttons_, &ButtonsPanel::copyReportClicked, this, &FrmKarvela::cmdCopyClipboard_Click);
    connect(buttons_, &ButtonsPanel::helpClicked, this, &FrmKarvela::cmdHelp_Click);
    connect(footer_, &FooterPanel::websiteClicked, this, &FrmKarvela::picWWW_Click);
    connect(footer_, &FooterPanel::mailClicked, this, &FrmKarvela::picMail_Click);
    connect(footer_, &FooterPanel::aboutRequested, this, &FrmKarvela::lblQuendal_Click);
    connect(unitSelection_, &UnitSelectionPanel::systemChosen, this, &FrmKarvela::unitSystemChosen);
    connect(unitSelection_, &UnitSelectionPanel::forceChosen, this, &FrmKarvela::forceUnitChosen);
    connect(footer_, &FooterPanel::languageChosen, this, [this](int) { cboTaal_Click(); });
    connect(loads_, &LoadsPanel::lengthChanged, this, &FrmKarvela::lengthChanged);
    connect(loads_, &LoadsPanel::positionChanged, this, &FrmKarvela::positionChanged);
    connect(loads_, &LoadsPanel::loadTextChanged, this, &FrmKarvela::loadTextChanged);
    connect(loads_, &LoadsPanel::loadCasePicked, this, &FrmKarvela::loadCasePicked);
    connect(loads_, &LoadsPanel::loadToggled, this, &FrmKarvela::loadToggled);
    connectDiagrams();
    connectCheck();
    connectMenus();
}

// The window's loading: layout and colours, caption, pictures and lists, the stored inputs, the
// unit labels and a fresh reading of every box; only then does it start recalculating.
void FrmKarvela::load() {
    ArrangeMainWindow();
    SetFormColors(this);
    setWindowTitle(QString::fromStdString(MainWindowCaption(KARVELA_VERSION)));
    LoadResources();
    FillListBoxes();
    showTexts();
    ReadSettings();
    loadCheckSettings();
    SetUnitLabels();
    ReapplyInputs();
    formLoaded_ = true;
    DoCalculations();
    // Their owners take the window as it stands after its first recalculation.
    connectCaseFiles();
    connectUndo();
    connectReport();
}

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
    buttons_->raise();  // the button band overlaps the footer's right end
    const int width = TwipsToPixels(frames.windowWidth);
    client_->setFixedSize(width, TwipsToPixels(ClientHeight(frames)));
    const int barHeight = menuBar_->heightForWidth(width);
    setFixedSize(width,
                 client_->height() + (barHeight > 0 ? barHeight : menuBar_->sizeHint().height()));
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
    showMenuTexts();
    // The bar's height follows its captions; the window is placed with it before it shows.
    layout()->activate();
    FitCaptions(this);
}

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

// Each stored value goes into the control that shows it, so the control's own handling runs; the
// support type's handling runs even when the type was already chosen.
void FrmKarvela::applySettings(const SettingsToApply& settings) {
    if (settings.applied(SettingsLine::Support)) {
        supportType_->chooseSupportType(settings.support);
    }
    applyCrossSectionSettings(settings);
    if (settings.applied(SettingsLine::Length)) {
        loads_->showLength(QString::fromStdString(settings.length));
    }
    if (settings.applied(SettingsLine::X)) {
        loads_->showPosition(QString::fromStdString(settings.x));
    }
    for (int s = 0; s < kSlotCount; ++s) {
        if (!settings.applied(LoadCaseLine(s))) {
            break;
        }
        const LoadCaseSetting& loadCase = settings.loadCases[s];
        if (loadCase.setupCode) {
            // A code from a file may be anything: one outside the catalogue sets nothing up.
            const int code = FindLoadCase(*loadCase.setupCode) != nullptr ? *loadCase.setupCode : 0;
            state_.loadCase(s) = static_cast<std::int16_t>(code);
            setLoadCaseVars(code, state_.slot[s].LoadKind, state_.slot[s]);
        }
        state_.loadCase(s) =
            static_cast<std::int16_t>(FindLoadCase(loadCase.code) != nullptr ? loadCase.code : 0);
        if (loadCase.checkBox != CheckBoxAction::Keep) {
            loads_->setLoadTicked(s, loadCase.checkBox == CheckBoxAction::Tick);
        }
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const LoadFieldTexts& texts = settings.loads[s];
        const std::string* fields[] = {&texts.a1, &texts.a2, &texts.F1, &texts.F2};
        for (int r = 0; r < kLoadRowCount; ++r) {
            if (settings.applied(LoadBoxLine(s, r))) {
                loads_->showLoadText(s, static_cast<LoadRow>(r),
                                     QString::fromStdString(*fields[r]));
            }
        }
    }
    applyMaterialSettings(settings);
    if (settings.applied(SettingsLine::SI)) {
        unitSelection_->chooseSystem(settings.si ? units::UnitSystem::SI
                                                 : units::UnitSystem::Imperial);
        bConvertOnUnitSwitch_ = true;
    }
    if (settings.applied(SettingsLine::Newton)) {
        unitSelection_->chooseForce(settings.newton ? units::ForceUnit::Small
                                                    : units::ForceUnit::Large);
    }
    if (settings.applied(SettingsLine::Language) && settings.language) {
        chooseLanguage(*settings.language);
    }
    if (settings.applied(SettingsLine::Save)) {
        buttons_->setSaveSettingsTicked(settings.save);
    }
    const bool leftApplied = settings.applied(SettingsLine::WindowLeft);
    const bool topApplied = settings.applied(SettingsLine::WindowTop);
    if (leftApplied) {
        if (settings.windowLeft) {
            move(TwipsToPixels(*settings.windowLeft), y());
        } else {
            CenterOnWorkArea();
        }
    }
    if (topApplied && settings.windowTop) {
        move(x(), TwipsToPixels(*settings.windowTop));
    }
    // A position stored on a larger screen, or at another scale, may not fit this one.
    if ((leftApplied && settings.windowLeft) || (topApplied && settings.windowTop)) {
        positionRestored_ = true;
        KeepInsideWorkArea(*this);
    }
    if (settings.setLoadCases) {
        SetLoadCases();
    }
}

void FrmKarvela::SetLoadCases() {
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state_.loadCase(s);
        if (code > 0 && !loads_->restoreLoadCase(s, code)) {
            // A case the support type does not offer: the slot waits for the user's choice.
            state_.loadCase(s) = 0;
        }
    }
}

void FrmKarvela::SetUnitLabels() {
    const UnitLabelTexts texts = UnitLabelsFor(system_, force_);
    loads_->showUnitLabels(texts);
    crossSection_->showUnitLabels(ToQString(texts.length), system_ == units::UnitSystem::SI
                                                               ? QStringLiteral("cm")
                                                               : QStringLiteral("in"));
    material_->showUnitLabels(ToQString(texts.modulus), ToQString(texts.stress));
    crossSection_->showFixedIxUnit(system_ == units::UnitSystem::SI ? QStringLiteral("cm")
                                                                    : QStringLiteral("in"));
    FitCaptions(this);
}

void FrmKarvela::ReapplyInputs() {
    const bool wasLoaded = formLoaded_;
    formLoaded_ = false;
    RefreshDimsUD();
    iyFixedChanged(crossSection_->readIxFixedNumber());
    eFixedChanged(crossSection_->readEFixedNumber());
    lengthChanged(loads_->readLengthNumber());
    positionChanged(loads_->readPositionNumber());
    for (int s = 0; s < kSlotCount; ++s) {
        const SlotEntries entries = loads_->readSlotEntries(s);
        loadTextChanged(s, LoadRow::A1, entries.a1);
        loadTextChanged(s, LoadRow::A2, entries.a2);
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const SlotEntries entries = loads_->readSlotEntries(s);
        loadTextChanged(s, LoadRow::F1, entries.f1);
        loadTextChanged(s, LoadRow::F2, entries.f2);
    }
    txtEmod_Change(material_->readModulusNumber());
    takeActiveSection();
    for (int s = 0; s < kSlotCount; ++s) {
        setLoadCaseVars(state_.loadCase(s), state_.slot[s].LoadKind, state_.slot[s]);
    }
    formLoaded_ = wasLoaded;
}

void FrmKarvela::supportTypeChosen(Support support) {
    loads_->SetLoadSection(support);
    ChangeSupportType(state_, support, readAllEntries(), entryUnits());
    ClearResults();
    resultsPanel_->showNoResults(UiText(kStringNoLoadCase, languageOffset_));
}

void FrmKarvela::lengthChanged(TypedNumber typed) {
    EnterLength(state_, typed, entryUnits());
    applyRecalculationRule();
}

void FrmKarvela::positionChanged(TypedNumber typed) {
    EnterPositionY(state_, typed, entryUnits());
    applyRecalculationRule();
}

void FrmKarvela::loadTextChanged(int slot, LoadRow row, TypedNumber typed) {
    switch (row) {
        case LoadRow::A1:
            EnterA1(state_, slot, typed, entryUnits());
            break;
        case LoadRow::A2:
            EnterA2(state_, slot, typed, entryUnits());
            break;
        case LoadRow::F1:
            EnterLoadValue(state_, slot, LoadBox::F1, typed, entryUnits());
            break;
        case LoadRow::F2:
            EnterLoadValue(state_, slot, LoadBox::F2, typed, entryUnits());
            break;
    }
    applyRecalculationRule();
}

void FrmKarvela::loadCasePicked(int slot, int code) {
    PickLoadCase(state_, slot, static_cast<std::int16_t>(code), loads_->readSlotEntries(slot),
                 entryUnits());
    applyRecalculationRule();
}

void FrmKarvela::loadToggled(int slot, bool ticked) {
    if (ticked) {
        ShowResultsFrame();
    } else {
        state_.loadCase(slot) = 0;
    }
    if (!formLoaded_) {
        return;
    }
    ClearResults();
    if (recalculationDue()) {
        DoCalculations();
    } else {
        resultsPanel_->showNoResults(UiText(kStringNoLoadCase, languageOffset_));
    }
}

void FrmKarvela::setStiffness(double E, double Ix, double Zx) {
    state_.E = E;
    state_.Ix = Ix;
    state_.Zx = Zx;
    applyRecalculationRule();
}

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
    // In base units: the typed number times its unit, or through the load's own conversion.
    const auto overflows = [this](const QString& text, const auto& toBase) {
        const TypedNumber typed = readNumber(text);
        return typed && !std::isfinite(toBase(*typed));
    };
    const auto times = [](std::optional<double> factor) {
        return [factor](double typed) { return typed * factor.value_or(1.0); };
    };
    const EntryUnits units = entryUnits();
    std::vector<QString> texts;
    const auto check = [&](const QString& text, const auto& toBase) {
        if (overflows(text, toBase)) {
            texts.push_back(text);
        }
    };
    check(material_->readModulusText(), times(ModulusFactor(system_)));
    check(loads_->readLength(), times(units.length));
    check(loads_->readPosition(), times(units.length));
    for (int s = 0; s < kSlotCount; ++s) {
        if (state_.loadCase(s) == 0) {
            continue;
        }
        const auto boxes = loads_->readLoadTexts(s);
        const LoadType kind = state_.slot[s].LoadKind;
        check(boxes[static_cast<int>(LoadRow::A1)], times(units.length));
        check(boxes[static_cast<int>(LoadRow::A2)], times(units.length));
        for (const LoadRow row : {LoadRow::F1, LoadRow::F2}) {
            check(boxes[static_cast<int>(row)], [kind, &units](double typed) {
                return LoadValueInBase(kind, typed, units.load);
            });
        }
    }
    if (crossSection_->readMode() == CrossSectionChoice::FixedValues) {
        const QString ix = crossSection_->readIxFixedText();
        const double ixFactor = SecondMomentFactor(system_);
        check(ix, times(ixFactor));
        const TypedNumber e = readNumber(crossSection_->readEFixedText());
        // Zx = Ix / e can leave the range when both are in it.
        check(ix, [&](double typed) {
            if (!e || !(*e > 0.0)) {
                return 0.0;
            }
            return SectionModulus(typed * ixFactor, *e * units.length)
                .value_or(std::numeric_limits<double>::infinity());
        });
    }
    if (texts.empty()) {
        return std::nullopt;
    }
    return UiText(kStringNumberTooLarge, languageOffset_).arg(texts.front());
}

void FrmKarvela::ClearResults() {
    // The last run's lines stay in memory for the next; marked stale, nothing shows them as the
    // inputs' results (the check, the diagrams, the report) until a run succeeds again.
    results_.linesCurrent = false;
    resultsPanel_->clearResults();
    ClearElasticLine();
    ClearDiagrams();
    showCheck();
}

void FrmKarvela::ShowResultsFrame() {
    resultsPanel_->showResultsFrame();
}

bool FrmKarvela::DoCalculations() {
    if (holdingCalculations_) {
        return false;
    }
    if (calculating_) {
        calculationPending_ = true;
        return false;
    }
    calculating_ = true;
    bool shown = false;
    do {
        calculationPending_ = false;
        ClearResults();
        state_.selfWeight = selfWeightLoad();
        // The scan reads a copy: an input changed while a message from inside the scan is shown
        // waits for the next run instead of reaching this one half-way.
        const BeamState scanned = state_;
        if (const std::optional<QString> unusable = unusableInput()) {
            resultsPanel_->showNoResults(*unusable);
            shown = false;
            continue;
        }
        ScanOptions options;
        options.decimalSeparator = environment_.decimalSeparator;
        options.reporter = environment_.reporter;
        const ScanOutcome outcome = karvela::DoCalculations(scanned, results_, options);
        const bool noLoadCase = scanned.LoadCase1 + scanned.LoadCase2 + scanned.LoadCase3 <= 0;
        if (outcome.ok || noLoadCase) {
            ShowResults(scanned.slot[0].L);  // a run without loads shows the cleared values
        }
        if (outcome.ok) {
            ShowResultsFrame();
        } else {
            resultsPanel_->showNoResults(ToQString(ScanMessage(outcome.failure, languageOffset_)));
        }
        shown = outcome.ok;
        emit recalculated();
    } while (calculationPending_);
    calculating_ = false;
    return shown;
}

void FrmKarvela::ShowResults(double scannedLength) {
    resultsPanel_->showResults(
        FormatResults(results_, scannedLength, system_, environment_.decimalSeparator));
    DrawElasticLine();
}

bool FrmKarvela::GetWorkArea(QRect& area) const {
    if (!environment_.workArea) {
        return false;
    }
    area = environment_.workArea();
    return true;
}

void FrmKarvela::CenterOnWorkArea() {
    QRect area;
    if (!GetWorkArea(area)) {
        return;
    }
    const QRect frame = frameGeometry();
    const WindowPlace place =
        karvela::CenterOnWorkArea(PixelsToTwips(area.width()), PixelsToTwips(area.height()),
                                  PixelsToTwips(frame.width()), PixelsToTwips(frame.height()));
    // Counted from the work area's own corner, so a panel at the top or left, or a second
    // screen, does not push the window off the desktop.
    move(area.left() + TwipsToPixels(place.left), area.top() + TwipsToPixels(place.top));
}

void FrmKarvela::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame the desktop adds is known only now; a restored position is checked with it.
    if (positionRestored_ && !event->spontaneous()) {
        positionRestored_ = false;
        KeepInsideWorkArea(*this);
    }
}

void FrmKarvela::KeepInsideWorkArea(QWidget& window) const {
    QRect area;
    if (!GetWorkArea(area) || area.isEmpty()) {
        return;
    }
    const QRect frame = window.frameGeometry();
    const WindowPlace place =
        karvela::KeepInsideWorkArea({frame.x(), frame.y(), frame.width(), frame.height()},
                                    {area.x(), area.y(), area.width(), area.height()});
    if (place.left != frame.x() || place.top != frame.y()) {
        window.move(place.left, place.top);
    }
}

TypedNumber FrmKarvela::readNumber(const QString& text) const {
    return ReadTypedNumber(text, environment_.decimalSeparator);
}

std::array<SlotEntries, kSlotCount> FrmKarvela::readAllEntries() const {
    return {loads_->readSlotEntries(0), loads_->readSlotEntries(1), loads_->readSlotEntries(2)};
}

EntryUnits FrmKarvela::entryUnits() const {
    return {units::InputLengthFactor(system_),
            units::LoadUnitsFor(system_, force_, units::DistanceOption::First)};
}

void FrmKarvela::reportOverflow(const char* procedure, const char* position) const {
    if (environment_.reporter == nullptr) {
        return;
    }
    ErrorRecord record;
    record.procedure = std::string("frmKarvela.") + procedure;
    record.number = kErrorOverflow;
    record.description = kErrorOverflowText;
    record.position = position;
    environment_.reporter->Report(record);
}

bool FrmKarvela::readValue(double& target, double factor, TypedNumber typed, const char* procedure,
                           const char* position) const {
    if (EnterQuantity(target, typed, factor) == EntryOutcome::Overflow) {
        reportOverflow(procedure, position);
        return false;
    }
    return true;
}

void FrmKarvela::showMessage(const QString& text) {
    ShowMessage(text, this);
}

}  // namespace karvela
