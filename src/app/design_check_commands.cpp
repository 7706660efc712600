#include "app/design_check_commands.h"

// The design check of the main window: the check area's lines after every recalculation, the
// deflection limit and the self-weight tick (kept in the view settings, not in "Settings.dat"),
// and the search for the lightest passing size with its list window.
#include <algorithm>
#include <cmath>

#include "analysis/stiffness_inputs.h"
#include "app/check_panel.h"
#include "app/cross_section_panel.h"
#include "app/frm_karvela.h"
#include "app/material_panel.h"
#include "app/my_msgbox.h"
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

DesignCheckCommands::DesignCheckCommands(FrmKarvela& window, WindowEnvironment environment)
    : QObject(&window), window_(window), environment_(std::move(environment)) {
    CheckPanel* check = checkPanel();
    connect(check, &CheckPanel::deflectionLimitChanged, this, [this](double n) {
        window_.caseEditor().setDeflectionLimit(n);
        storeCheckSettings();
        showCheck();
    });
    connect(check, &CheckPanel::selfWeightToggled, this, [this](bool on) {
        window_.caseEditor().setSelfWeight(on);
        storeCheckSettings();
        window_.applyRecalculationRule();
    });
    connect(check, &CheckPanel::lightestRequested, this,
            &DesignCheckCommands::cmdLightestProfile_Click);
    connect(window_.crossSectionPanel(), &CrossSectionPanel::modeChosen, this,
            [this](CrossSectionChoice mode) {
                checkPanel()->enableProfileChecks(mode == CrossSectionChoice::StandardProfile);
            });
    connect(window_.materialPanel(), &MaterialPanel::maxStressChanged, this,
            [this](const QString& text) {
                window_.caseEditor().setMaxStress(ToStdString(text));
                showCheck();
            });
    connect(&window_, &FrmKarvela::recalculated, this, &DesignCheckCommands::showCheck);
    // After the window has switched the language.
    connect(&window_, &FrmKarvela::languageChanged, this, &DesignCheckCommands::showCheck);
}

CheckPanel* DesignCheckCommands::checkPanel() const {
    return window_.resultsPanel()->checkPanel();
}

SizeListWindow* DesignCheckCommands::sizeListWindow() const {
    return frmSizeList_;
}

void DesignCheckCommands::loadCheckSettings() {
    const ViewSettings view =
        LoadViewSettings(environment_.files.settingsFolder, environment_.reporter);
    if (const auto n = view.GetInt(kDeflectionLimitKey); n && *n > 0) {
        window_.caseEditor().setDeflectionLimit(*n);
    }
    window_.caseEditor().setSelfWeight(view.GetBool(kSelfWeightKey).value_or(false));
    checkPanel()->chooseDeflectionLimit(window_.caseEditor().beamCase().deflectionLimit);
    checkPanel()->chooseSelfWeight(window_.caseEditor().beamCase().selfWeight);
}

void DesignCheckCommands::showCheckChoices(double deflectionLimit, bool selfWeight) {
    const BeamCase before = window_.beamCase();
    // A case without a deflection limit (n = 0) checks no deflection, as karvela-calc reads the
    // same file; its box stays empty until n is typed. The area takes whole n only; a case
    // written by hand may hold another number.
    if (!(deflectionLimit > 0.0)) {
        window_.caseEditor().setDeflectionLimit(0.0);
    } else if (std::isfinite(deflectionLimit)) {
        window_.caseEditor().setDeflectionLimit(std::max(1.0, std::round(deflectionLimit)));
    }
    window_.caseEditor().setSelfWeight(selfWeight);
    checkPanel()->chooseDeflectionLimit(window_.caseEditor().beamCase().deflectionLimit);
    checkPanel()->chooseSelfWeight(selfWeight);
    const BeamCase& after = window_.caseEditor().beamCase();
    // Start-up shows the stored choices again: nothing new to store then.
    if (after.deflectionLimit != before.deflectionLimit || after.selfWeight != before.selfWeight) {
        storeCheckSettings();
    }
}

void DesignCheckCommands::storeCheckSettings() const {
    ViewSettings changes;
    // The user's own n is kept while a case without a limit is open.
    const double n = window_.caseEditor().beamCase().deflectionLimit;
    if (n >= 1.0 && n <= kLargestDeflectionLimit) {
        changes.SetInt(kDeflectionLimitKey, static_cast<int>(std::lround(n)));
    }
    changes.SetBool(kSelfWeightKey, window_.caseEditor().beamCase().selfWeight);
    StoreViewSettings(environment_.files.settingsFolder, changes, environment_.reporter);
}

const ProfileSize* DesignCheckCommands::currentProfileSize() const {
    if (window_.crossSectionPanel()->readMode() != CrossSectionChoice::StandardProfile) {
        return nullptr;
    }
    return ProfileSizeAt(window_.beamCase().section.family, window_.crossSectionPanel()->sizeRow());
}

void DesignCheckCommands::showCheck() {
    CheckPanel* check = checkPanel();
    check->enableProfileChecks(window_.crossSectionPanel()->readMode() ==
                               CrossSectionChoice::StandardProfile);
    const BeamState& state = window_.caseEditor().state();
    const bool cantilever = state.SupportType == Support::CantFree;
    if (!window_.scanResults().linesCurrent || !window_.resultsPanel()->resultsShown()) {
        check->clearCheck(cantilever);
        check->showSelfWeightTip({});
        return;
    }
    const DesignCheck result = CheckDesign(state.SupportType, state.slot[0].L,
                                           window_.scanResults(), window_.designLimits());
    check->showCheck(MakeCheckAreaTexts(result, window_.caseEditor().beamCase().deflectionLimit,
                                        window_.languageOffset()));
    const ProfileSize* size = currentProfileSize();
    if (state.selfWeight > 0.0 && size != nullptr && size->M) {
        check->showSelfWeightTip(ToQString(SelfWeightText(
            state.selfWeight, *size->M, environment_.decimalSeparator, window_.languageOffset())));
    } else {
        check->showSelfWeightTip({});
    }
}

void DesignCheckCommands::cmdLightestProfile_Click() {
    if (window_.crossSectionPanel()->readMode() != CrossSectionChoice::StandardProfile) {
        return;
    }
    const auto families = ProfileFamilies();
    if (window_.beamCase().section.family < 0 ||
        window_.beamCase().section.family >= static_cast<int>(families.size())) {
        return;
    }
    const ProfileFamily& family =
        families[static_cast<std::size_t>(window_.beamCase().section.family)];
    // Without a limit every size passes, and the lightest would be taken for nothing.
    const DesignLimits limits = window_.designLimits();
    if (!HasACheck(limits)) {
        ShowMessage(UiText(kStringLightestNeedsALimit, window_.languageOffset()), &window_);
        return;
    }
    // Each size is scanned as the window would scan it. Overflows are left out of the error log:
    // a size too weak to calculate simply fails.
    ScanOptions options;
    options.decimalSeparator = environment_.decimalSeparator;
    ScanResults scratch;
    const SizeSearchResult result =
        FindLightestSize(window_.caseEditor().state(), family, limits,
                         window_.caseEditor().beamCase().selfWeight, scratch, options);

    if (frmSizeList_ == nullptr) {
        frmSizeList_ = new SizeListWindow(&window_);
        connect(frmSizeList_, &SizeListWindow::sizePicked, this,
                &DesignCheckCommands::takeProfileSize);
    }
    frmSizeList_->showTexts(window_.languageOffset());
    const SizeCandidate* chosen = result.lightestPassing();
    frmSizeList_->showSizes(
        SizeListRows(result, environment_.decimalSeparator, window_.languageOffset()),
        ToQString(SizeListStatus(result, family.key, window_.languageOffset())),
        chosen != nullptr ? chosen->position : window_.crossSectionPanel()->sizeRow());
    frmSizeList_->show();
    frmSizeList_->raise();
    if (chosen != nullptr) {
        takeProfileSize(chosen->position);
    }
}

void DesignCheckCommands::takeProfileSize(int position) {
    if (window_.crossSectionPanel()->readMode() == CrossSectionChoice::StandardProfile &&
        position >= 0 && position < window_.crossSectionPanel()->sizeCount()) {
        window_.crossSectionPanel()->chooseSize(position);
    }
}

}  // namespace karvela
