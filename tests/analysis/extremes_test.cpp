#include "analysis/extremes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/beam_diagrams.h"
#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "analysis/load_cases.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

using testing::MakeBeam;
using testing::TypedLoad;

constexpr double kEI = 10000.0;

struct Beam {
    Support support;
    double L;
    std::vector<TypedLoad> loads;
};

BeamState MakeState(const Beam& beam) {
    const auto load = [&](std::size_t s) {
        return s < beam.loads.size() ? beam.loads[s] : TypedLoad{};
    };
    return MakeBeam(beam.support, beam.L, 0.0, {load(0), load(1), load(2)}, kEI, 1.0, 1e-5);
}

struct Calculated {
    ScanResults scan;
    BeamDiagrams diagrams;
};

Calculated Calculate(const Beam& beam) {
    Calculated c;
    const BeamState state = MakeState(beam);
    EXPECT_TRUE(DoCalculations(state, c.scan).ok);
    EXPECT_TRUE(CalcDiagrams(state, c.scan, c.diagrams));
    return c;
}

// Extremes with a closed form: value and position. Between the scan points where the case puts
// them (L = 2.7 m keeps the peaks off the grid).
struct Known {
    const char* source;
    Beam beam;
    ExtremePair BeamExtremes::*quantity;
    bool max;  // the max, else the min
    double value;
    double x;
    Side side;
};

TEST(Extremes, MatchClosedForms) {
    const double L = 2.7, q = 1000.0, P = 1000.0, M0 = 100.0;
    // Propped cantilever under q: w = q x^2 (3L^2 - 5Lx + 2x^2) / 48EI, peak where
    // 8x^2 - 15Lx + 6L^2 = 0.
    const double xPropped = L * (15.0 - std::sqrt(33.0)) / 16.0;
    const double wPropped = q * xPropped * xPropped *
                            (3.0 * L * L - 5.0 * L * xPropped + 2.0 * xPropped * xPropped) /
                            (48.0 * kEI);
    // Simple beam, P at a = 0.7 (b = 2): the deflection peaks at L - sqrt((L^2 - a^2) / 3) with
    // P a (L^2 - a^2)^1.5 / (9 sqrt(3) L EI).
    const double a = 0.7, b = L - a;
    const double xPoint = L - std::sqrt((L * L - a * a) / 3.0);
    const double wPoint = P * a * std::pow(L * L - a * a, 1.5) / (9.0 * std::sqrt(3.0) * L * kEI);
    // The propped cantilever's moment under q peaks at 5L/8 with 9qL^2/128; its shear is 5qL/8
    // at the clamp and -3qL/8 at the prop.
    const Beam propped{Support::CantSimple, L, {{805, 0, 0, q}}};
    const Beam pointLoad{Support::SimpleSimple, L, {{901, a, 0, P}}};
    // A couple at 2 m on a simple beam: M = M0 x / L up to it, M0 x / L - M0 after.
    const Beam couple{Support::SimpleSimple, L, {{904, 2.0, 0, M0}}};
    // End couples of the same sense: M runs from -M0 at x = 0 to M0 at L inside the beam; the
    // couples themselves go into the supports.
    const Beam sameSense{Support::SimpleSimple, L, {{906, 0, 0, M0}}};
    const Known cases[] = {
        {"propped cantilever, q: w max", propped, &BeamExtremes::w, true, wPropped, xPropped,
         Side::At},
        {"propped cantilever, q: M max 9qL^2/128 at 5L/8", propped, &BeamExtremes::M, true,
         9.0 * q * L * L / 128.0, 5.0 * L / 8.0, Side::At},
        {"propped cantilever, q: M min -qL^2/8 at the clamp", propped, &BeamExtremes::M, false,
         -q * L * L / 8.0, 0.0, Side::At},
        {"propped cantilever, q: V max 5qL/8 at the clamp", propped, &BeamExtremes::V, true,
         5.0 * q * L / 8.0, 0.0, Side::At},
        {"propped cantilever, q: V min -3qL/8 at the prop", propped, &BeamExtremes::V, false,
         -3.0 * q * L / 8.0, L, Side::At},
        {"simple beam, P: w max", pointLoad, &BeamExtremes::w, true, wPoint, xPoint, Side::At},
        {"simple beam, P: M max P a b / L under the force", pointLoad, &BeamExtremes::M, true,
         P * a * b / L, a, Side::At},
        {"simple beam, P: V max P b / L from x = 0", pointLoad, &BeamExtremes::V, true, P * b / L,
         0.0, Side::At},
        {"simple beam, P: V min -P a / L just right of the force", pointLoad, &BeamExtremes::V,
         false, -P * a / L, a, Side::Right},
        {"simple beam, P: theta min at x = 0", pointLoad, &BeamExtremes::theta, false,
         -P * a * b * (L + b) / (6.0 * L * kEI), 0.0, Side::At},
        {"couple: M max just left of it", couple, &BeamExtremes::M, true, M0 * 2.0 / L, 2.0,
         Side::Left},
        {"end couples: M max at L", sameSense, &BeamExtremes::M, true, M0, L, Side::At},
        {"end couples: M min at 0", sameSense, &BeamExtremes::M, false, -M0, 0.0, Side::At},
        {"couple: M min just right of it", couple, &BeamExtremes::M, false, M0 * 2.0 / L - M0, 2.0,
         Side::Right},
    };
    for (const Known& c : cases) {
        SCOPED_TRACE(c.source);
        const Calculated calculated = Calculate(c.beam);
        const ExtremePair& pair = calculated.diagrams.extremes.*c.quantity;
        const Extreme& e = c.max ? pair.max : pair.min;
        EXPECT_NEAR_REL(e.value, c.value, 1e-12);
        EXPECT_NEAR(e.x, c.x, 1e-9 * L);
        EXPECT_EQ(e.side, c.side);
    }
}

// The deflection's peak of the propped cantilever lies between scan points: the grid misses a
// little of it, the exact extreme does not.
TEST(Extremes, FindThePeakBetweenScanPoints) {
    const Calculated c = Calculate({Support::CantSimple, 2.7, {{805, 0, 0, 1000.0}}});
    const double gridMax =
        *std::max_element(c.scan.dblDeflectionLine.begin(), c.scan.dblDeflectionLine.end());
    EXPECT_GT(c.diagrams.extremes.w.max.value, gridMax);
}

double LineMax(const std::vector<double>& line) {
    return *std::max_element(line.begin(), line.end());
}
double LineMin(const std::vector<double>& line) {
    return *std::min_element(line.begin(), line.end());
}

// The beam's own values at 0 <= x <= L: at an end the limit from inside, where the scan's point
// value counts a load on the support as passed.
BeamValues InBeam(const BeamPolynomial& p, double x) {
    const int last = p.pointCount() - 1;
    if (x == 0.0) {
        return p.segment(0).At(0.0);
    }
    if (x == p.length()) {
        return p.segment(last - 1).At(p.point(last) - p.point(last - 1));
    }
    return p.At(x);
}

// A moment or shear line of the scan with its ends as the beam has them.
std::vector<double> EndsInBeam(std::vector<double> line, const BeamPolynomial& p,
                               double BeamValues::*quantity) {
    line.front() = InBeam(p, 0.0).*quantity;
    line.back() = InBeam(p, p.length()).*quantity;
    return line;
}

// Never smaller than the grid's: exactly so with the grid offered, and within rounding from the
// polynomial alone.
TEST(Extremes, NeverBelowTheGrid) {
    std::vector<Beam> beams;
    for (const LoadCaseInfo& info : LoadCatalogue()) {
        beams.push_back({info.support, 2.7, {{info.code, 0.7, 1.1, 1000.0, -400.0}}});
        beams.push_back({info.support, 2.0, {{info.code, 0.5, 1.5, -250.0, 600.0}}});
    }
    beams.push_back(
        {Support::SimpleSimple,
         3.0,
         {{901, 1.1, 0, 12000.0}, {910, 0.4, 1.8, 2500.0, -800.0}, {904, 2.2, 0, -1500.0}}});
    beams.push_back({Support::CantCant,
                     2.7,
                     {{601, 1.3, 0, 100.0}, {602, 0.4, 0, -40.0}, {606, 0.2, 2.1, 60.0, -90.0}}});
    for (const Beam& beam : beams) {
        SCOPED_TRACE("code " + std::to_string(beam.loads[0].code) + " L=" + std::to_string(beam.L));
        const Calculated c = Calculate(beam);
        const BeamExtremes& withGrid = c.diagrams.extremes;
        const BeamExtremes alone = FindExtremes(c.scan.beam);
        struct Line {
            const char* name;
            const std::vector<double>& values;
            ExtremePair BeamExtremes::*quantity;
        };
        const std::vector<double> moment =
            EndsInBeam(c.diagrams.moment, c.scan.beam, &BeamValues::M);
        const std::vector<double> shear = EndsInBeam(c.diagrams.shear, c.scan.beam, &BeamValues::V);
        const Line lines[] = {{"w", c.scan.dblDeflectionLine, &BeamExtremes::w},
                              {"theta", c.scan.dblSlopeLine, &BeamExtremes::theta},
                              {"M", moment, &BeamExtremes::M},
                              {"V", shear, &BeamExtremes::V}};
        for (const Line& line : lines) {
            SCOPED_TRACE(line.name);
            const double high = LineMax(line.values), low = LineMin(line.values);
            const double rounding = 1e-13 * std::max(std::fabs(high), std::fabs(low));
            EXPECT_GE((withGrid.*line.quantity).max.value, high);
            EXPECT_LE((withGrid.*line.quantity).min.value, low);
            EXPECT_GE((alone.*line.quantity).max.value, high - rounding);
            EXPECT_LE((alone.*line.quantity).min.value, low + rounding);
        }
    }
}

// Random beams of every support type with one to three random loads: the exact extremes are
// never below the scan's points, and they are the beam's: a dense sampling of the polynomial
// comes within one sample's change of each, and none goes beyond it by more than rounding.
TEST(Extremes, RandomBeamsAgreeWithADenseSampling) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Support supports[] = {Support::SimpleSimple, Support::CantFree, Support::CantSimple,
                                Support::CantCant};
    for (int n = 0; n < 300; ++n) {
        const Support support = supports[n % 4];
        const auto cases = LoadCasesOf(support);
        const double L = 0.5 + 9.5 * unit(random);
        Beam beam{support, L, {}};
        const int loads = 1 + n % 3;
        for (int s = 0; s < loads; ++s) {
            const LoadCaseInfo& info = cases[random() % cases.size()];
            const double a1 = L * unit(random);
            const double a2 = (L - a1) * unit(random);
            beam.loads.push_back(
                {info.code, a1, a2, 2000.0 * (unit(random) - 0.3), 2000.0 * (unit(random) - 0.3)});
        }
        SCOPED_TRACE("beam " + std::to_string(n));
        const Calculated c = Calculate(beam);
        const BeamPolynomial& p = c.scan.beam;
        const BeamExtremes& e = c.diagrams.extremes;
        // Exact against the scan points.
        const std::vector<double> moment = EndsInBeam(c.diagrams.moment, p, &BeamValues::M);
        const std::vector<double> shear = EndsInBeam(c.diagrams.shear, p, &BeamValues::V);
        const std::pair<const ExtremePair*, const std::vector<double>*> lines[] = {
            {&e.w, &c.scan.dblDeflectionLine},
            {&e.theta, &c.scan.dblSlopeLine},
            {&e.M, &moment},
            {&e.V, &shear}};
        for (const auto& [pair, line] : lines) {
            ASSERT_GE(pair->max.value, LineMax(*line));
            ASSERT_LE(pair->min.value, LineMin(*line));
        }
        // Against 20001 samples of the polynomial and its points.
        constexpr int kSamples = 20000;
        BeamValues high{-INFINITY, -INFINITY, -INFINITY, -INFINITY};
        BeamValues low{INFINITY, INFINITY, INFINITY, INFINITY};
        BeamValues size;
        // The samples and the beam's points, where a jump's value at the point may be the peak.
        std::vector<double> xs;
        for (int i = 0; i <= kSamples; ++i) {
            xs.push_back(i == kSamples ? L : L * i / kSamples);
        }
        for (int k = 0; k < p.pointCount(); ++k) {
            xs.push_back(p.point(k));
        }
        for (const double x : xs) {
            const BeamValues v = InBeam(p, x);
            high = {std::max(high.w, v.w), std::max(high.theta, v.theta), std::max(high.M, v.M),
                    std::max(high.V, v.V)};
            low = {std::min(low.w, v.w), std::min(low.theta, v.theta), std::min(low.M, v.M),
                   std::min(low.V, v.V)};
        }
        size = {std::max(high.w, -low.w), std::max(high.theta, -low.theta),
                std::max(high.M, -low.M), std::max(high.V, -low.V)};
        const double dx = L / kSamples;
        // Within a sample the value changes by at most its derivative's size times dx (for V,
        // the load: at most 2000 N/m here, besides the jumps the samples straddle).
        const double loadSize = 2000.0 * 3.0 + size.V / L;
        const struct {
            const ExtremePair& pair;
            double high, low, size, change;
        } checks[] = {{e.w, high.w, low.w, size.w, size.theta * dx},
                      {e.theta, high.theta, low.theta, size.theta, size.M / kEI * dx},
                      {e.M, high.M, low.M, size.M, size.V * dx},
                      {e.V, high.V, low.V, size.V, loadSize * dx}};
        for (const auto& check : checks) {
            const double rounding = 1e-12 * check.size;
            EXPECT_GE(check.pair.max.value, check.high - rounding);
            EXPECT_LE(check.pair.min.value, check.low + rounding);
            EXPECT_LE(check.pair.max.value, check.high + 2.0 * check.change + rounding);
            EXPECT_GE(check.pair.min.value, check.low - 2.0 * check.change - rounding);
        }
    }
}

TEST(Extremes, ZeroEverywhereIsZeroAtTheStart) {
    const Calculated c = Calculate({Support::SimpleSimple, 2.0, {{901, 1.0, 0, 0.0}}});
    for (const ExtremePair* pair : {&c.diagrams.extremes.w, &c.diagrams.extremes.theta,
                                    &c.diagrams.extremes.M, &c.diagrams.extremes.V}) {
        EXPECT_EQ(pair->max.value, 0.0);
        EXPECT_EQ(pair->max.x, 0.0);
        EXPECT_EQ(pair->min.value, 0.0);
        EXPECT_EQ(pair->min.x, 0.0);
    }
}

// V jumps under a force, M under a couple; each jump gives the values on both sides.
TEST(Extremes, JumpsAtForcesAndCouples) {
    const double P = 1000.0, M0 = 200.0;
    const Calculated c =
        Calculate({Support::SimpleSimple, 2.0, {{901, 0.5, 0, P}, {904, 1.5, 0, M0}}});
    const ForceJumps& jumps = c.diagrams.jumps;
    ASSERT_EQ(jumps.count, 2);
    // Reactions 750 + 100 at x = 0 (the force's and the couple's).
    EXPECT_DOUBLE_EQ(jumps.at[0].x, 0.5);
    EXPECT_TRUE(jumps.at[0].shearJumps);
    EXPECT_FALSE(jumps.at[0].momentJumps);
    EXPECT_NEAR(jumps.at[0].left.V, 850.0, 1e-9);
    EXPECT_NEAR(jumps.at[0].at.V, -150.0, 1e-9);
    EXPECT_DOUBLE_EQ(jumps.at[1].x, 1.5);
    EXPECT_FALSE(jumps.at[1].shearJumps);
    EXPECT_TRUE(jumps.at[1].momentJumps);
    EXPECT_NEAR(jumps.at[1].left.M, 275.0, 1e-9);
    EXPECT_NEAR(jumps.at[1].at.M, 75.0, 1e-9);
    // A cantilever's end force: V drops to zero at the free end itself.
    const Calculated end = Calculate({Support::CantFree, 2.0, {{701, 0, 0, P}}});
    ASSERT_EQ(end.diagrams.jumps.count, 1);
    EXPECT_EQ(end.diagrams.jumps.at[0].x, 2.0);
    EXPECT_NEAR(end.diagrams.jumps.at[0].left.V, P, 1e-9);
    EXPECT_NEAR(end.diagrams.jumps.at[0].at.V, 0.0, 1e-9);
}

// Loads that act exactly at a beam's end go straight into the support there: they are not in the
// beam, and the extremes are the one-sided limits inside it.
TEST(Extremes, LoadsOnTheEndsStayOutOfTheBeam) {
    struct Row {
        const char* source;
        Beam beam;
        ExtremePair BeamExtremes::*quantity;
        double max, min;
    };
    const double M0 = 1000.0, F = 10000.0, P = 4000.0, L = 4.0;
    const Row rows[] = {
        // Fixed-end moments of a couple M0 at a (b = L - a): M_A = M0 b (2a - b) / L^2,
        // M_B = M0 a (2b - a) / L^2, R = 6 M0 a b / L^3 (Roark's Formulas, Table 8.1, case 3e).
        // With a = L the clamp at B takes the couple: no moment and no shear in the beam.
        {"couple on the right clamp: M",
         {Support::CantCant, L, {{602, L, 0, M0}}},
         &BeamExtremes::M,
         0.0,
         0.0},
        {"couple on the right clamp: V",
         {Support::CantCant, L, {{602, L, 0, M0}}},
         &BeamExtremes::V,
         0.0,
         0.0},
        {"couple on the left clamp: M",
         {Support::CantCant, L, {{602, 0.0, 0, M0}}},
         &BeamExtremes::M,
         0.0,
         0.0},
        // Simple beam, concentrated load at centre: V = P/2 (AISC Manual, Table 3-23, case 7);
        // a force on the support at x = L adds nothing to it.
        {"force on the right support: V",
         {Support::SimpleSimple, L, {{901, L / 2, 0, P}, {901, L, 0, F}}},
         &BeamExtremes::V,
         P / 2,
         -P / 2},
        {"force on the left support: V",
         {Support::SimpleSimple, L, {{901, 0.0, 0, F}, {901, L / 2, 0, P}}},
         &BeamExtremes::V,
         P / 2,
         -P / 2},
        // Equal and opposite end couples: uniform bending M = M0 over the whole span, mid-span
        // deflection M0 L^2 / 8EI (Roark's Formulas, Table 8.1, case 3a superposed with its
        // mirror image).
        {"uniform moment: M",
         {Support::SimpleSimple, L, {{905, 0, 0, M0}}},
         &BeamExtremes::M,
         M0,
         M0},
        {"uniform moment: w",
         {Support::SimpleSimple, L, {{905, 0, 0, M0}}},
         &BeamExtremes::w,
         M0 * L * L / (8.0 * kEI),
         0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        const Calculated c = Calculate(row.beam);
        const ExtremePair& pair = c.diagrams.extremes.*row.quantity;
        const double tolerance = 1e-9 * std::max({M0, F, P});
        EXPECT_NEAR(pair.max.value, row.max, tolerance);
        EXPECT_NEAR(pair.min.value, row.min, tolerance);
    }
}

// The mirror image of a beam (x -> L - x) has the same extremes: deflection and bending moment
// keep their signs, slope and shear change theirs, so the one's max is the other's -min. Left and
// right change places. Loads on the ends make the difference.
Beam Mirrored(const Beam& beam) {
    Beam image{beam.support, beam.L, {}};
    const double L = beam.L;
    for (const TypedLoad& load : beam.loads) {
        TypedLoad m = load;
        switch (load.code) {
            case 601:
            case 901:
                m.a1 = L - load.a1;
                break;
            case 602:
            case 904:
                m.a1 = L - load.a1;
                m.f1 = -load.f1;
                break;
            case 903:  // a counter-clockwise couple at L becomes a clockwise one at 0
                m = {904, 0.0, 0.0, -load.f1, 0.0};
                break;
            case 906:
                m.f1 = -load.f1;
                break;
            case 605:
            case 909:
                m.a1 = L - load.a1 - load.a2;
                break;
            case 606:
            case 910:
                m.a1 = L - load.a1 - load.a2;
                m.f1 = load.f2;
                m.f2 = load.f1;
                break;
            case 604:
            case 908:  // q at x = 0 falling to 0 at L
                m = {static_cast<std::int16_t>(load.code == 604 ? 606 : 910), 0.0, L, 0.0, load.f1};
                break;
            default:  // 902, 905, 603, 907: their own mirror images
                break;
        }
        image.loads.push_back(m);
    }
    return image;
}

Side MirroredSide(Side side) {
    return side == Side::Left ? Side::Right : side == Side::Right ? Side::Left : Side::At;
}

void ExpectMirrorImages(const Beam& beam) {
    const Calculated c = Calculate(beam);
    const Calculated m = Calculate(Mirrored(beam));
    const BeamExtremes& e = c.diagrams.extremes;
    const BeamExtremes& f = m.diagrams.extremes;
    struct Pairing {
        const char* name;
        const Extreme& original;
        const Extreme& image;
        double sign;
        double tolerance;
    };
    // Rounding: relative to the larger of the two beams' extremes, and for a quantity that is
    // zero up to rounding, relative to what the loads could make of it.
    double loads = 0.0;
    for (const TypedLoad& load : beam.loads) {
        loads += (std::fabs(load.f1) + std::fabs(load.f2)) * (1.0 + beam.L);
    }
    const double reach = 1.0 + beam.L;
    const auto tolerance = [&](ExtremePair BeamExtremes::*quantity, double size) {
        const auto scale = [&](const BeamExtremes& x) {
            return std::max(std::fabs((x.*quantity).max.value), std::fabs((x.*quantity).min.value));
        };
        return 1e-9 * std::max(scale(e), scale(f)) + 1e-12 * size;
    };
    const double w = tolerance(&BeamExtremes::w, loads * reach * reach * reach / kEI);
    const double theta = tolerance(&BeamExtremes::theta, loads * reach * reach / kEI);
    const double M = tolerance(&BeamExtremes::M, loads * reach);
    const double V = tolerance(&BeamExtremes::V, loads);
    const Pairing pairings[] = {
        {"w max", e.w.max, f.w.max, 1.0, w},
        {"w min", e.w.min, f.w.min, 1.0, w},
        {"M max", e.M.max, f.M.max, 1.0, M},
        {"M min", e.M.min, f.M.min, 1.0, M},
        {"theta max", e.theta.max, f.theta.min, -1.0, theta},
        {"theta min", e.theta.min, f.theta.max, -1.0, theta},
        {"V max", e.V.max, f.V.min, -1.0, V},
        {"V min", e.V.min, f.V.max, -1.0, V},
    };
    for (const Pairing& p : pairings) {
        SCOPED_TRACE(p.name);
        EXPECT_NEAR(p.image.value, p.sign * p.original.value, p.tolerance);
        // Of two places with one value either may be named; one place is named by its side.
        if (std::fabs(p.image.x - (beam.L - p.original.x)) <= 1e-12 * beam.L) {
            EXPECT_EQ(p.image.side, MirroredSide(p.original.side));
        }
    }
}

TEST(Extremes, MirrorImagesHaveTheSameExtremes) {
    const double L = 3.0;
    const Beam beams[] = {
        {Support::SimpleSimple, L, {{903, 0, 0, 500.0}}},
        {Support::SimpleSimple, L, {{906, 0, 0, 500.0}}},
        {Support::SimpleSimple, L, {{905, 0, 0, -500.0}}},
        {Support::SimpleSimple, L, {{902, 0.4, 0, 1000.0}}},
        {Support::SimpleSimple, L, {{901, L, 0, 12000.0}, {909, 0.5, 1.0, 2000.0}}},
        {Support::SimpleSimple, L, {{904, 0.0, 0, 800.0}, {901, 1.0, 0, 1000.0}}},
        {Support::SimpleSimple, L, {{908, 0, 0, 1500.0}, {904, L, 0, -300.0}}},
        {Support::CantCant, L, {{602, L, 0, 1000.0}}},
        {Support::CantCant, L, {{601, 0.0, 0, 5000.0}, {606, 0.0, L, 100.0, 900.0}}},
        {Support::CantCant, L, {{604, 0, 0, 700.0}, {602, 1.2, 0, 300.0}}},
    };
    for (const Beam& beam : beams) {
        SCOPED_TRACE("beam with code " + std::to_string(beam.loads[0].code));
        ExpectMirrorImages(beam);
    }
}

// Random beams of the two support types whose mirror image is one of them, with loads often
// exactly on an end.
TEST(Extremes, RandomMirrorImagesHaveTheSameExtremes) {
    std::mt19937 random(44002024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 400; ++n) {
        const Support support = n % 2 == 0 ? Support::SimpleSimple : Support::CantCant;
        const auto cases = LoadCasesOf(support);
        const double L = 0.5 + 9.5 * unit(random);
        Beam beam{support, L, {}};
        const int loads = 1 + n % 3;
        for (int s = 0; s < loads; ++s) {
            const LoadCaseInfo& info = cases[random() % cases.size()];
            const int where = static_cast<int>(random() % 4);
            double a1 = where == 0 ? 0.0 : where == 1 ? L : L * unit(random);
            double a2 = (L - a1) * unit(random);
            if (info.code == 902) {
                a1 = L * unit(random);  // the overhang's length
            }
            beam.loads.push_back(
                {info.code, a1, a2, 2000.0 * (unit(random) - 0.3), 2000.0 * (unit(random) - 0.3)});
        }
        SCOPED_TRACE("beam " + std::to_string(n));
        ExpectMirrorImages(beam);
    }
}

}  // namespace
}  // namespace karvela
