/*
 * Gathers what a report needs from a beam case. Both entry points load the case into a fresh
 * CaseEditor and read the BeamState it derives; SnapshotOf turns case and state into the
 * ReportSnapshot of box texts, unit labels and formatted results that the clipboard report also
 * reads. BuildCaseReport adds the title, the section's base-unit figures, a profile's dimensions
 * and mass, the drawings and, only while results are current, the diagrams model and design check,
 * then builds the document last. The CaseReport is heap-allocated and owns the diagrams model its
 * source points to, so that pointer stays valid while the report lives.
 */
#include "window_logic/report_model.h"

#include <string_view>

#include "analysis/case_state.h"
#include "analysis/result_format.h"
#include "analysis/stiffness_inputs.h"
#include "design/design_check.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"
#include "sections/profile_tables.h"
#include "sections/shape_catalogue.h"
#include "window_logic/case_editor.h"
#include "window_logic/cross_section_texts.h"
#include "window_logic/load_selection.h"
#include "window_logic/unit_labels.h"

namespace karvela {
namespace {

// Trims spaces only, not tabs; text of nothing but spaces gives an empty string.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// A negative or too-large index gives nullptr, which callers treat as no family chosen.
const ProfileFamily* FamilyAt(int family) {
    const auto families = ProfileFamilies();
    if (family < 0 || family >= static_cast<int>(families.size())) {
        return nullptr;
    }
    return &families[static_cast<std::size_t>(family)];
}

// The family's text row of the chosen size; empty when none is chosen.
std::string ProfileRowOf(const SectionInput& section) {
    // No family or a negative size means no size is chosen, hence an empty row.
    const ProfileFamily* family = FamilyAt(section.family);
    if (family == nullptr || section.size < 0) {
        return {};
    }
    const std::vector<std::string> rows = ProfileRows(*family);
    // Sizes count from kFirstSizeRow in the family's rows; an index past the end also gives an
    // empty row.
    const std::size_t row = static_cast<std::size_t>(section.size + kFirstSizeRow);
    return row < rows.size() ? rows[row] : std::string();
}

// Every choice other than a standard profile or fixed values, including a user-defined shape,
// reports as UserShape.
ReportCrossSectionMode ReportModeOf(CrossSectionChoice mode) {
    switch (mode) {
        case CrossSectionChoice::StandardProfile:
            return ReportCrossSectionMode::StandardProfile;
        case CrossSectionChoice::FixedValues:
            return ReportCrossSectionMode::FixedValues;
        default:
            return ReportCrossSectionMode::UserShape;
    }
}

// LoadUnitKind::None, also used when a load has no input fields, gives an empty unit.
std::string UnitOfKind(LoadUnitKind kind, const UnitLabelTexts& labels) {
    switch (kind) {
        case LoadUnitKind::Force:
            return labels.force;
        case LoadUnitKind::Distributed:
            return labels.distributed;
        case LoadUnitKind::Moment:
            return labels.moment;
        case LoadUnitKind::None:
            break;
    }
    return {};
}

// The rows a load case shows, found by its position in the support type's catalogue.
std::optional<LoadInputFields> FieldsOf(Support support, int code) {
    const LoadStripRange range = Get_iScrollParms(support);
    // The catalogue position is the load code less kLargePictureOffset and the support type's
    // iScrollLoadOffset, counted from 1.
    return SelectLoadInputFields(support, code - kLargePictureOffset - range.iScrollLoadOffset + 1);
}

// Fills the profile, user-shape and typed-value texts whichever mode is active, so the snapshot
// holds all three; only crossSectionMode says which one counts.
void FillSection(ReportSnapshot& snapshot, const BeamCase& input, char separator,
                 const UnitLabelTexts& labels) {
    const SectionInput& section = input.section;
    const units::UnitSystem system = input.system;
    const std::string secondMomentUnit = system == units::UnitSystem::SI ? "cm" : "in";
    snapshot.crossSectionMode = ReportModeOf(section.mode);
    // The unit is the bare length unit, without the exponent of a second moment.
    snapshot.inertiaUnit = secondMomentUnit;

    if (const ProfileFamily* family = FamilyAt(section.family)) {
        snapshot.profileFamily = std::string(family->key);
        const std::string row = ProfileRowOf(section);
        snapshot.profileSize = std::string(ProfileField(row, 0).value_or(""));
        if (const ProfileSize* size = ProfileSizeAt(section.family, section.size)) {
            snapshot.profileIx =
                IxResultTexts(StandardProfileSection(*size).Ix, system, separator).caption;
        }
    }

    if (const ShapeInfo* shape = FindShape(section.shape)) {
        // The Dutch name only for the Dutch language offset; every other language gets the English
        // name.
        snapshot.crossSectionName =
            std::string(snapshot.languageOffset == kLanguageOffsetDutch ? shape->dutchName
                                                                        : shape->englishName);
        for (std::size_t k = 0; k < snapshot.dimensions.size(); ++k) {
            ReportDimension& dimension = snapshot.dimensions[k];
            // A dimension box counts as visible only where the shape has a letter for it.
            dimension.visible = !shape->fieldLetters[k].empty();
            dimension.caption = std::string(shape->fieldLetters[k]);
            dimension.value = {section.dims[k], labels.length};
        }
        // A copy switched to UserDefined makes SectionOf compute the shape's Ix even when another
        // mode is active; an Ix of 0 or below is shown as 0.
        BeamCase userDefined = input;
        userDefined.section.mode = CrossSectionChoice::UserDefined;
        const SectionFigures figures = SectionOf(userDefined, separator);
        snapshot.shapeIx =
            IxResultTexts(figures.Ix > 0.0 ? figures.Ix : 0.0, system, separator).caption;
    }

    snapshot.typedIx = section.ixFixed;
    snapshot.typedE = {section.eFixed, labels.length};
}

void FillLoads(ReportSnapshot& snapshot, const BeamCase& input, const BeamState& state,
               const UnitLabelTexts& labels) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ReportLoad& load = snapshot.loads[static_cast<std::size_t>(slot)];
        const auto& boxes = input.loads[static_cast<std::size_t>(slot)].boxes;
        load.code = state.loadCase(slot);
        const std::optional<LoadInputFields> fields = FieldsOf(state.SupportType, load.code);
        // The first distance shows when fields are unknown, the mask is empty, or the mask's first
        // character is '1'.
        load.a1Visible = !fields || fields->mask.empty() || fields->mask[0] == '1';
        const LoadUnitKind f1 = fields ? fields->f1Unit : LoadUnitKind::None;
        const LoadUnitKind f2 = fields ? fields->f2Unit : LoadUnitKind::None;
        load.a1 = {boxes[0], labels.length};
        load.a2 = {boxes[1], labels.length};
        // The force boxes take the unit of the kind their fields name; without fields both are
        // unitless.
        load.f1 = {boxes[2], UnitOfKind(f1, labels)};
        load.f2 = {boxes[3], UnitOfKind(f2, labels)};
    }
}

void FillResults(ReportSnapshot& snapshot, const BeamCase& input, const BeamState& state,
                 const ScanResults& results, char separator) {
    const bool current = results.linesCurrent;
    // Formatting sets negligible values at Y to 0; the caller's results stay as they are.
    ScanResults shown = current ? results : ScanResults{};
    // Formatting runs even for stale results so each field still gets its unit; the value lambda
    // then blanks the labels.
    const auto fields = FormatResults(shown, state.slot[0].L, input.system, separator);
    const auto value = [&](ResultField field) {
        const FormattedResult& formatted = fields[static_cast<std::size_t>(field)];
        return ReportValue{current ? formatted.label : std::string(), formatted.unit};
    };
    snapshot.deflectionMax = value(ResultField::DeflectionMax);
    snapshot.deflectionMaxAt = value(ResultField::DeflectionMaxPosition);
    snapshot.slopeMax = value(ResultField::SlopeMax);
    snapshot.slopeMaxAt = value(ResultField::SlopeMaxPosition);
    snapshot.stressMax = value(ResultField::StressMax);
    snapshot.stressMaxAt = value(ResultField::StressMaxPosition);
    snapshot.deflectionAtY = value(ResultField::DeflectionY);
    snapshot.slopeAtY = value(ResultField::SlopeY);
    snapshot.stressAtY = value(ResultField::StressY);
}

// Only the first "%1" is replaced; a pattern without it comes back unchanged.
std::string Filled(std::string_view pattern, std::string_view value) {
    std::string text(pattern);
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

// Why a case shows no results, in the order the window finds it: an input that reads but
// cannot be used, no load case, no stiffness to calculate with, then the scan's own reason.
std::string NoResultsReason(const CaseEditor& editor, int language) {
    // An unusable input wins over everything else: a non-positive distance has its own text, any
    // other kind puts the offending text into the too-large message.
    if (const std::optional<UnusableInput> unusable = editor.unusableInput()) {
        if (unusable->kind == UnusableKind::DistanceNotPositive) {
            return std::string(LoadString(kStringDistanceNotPositive, language));
        }
        return Filled(LoadString(kStringNumberTooLarge, language), unusable->text);
    }
    const BeamState& state = editor.state();
    // Load cases summing to zero or less are read as no load case.
    if (state.LoadCase1 + state.LoadCase2 + state.LoadCase3 <= 0) {
        return std::string(LoadString(kStringNoLoadCase, language));
    }
    // When no recalculation is due there is nothing to calculate, so no scan is run.
    if (!editor.recalculationDue()) {
        return std::string(LoadString(kStringNothingToCalculate, language));
    }
    // The scan runs into a throwaway result only to learn its failure; a scan that succeeds still
    // reports nothing to calculate.
    ScanResults scratch;
    const ScanOutcome outcome = DoCalculations(state, scratch);
    if (outcome.ok) {
        return std::string(LoadString(kStringNothingToCalculate, language));
    }
    return ScanMessage(outcome.failure, language);
}

// inputs.input and inputs.results are dereferenced without checks and must both be set.
ReportSnapshot SnapshotOf(const ReportInputs& inputs, const CaseEditor& editor) {
    const BeamCase& input = *inputs.input;
    const BeamState& state = editor.state();
    const char separator = inputs.decimalSeparator;
    const UnitLabelTexts labels = UnitLabelsFor(input.system, input.force);
    ReportSnapshot snapshot;
    snapshot.languageOffset = inputs.languageOffset;
    snapshot.supportType = std::string(SupportTypeName(state.SupportType));
    FillSection(snapshot, input, separator, labels);
    snapshot.beamLength = {input.length, labels.length};
    snapshot.materialListIndex = input.material.entry;
    snapshot.materialName = inputs.materialName;
    snapshot.youngsModulus = {input.material.youngsModulus, labels.modulus};
    snapshot.maximumStress = {input.material.maxStress, labels.stress};
    FillLoads(snapshot, input, state, labels);
    FillResults(snapshot, input, state, *inputs.results, separator);
    return snapshot;
}

}  // namespace

ReportSnapshot ReportSnapshotOf(const ReportInputs& inputs) {
    CaseEditor editor(inputs.decimalSeparator);
    editor.setCase(*inputs.input);
    return SnapshotOf(inputs, editor);
}

std::unique_ptr<CaseReport> BuildCaseReport(const ReportInputs& inputs,
                                            const ReportTitleBlock& title) {
    const BeamCase& input = *inputs.input;
    const ScanResults& results = *inputs.results;
    const char separator = inputs.decimalSeparator;
    const int language = inputs.languageOffset;
    CaseEditor editor(separator);
    editor.setCase(input);
    const BeamState& state = editor.state();

    auto report = std::make_unique<CaseReport>();
    ReportSource& source = report->source;
    source.shown = SnapshotOf(inputs, editor);
    source.title = title;
    source.positionText = input.position;
    source.system = input.system;
    source.force = input.force;
    source.decimalSeparator = separator;
    source.Ix = state.Ix;
    source.Zx = state.Zx;
    source.selfWeight = state.selfWeight;

    ReportDrawings& drawings = report->drawings;
    const SectionInput& section = input.section;
    switch (section.mode) {
        case CrossSectionChoice::StandardProfile: {
            if (const ProfileSize* size = ProfileSizeAt(section.family, section.size)) {
                // The mass per metre is set only when the profile size resolves; otherwise it
                // stays empty and prints no row.
                source.massPerMetre = size->M;
            }
            const std::string row = ProfileRowOf(section);
            if (!row.empty()) {
                // This order, width, depth, web and flange thickness, fills the entries the report
                // prints as B, H, b and h.
                const ProfileDimension shown[] = {ProfileDimension::Width, ProfileDimension::Depth,
                                                  ProfileDimension::WebThickness,
                                                  ProfileDimension::FlangeThickness};
                // Each non-empty trimmed text gets a space and the unit, e.g. "82" becomes "82
                // mm"; empty ones stay empty and print no row.
                const char* unit = input.system == units::UnitSystem::SI ? " mm" : " in";
                for (std::size_t k = 0; k < std::size(shown); ++k) {
                    const std::string text =
                        Trimmed(ProfileDimensionText(row, shown[k], input.system, separator));
                    if (!text.empty()) {
                        source.profileDimensions[k] = text + unit;
                    }
                }
            }
            if (const ProfileFamily* family = FamilyAt(section.family)) {
                drawings.sectionPicture = family->picture;
            }
            break;
        }
        case CrossSectionChoice::UserDefined:
            if (section.shape > 0) {
                // A chosen user shape maps to a picture number 100 above its shape number: shape 3
                // gives 103; 0 or less sets none.
                drawings.sectionPicture = 100 + section.shape;
            }
            break;
        default:
            break;
    }

    source.resultsShown = results.linesCurrent;
    // The reason is worked out only when results are not current; otherwise the text is the
    // nothing-to-calculate message.
    source.noResultsText = results.linesCurrent
                               ? std::string(LoadString(kStringNothingToCalculate, language))
                               : NoResultsReason(editor, language);
    // Diagrams, limits and the design check are made only for current results; otherwise diagrams
    // stays null and check empty, and the document prints the reason instead.
    if (source.resultsShown) {
        report->diagrams = BuildDiagramsModel(state, results);
        source.diagrams = &report->diagrams;
        const DesignLimits limits = DesignLimitsOf(input, separator);
        source.deflectionLimit = limits.deflectionLimit;
        source.check = CheckDesign(state.SupportType, state.slot[0].L, results, limits);
    }

    drawings.support = state.SupportType;
    // Only slots with a nonzero load code are drawn, in slot order.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const int code = state.loadCase(slot); code != 0) {
            drawings.loadCases.push_back(code);
        }
    }
    // Built last, because BuildReportDocument reads every source field set above.
    report->document = BuildReportDocument(source);
    return report;
}

}  // namespace karvela
