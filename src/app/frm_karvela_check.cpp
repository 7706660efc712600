// The design check of the main window: the check area's lines after every recalculation, the
// deflection limit and the self-weight tick (kept in the view settings, not in "Settings.dat"),
// and the search for the lightest passing size with its list window.
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "analysis/stiffness_inputs.h"
#include "app/check_panel.h"
#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/material_panel.h"
#include "app/results_panel.h"
#include "app/size_list_window.h"
#include "app/ui_text.h"
#include "design/self_weight.h"
#include "design/size_search.h"
#include "persistence/view_settings.h"
#include "window_logic/check_area_texts.h"
#include "window_logic/size_list_texts.h"

namespace karvela {
namespace {

constexpr const char* kDeflectionLimitKey = "check.deflectionLimit";
constexpr const char* kSelfWeightKey = "check.selfWeight";
// The largest n the stored settings take as a whole number.
constexpr double kLargestDeflectionLimit = 1e9;

}  // namespace

CheckPanel* FrmKarvela::checkPanel() const {
    return resultsPanel_->checkPanel();
}

SizeListWindow* FrmKarvela::sizeListWindow() const {
    return frmSizeList_;
}

void FrmKarvela::connectCheck() {
    CheckPanel* check = checkPanel();
    connect(check, &CheckPanel::deflectionLimitChanged, this, [this](double n) {
        editor_.setDeflectionLimit(n);
        storeCheckSettings();
        showCheck();
    });
    connect(check, &CheckPanel::selfWeightToggled, this, [this](bool on) {
        editor_.setSelfWeight(on);
        storeCheckSettings();
        applyRecalculationRule();
    });
    connect(check, &CheckPanel::lightestRequested, this, &FrmKarvela::cmdLightestProfile_Click);
    connect(crossSection_, &CrossSectionPanel::modeChosen, this, [this](CrossSectionChoice mode) {
        checkPanel()->enableProfileChecks(mode == CrossSectionChoice::StandardProfile);
    });
    connect(material_, &MaterialPanel::maxStressChanged, this, [this](const QString& text) {
        editor_.setMaxStress(ToStdString(text));
        showCheck();
    });
    connect(this, &FrmKarvela::recalculated, this, &FrmKarvela::showCheck);
    // After the window's own handling has switched the language.
    connect(footer_, &FooterPanel::languageChosen, this, [this](int) { showCheck(); });
}

void FrmKarvela::loadCheckSettings() {
    const ViewSettings view =
        LoadViewSettings(environment_.files.settingsFolder, environment_.reporter);
    if (const auto n = view.GetInt(kDeflectionLimitKey); n && *n > 0) {
        editor_.setDeflectionLimit(*n);
    }
    editor_.setSelfWeight(view.GetBool(kSelfWeightKey).value_or(false));
    checkPanel()->chooseDeflectionLimit(editor_.beamCase().deflectionLimit);
    checkPanel()->chooseSelfWeight(editor_.beamCase().selfWeight);
}

void FrmKarvela::showCheckChoices(double deflectionLimit, bool selfWeight) {
    // A case without a deflection limit (n = 0) checks no deflection, as karvela-calc reads the
    // same file; its box stays empty until n is typed. The area takes whole n only; a case
    // written by hand may hold another number.
    if (!(deflectionLimit > 0.0)) {
        editor_.setDeflectionLimit(0.0);
    } else if (std::isfinite(deflectionLimit)) {
        editor_.setDeflectionLimit(std::max(1.0, std::round(deflectionLimit)));
    }
    editor_.setSelfWeight(selfWeight);
    checkPanel()->chooseDeflectionLimit(editor_.beamCase().deflectionLimit);
    checkPanel()->chooseSelfWeight(selfWeight);
    storeCheckSettings();
}

void FrmKarvela::storeCheckSettings() const {
    ViewSettings changes;
    // The user's own n is kept while a case without a limit is open.
    const double n = editor_.beamCase().deflectionLimit;
    if (n >= 1.0 && n <= kLargestDeflectionLimit) {
        changes.SetInt(kDeflectionLimitKey, static_cast<int>(std::lround(n)));
    }
    changes.SetBool(kSelfWeightKey, editor_.beamCase().selfWeight);
    StoreViewSettings(environment_.files.settingsFolder, changes, environment_.reporter);
}

const ProfileSize* FrmKarvela::currentProfileSize() const {
    if (crossSection_->readMode() != CrossSectionChoice::StandardProfile) {
        return nullptr;
    }
    return ProfileSizeAt(cross_.iProfileFamily, crossSection_->sizeRow());
}

DesignLimits FrmKarvela::designLimits() const {
    return DesignLimitsOf(editor_.beamCase(), environment_.decimalSeparator);
}

void FrmKarvela::showCheck() {
    CheckPanel* check = checkPanel();
    check->enableProfileChecks(crossSection_->readMode() == CrossSectionChoice::StandardProfile);
    const BeamState& state = editor_.state();
    const bool cantilever = state.SupportType == Support::CantFree;
    if (!results_.linesCurrent || !resultsPanel_->resultsShown()) {
        check->clearCheck(cantilever);
        check->showSelfWeightTip({});
        return;
    }
    const DesignCheck result =
        CheckDesign(state.SupportType, state.slot[0].L, results_, designLimits());
    check->showCheck(
        MakeCheckAreaTexts(result, editor_.beamCase().deflectionLimit, languageOffset_));
    const ProfileSize* size = currentProfileSize();
    if (state.selfWeight > 0.0 && size != nullptr && size->M) {
        check->showSelfWeightTip(ToQString(SelfWeightText(
            state.selfWeight, *size->M, environment_.decimalSeparator, languageOffset_)));
    } else {
        check->showSelfWeightTip({});
    }
}

void FrmKarvela::cmdLightestProfile_Click() {
    if (crossSection_->readMode() != CrossSectionChoice::StandardProfile) {
        return;
    }
    const auto families = ProfileFamilies();
    if (cross_.iProfileFamily < 0 || cross_.iProfileFamily >= static_cast<int>(families.size())) {
        return;
    }
    const ProfileFamily& family = families[static_cast<std::size_t>(cross_.iProfileFamily)];
    // Without a limit every size passes, and the lightest would be taken for nothing.
    const DesignLimits limits = designLimits();
    if (!HasACheck(limits)) {
        showMessage(UiText(kStringLightestNeedsALimit, languageOffset_));
        return;
    }
    // Each size is scanned as the window would scan it. Overflows are left out of the error log:
    // a size too weak to calculate simply fails.
    ScanOptions options;
    options.decimalSeparator = environment_.decimalSeparator;
    ScanResults scratch;
    const SizeSearchResult result = FindLightestSize(
        editor_.state(), family, limits, editor_.beamCase().selfWeight, scratch, options);

    if (frmSizeList_ == nullptr) {
        frmSizeList_ = new SizeListWindow(this);
        connect(frmSizeList_, &SizeListWindow::sizePicked, this, &FrmKarvela::takeProfileSize);
    }
    frmSizeList_->showTexts(languageOffset_);
    const SizeCandidate* chosen = result.lightestPassing();
    frmSizeList_->showSizes(SizeListRows(result, environment_.decimalSeparator, languageOffset_),
                            ToQString(SizeListStatus(result, family.key, languageOffset_)),
                            chosen != nullptr ? chosen->position : crossSection_->sizeRow());
    frmSizeList_->show();
    frmSizeList_->raise();
    if (chosen != nullptr) {
        takeProfileSize(chosen->position);
    }
}

void FrmKarvela::takeProfileSize(int position) {
    if (crossSection_->readMode() == CrossSectionChoice::StandardProfile && position >= 0 &&
        position < crossSection_->sizeCount()) {
        crossSection_->chooseSize(position);
    }
}

}  // namespace karvela
