#include "analysis/input_check.h"

#include <gtest/gtest.h>

#include "analysis/beam_fixture.h"

namespace karvela {
namespace {

using testing::MakeBeam;

std::string Check(const BeamState& state) {
    std::string message;
    const bool passed = CheckInput(state, EnglishAnalysisTexts(), message);
    EXPECT_EQ(passed, message == kUndetectedError);
    return message;
}

TEST(CheckInput, ReportsTheFirstFailingTestInItsOrder) {
    struct Row {
        const char* name;
        BeamState state;
        const char* message;
    };
    const Support simple = Support::SimpleSimple;
    const Row rows[] = {
        {"Y equal to L passes", MakeBeam(simple, 1.0, 1.0, {{901, 0.5, 0, 1.0}}),
         "Undetected error"},
        {"Y beyond L, even without a load in slot 1",
         MakeBeam(simple, 1.0, 1.0001, {{0}, {901, 0.5, 0, 1.0}}), "See load case 1:  X > L"},
        {"a load ending beyond L", MakeBeam(simple, 1.0, 0.5, {{0}, {909, 0.8, 0.3, 1.0}}),
         "See load case 2:  A1 + A2 > L"},
        {"an overhang longer than the span", MakeBeam(simple, 1.0, 0.5, {{902, 1.2, 0, 1.0}}),
         "See load case 1:  A1 > L"},
        {"every start is tested before any end",
         MakeBeam(simple, 1.0, 0.5, {{909, 0.8, 0.3, 1.0}, {901, 1.5, 0, 1.0}}),
         "See load case 2:  A1 > L"},
        {"full-length and end loads ignore their hidden boxes",
         MakeBeam(simple, 1.0, 0.5, {{907, 5.0, 5.0, 1.0}, {905, 5.0, 0, 1.0}}),
         "Undetected error"},
        {"an empty slot is not checked",
         MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}, {0}, {0, 9.0, 9.0}}), "Undetected error"},
        {"no stiffness", MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}}, 2.1e11, 0.0), "EI <= 0"},
        {"a negative position is left to the scan",
         MakeBeam(simple, 1.0, -0.5, {{901, -0.2, 0, 1.0}}), "Undetected error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Check(row.state), row.message);
    }
}

TEST(CheckInput, UsesTheGivenLanguagesPrefix) {
    AnalysisTexts dutch = EnglishAnalysisTexts();
    dutch.seeLoadCase = "Zie belastinggeval";
    std::string message;
    EXPECT_FALSE(
        CheckInput(MakeBeam(Support::CantFree, 1.0, 2.0, {{701, 0, 0, 1.0}}), dutch, message));
    EXPECT_EQ(message, "Zie belastinggeval 1:  X > L");
}

}  // namespace
}  // namespace karvela
