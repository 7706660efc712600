// The window's handling of the cross-section panel: each mode keeps its own values, and the
// active mode's Ix and Zx are the beam state's.
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "analysis/case_state.h"
#include "analysis/stiffness_inputs.h"
#include "app/cross_section_panel.h"
#include "app/frm_karvela.h"
#include "app/ui_text.h"
#include "sections/profile_tables.h"
#include "sections/shape_catalogue.h"

namespace karvela {

namespace {

// Gives the unit label shown beside the profile dimensions: "mm" for SI, "in" for any other
// system.
const char* LengthUnitName(units::UnitSystem system) {
    return system == units::UnitSystem::SI ? "mm" : "in";
}

}  // namespace

void FrmKarvela::crossSectionModeChosen(CrossSectionChoice mode) {
    crossSection_->showModePanel(mode);
    // The editor switches modes first, so the refresh below and the recalculation rule both work
    // on the newly chosen mode.
    editor_.chooseSectionMode(mode);
    if (mode == CrossSectionChoice::UserDefined) {
        // The user-defined section is rebuilt from whatever is in its four boxes, since each mode
        // keeps its own values.
        RefreshDimsUD();
    } else if (mode == CrossSectionChoice::FixedValues) {
        ShowResultsFrame();
    }
    applyRecalculationRule();
}

void FrmKarvela::picCrossUD_Click(int shape) {
    // Results are cleared before the shape is checked, so an unknown shape still leaves no stale
    // results on screen.
    ClearResults();
    const ShapeInfo* info = FindShape(shape);
    if (info == nullptr) {
        return;
    }
    cross_.iUserCrossSection = shape;
    editor_.pickShape(shape);
    crossSection_->showSelectedShape(shape);
    std::array<bool, 4> show{};
    std::array<QString, 4> letters;
    for (int k = 0; k < 4; ++k) {
        // A shape with an empty letter for field k hides that box; for example, a shape with two
        // letters shows only two boxes.
        show[k] = !info->fieldLetters[k].empty();
        letters[k] = ToQString(info->fieldLetters[k]);
    }
    crossSection_->SetDimFields(show, letters);
    // The shape's name is taken in Dutch only for the Dutch offset and in English for every other
    // language.
    cross_.strCrossSectionName =
        std::string(languageOffset_ == kLanguageOffsetDutch ? info->dutchName : info->englishName);
    RefreshDimsUD();
    if (recalculationDue()) {
        DoCalculations();
    }
}

void FrmKarvela::RefreshDimsUD() {
    const bool wasLoaded = formLoaded_;
    // Held false while all four boxes are re-read, then put back to its earlier value rather than
    // to true, so a refresh inside another one leaves the outer state intact.
    formLoaded_ = false;
    for (int k = 0; k < 4; ++k) {
        dimUDChanged(k, crossSection_->readDimNumber(k));
    }
    formLoaded_ = wasLoaded;
}

void FrmKarvela::dimUDChanged(int k, TypedNumber) {
    editor_.setDim(k, ToStdString(crossSection_->readDimText(k)));
    BeamCase userDefined = editor_.beamCase();
    // A copy is forced to user-defined, so the figures describe the typed shape even while another
    // mode is active.
    userDefined.section.mode = CrossSectionChoice::UserDefined;
    const SectionFigures figures = SectionOf(userDefined, environment_.decimalSeparator);
    // A zero, negative or NaN Ix all end up here.
    if (!(figures.Ix > 0.0)) {
        // No usable section: nothing is calculated until a dimension makes it valid again. The
        // other modes keep their own section.
        ClearResults();
        showIxResult(CrossSectionPanel::IxDisplay::UserDefined, 0.0);
        return;
    }
    showIxResult(CrossSectionPanel::IxDisplay::UserDefined, figures.Ix);
    applyRecalculationRule();
}

void FrmKarvela::showIxResult(CrossSectionPanel::IxDisplay display, double metres4) {
    crossSection_->ShowIxResult(display,
                                IxResultTexts(metres4, system(), environment_.decimalSeparator));
}

void FrmKarvela::iyFixedChanged(TypedNumber) {
    editor_.setIxFixed(ToStdString(crossSection_->readIxFixedText()));
    logOverflowOf("txtIyFixed_Change", CaseEditor::TypedBox::IxFixed);
    applyRecalculationRule();
}

void FrmKarvela::eFixedChanged(TypedNumber) {
    editor_.setEFixed(ToStdString(crossSection_->readEFixedText()));
    logOverflowOf("txteFixed_Change", CaseEditor::TypedBox::EFixed);
    applyRecalculationRule();
}

void FrmKarvela::listStandardProfiles_Click(int row) {
    const auto families = ProfileFamilies();
    // Rows outside the family list are ignored, leaving the current family and its results in
    // place.
    if (row < 0 || row >= static_cast<int>(families.size())) {
        return;
    }
    const ProfileFamily& family = families[static_cast<std::size_t>(row)];
    crossSection_->clearProfileValues();
    ClearResults();
    cross_.iProfileFamily = row;
    editor_.pickFamily(row);
    cross_.strProfileRows = ProfileRows(family);
    QStringList sizes;
    // Size names start at kFirstSizeRow; a row without a first field is listed with an empty name.
    for (std::size_t r = kFirstSizeRow; r < cross_.strProfileRows.size(); ++r) {
        sizes << ToQString(ProfileField(cross_.strProfileRows[r], 0).value_or(""));
    }
    crossSection_->showFamily(family.picture, sizes);
}

void FrmKarvela::listSPdim_Click() {
    ClearResults();
    const int selected = crossSection_->sizeRow();
    editor_.pickSize(selected);
    // The editor still learns about a cleared selection, but no labels or calculation follow.
    if (selected < 0) {
        return;
    }
    // The panel's size index is turned back into a table row by adding kFirstSizeRow.
    FillSPlabels(selected + kFirstSizeRow);
    ShowResultsFrame();
    if (recalculationDue()) {
        DoCalculations();
    }
}

void FrmKarvela::FillSPlabels(int row) {
    // Rows before kFirstSizeRow or past the table are ignored, so the labels keep their previous
    // values.
    if (row < kFirstSizeRow || row >= static_cast<int>(cross_.strProfileRows.size())) {
        return;
    }
    const std::string& text = cross_.strProfileRows[static_cast<std::size_t>(row)];
    const ProfileSize* size = ProfileSizeAt(cross_.iProfileFamily, row - kFirstSizeRow);
    const SectionFigures figures =
        size != nullptr ? StandardProfileSection(*size) : SectionFigures{};
    showIxResult(CrossSectionPanel::IxDisplay::StandardProfile, figures.Ix);
    const ProfileDimension shown[4] = {ProfileDimension::Width, ProfileDimension::Depth,
                                       ProfileDimension::WebThickness,
                                       ProfileDimension::FlangeThickness};
    std::array<QString, 4> values;
    for (int k = 0; k < 4; ++k) {
        values[k] = ToQString(
            ProfileDimensionText(text, shown[k], system(), environment_.decimalSeparator));
    }
    crossSection_->showProfileValues(values, QString::fromLatin1(LengthUnitName(system())));
}

}  // namespace karvela
