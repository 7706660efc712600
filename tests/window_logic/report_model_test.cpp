#include "window_logic/report_model.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/case_state.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"
#include "window_logic/case_editor.h"

namespace karvela {
namespace {

// A simple beam of 4000 mm with 10000 N at 1500 mm, results at 2000 mm, Ix 1234 cm4, e 45 mm,
// E 210 GPa: the boxes as the window shows them in SI with N.
BeamCase SimpleBeam() {
    BeamCase input;
    input.support = Support::SimpleSimple;
    input.length = "4000";
    input.position = "2000";
    input.loads[0] = {901, true, {"1500", "", "10000", ""}};
    input.section.mode = CrossSectionChoice::FixedValues;
    input.section.ixFixed = "1234";
    input.section.eFixed = "45";
    input.material = {0, "210", "235"};
    return input;
}

ReportInputs InputsOf(const BeamCase& input, const ScanResults& results, int language = 0) {
    ReportInputs inputs;
    inputs.input = &input;
    inputs.results = &results;
    inputs.languageOffset = language;
    return inputs;
}

// Why a case shows no results, in the order the window finds the reasons: an input that reads
// but cannot be used comes before a missing load case, which comes before missing stiffness and
// before the scan's own check.
TEST(ReportModel, NamesTheReasonThereAreNoResults) {
    struct Row {
        const char* name;
        void (*edit)(BeamCase&);
        std::string reason;
    };
    const Row rows[] = {
        {"e 0", [](BeamCase& c) { c.section.eFixed = "0"; },
         std::string(LoadString(kStringDistanceNotPositive, 0))},
        {"e 0 and no load case",
         [](BeamCase& c) {
             c.section.eFixed = "0";
             c.loads[0].code = 0;
         },
         std::string(LoadString(kStringDistanceNotPositive, 0))},
        {"modulus out of range", [](BeamCase& c) { c.material.youngsModulus = "1E305"; }, ""},
        {"no load case", [](BeamCase& c) { c.loads[0].code = 0; },
         std::string(LoadString(kStringNoLoadCase, 0))},
        {"modulus blank", [](BeamCase& c) { c.material.youngsModulus = ""; },
         std::string(LoadString(kStringNothingToCalculate, 0))},
        {"Y beyond the beam", [](BeamCase& c) { c.position = "4500"; },
         ScanMessage({ScanFailureKind::PositionBeyondEnd, 1}, 0)},
        {"load beyond the beam", [](BeamCase& c) { c.loads[0].boxes[0] = "4500"; },
         ScanMessage({ScanFailureKind::StartBeyondEnd, 1}, 0)},
    };
    for (const Row& row : rows) {
        BeamCase input = SimpleBeam();
        row.edit(input);
        const ScanResults none;
        const auto report = BuildCaseReport(InputsOf(input, none), {});
        EXPECT_FALSE(report->source.resultsShown) << row.name;
        if (row.reason.empty()) {
            // The number too large is named with the box's own text.
            EXPECT_NE(report->source.noResultsText.find("1E305"), std::string::npos)
                << report->source.noResultsText;
        } else {
            EXPECT_EQ(report->source.noResultsText, row.reason) << row.name;
        }
    }
}

// The shape's name is the one of the report's language, whichever language it was picked in.
TEST(ReportModel, NamesTheShapeInTheReportsLanguage) {
    BeamCase input = SimpleBeam();
    input.section.mode = CrossSectionChoice::UserDefined;
    input.section.shape = 1;
    input.section.dims = {"20", "5", "", ""};
    const ScanResults none;
    EXPECT_EQ(ReportSnapshotOf(InputsOf(input, none, 0)).crossSectionName, "Rectangle - solid");
    EXPECT_EQ(ReportSnapshotOf(InputsOf(input, none, kLanguageOffsetDutch)).crossSectionName,
              "Rechthoek - massief");
}

// Results of the case show with their labels' texts; without current results the values are
// blank and the units are those of the case's unit system, never of an earlier one.
TEST(ReportModel, ResultsShowOnlyWhileCurrent) {
    BeamCase input = SimpleBeam();
    ScanResults results;
    ASSERT_TRUE(DoCalculations(StateOf(input, '.'), results).ok);
    const ReportSnapshot shown = ReportSnapshotOf(InputsOf(input, results));
    EXPECT_FALSE(shown.deflectionMax.text.empty());
    EXPECT_EQ(shown.deflectionMax.unit, "mm");
    EXPECT_EQ(shown.stressMax.unit, "MPa");

    results.linesCurrent = false;
    input.system = units::UnitSystem::Imperial;
    const ReportSnapshot stale = ReportSnapshotOf(InputsOf(input, results));
    EXPECT_EQ(stale.deflectionMax.text, "");
    EXPECT_EQ(stale.deflectionMax.unit, "mil");
    EXPECT_EQ(stale.stressMax.unit, "psi");
}

}  // namespace
}  // namespace karvela
