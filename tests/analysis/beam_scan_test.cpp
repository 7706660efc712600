#include "analysis/beam_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/beam_fixture.h"
#include "errors/error_report.h"
#include "support/exact_rational.h"
#include "support/near_equal.h"
#include "support/scan_failure_print.h"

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
    EXPECT_EQ(outcome.failure, (ScanFailure{ScanFailureKind::NoLoadCase, 0}));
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

// The self-weight is a uniform load over the whole span beside the slots: the same beam with that
// load typed into a free slot gives the same lines, maxima and values at Y. With three slots in
// use the self-weight is a fourth load.
TEST(Scan, SelfWeightIsAUniformLoadOverTheWholeSpan) {
    struct Row {
        Support support;
        std::int16_t uniformCode;
        std::vector<TypedLoad> loads;
    };
    const double weight = 301.0;  // N/m
    const std::vector<Row> rows = {
        {Support::SimpleSimple, 907, {{901, 0.7, 0, 1000.0}}},
        {Support::CantFree, 705, {{701, 0, 0, 1000.0}}},
        {Support::CantSimple, 805, {{804, 0.4, 0, -50.0}}},
        {Support::CantCant, 603, {{601, 0.3, 0, 1000.0}, {605, 0.2, 0.5, 40.0}}},
        {Support::SimpleSimple, 907, {{901, 0.2, 0, 10.0}, {902, 0.1, 0, 5.0}, {904, 0.6, 0, 8.0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(SupportTypeName(row.support)));
        const auto beam = [&row](const std::vector<TypedLoad>& loads) {
            const auto at = [&loads](std::size_t s) {
                return s < loads.size() ? loads[s] : TypedLoad{};
            };
            return MakeBeam(row.support, 2.0, 0.9, {at(0), at(1), at(2)});
        };
        std::vector<TypedLoad> typed = row.loads;
        BeamState withSelfWeight = beam(typed);
        withSelfWeight.selfWeight = weight;
        ScanResults a;
        ASSERT_TRUE(Scan(withSelfWeight, a).ok);

        // The reference: the uniform load typed as a load case. With three slots taken, the
        // reference sums a second run that carries only the typed uniform load. Overhangs (902)
        // weigh too: their weight q a as a force at their centre, a / 2 beyond the supports.
        std::vector<TypedLoad> selfWeight = {{row.uniformCode, 0, 0, weight}};
        for (const TypedLoad& load : row.loads) {
            if (load.code == 902) {
                selfWeight.push_back({902, load.a1 / 2.0, 0, weight * load.a1});
            }
        }
        std::vector<ScanResults> parts;
        if (typed.size() + selfWeight.size() <= 3) {
            typed.insert(typed.end(), selfWeight.begin(), selfWeight.end());
            parts.resize(1);
        } else {
            parts.resize(2);
        }
        ASSERT_TRUE(Scan(beam(typed), parts[0]).ok);
        if (parts.size() == 2) {
            ASSERT_TRUE(Scan(beam(selfWeight), parts[1]).ok);
        }
        for (int i = 0; i < kScanPoints; ++i) {
            double w = 0.0, t = 0.0, m = 0.0;
            for (const ScanResults& part : parts) {
                w += part.dblDeflectionLine[i];
                t += part.dblSlopeLine[i];
                m += part.dblStressLine[i];
            }
            ASSERT_NEAR(a.dblDeflectionLine[i], w, 1e-12 * std::fabs(a.dblDeflectionMax)) << i;
            ASSERT_NEAR(a.dblSlopeLine[i], t, 1e-12 * std::fabs(a.dblSlopeMax)) << i;
            ASSERT_NEAR(a.dblStressLine[i], m, 1e-12 * a.dblStressMax) << i;
        }
        double wY = 0.0;
        for (const ScanResults& part : parts) {
            wY += part.dblDeflectionY;
        }
        EXPECT_NEAR(a.dblDeflectionY, wY, 1e-12 * std::fabs(a.dblDeflectionMax));
        if (parts.size() == 1) {
            EXPECT_EQ(a.iAtMaxDeflection, parts[0].iAtMaxDeflection);
            EXPECT_NEAR_REL(a.dblStressMax, parts[0].dblStressMax, 1e-12);
        }
    }
}

TEST(Scan, ElasticLineHas2001CrLfLinesFromZeroToL) {
    ScanResults results;
    ASSERT_TRUE(Scan(MakeBeam(Support::CantFree, 1.0, 1.0, {{701, 0, 0, 1000.0}}), results).ok);
    const std::string text = ElasticLineText(results, '.');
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
    ASSERT_TRUE(Scan(MakeBeam(Support::CantFree, 1.0, 1.0, {{701, 0, 0, 1000.0}}), results).ok);
    const std::string text = ElasticLineText(results, ',');
    EXPECT_EQ(text.find('.'), std::string::npos);
    EXPECT_NE(text.find(','), std::string::npos);
}

TEST(Scan, RefusedInputLeavesZeroResultsAndTheMessage) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 1.0, 0.5, {{901, 1.2, 0, 1000.0}});
    const ScanOutcome outcome = Scan(state, results);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure, (ScanFailure{ScanFailureKind::StartBeyondEnd, 1}));
    EXPECT_EQ(results.dblDeflectionMax, 0.0);
    EXPECT_TRUE(ElasticLineText(results, '.').empty());
}

// 0.1 + 0.2 is one unit in the last place above 0.3: the load is taken as reaching the end, and
// a force put there acts on the end's point as the end-load case's force does.
TEST(Scan, ALoadEndingAtTheEndUpToRoundingIsCalculatedAtTheEnd) {
    ScanResults sum, exact;
    ASSERT_TRUE(
        Scan(MakeBeam(Support::SimpleSimple, 0.3, 0.15, {{909, 0.1, 0.2, 1000.0}}), sum).ok);
    ASSERT_TRUE(
        Scan(MakeBeam(Support::SimpleSimple, 0.3, 0.15, {{909, 0.1, 0.19999999999999998, 1000.0}}),
             exact)
            .ok);
    EXPECT_NEAR_REL(sum.dblDeflectionMax, exact.dblDeflectionMax, 1e-14);
    EXPECT_EQ(sum.iAtMaxDeflection, exact.iAtMaxDeflection);
    EXPECT_NEAR_REL(sum.dblStressY, exact.dblStressY, 1e-14);

    ScanResults nearEnd, atEnd;
    ASSERT_TRUE(
        Scan(MakeBeam(Support::CantFree, 0.3, 0.1 + 0.2, {{702, 0.1 + 0.2, 0, 1000.0}}), nearEnd)
            .ok);
    ASSERT_TRUE(Scan(MakeBeam(Support::CantFree, 0.3, 0.3, {{701, 0, 0, 1000.0}}), atEnd).ok);
    EXPECT_EQ(nearEnd.dblDeflectionMax, atEnd.dblDeflectionMax);
    EXPECT_EQ(nearEnd.dblDeflectionY, atEnd.dblDeflectionY);
    EXPECT_EQ(nearEnd.dblStressMax, atEnd.dblStressMax);
}

// Deflection, slope and bending moment at x of a beam carrying one linear load from a to a + h
// (q1 to q2), by the loading functions and support solutions of the method of initial parameters,
// in exact arithmetic: the reference for the rounding of the program's forms of the same algebra.
struct ExactPoint {
    testing::Rational deflection, slope, moment;
};

ExactPoint ExactLinearLoad(Support support, double length, double stiffness, double a, double h,
                           double q1, double q2, double position) {
    using testing::Rational;
    const Rational L = length, EI = stiffness, x0 = position, start = a, span = h;
    const Rational end = start + span, Q1 = q1, Q2 = q2, d = Q2 - Q1;
    const auto bracket = [](const Rational& x, const Rational& at) {
        return x < at ? Rational(0.0) : x - at;
    };
    const auto power = [](const Rational& base, int n) {
        Rational result = 1.0;
        for (int k = 0; k < n; ++k) {
            result = result * base;
        }
        return result;
    };
    struct Loading {
        Rational Fw, Ft, Fv, Fm;
    };
    const auto loading = [&](const Rational& x) {
        const Rational o = bracket(x, start), r = bracket(x, end);
        return Loading{
            d * (power(o, 5) - power(r, 5)) / (Rational(120.0) * EI * span) +
                (Q1 * power(o, 4) - Q2 * power(r, 4)) / (Rational(24.0) * EI),
            -(d * (power(o, 4) - power(r, 4)) / (Rational(24.0) * EI * span)) -
                (Q1 * power(o, 3) - Q2 * power(r, 3)) / (Rational(6.0) * EI),
            -(d * (power(o, 2) - power(r, 2)) / (Rational(2.0) * span)) - Q1 * o + Q2 * r,
            -(d * (power(o, 3) - power(r, 3)) / (Rational(6.0) * span)) -
                (Q1 * power(o, 2) - Q2 * power(r, 2)) / Rational(2.0)};
    };
    const Loading atL = loading(L);
    Rational rotation0 = 0.0, shear0 = 0.0, moment0 = 0.0;
    switch (support) {
        case Support::SimpleSimple:
            rotation0 = atL.Fw / L + L * atL.Fm / (Rational(6.0) * EI);
            shear0 = -(atL.Fm / L);
            break;
        case Support::CantFree:
            shear0 = -atL.Fv;
            moment0 = L * atL.Fv - atL.Fm;
            break;
        case Support::CantSimple:
            shear0 = -(Rational(3.0) * EI * atL.Fw / power(L, 3)) -
                     Rational(3.0) * atL.Fm / (Rational(2.0) * L);
            moment0 = Rational(3.0) * EI * atL.Fw / power(L, 2) + atL.Fm / Rational(2.0);
            break;
        case Support::CantCant:
            shear0 = -(Rational(12.0) * EI * atL.Fw / power(L, 3)) -
                     Rational(6.0) * EI * atL.Ft / power(L, 2);
            moment0 = Rational(6.0) * EI * atL.Fw / power(L, 2) + Rational(2.0) * EI * atL.Ft / L;
            break;
        case Support::None:
            break;
    }
    const Loading f = loading(x0);
    return {-(rotation0 * x0) - shear0 * power(x0, 3) / (Rational(6.0) * EI) -
                moment0 * power(x0, 2) / (Rational(2.0) * EI) + f.Fw,
            rotation0 + shear0 * power(x0, 2) / (Rational(2.0) * EI) + moment0 * x0 / EI + f.Ft,
            moment0 + shear0 * x0 + f.Fm};
}

// A linear load of a nanometre to metres, 3 m along a 10 m beam: every value keeps at least 30
// correct bits (relative error below 1e-9) and, for ordinary lengths, 40 (below 1e-12), at
// positions before, behind and, for the long loads, inside the load. Where the exact value is
// zero or nearly so (the moment behind a cantilever's load) the error is taken relative to a
// thousandth of the line's largest magnitude.
TEST(Scan, ShortLinearLoadsKeepTheirDigits) {
    struct Beam {
        Support support;
        std::int16_t code;
    };
    const Beam supports[] = {{Support::SimpleSimple, 910},
                             {Support::CantFree, 708},
                             {Support::CantSimple, 808},
                             {Support::CantCant, 606}};
    struct Length {
        double a2;
        int bits;
    };
    const Length lengths[] = {{1e-8, 30}, {1e-7, 30}, {1e-6, 30}, {1e-4, 30},
                              {0.5, 40},  {2.0, 40},  {5.0, 40},  {7.0, 40}};
    const double L = 10.0, a1 = 3.0, E = 2.1e11, Ix = 8.356e-6;
    for (const Beam& row : supports) {
        for (const Length& length : lengths) {
            for (const double Y : {2.0, 5.0, 9.5}) {
                SCOPED_TRACE(std::to_string(row.code) + " a2 = " + std::to_string(length.a2) +
                             " Y = " + std::to_string(Y));
                ScanResults results;
                const BeamState state =
                    MakeBeam(row.support, L, Y, {{row.code, a1, length.a2, 0.0, 1e6}}, E, Ix, 1.0);
                ASSERT_TRUE(Scan(state, results).ok);
                const ExactPoint exact =
                    ExactLinearLoad(row.support, L, E * Ix, a1, length.a2, 0.0, 1e6, Y);
                const int i = static_cast<int>(Y / L * kScanIntervals);
                const double wScale = 1e-3 * results.dblDeflectionMax;
                const double tScale = 1e-3 * results.dblSlopeMax;
                const double mScale = 1e-3 * results.dblStressMax;
                EXPECT_TRUE(exact.deflection.Matches(results.dblDeflectionY, length.bits, wScale))
                    << results.dblDeflectionY << " exact " << exact.deflection.Approximate();
                EXPECT_TRUE(
                    exact.deflection.Matches(results.dblDeflectionLine[i], length.bits, wScale))
                    << results.dblDeflectionLine[i] << " exact " << exact.deflection.Approximate();
                EXPECT_TRUE(exact.slope.Matches(results.dblSlopeY, length.bits, tScale))
                    << results.dblSlopeY << " exact " << exact.slope.Approximate();
                EXPECT_TRUE(exact.slope.Matches(results.dblSlopeLine[i], length.bits, tScale))
                    << results.dblSlopeLine[i] << " exact " << exact.slope.Approximate();
                // The section modulus is 1 m^3: the stress is the bending moment.
                EXPECT_TRUE(exact.moment.Matches(results.dblStressLine[i], length.bits, mScale))
                    << results.dblStressLine[i] << " exact " << exact.moment.Approximate();
            }
        }
    }
}

TEST(Scan, NegativePositionFailsAtTheFirstSlot) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 1.0, -0.1, {{0}, {901, 0.5, 0, 1000.0}});
    EXPECT_EQ(Scan(state, results).failure, (ScanFailure{ScanFailureKind::ErrorAtPosition, 2}));
}

TEST(Scan, ZeroLengthBeamIsRefusedPlainly) {
    ScanResults results;
    const auto state = MakeBeam(Support::SimpleSimple, 0.0, 0.0, {{907, 0, 0, 1000.0}});
    EXPECT_EQ(Scan(state, results).failure, (ScanFailure{ScanFailureKind::LengthNotPositive, 0}));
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
    EXPECT_EQ(outcome.failure, (ScanFailure{ScanFailureKind::ResultTooLarge, 0}));
    ASSERT_EQ(reporter.records.size(), 1u);
    EXPECT_EQ(reporter.records[0].procedure, "frmKarvela.CalcPosX");
    EXPECT_EQ(reporter.records[0].number, kErrorOverflow);
    ASSERT_EQ(reporter.records[0].variables.size(), 6u);
    EXPECT_EQ(reporter.records[0].variables[4].first, "EI=");
    EXPECT_EQ(reporter.records[0].variables[5],
              (std::pair<std::string, std::string>{"Xi=", "1000"}));
    EXPECT_EQ(results.dblDeflectionMax, 0.0);

    const auto stiff = MakeBeam(Support::CantFree, 1.0, 1.0, {{701, 0, 0, 1.0}}, 1e300, 1e300);
    EXPECT_EQ(DoCalculations(stiff, results, options).failure,
              (ScanFailure{ScanFailureKind::ResultTooLarge, 0}));
}

}  // namespace
}  // namespace karvela
