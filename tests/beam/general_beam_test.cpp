#include "beam/general_beam.h"

#include <gtest/gtest.h>

#include <cmath>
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
        EXPECT_TRUE(sprung.freeEnds.empty());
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
