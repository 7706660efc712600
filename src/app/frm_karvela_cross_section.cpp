// The window's handling of the cross-section panel: each mode keeps its own values, and the
// active mode's Ix and Zx are the beam state's.
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "analysis/stiffness_inputs.h"
#include "app/cross_section_panel.h"
#include "app/frm_karvela.h"
#include "app/ui_text.h"
#include "sections/profile_tables.h"
#include "sections/shape_catalogue.h"

namespace karvela {

namespace {

const char* LengthUnitName(units::UnitSystem system) {
    return system == units::UnitSystem::SI ? "mm" : "in";
}

}  // namespace

void FrmKarvela::crossSectionModeChosen(CrossSectionChoice mode) {
    crossSection_->showModePanel(mode);
    if (mode == CrossSectionChoice::UserDefined) {
        RefreshDimsUD();
    } else if (mode == CrossSectionChoice::FixedValues) {
        ShowResultsFrame();
    }
    takeSectionOf(mode);
    applyRecalculationRule();
}

void FrmKarvela::picCrossUD_Click(int shape) {
    ClearResults();
    const ShapeInfo* info = FindShape(shape);
    if (info == nullptr) {
        return;
    }
    cross_.iUserCrossSection = shape;
    crossSection_->showSelectedShape(shape);
    std::array<bool, 4> show{};
    std::array<QString, 4> letters;
    for (int k = 0; k < 4; ++k) {
        show[k] = !info->fieldLetters[k].empty();
        letters[k] = ToQString(info->fieldLetters[k]);
    }
    crossSection_->SetDimFields(show, letters);
    cross_.strCrossSectionName =
        std::string(languageOffset_ == kLanguageOffsetDutch ? info->dutchName : info->englishName);
    RefreshDimsUD();
    if (recalculationDue()) {
        DoCalculations();
    }
}

void FrmKarvela::RefreshDimsUD() {
    const bool wasLoaded = formLoaded_;
    formLoaded_ = false;
    for (int k = 0; k < 4; ++k) {
        dimUDChanged(k, crossSection_->readDimNumber(k));
    }
    formLoaded_ = wasLoaded;
}

void FrmKarvela::dimUDChanged(int k, TypedNumber typed) {
    // A number beyond a double's range keeps the dimension, as an unreadable one does.
    EnterQuantity(cross_.dblDimUD[k], typed, units::InputLengthFactor(system_));
    const bool userDefined = crossSection_->readMode() == CrossSectionChoice::UserDefined;
    const auto figures = UserDefinedSection(cross_.iUserCrossSection, cross_.dblDimUD);
    if (!figures) {
        cross_.dblIxUD = 0.0;
        // No usable section: nothing is calculated until a dimension makes it valid again. The
        // other modes keep their own section.
        if (userDefined) {
            state_.Ix = 0.0;
        }
        ClearResults();
        showIxResult(CrossSectionPanel::IxDisplay::UserDefined, 0.0);
        return;
    }
    cross_.dblIxUD = figures->Ix;
    cross_.dblZxUD = figures->Zx;
    if (userDefined) {
        state_.Ix = cross_.dblIxUD;
        state_.Zx = cross_.dblZxUD;
    }
    if (cross_.dblIxUD > 0.0) {
        showIxResult(CrossSectionPanel::IxDisplay::UserDefined, cross_.dblIxUD);
    }
    applyRecalculationRule();
}

void FrmKarvela::showIxResult(CrossSectionPanel::IxDisplay display, double metres4) {
    crossSection_->ShowIxResult(display,
                                IxResultTexts(metres4, system_, environment_.decimalSeparator));
}

void FrmKarvela::takeFixedSection(const char* procedure) {
    // Without a positive e the mode keeps its last Zx.
    if (cross_.dbleFixed > 0.0) {
        const auto zx = SectionModulus(cross_.dblIxFixed, cross_.dbleFixed);
        if (!zx) {
            reportOverflow(procedure, "2");
            applyRecalculationRule();  // no results beside values that cannot be used
            return;
        }
        cross_.dblZxFixed = *zx;
    }
    if (crossSection_->readMode() == CrossSectionChoice::FixedValues) {
        state_.Ix = cross_.dblIxFixed;
        state_.Zx = cross_.dblZxFixed;
    }
    applyRecalculationRule();
}

void FrmKarvela::iyFixedChanged(TypedNumber typed) {
    if (!readValue(cross_.dblIxFixed, SecondMomentFactor(system_), typed, "txtIyFixed_Change",
                   "1")) {
        applyRecalculationRule();
        return;
    }
    takeFixedSection("txtIyFixed_Change");
}

void FrmKarvela::eFixedChanged(TypedNumber typed) {
    EnterQuantity(cross_.dbleFixed, typed, units::InputLengthFactor(system_));
    takeFixedSection("txteFixed_Change");
}

void FrmKarvela::listStandardProfiles_Click(int row) {
    const auto families = ProfileFamilies();
    if (row < 0 || row >= static_cast<int>(families.size())) {
        return;
    }
    const ProfileFamily& family = families[static_cast<std::size_t>(row)];
    crossSection_->clearProfileValues();
    ClearResults();
    cross_.iProfileFamily = row;
    cross_.strProfileRows = ProfileRows(family);
    QStringList sizes;
    for (std::size_t r = kFirstSizeRow; r < cross_.strProfileRows.size(); ++r) {
        sizes << ToQString(ProfileField(cross_.strProfileRows[r], 0).value_or(""));
    }
    crossSection_->showFamily(family.picture, sizes);
}

void FrmKarvela::listSPdim_Click() {
    ClearResults();
    const int selected = crossSection_->sizeRow();
    if (selected < 0) {
        return;
    }
    FillSPlabels(selected + kFirstSizeRow);
    ShowResultsFrame();
    if (recalculationDue()) {
        DoCalculations();
    }
}

void FrmKarvela::FillSPlabels(int row) {
    if (row < kFirstSizeRow || row >= static_cast<int>(cross_.strProfileRows.size())) {
        return;
    }
    const std::string& text = cross_.strProfileRows[static_cast<std::size_t>(row)];
    const ProfileSize* size = ProfileSizeAt(cross_.iProfileFamily, row - kFirstSizeRow);
    const SectionFigures figures =
        size != nullptr ? StandardProfileSection(*size) : SectionFigures{};
    cross_.dblIxSP = figures.Ix;
    cross_.dblZxSP = figures.Zx;
    if (crossSection_->readMode() == CrossSectionChoice::StandardProfile) {
        state_.Ix = cross_.dblIxSP;
        state_.Zx = cross_.dblZxSP;
    }
    showIxResult(CrossSectionPanel::IxDisplay::StandardProfile, cross_.dblIxSP);
    const ProfileDimension shown[4] = {ProfileDimension::Width, ProfileDimension::Depth,
                                       ProfileDimension::WebThickness,
                                       ProfileDimension::FlangeThickness};
    std::array<QString, 4> values;
    for (int k = 0; k < 4; ++k) {
        values[k] =
            ToQString(ProfileDimensionText(text, shown[k], system_, environment_.decimalSeparator));
    }
    crossSection_->showProfileValues(values, QString::fromLatin1(LengthUnitName(system_)));
}

// The section the beam uses: the one `mode` keeps.
void FrmKarvela::takeSectionOf(CrossSectionChoice mode) {
    switch (mode) {
        case CrossSectionChoice::StandardProfile:
            state_.Ix = cross_.dblIxSP;
            state_.Zx = cross_.dblZxSP;
            break;
        case CrossSectionChoice::UserDefined:
            state_.Ix = cross_.dblIxUD;
            state_.Zx = cross_.dblZxUD;
            break;
        case CrossSectionChoice::FixedValues:
            state_.Ix = cross_.dblIxFixed;
            state_.Zx = cross_.dblZxFixed;
            break;
    }
}

// Ix and Zx of the active mode, after every box has been read again.
void FrmKarvela::takeActiveSection() {
    const CrossSectionChoice mode = crossSection_->readMode();
    if (mode == CrossSectionChoice::FixedValues) {
        if (const auto zx = SectionModulus(cross_.dblIxFixed, cross_.dbleFixed)) {
            cross_.dblZxFixed = *zx;
        }
    }
    takeSectionOf(mode);
}

// Stored cross-section lines, each through the control that shows it.
void FrmKarvela::applyCrossSectionSettings(const SettingsToApply& settings) {
    if (settings.applied(SettingsLine::Profile)) {
        crossSection_->chooseMode(settings.profile);
    }
    if (settings.applied(SettingsLine::UserCrossSection)) {
        if (settings.shapeAction == ShapeAction::ClickFirstVisible) {
            picCrossUD_Click(crossSection_->stripTop() + 1);
        } else if (settings.shapeAction == ShapeAction::Select && settings.shape >= 0) {
            const int scroll = std::min(settings.shape, CrossSectionPanel::kStripMaximum);
            crossSection_->scrollStrip(scroll);
            picCrossUD_Click(settings.shape + 1);
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (settings.applied(DimensionLine(k))) {
            crossSection_->showDimText(k, QString::fromStdString(settings.dimUD[k]));
        }
    }
    if (settings.applied(SettingsLine::IyFixed)) {
        crossSection_->showIxFixedText(QString::fromStdString(settings.iyFixed));
    }
    if (settings.applied(SettingsLine::EFixed)) {
        crossSection_->showEFixedText(QString::fromStdString(settings.eFixed));
    }
    if (settings.applied(SettingsLine::StandardProfile) && settings.standardProfile) {
        crossSection_->chooseFamily(*settings.standardProfile);
    }
    if (settings.applied(SettingsLine::ProfileProperty) && settings.profileProperty &&
        *settings.profileProperty < crossSection_->sizeCount()) {
        crossSection_->chooseSize(*settings.profileProperty);
    }
}

}  // namespace karvela
