#include "analysis/beam_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/beam_fixture.h"
#include "persistence/error_report.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

using testing::MakeBeam;
using testing::TypedLoad;

// Simple beam of L = 1 m, EI = 10000 N.m^2, Zx = 1e-5 m^3 unless a case says otherwise.
constexpr double kEI = 10000.0;

struct RecordingReporter : ErrorReporter {
    std::vector<ErrorRecord> records;
    void Report(const ErrorRecord& record) override { records.push_back(record); }
};

ScanOutcome Scan(const BeamState& state, ScanResults& results) {
    return DoCalculations(state, results);
}

TEST(Scan, WithoutLoadCaseSaysSoAndScansNothing) {
    ScanResults results;
    const ScanOutcome outcome = Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.5, {}), results);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "No load case selected");
    EXPECT_TRUE(results.dblDeflectionLine.empty());
}

TEST(Scan, CentralForceOnSimpleBeam) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{901, 0.5, 0.0, 1000.0}});
    ASSERT_TRUE(Scan(state, results).ok);
    EXPECT_EQ(results.iAtMaxDeflection, 1000);
    EXPECT_NEAR_REL(results.dblDeflectionMax, 1000.0 / (48.0 * kEI), 1e-9);  // P L^3 / 48EI
    // The end slopes are equal and opposite up to rounding: the far end wins only when strictly
    // larger.
    ASSERT_TRUE(results.iAtMaxSlope == 0 || results.iAtMaxSlope == 2000);
    if (results.iAtMaxSlope == 2000) {
        EXPECT_GT(std::fabs(results.dblSlopeLine[2000]), std::fabs(results.dblSlopeLine[0]));
    }
    EXPECT_NEAR_REL(std::fabs(results.dblSlopeMax), 1000.0 / (16.0 * kEI), 1e-9);
    EXPECT_EQ(results.iAtMaxStress, 1000);
    EXPECT_NEAR_REL(results.dblStressMax, 250.0 / 1e-5, 1e-9);  // P L / 4 over Zx
    EXPECT_NEAR_REL(results.dblDeflectionY, results.dblDeflectionMax, 1e-12);
    EXPECT_NEAR(results.dblSlopeY, 0.0, 1e-15);
}

TEST(Scan, ProppedUniformLoadPeaksNearZeroPointFiveEightL) {
    ScanResults results;
    ASSERT_TRUE(Scan(MakeBeam(Support::CantSimple, 1.0, 0.0, {{805, 0, 0, 1000.0}}), results).ok);
    EXPECT_NEAR(results.iAtMaxDeflection / 2000.0, 0.5785, 0.0005);
    EXPECT_NEAR_REL(results.dblDeflectionMax, 1000.0 / (185.0 * kEI), 1e-2);
}

TEST(Scan, CancellingLoadsLeaveZerosAndThePreviousIndices) {
    ScanResults results;
    results.iAtMaxDeflection = 123;
    results.iAtMaxSlope = 456;
    results.iAtMaxStress = 789;
    const auto state =
        MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{901, 0.3, 0, 1000.0}, {901, 0.3, 0, -1000.0}});
    ASSERT_TRUE(Scan(state, results).ok);
    EXPECT_EQ(results.dblDeflectionMax, 0.0);
    EXPECT_EQ(results.dblSlopeMax, 0.0);
    EXPECT_EQ(results.dblStressMax, 0.0);
    EXPECT_EQ(results.iAtMaxDeflection, 123);
    EXPECT_EQ(results.iAtMaxSlope, 456);
    EXPECT_EQ(results.iAtMaxStress, 789);
}

TEST(Scan, ThreeSlotsSuperposeAndStressAtYIsTheMagnitudeOfTheSum) {
    const TypedLoad one{901, 0.25, 0, 800.0};
    const TypedLoad two{904, 0.6, 0, -150.0};
    const TypedLoad three{910, 0.1, 0.7, 300.0, -900.0};
    ScanResults together, a, b, c;
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.4, {one, two, three}), together).ok);
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.4, {one}), a).ok);
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.4, {two}), b).ok);
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.4, {three}), c).ok);
    for (int i : {0, 300, 1000, 1777, 2000}) {
        EXPECT_NEAR(together.dblDeflectionLine[i],
                    a.dblDeflectionLine[i] + b.dblDeflectionLine[i] + c.dblDeflectionLine[i],
                    1e-15);
        EXPECT_NEAR(together.dblStressLine[i],
                    a.dblStressLine[i] + b.dblStressLine[i] + c.dblStressLine[i], 1e-3);
    }
    EXPECT_NEAR(together.dblDeflectionY, a.dblDeflectionY + b.dblDeflectionY + c.dblDeflectionY,
                1e-15);
    EXPECT_NEAR(together.dblSlopeY, a.dblSlopeY + b.dblSlopeY + c.dblSlopeY, 1e-15);
}

// The maxima against a plain first-wins search of the summed lines, on beams whose lines have
// plateaus, exact mirror ties, a peak at either end and zeros: the search may be reorganised for
// speed, but never pick another point.
TEST(Scan, MaximaAreTheFirstPointsOfLargestMagnitude) {
    struct Reference {
        double value = 0.0;
        int index = -1;
    };
    const auto firstLargest = [](const std::vector<double>& line, int previous) {
        Reference best{0.0, previous};
        for (int i = 0; i < static_cast<int>(line.size()); ++i) {
            if (std::fabs(best.value) < std::fabs(line[i])) {
                best = {line[i], i};
            }
        }
        return best;
    };
    const BeamState beams[] = {
        MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{905, 0, 0, 100.0}}),
        MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{906, 0, 0, 100.0}}),
        MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{901, 0.5, 0, 1000.0}}),
        MakeBeam(Support::CantFree, 1.0, 0.2, {{701, 0, 0, 1000.0}}),
        MakeBeam(Support::CantCant, 2.0, 0.7, {{605, 0.3, 1.1, 40.0}}),
        MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{901, 0.3, 0, 1.0}, {901, 0.3, 0, -1.0}}),
        MakeBeam(Support::SimpleSimple, 3.0, 1.2,
                 {{902, 0.4, 0, 500.0}, {910, 0.4, 1.8, 250.0, -80.0}, {904, 2.2, 0, -150.0}}),
    };
    for (const BeamState& state : beams) {
        ScanResults results;
        results.iAtMaxDeflection = 11;
        results.iAtMaxSlope = 22;
        results.iAtMaxStress = 33;
        ASSERT_TRUE(Scan(state, results).ok) << state.LoadCase1;
        const Reference w = firstLargest(results.dblDeflectionLine, 11);
        const Reference t = firstLargest(results.dblSlopeLine, 22);
        const Reference s = firstLargest(results.dblStressLine, 33);
        EXPECT_EQ(results.iAtMaxDeflection, w.index) << state.LoadCase1;
        EXPECT_EQ(results.dblDeflectionMax, w.value) << state.LoadCase1;
        EXPECT_EQ(results.iAtMaxSlope, t.index) << state.LoadCase1;
        EXPECT_EQ(results.dblSlopeMax, t.value) << state.LoadCase1;
        EXPECT_EQ(results.iAtMaxStress, s.index) << state.LoadCase1;
        EXPECT_EQ(results.dblStressMax, std::fabs(s.value)) << state.LoadCase1;
    }
}

TEST(Scan, StressMaximumIsAMagnitude) {
    // A cantilever hogs everywhere: the largest stress is the clamp's, stored without its sign.
    ScanResults results;
    const auto state = MakeBeam(Support::CantFree, 1.0, 0.0, {{701, 0, 0, 1000.0}}, kEI, 1.0, 1.0);
    ASSERT_TRUE(Scan(state, results).ok);
    EXPECT_LT(results.dblStressLine[0], 0.0);
    EXPECT_NEAR_REL(results.dblStressMax, 1000.0, 1e-12);
    EXPECT_EQ(results.iAtMaxStress, 0);
    EXPECT_NEAR_REL(results.dblStressY, 1000.0, 1e-12);
}

TEST(Scan, OppositeEndMomentsBendUniformly) {
    ScanResults results;
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{905, 0, 0, 100.0}}), results).ok);
    EXPECT_EQ(results.dblStressLine[0], 0.0);
    EXPECT_EQ(results.dblStressLine[2000], 0.0);
    for (int i : {1, 500, 1000, 1999}) {
        EXPECT_NEAR_REL(results.dblStressLine[i], 10e6, 1e-9);
    }
    EXPECT_NEAR_REL(results.dblDeflectionLine[1000], 100.0 / (8.0 * kEI), 1e-9);  // M L^2 / 8EI
    EXPECT_NEAR_REL(results.dblSlopeLine[0], -0.005, 1e-9);
    EXPECT_NEAR_REL(results.dblSlopeLine[2000], 0.005, 1e-9);
    // The mirror makes the end slopes exactly opposite: the tie goes to the lowest index.
    EXPECT_EQ(results.iAtMaxSlope, 0);
    EXPECT_EQ(results.dblSlopeMax, results.dblSlopeLine[0]);
    EXPECT_NEAR_REL(results.dblDeflectionY, 100.0 / (8.0 * kEI), 1e-9);
}

TEST(Scan, EqualEndMomentsBendAntisymmetrically) {
    ScanResults results;
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{906, 0, 0, 100.0}}), results).ok);
    EXPECT_NEAR(results.dblDeflectionLine[1000], 0.0, 1e-15);
    EXPECT_NEAR(results.dblStressLine[1000], 0.0, 1e-6);
    EXPECT_NEAR_REL(results.dblStressLine[1], -10e6, 1e-2);
    EXPECT_NEAR_REL(results.dblStressLine[1999], 10e6, 1e-2);
    EXPECT_EQ(results.dblStressLine[0], 0.0);
    EXPECT_EQ(results.dblStressLine[2000], 0.0);
    EXPECT_NEAR(results.dblDeflectionY, 0.0, 1e-15);
}

TEST(Scan, ForcesOnTwoOverhangsHogTheSpan) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{902, 0.2, 0, 1000.0}});
    ASSERT_TRUE(Scan(state, results).ok);
    for (int i : {1, 1000, 1999}) {
        EXPECT_NEAR_REL(results.dblStressLine[i], -20e6, 1e-9);
    }
    EXPECT_NEAR_REL(results.dblDeflectionLine[1000], -200.0 / (8.0 * kEI), 1e-9);
    EXPECT_NEAR_REL(results.dblDeflectionY, -0.0025, 1e-9);
    EXPECT_NEAR_REL(results.dblStressMax, 20e6, 1e-9);
}

TEST(Scan, ProppedOverhangLeavesTheStateAsEntered) {
    ScanResults results;
    const auto state =
        MakeBeam(Support::CantSimple, 1.0, 0.5, {{802, 0.2, 0, 1000.0}}, kEI, 1.0, 1.0);
    ASSERT_TRUE(Scan(state, results).ok);
    EXPECT_NEAR(results.dblStressLine[0], 100.0, 1e-9);  // the clamp takes half, opposite
    EXPECT_NEAR(results.dblStressLine[1999], -200.0, 0.2);
    EXPECT_EQ(state.slot[0].P, 1000.0);
    EXPECT_EQ(state.slot[0].PosP, 0.2);
    EXPECT_EQ(state.slot[0].M, 0.0);
}

TEST(Scan, MirroredValueAtYZeroIsEvaluatedAtL) {
    ScanResults atZero, atEnd;
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 0.0, {{906, 0, 0, 100.0}}), atZero).ok);
    ASSERT_TRUE(Scan(MakeBeam(Support::SimpleSimple, 1.0, 1.0, {{906, 0, 0, 100.0}}), atEnd).ok);
    EXPECT_NEAR_REL(atZero.dblSlopeY, atZero.dblSlopeLine[0], 1e-12);
    EXPECT_NEAR_REL(atEnd.dblSlopeY, atEnd.dblSlopeLine[2000], 1e-12);
}

TEST(Scan, ElasticLineHas2001CrLfLinesFromZeroToL) {
    ScanResults results;
    ASSERT_TRUE(Scan(MakeBeam(Support::CantFree, 1.0, 1.0, {{701, 0, 0, 1000.0}}), results).ok);
    const std::string& text = results.strElastLine;
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 2001u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    EXPECT_EQ(text.substr(0, 3), "0\r\n");
    const std::string last = text.substr(text.rfind("\r\n", text.size() - 3) + 2);
    EXPECT_NEAR_REL(std::stod(last), 1000.0 / (3.0 * kEI), 1e-12);
}

TEST(Scan, ElasticLineUsesTheGivenSeparator) {
    ScanResults results;
    ScanOptions options;
    options.decimalSeparator = ',';
    ASSERT_TRUE(DoCalculations(MakeBeam(Support::CantFree, 1.0, 1.0, {{701, 0, 0, 1000.0}}),
                               results, options)
                    .ok);
    EXPECT_EQ(results.strElastLine.find('.'), std::string::npos);
    EXPECT_NE(results.strElastLine.find(','), std::string::npos);
}

TEST(Scan, RefusedInputLeavesZeroResultsAndTheMessage) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{901, 1.2, 0, 1000.0}});
    const ScanOutcome outcome = Scan(state, results);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "See load case 1:  A1 > L");
    EXPECT_EQ(results.dblDeflectionMax, 0.0);
    EXPECT_TRUE(results.strElastLine.empty());
}

TEST(Scan, NegativePositionFailsAtTheFirstSlot) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 1.0, -0.1, {{0}, {901, 0.5, 0, 1000.0}});
    EXPECT_EQ(Scan(state, results).message, "Error in calculation at position X2.");
}

TEST(Scan, ZeroLengthBeamIsRefusedPlainly) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 0.0, 0.0, {{907, 0, 0, 1000.0}});
    EXPECT_EQ(Scan(state, results).message, "Beam length must be greater than 0.");
}

TEST(Scan, OverflowEndsTheRunWithAMessageAndOneRecord) {
    ScanResults results;
    RecordingReporter reporter;
    ScanOptions options;
    options.reporter = &reporter;
    // A load near the largest double: the deflection overflows.
    const auto state = MakeBeam(Support::CantFree, 1e3, 1e3, {{701, 0, 0, 1e306}}, 1.0, 1.0, 1.0);
    const ScanOutcome outcome = DoCalculations(state, results, options);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "Result too large: check the inputs and their units.");
    ASSERT_EQ(reporter.records.size(), 1u);
    EXPECT_EQ(reporter.records[0].procedure, "frmKarvela.CalcPosX");
    EXPECT_EQ(reporter.records[0].number, kErrorOverflow);
    ASSERT_EQ(reporter.records[0].variables.size(), 6u);
    EXPECT_EQ(reporter.records[0].variables[4].first, "EI=");
    EXPECT_EQ(reporter.records[0].variables[5],
              (std::pair<std::string, std::string>{"Xi=", "1000"}));
    EXPECT_EQ(results.dblDeflectionMax, 0.0);

    const auto stiff = MakeBeam(Support::CantFree, 1.0, 1.0, {{701, 0, 0, 1.0}}, 1e300, 1e300);
    EXPECT_EQ(DoCalculations(stiff, results, options).message,
              "Result too large: check the inputs and their units.");
}

}  // namespace
}  // namespace karvela
