#include "beam/general_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beam/beam_builder.h"

namespace karvela::beam {
namespace {

using namespace karvela::beam::testing;

constexpr double kEI = 2.1e11 * 8.356e-5;  // N.m^2, a steel I-section
constexpr double kClose = 1e-12;           // relative to the case's natural scale

// Three-moment equation (Clapeyron) for equal spans L under a uniform load q on every span, with
// the same EI: M(i-1) + 4 M(i) + M(i+1) = -q L^2 / 2. Two spans: M1 = -q L^2 / 8; three spans:
// M1 = M2 = -q L^2 / 10. Reactions from the span free bodies: two spans 3qL/8, 10qL/8, 3qL/8;
// three spans 0.4 qL, 1.1 qL, 1.1 qL, 0.4 qL.
TEST(GeneralBeam, ContinuousBeamsMatchTheThreeMomentEquation) {
    const double L = 5.0, q = 12000.0;
    const Solution two =
        Solve(Beam(2 * L, kEI, {Pin(0), Pin(L), Pin(2 * L)}, {Spread(0, 2 * L, q, q)}));
    ASSERT_TRUE(two.ok) << RefusalMessage(two.refusal);
    const double M = q * L * L;
    EXPECT_NEAR(At(two, L).M, -M / 8.0, kClose * M);
    EXPECT_NEAR(two.reactions[0].force, 3.0 * q * L / 8.0, kClose * q * L);
    EXPECT_NEAR(two.reactions[1].force, 10.0 * q * L / 8.0, kClose * q * L);
    EXPECT_NEAR(two.reactions[2].force, 3.0 * q * L / 8.0, kClose * q * L);
    // Largest sagging moment 9 q L^2 / 128 at 3L/8 from an end, from V = 3qL/8 - q x = 0.
    EXPECT_NEAR(two.extremes.M.max.value, 9.0 * M / 128.0, kClose * M);
    EXPECT_NEAR(two.extremes.M.max.x, 3.0 * L / 8.0, 1e-9 * L);
    EXPECT_NEAR(two.extremes.M.min.value, -M / 8.0, kClose * M);
    ASSERT_EQ(two.spans.size(), 2u);
    EXPECT_NEAR(two.spans[1].extremes.M.max.x, 2 * L - 3.0 * L / 8.0, 1e-9 * L);

    const Solution three =
        Solve(Beam(3 * L, kEI, {Pin(0), Pin(L), Pin(2 * L), Pin(3 * L)}, {Spread(0, 3 * L, q, q)}));
    ASSERT_TRUE(three.ok) << RefusalMessage(three.refusal);
    EXPECT_NEAR(At(three, L).M, -M / 10.0, kClose * M);
    EXPECT_NEAR(At(three, 2 * L).M, -M / 10.0, kClose * M);
    EXPECT_NEAR(three.reactions[0].force, 0.4 * q * L, kClose * q * L);
    EXPECT_NEAR(three.reactions[1].force, 1.1 * q * L, kClose * q * L);
    // The shear jumps over an inner support by its reaction: 0.6 qL left, 0.5 qL right.
    const PointValues over = ValuesAt(three, L);
    EXPECT_TRUE(over.shearJumps);
    EXPECT_NEAR(over.left.V, -0.6 * q * L, kClose * q * L);
    EXPECT_NEAR(over.right.V, 0.5 * q * L, kClose * q * L);
}

// A simple beam of span l overhanging its right support by a (AISC Steel Construction Manual,
// Table 3-23, "beam overhanging one support"), checked by statics and the moment-area theorem:
//   force P at the tip:  R1 = -P a / l, R2 = P (l + a) / l, M(R2) = -P a,
//                        tip deflection P a^2 (l + a) / 3EI;
//   uniform q over l + a: R1 = q (l^2 - a^2) / 2l, R2 = q (l + a)^2 / 2l, M(R2) = -q a^2 / 2,
//                        tip deflection q a (4 a^2 l - l^3 + 3 a^3) / 24EI.
TEST(GeneralBeam, OverhangingBeamMatchesTheHandbook) {
    const double l = 6.0, a = 1.5, P = 20000.0, q = 8000.0;
    const Solution tipLoad = Solve(Beam(l + a, kEI, {Pin(0), Pin(l)}, {Force(l + a, P)}));
    ASSERT_TRUE(tipLoad.ok) << RefusalMessage(tipLoad.refusal);
    EXPECT_NEAR(tipLoad.reactions[0].force, -P * a / l, kClose * P);
    EXPECT_NEAR(tipLoad.reactions[1].force, P * (l + a) / l, kClose * P);
    EXPECT_NEAR(At(tipLoad, l).M, -P * a, kClose * P * l);
    EXPECT_NEAR(tipLoad.extremes.M.min.value, -P * a, kClose * P * l);
    EXPECT_NEAR(tipLoad.extremes.M.min.x, l, 1e-12 * l);
    ASSERT_EQ(tipLoad.freeEnds.size(), 1u);
    const double tipW = P * a * a * (l + a) / (3.0 * kEI);
    EXPECT_NEAR(tipLoad.freeEnds[0].x, l + a, 0.0);
    EXPECT_NEAR(tipLoad.freeEnds[0].deflection, tipW, kClose * tipW);

    const Solution uniform = Solve(Beam(l + a, kEI, {Pin(0), Pin(l)}, {Spread(0, l + a, q, q)}));
    ASSERT_TRUE(uniform.ok) << RefusalMessage(uniform.refusal);
    EXPECT_NEAR(uniform.reactions[0].force, q * (l * l - a * a) / (2 * l), kClose * q * l);
    EXPECT_NEAR(uniform.reactions[1].force, q * (l + a) * (l + a) / (2 * l), kClose * q * l);
    EXPECT_NEAR(At(uniform, l).M, -q * a * a / 2, kClose * q * l * l);
    const double uniformTip = q * a * (4 * a * a * l - l * l * l + 3 * a * a * a) / (24 * kEI);
    const double scaleW = q * l * l * l * l / kEI;
    EXPECT_NEAR(uniform.freeEnds[0].deflection, uniformTip, kClose * scaleW);
    // Spans: the one between the supports and the overhang.
    ASSERT_EQ(uniform.spans.size(), 2u);
    EXPECT_EQ(uniform.spans[1].from, l);
    EXPECT_EQ(uniform.spans[1].to, l + a);
}

// A cantilever propped by a spring at its tip under a uniform load: the spring takes
// R = (q L^4 / 8EI) / (L^3 / 3EI + 1 / k) (compatibility of the handbook cantilever deflections
// q L^4 / 8EI and R L^3 / 3EI, AISC Table 3-23 cantilever cases). k -> 0 is the free cantilever,
// k -> infinity the propped cantilever with R = 3qL/8.
TEST(GeneralBeam, SpringSupportTendsToItsLimits) {
    const double L = 4.0, q = 5000.0;
    const double beamStiffness = 3.0 * kEI / (L * L * L);
    const Solution free = Solve(Beam(L, kEI, {Clamp(0)}, {Spread(0, L, q, q)}));
    const Solution pinned = Solve(Beam(L, kEI, {Clamp(0), Pin(L)}, {Spread(0, L, q, q)}));
    ASSERT_TRUE(free.ok && pinned.ok);
    EXPECT_NEAR(pinned.reactions[1].force, 3.0 * q * L / 8.0, kClose * q * L);
    EXPECT_NEAR(free.freeEnds[0].deflection, q * L * L * L * L / (8 * kEI),
                kClose * q * L * L * L * L / kEI);
    for (const double ratio : {0.0, 1e-9, 1e-3, 1.0, 1e3, 1e9}) {
        SCOPED_TRACE(ratio);
        const double k = ratio * beamStiffness;
        const Solution sprung = Solve(Beam(L, kEI, {Clamp(0), Spring(L, k)}, {Spread(0, L, q, q)}));
        ASSERT_TRUE(sprung.ok) << RefusalMessage(sprung.refusal);
        const double R =
            k == 0.0 ? 0.0 : (q * L * L * L * L / (8 * kEI)) / (L * L * L / (3 * kEI) + 1.0 / k);
        EXPECT_NEAR(sprung.reactions[1].force, R, 1e-11 * q * L);
        // The spring's force is k w; w read from the polynomial carries rounding of the
        // beam's own deflection scale, which k multiplies.
        EXPECT_NEAR(sprung.reactions[1].force, k * At(sprung, L).w,
                    1e-11 * q * L * std::max(1.0, ratio));
        // A spring of no stiffness holds nothing: the tip is free, as the cantilever's.
        if (k == 0.0) {
            ASSERT_EQ(sprung.freeEnds.size(), 1u);
            EXPECT_NEAR(sprung.freeEnds[0].deflection, free.freeEnds[0].deflection,
                        1e-12 * free.freeEnds[0].deflection);
        } else {
            EXPECT_TRUE(sprung.freeEnds.empty());
        }
    }
    const Solution soft =
        Solve(Beam(L, kEI, {Clamp(0), Spring(L, 1e-9 * beamStiffness)}, {Spread(0, L, q, q)}));
    const Solution stiff =
        Solve(Beam(L, kEI, {Clamp(0), Spring(L, 1e9 * beamStiffness)}, {Spread(0, L, q, q)}));
    EXPECT_NEAR(At(soft, L).w, free.freeEnds[0].deflection, 1e-8 * free.freeEnds[0].deflection);
    EXPECT_NEAR(stiff.reactions[0].moment, pinned.reactions[0].moment, 1e-8 * q * L * L);
}

// A Gerber beam: clamped at 0, a hinge at a, pinned at L, uniform q. Statics of the two free
// bodies: the part right of the hinge is simply supported and hands q (L - a) / 2 to the hinge;
// the clamp takes R0 = q a + q (L - a) / 2 and the couple q a^2 / 2 + q (L - a) a / 2.
TEST(GeneralBeam, HingedBeamIsDeterminate) {
    const double L = 9.0, a = 3.0, q = 4000.0;
    const Solution s = Solve(Beam(L, kEI, {Clamp(0), Pin(L)}, {Spread(0, L, q, q)}, {Hinge{a}}));
    ASSERT_TRUE(s.ok) << RefusalMessage(s.refusal);
    const double hinge = q * (L - a) / 2.0;
    EXPECT_NEAR(s.reactions[0].force, q * a + hinge, kClose * q * L);
    EXPECT_NEAR(s.reactions[0].moment, q * a * a / 2.0 + hinge * a, kClose * q * L * L);
    EXPECT_NEAR(s.reactions[1].force, hinge, kClose * q * L);
    EXPECT_NEAR(At(s, a).M, 0.0, kClose * q * L * L);
    EXPECT_TRUE(ValuesAt(s, a).slopeJumps);
    // Between hinge and pin the moment peaks at the middle: q (L - a)^2 / 8.
    EXPECT_NEAR(s.extremes.M.max.value, q * (L - a) * (L - a) / 8.0, kClose * q * L * L);
    EXPECT_NEAR(s.extremes.M.max.x, (L + a) / 2.0, 1e-9 * L);
}

// A stepped cantilever, EI1 over [0, a] and EI2 over [a, L], tip force P. Moment-area theorem:
// w(L) = P [L^3 - (L - a)^3] / 3EI1 + P (L - a)^3 / 3EI2, theta(L) = -P [L^2 - (L - a)^2] / 2EI1
// - P (L - a)^2 / 2EI2 (counter-clockwise positive, so negative here).
TEST(GeneralBeam, SteppedCantileverFollowsTheMomentAreaTheorem) {
    const double L = 3.0, a = 1.2, P = 7000.0, EI1 = 4.0e6, EI2 = 1.5e6;
    Model model = Beam(L, EI1, {Clamp(0)}, {Force(L, P)});
    model.segments = {Uniform(0, a, EI1, 2e-4), Uniform(a, L, EI2, 1e-4)};
    const Solution s = Solve(model);
    ASSERT_TRUE(s.ok) << RefusalMessage(s.refusal);
    const double b = L - a;
    const double w = P * (L * L * L - b * b * b) / (3 * EI1) + P * b * b * b / (3 * EI2);
    const double theta = -P * (L * L - b * b) / (2 * EI1) - P * b * b / (2 * EI2);
    ASSERT_EQ(s.freeEnds.size(), 1u);
    EXPECT_NEAR(s.freeEnds[0].deflection, w, kClose * w);
    EXPECT_NEAR(s.freeEnds[0].slope, theta, kClose * std::fabs(theta));
    // The stress jumps where the section changes: M(a) / Zx either side.
    const PointValues step = ValuesAt(s, a);
    EXPECT_NEAR(step.stressLeft, -P * b / 2e-4, kClose * P * L / 1e-4);
    EXPECT_NEAR(step.stressRight, -P * b / 1e-4, kClose * P * L / 1e-4);
    // The smaller section just beyond the step is stressed most, not the clamp.
    EXPECT_NEAR(s.extremes.stress.min.value, -P * b / 1e-4, kClose * P * L / 1e-4);
    EXPECT_EQ(s.extremes.stress.min.x, a);
    EXPECT_EQ(s.extremes.stress.min.side, Side::Right);
}

// A fixed-fixed beam whose right support settles by D: the slope-deflection equation gives the
// end moments 6 EI D / L^2 (hogging at the left, sagging at the right) and the shear 12 EI D / L^3.
TEST(GeneralBeam, SettlementOfAFixedFixedBeam) {
    const double L = 5.0, D = 0.002;
    const Solution s = Solve(Beam(L, kEI, {Clamp(0), Clamp(L, D)}, {}));
    ASSERT_TRUE(s.ok) << RefusalMessage(s.refusal);
    const double M = 6 * kEI * D / (L * L), V = 12 * kEI * D / (L * L * L);
    EXPECT_NEAR(At(s, 0, Side::Right).M, -M, kClose * M);
    EXPECT_NEAR(At(s, L).M, M, kClose * M);
    EXPECT_NEAR(s.reactions[0].force, V, kClose * V);
    EXPECT_NEAR(s.reactions[1].force, -V, kClose * V);
    EXPECT_NEAR(At(s, L).w, D, kClose * D);
    EXPECT_NEAR(s.extremes.w.max.value, D, kClose * D);
    EXPECT_EQ(s.extremes.w.max.x, L);
}

}  // namespace
}  // namespace karvela::beam

namespace karvela::beam {
namespace {

using namespace karvela::beam::testing;

struct RefusalCase {
    const char* name;
    Model model;
    Refusal reason;
    double x;  // where the refusal says
};

Model Simple(std::initializer_list<Load> loads = {Force(2.0, 1000.0)}) {
    return Beam(4.0, kEI, {Pin(0), Pin(4)}, loads);
}

template <typename Change>
Model Changed(Model model, Change change) {
    change(model);
    return model;
}

TEST(GeneralBeam, RefusesBadInputAndMechanismsSayingWhereAndWhy) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    const RefusalCase cases[] = {
        {"NaN length", Changed(Simple(), [&](Model& m) { m.length = nan; }), Refusal::NotFinite, 0},
        {"negative length", Changed(Simple(), [](Model& m) { m.length = -4; }),
         Refusal::LengthNotPositive, -4},
        {"no segments", Changed(Simple(), [](Model& m) { m.segments.clear(); }),
         Refusal::NoSegments, 0},
        {"gap between segments",
         Changed(Simple(),
                 [](Model& m) {
                     m.segments = {Uniform(0, 1, kEI), Uniform(1.5, 4, kEI)};
                 }),
         Refusal::SegmentGap, 1},
        {"overlapping segments",
         Changed(Simple(),
                 [](Model& m) {
                     m.segments = {Uniform(0, 2, kEI), Uniform(1.5, 4, kEI)};
                 }),
         Refusal::SegmentOverlap, 1.5},
        {"segments short of the length",
         Changed(Simple(), [](Model& m) { m.segments = {Uniform(0, 3, kEI)}; }),
         Refusal::SegmentsShort, 3},
        {"segment of no length",
         Changed(Simple(),
                 [](Model& m) {
                     m.segments = {Uniform(0, 0, kEI), Uniform(0, 4, kEI)};
                 }),
         Refusal::SegmentEmpty, 0},
        {"EI = 0", Changed(Simple(), [](Model& m) { m.segments[0].E = 0; }),
         Refusal::StiffnessNotPositive, 0},
        {"Ix < 0", Changed(Simple(), [](Model& m) { m.segments[0].Ix = -1; }),
         Refusal::StiffnessNotPositive, 0},
        {"infinite E", Changed(Simple(), [&](Model& m) { m.segments[0].E = inf; }),
         Refusal::NotFinite, 0},
        {"Zx < 0", Changed(Simple(), [](Model& m) { m.segments[0].Zx = -1e-4; }),
         Refusal::SectionModulusNegative, 0},
        {"support beyond the end", Changed(Simple(), [](Model& m) { m.supports[1].x = 4.5; }),
         Refusal::SupportOutsideBeam, 4.5},
        {"two supports at one place",
         Changed(Simple(), [](Model& m) { m.supports.push_back(Spring(4, 1e6)); }),
         Refusal::SupportsCoincide, 4},
        {"negative spring",
         Changed(Simple(), [](Model& m) { m.supports.push_back(Spring(2, -1)); }),
         Refusal::SpringNegative, 2},
        {"settling spring",
         Changed(Simple(),
                 [](Model& m) {
                     m.supports.push_back({2, SupportKind::Spring, 1e6, 0.01});
                 }),
         Refusal::SettlementNotAllowed, 2},
        {"hinge at an end", Changed(Simple(), [](Model& m) { m.hinges = {Hinge{4}}; }),
         Refusal::HingeOutsideBeam, 4},
        {"two hinges at one place", Beam(4, kEI, {Clamp(0), Clamp(4)}, {}, {Hinge{2}, Hinge{2}}),
         Refusal::HingesCoincide, 2},
        {"hinge on a clamp", Beam(8, kEI, {Pin(0), Clamp(4), Pin(8)}, {}, {Hinge{4}}),
         Refusal::HingeAtClamp, 4},
        {"force beyond the end", Simple({Force(5, 1)}), Refusal::LoadOutsideBeam, 5},
        {"NaN force", Simple({Force(2, nan)}), Refusal::NotFinite, 2},
        {"distributed load beyond the end", Simple({Spread(1, 4.5, 1, 1)}),
         Refusal::LoadOutsideBeam, 4.5},
        {"reversed distributed load", Simple({Spread(3, 1, 1, 1)}), Refusal::LoadReversed, 3},
        {"couple on a hinge", Beam(4, kEI, {Clamp(0), Clamp(4)}, {Couple(2, 5)}, {Hinge{2}}),
         Refusal::MomentAtHinge, 2},
        {"no supports", Beam(4, kEI, {}, {Force(2, 1)}), Refusal::NoSupport, 0},
        {"springs of zero stiffness only",
         Beam(4, kEI, {Spring(0, 0), Spring(4, 0)}, {Force(2, 1)}), Refusal::NoSupport, 0},
        {"one pin: the beam turns about it", Beam(4, kEI, {Pin(1)}, {Force(2, 1)}),
         Refusal::Mechanism, 4},
        {"a pin and a zero spring", Beam(4, kEI, {Pin(0), Spring(4, 0)}, {Force(2, 1)}),
         Refusal::Mechanism, 4},
        {"two guides: nothing holds w", Beam(4, kEI, {Guide(0), Guide(4)}, {Force(2, 1)}),
         Refusal::Mechanism, 4},
        {"hinge in a simple span", Beam(4, kEI, {Pin(0), Pin(4)}, {Force(1, 1)}, {Hinge{2}}),
         Refusal::HingeMechanism, 2},
        {"hinge in a cantilever", Beam(4, kEI, {Clamp(0)}, {Force(4, 1)}, {Hinge{3}}),
         Refusal::HingeMechanism, 3},
        {"second hinge in a Gerber beam",
         Beam(9, kEI, {Clamp(0), Pin(9)}, {}, {Hinge{3}, Hinge{6}}), Refusal::HingeMechanism, 3},
        {"held by a spring of 1e-30 only", Beam(4, kEI, {Pin(0), Spring(4, 1e-30)}, {Force(2, 1)}),
         Refusal::NearlySingular, 4},
        {"held by a rotational spring of 1e-30 only",
         Beam(4, kEI, {Pin(0), TurnSpring(0, 1e-30)}, {Force(2, 1)}), Refusal::SupportsCoincide, 0},
        {"cantilever on a rotational spring of 1e-30",
         Beam(4, kEI, {Spring(0, 1e12), TurnSpring(4, 1e-30)}, {Force(2, 1)}),
         Refusal::NearlySingular, 4},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Solution s = Solve(c.model);
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(RefusalName(s.refusal.reason), RefusalName(c.reason));
        EXPECT_EQ(s.refusal.x, c.x);
        const std::string message = RefusalMessage(s.refusal);
        EXPECT_FALSE(message.empty());
        EXPECT_TRUE(s.pieces.empty() && s.reactions.empty());
    }
}

// Numbers that overflow on the way are refused, never passed on as infinities.
TEST(GeneralBeam, RefusesAnAnswerThatOverflows) {
    const Solution s = Solve(Beam(4.0, 1e-300, {Clamp(0)}, {Force(4, 1e300)}));
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.refusal.reason, Refusal::OutOfRange);
}

// Sum of the vertical forces and of the moments about x = 0: reactions against loads, rounding
// only, on a beam with every kind of support, load, hinge and step.
TEST(GeneralBeam, EquilibriumResidualsAreRounding) {
    Model model;
    model.length = 12.0;
    model.segments = {{0, 5, 2.1e11, 8.356e-5, 5.57e-4, 600}, {5, 12, 2.1e11, 4e-5, 3e-4, 400}};
    model.supports = {Pin(0), Pin(5), Spring(10, 1e6), Clamp(12, 0.002), TurnSpring(7.5, 2e6)};
    model.hinges = {Hinge{3}};
    model.loads = {Force(2, 10000), Couple(4, 5000), Spread(0, 10, 10000, 10000),
                   Spread(6, 11, -3000, 9000), Force(12, 777)};
    const Solution s = Solve(model);
    ASSERT_TRUE(s.ok) << RefusalMessage(s.refusal);
    EXPECT_LE(std::fabs(s.residual.force), 1e-13 * s.residual.forceScale);
    EXPECT_LE(std::fabs(s.residual.moment), 1e-13 * s.residual.momentScale);
    EXPECT_GT(s.residual.forceScale, 100000.0);
    // The settlement is met, the hinge carries no moment, the spring's force is k w.
    EXPECT_NEAR(At(s, 12).w, 0.002, 1e-15);
    EXPECT_NEAR(At(s, 3).M, 0.0, 1e-9 * s.residual.momentScale);
    EXPECT_NEAR(s.reactions[2].force, 1e6 * At(s, 10).w, 1e-9 * s.residual.forceScale);
    EXPECT_NEAR(s.reactions[4].moment, -2e6 * At(s, 7.5).theta, 1e-9 * s.residual.momentScale);
}

// Equal spans under a uniform load, pinned at both ends: the support moments from the
// three-moment equation, solved here in long double, for 2 and for 1,000 spans. The engine's
// error relative to q L^2 must not grow with the number of spans.
double LargestSupportMomentError(int spans) {
    const double L = 3.0, q = 1000.0;
    Model model;
    model.length = L * spans;
    model.segments = {Uniform(0, model.length, kEI)};
    for (int i = 0; i <= spans; ++i) {
        model.supports.push_back(Pin(L * i));
    }
    model.loads = {Spread(0, model.length, q, q)};
    const Solution s = Solve(model);
    EXPECT_TRUE(s.ok) << RefusalMessage(s.refusal);
    // M(i-1) + 4 M(i) + M(i+1) = -q L^2 / 2, M(0) = M(n) = 0: the Thomas algorithm.
    const int n = spans - 1;
    std::vector<long double> c(n), d(n), m(n);
    for (int i = 0; i < n; ++i) {
        const long double rhs = -0.5L * q * L * L;
        const long double pivot = 4.0L - (i > 0 ? c[i - 1] : 0.0L);
        c[i] = 1.0L / pivot;
        d[i] = (rhs - (i > 0 ? d[i - 1] : 0.0L)) / pivot;
    }
    for (int i = n - 1; i >= 0; --i) {
        m[i] = d[i] - (i + 1 < n ? c[i] * m[i + 1] : 0.0L);
    }
    double worst = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = L * (i + 1);
        worst = std::max(worst, std::fabs(At(s, x).M - static_cast<double>(m[i])) / (q * L * L));
    }
    EXPECT_LE(std::fabs(s.residual.force), 1e-12 * s.residual.forceScale);
    return worst;
}

TEST(GeneralBeam, ThousandSpansAreAsAccurateAsTwo) {
    const double two = LargestSupportMomentError(2);
    const double thousand = LargestSupportMomentError(1000);
    char text[64];
    std::snprintf(text, sizeof text, "%.3g and %.3g", two, thousand);
    RecordProperty("largestErrorTwoAndThousandSpans", text);
    EXPECT_LE(two, 1e-14);
    EXPECT_LE(thousand, 1e-14);
}

}  // namespace
}  // namespace karvela::beam

namespace karvela::beam {
namespace {

using namespace karvela::beam::testing;

// A simple beam of 4 m with a force of 1000 N at 1 m and a clockwise couple of 400 N.m at 3 m:
// by statics R0 = 750 - 100 = 650 N, R4 = 250 + 100 = 350 N; V jumps by -1000 at the force, M by
// +400 at the couple (a counter-clockwise couple lowers M). Left and right limits, the jump flags,
// and the plot positions around them.
TEST(GeneralBeam, ValuesAtJumpsGiveBothSides) {
    const Solution s = Solve(Beam(4.0, kEI, {Pin(0), Pin(4)}, {Force(1, 1000), Couple(3, -400)}));
    ASSERT_TRUE(s.ok) << RefusalMessage(s.refusal);
    EXPECT_NEAR(s.reactions[0].force, 650.0, 1e-9);
    EXPECT_NEAR(s.reactions[1].force, 350.0, 1e-9);
    const PointValues force = ValuesAt(s, 1.0);
    EXPECT_TRUE(force.shearJumps);
    EXPECT_FALSE(force.momentJumps);
    EXPECT_NEAR(force.left.V, 650.0, 1e-9);
    EXPECT_NEAR(force.right.V, -350.0, 1e-9);
    EXPECT_EQ(force.left.w, force.right.w);
    const PointValues couple = ValuesAt(s, 3.0);
    EXPECT_TRUE(couple.momentJumps);
    EXPECT_FALSE(couple.shearJumps);
    EXPECT_NEAR(couple.left.M, 650.0 * 3.0 - 1000.0 * 2.0, 1e-9);
    EXPECT_NEAR(couple.right.M, couple.left.M + 400.0, 1e-9);
    // The moment's extremes lie at the jumps, each on its own side.
    EXPECT_NEAR(s.extremes.M.max.value, 650.0, 1e-9);
    EXPECT_EQ(s.extremes.M.max.x, 1.0);
    EXPECT_EQ(s.extremes.M.max.side, Side::At);
    // Just left of the couple: 650 * 3 - 1000 * 2 = -50 N.m, the smallest moment.
    EXPECT_NEAR(s.extremes.M.min.value, -50.0, 1e-9);
    EXPECT_EQ(s.extremes.M.min.x, 3.0);
    EXPECT_EQ(s.extremes.M.min.side, Side::Left);
    EXPECT_EQ(s.extremes.V.min.side, Side::Right);
    // Outside the beam nothing is answered.
    const PointValues outside = ValuesAt(s, 4.5);
    EXPECT_EQ(outside.left.M, 0.0);
    // Breakpoints and an even grid of five points: 0, 1, 2, 3, 4 are both.
    const std::vector<double> five = PlotPositions(s, 5);
    EXPECT_EQ(five, (std::vector<double>{0.0, 1.0, 2.0, 3.0, 4.0}));
    const std::vector<double> four = PlotPositions(s, 4);
    EXPECT_EQ(four, (std::vector<double>{0.0, 1.0, 4.0 / 3.0, 8.0 / 3.0, 3.0, 4.0}));
    EXPECT_EQ(PlotPositions(s, 0), s.breakpoints);
}

}  // namespace
}  // namespace karvela::beam
