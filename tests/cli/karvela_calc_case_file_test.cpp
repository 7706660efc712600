// karvela-calc and the window's case files: a saved case runs unchanged and answers what the
// window calculates; the window's own fields are accepted, everything else still refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/beam_scan.h"
#include "analysis/case_state.h"
#include "casefile/case_file.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"
#include "run_cli.h"

namespace karvela {
namespace {

using nlohmann::json;
using testing::CliRun;
using testing::RunCli;

const CaseFileContext kContext{{"", "Steel S235, 1.0037"}, ','};

// A propped cantilever with three loads, as typed in a decimal-comma locale.
BeamCase WindowCase(CrossSectionChoice mode, units::UnitSystem system, units::ForceUnit force) {
    BeamCase input;
    input.support = Support::CantSimple;
    input.length = "6000,3";
    input.position = "1234,5";
    input.material = {1, "210", "235"};
    input.section = {mode, 4, {"80,5", "60", "120", "10,25"}, "1234,5", "45,7", "", 1, 10};
    input.loads[0] = {801, true, {"1500,5", "0", "12,3", "0"}};
    input.loads[1] = {807, true, {"2000", "1500,25", "2,75", "0"}};
    input.loads[2] = {808, true, {"100", "3000", "1,5", "4,25"}};
    input.system = system;
    input.force = force;
    input.deflectionLimit = 250.0;
    return input;
}

TEST(KarvelaCalcCaseFile, ASavedCaseAnswersWhatTheWindowCalculates) {
    for (const auto mode : {CrossSectionChoice::UserDefined, CrossSectionChoice::StandardProfile,
                            CrossSectionChoice::FixedValues}) {
        for (const auto system : {units::UnitSystem::SI, units::UnitSystem::Imperial}) {
            for (const auto force : {units::ForceUnit::Small, units::ForceUnit::Large}) {
                const BeamCase window = WindowCase(mode, system, force);
                ScanResults shown;
                const ScanOutcome outcome = DoCalculations(StateOf(window, ','), shown);
                ASSERT_TRUE(outcome.ok) << ScanMessage(outcome.failure, kLanguageOffsetEnglish);

                const CliRun run = RunCli({}, CaseFileText(window, kContext));
                ASSERT_EQ(run.exitCode, 0) << run.err;
                const json answer = json::parse(run.out);
                ASSERT_TRUE(answer["ok"].get<bool>()) << answer;
                EXPECT_EQ(answer["deflectionMax"].get<double>(), shown.dblDeflectionMax);
                EXPECT_EQ(answer["slopeMax"].get<double>(), shown.dblSlopeMax);
                EXPECT_EQ(answer["stressMax"].get<double>(), shown.dblStressMax);
                EXPECT_EQ(answer["deflectionY"].get<double>(), shown.dblDeflectionY);
                EXPECT_EQ(answer["slopeY"].get<double>(), shown.dblSlopeY);
                EXPECT_EQ(answer["stressY"].get<double>(), shown.dblStressY);
                // The material's maximum stress is the window's allowed stress. The check takes
                // the beam's largest stress, between the scan points too: never below the
                // results' and here within rounding of it.
                const double stress = answer["utilisation"]["stress"].get<double>();
                const double shownStress = shown.dblStressMax / (235.0 * UnitsOf(window).stress);
                EXPECT_GE(stress, shownStress);
                EXPECT_NEAR(stress, shownStress, 1e-9 * shownStress);
                // And the window's n of L/n, not halved for a propped cantilever.
                EXPECT_EQ(answer["limitRatio"].get<double>(), 250.0);
            }
        }
    }
}

TEST(KarvelaCalcCaseFile, ReadsTheSavedFileByItsName) {
    const auto path = std::filesystem::temp_directory_path() / "karvela-calc-case-file.karvela";
    std::ofstream(path, std::ios::binary) << CaseFileText(
        WindowCase(CrossSectionChoice::FixedValues, units::UnitSystem::SI, units::ForceUnit::Large),
        kContext);
    const CliRun run = RunCli({path.string()});
    std::filesystem::remove(path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(json::parse(run.out)["ok"].get<bool>());
}

TEST(KarvelaCalcCaseFile, AcceptsTheWindowsFieldsAndNoFormatButNothingElse) {
    const json saved = json::parse(CaseFileText(
        WindowCase(CrossSectionChoice::UserDefined, units::UnitSystem::SI, units::ForceUnit::Small),
        kContext));
    struct Row {
        std::string name;
        json change;        // merged into the saved case; null removes the field
        std::string error;  // empty when the case runs
    };
    const Row rows[] = {
        {"as saved", json::object(), ""},
        {"no format", {{"format", nullptr}}, ""},
        {"no window", {{"window", nullptr}}, ""},
        {"newer format", {{"format", 2}}, "format: version 2 is newer than this program reads (1)"},
        {"format zero", {{"format", 0}}, "format: must be a whole number from 1"},
        {"field of neither", {{"colour", "red"}}, "colour: unknown field"},
        {"window field of neither", {{"window", {{"zoom", 2}}}}, "window.zoom: unknown field"},
        {"window text too long",
         {{"window", {{"length", "12345678901234567"}}}},
         "window.length: a box holds at most 16 characters"},
        {"window not an object", {{"window", 1}}, "window: must be an object"},
    };
    for (const Row& row : rows) {
        json input = saved;
        input.merge_patch(row.change);
        const CliRun run = RunCli({}, input.dump());
        if (row.error.empty()) {
            EXPECT_EQ(run.exitCode, 0) << row.name << ": " << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << row.name;
        EXPECT_NE(run.err.find(row.error), std::string::npos) << row.name << ": " << run.err;
    }
}

}  // namespace
}  // namespace karvela
