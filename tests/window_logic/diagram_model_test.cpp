/*
 * Tests the model behind the beam diagrams window, which BuildDiagramsModel builds from a
 * BeamState and the ScanResults that DoCalculations has just filled. The model holds one line per
 * quantity with its extremes, the support reactions and loads of the sketch, and the positions the
 * probe can snap to. ProbeAt, StepProbe, ProbeReadout and DiagramLinesCsv all read that model, and
 * each of them gives nothing back when it is not valid. Expected values come from closed-form
 * handbook formulas for beams built with MakeBeam.
 */
#include "window_logic/diagram_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/beam_fixture.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"
#include "support/near_equal.h"
#include "window_logic/diagram_csv.h"

namespace karvela {
namespace {

using testing::MakeBeam;

// Every expected deflection below divides by this value, so it has to agree with the stiffness
// that MakeBeam gives the beam.
constexpr double kEI = 10000.0;  // the fixture's E x Ix

// The scan has to run before the model is built, because BuildDiagramsModel reads the results it
// fills. EXPECT_TRUE rather than ASSERT still returns a model, so a failed scan shows up again in
// the caller's checks.
DiagramsModel Model(const BeamState& state, ScanResults& results, int samples = 2000) {
    const ScanOutcome outcome = DoCalculations(state, results);
    EXPECT_TRUE(outcome.ok) << ScanMessage(outcome.failure, kLanguageOffsetEnglish);
    return BuildDiagramsModel(state, results, samples);
}

// The points of a line at one position, in drawing order.
std::vector<double> ValuesAt(const DiagramLine& line, double x) {
    std::vector<double> values;
    for (const DiagramPoint& point : line.points) {
        // Exact equality is intended: a jump is stored as two points at the same x, so both of
        // them are picked.
        if (point.x == x) {
            values.push_back(point.value);
        }
    }
    return values;
}

// Splits on every comma and keeps empty fields in the middle: "a,,b" gives three fields.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = row.find(','); comma != std::string::npos;
         comma = row.find(',', start)) {
        fields.push_back(row.substr(start, comma - start));
        start = comma + 1;
    }
    // A trailing empty field is dropped, so "x,w,theta,M,V," gives five fields, which the check
    // without stress at the end of this file relies on.
    if (start < row.size()) {
        fields.push_back(row.substr(start));
    }
    return fields;
}

// Simply supported, force P at a: V is Pb/L left of the force and -Pa/L right of it, drawn as an
// upright jump; M peaks at Pab/L under the force (handbook values).
TEST(DiagramModel, AForceMakesTheShearJumpUprightAndTheMomentPeak) {
    const double L = 4.0;
    const double a = 1.0;
    const double b = L - a;
    const double P = 1200.0;
    // Worked numbers: V is 1200 x 3 / 4 = 900 left of the force and -1200 x 1 / 4 = -300 right of
    // it, and M peaks at 1200 x 1 x 3 / 4 = 900.
    const BeamState state = MakeBeam(Support::SimpleSimple, L, 0.0, {{901, a, 0.0, P}});
    ScanResults results;
    const DiagramsModel model = Model(state, results);
    ASSERT_TRUE(model.valid);
    EXPECT_EQ(model.L, L);

    const DiagramLine& V = model.line(DiagramQuantity::Shear);
    const std::vector<double> jump = ValuesAt(V, a);
    // Exactly two values at a: the value before the jump comes first, then the one after it.
    ASSERT_EQ(jump.size(), 2u);
    EXPECT_NEAR_REL(jump[0], P * b / L, 1e-12);
    EXPECT_NEAR_REL(jump[1], -P * a / L, 1e-12);
    EXPECT_NEAR_REL(V.max.value, P * b / L, 1e-12);
    EXPECT_NEAR_REL(V.min.value, -P * a / L, 1e-12);

    const DiagramLine& M = model.line(DiagramQuantity::Moment);
    EXPECT_NEAR_REL(M.max.value, P * a * b / L, 1e-12);
    EXPECT_EQ(M.max.x, a);
    // The moment is zero at both simple supports, which makes it the smallest value; an absolute
    // tolerance is used because the expected value is zero.
    EXPECT_NEAR(M.min.value, 0.0, 1e-9);
    // Every line runs left to right over the whole beam.
    for (const DiagramLine& line : model.lines) {
        ASSERT_FALSE(line.points.empty());
        EXPECT_EQ(line.points.front().x, 0.0);
        EXPECT_EQ(line.points.back().x, L);
        EXPECT_TRUE(
            std::is_sorted(line.points.begin(), line.points.end(),
                           [](const DiagramPoint& p, const DiagramPoint& q) { return p.x < q.x; }));
    }
    // The deflection's largest value lies between the force and mid-span (downward positive).
    const DiagramLine& w = model.line(DiagramQuantity::Deflection);
    EXPECT_GT(w.max.x, a);
    EXPECT_LT(w.max.x, L / 2.0);
    // The force's shorter distance to a support is a.
    const double wMax = P * a * std::pow(L * L - a * a, 1.5) / (9.0 * std::sqrt(3.0) * L * kEI);
    EXPECT_NEAR_REL(w.max.value, wMax, 1e-12);
    // The line passes through its exact extreme, so the marker sits on it.
    const std::vector<double> atMax = ValuesAt(w, w.max.x);
    // One value only: the samples include the exact position of the extreme, and the deflection
    // has no jump there.
    ASSERT_EQ(atMax.size(), 1u);
    EXPECT_NEAR_REL(atMax[0], wMax, 1e-12);
}

// The has flags say which reactions the support provides; where a flag is false the expected value
// is zero, so an absent reaction must also read zero.
struct ReactionCase {
    const char* name;
    Support support;
    testing::TypedLoad load;
    double leftForce;
    double rightForce;
    double leftMoment;   // counter-clockwise positive
    double rightMoment;  // counter-clockwise positive
    bool hasLeftMoment;
    bool hasRightForce;
    bool hasRightMoment;
};

// Handbook reactions, L = 4 m, as the sketch shows them: a force pushed up by its supports counts
// positive, a clamp's couple counter-clockwise.
TEST(DiagramModel, ReactionsOfTheSketchMatchTheHandbook) {
    const double L = 4.0;
    const double P = 1000.0;
    const double q = 500.0;
    const double a = 1.0;
    const double b = 3.0;
    // With these numbers: simple 750 and 250; cantilever 1000 with a couple of 4000; propped 1250
    // and 750 with a couple of 1000; fixed 843.75 and 156.25 with couples of 562.5 and -187.5.
    const std::vector<ReactionCase> cases = {
        {"simple, force at a",
         Support::SimpleSimple,
         {901, a, 0.0, P},
         P * b / L,
         P * a / L,
         0.0,
         0.0,
         false,
         true,
         false},
        {"cantilever, end force",
         Support::CantFree,
         {701, 0.0, 0.0, P},
         P,
         0.0,
         P * L,
         0.0,
         true,
         false,
         false},
        {"propped, uniform load",
         Support::CantSimple,
         {805, 0.0, 0.0, q},
         5.0 * q * L / 8.0,
         3.0 * q * L / 8.0,
         q * L * L / 8.0,
         0.0,
         true,
         true,
         false},
        {"fixed, off-centre force",
         Support::CantCant,
         {601, a, 0.0, P},
         P * b * b * (3.0 * a + b) / (L * L * L),
         P * a * a * (a + 3.0 * b) / (L * L * L),
         P * a * b * b / (L * L),
         -P * a * a * b / (L * L),
         true,
         true,
         true},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BeamState state = MakeBeam(c.support, L, 0.0, {c.load});
        ScanResults results;
        const DiagramsModel model = Model(state, results);
        ASSERT_EQ(model.reactions.size(), 2u);
        const SketchReaction& left = model.reactions[0];
        const SketchReaction& right = model.reactions[1];
        EXPECT_EQ(left.x, 0.0);
        EXPECT_EQ(right.x, L);
        EXPECT_TRUE(left.hasForce);
        // The left force is nonzero in every case, so a relative tolerance works here; the checks
        // below use absolute tolerances scaled by P or P L, because some of their expected values
        // are zero.
        EXPECT_NEAR_REL(left.force, c.leftForce, 1e-9);
        EXPECT_EQ(right.hasForce, c.hasRightForce);
        EXPECT_NEAR(right.force, c.rightForce, 1e-9 * P);
        EXPECT_EQ(left.hasMoment, c.hasLeftMoment);
        EXPECT_NEAR(left.moment, c.leftMoment, 1e-9 * P * L);
        EXPECT_EQ(right.hasMoment, c.hasRightMoment);
        EXPECT_NEAR(right.moment, c.rightMoment, 1e-9 * P * L);
    }
}

TEST(DiagramModel, TheSketchShowsLoadsWhereTheUserPutThem) {
    const double L = 3.0;
    const BeamState overhangs =
        MakeBeam(Support::SimpleSimple, L, 0.0, {{902, 0.5, 0.0, 100.0}, {909, 1.0, 1.5, 40.0}});
    const std::vector<SketchLoad> loads = SketchLoadsOf(overhangs);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].kind, LoadType::P);
    EXPECT_DOUBLE_EQ(loads[0].x1, L + 0.5);
    EXPECT_DOUBLE_EQ(loads[1].x1, -0.5);
    EXPECT_EQ(loads[1].value1, 100.0);
    EXPECT_EQ(loads[2].kind, LoadType::q);
    EXPECT_DOUBLE_EQ(loads[2].x1, 1.0);
    EXPECT_DOUBLE_EQ(loads[2].x2, 2.5);
    EXPECT_EQ(loads[2].value2, 40.0);

    // The self-weight lies over the whole beam, after the slots' loads.
    BeamState heavy = overhangs;
    // The self-weight is added as a further distributed load, after the sketch loads of the slots.
    heavy.selfWeight = 120.0;
    const std::vector<SketchLoad> withWeight = SketchLoadsOf(heavy);
    ASSERT_EQ(withWeight.size(), 4u);
    EXPECT_EQ(withWeight[3].kind, LoadType::q);
    EXPECT_EQ(withWeight[3].x1, 0.0);
    EXPECT_EQ(withWeight[3].x2, L);
    EXPECT_EQ(withWeight[3].value1, 120.0);

    // A pair of end moments: the entered one at L and its partner at 0, opposite or the same.
    for (const auto& [code, leftSign] : {std::pair{905, -1.0}, std::pair{906, 1.0}}) {
        // The cast is needed because brace initialisation refuses to narrow the int code of the
        // pair to std::int16_t.
        const BeamState pair = MakeBeam(Support::SimpleSimple, L, 0.0,
                                        {{static_cast<std::int16_t>(code), 0.0, 0.0, 70.0}});
        const std::vector<SketchLoad> moments = SketchLoadsOf(pair);
        ASSERT_EQ(moments.size(), 2u);
        EXPECT_EQ(moments[0].x1, L);
        EXPECT_EQ(moments[0].value1, 70.0);
        EXPECT_EQ(moments[1].x1, 0.0);
        EXPECT_EQ(moments[1].value1, leftSign * 70.0);
    }
}

TEST(DiagramModel, WithoutCurrentResultsThereIsNothingToDraw) {
    BeamState state = MakeBeam(Support::SimpleSimple, 2.0, 0.0, {{901, 1.0, 0.0, 10.0}});
    ScanResults results;
    // The first scan fills results, so the checks below show that a failed later scan leaves
    // nothing to draw rather than the earlier lines.
    ASSERT_TRUE(DoCalculations(state, results).ok);
    state.slot[0].L = -1.0;
    for (auto& slot : state.slot) {
        slot.L = -1.0;
    }
    // Negative lengths in every slot make the scan fail.
    EXPECT_FALSE(DoCalculations(state, results).ok);
    const DiagramsModel model = BuildDiagramsModel(state, results);
    EXPECT_FALSE(model.valid);
    EXPECT_FALSE(ProbeAt(model, 1.0).has_value());
    // Without a model every accessor falls back: no probe, a step result of 0.0 and an empty CSV.
    EXPECT_EQ(StepProbe(model, 1.0, ProbeStep::End, 0.01), 0.0);
    EXPECT_EQ(DiagramLinesCsv(model, results, DiagramUnits{}), "");
}

// The snap positions: both supports, every load point and every extreme, sorted, once each.
TEST(DiagramModel, SnapsToSupportsLoadPointsAndExtremes) {
    const BeamState state = MakeBeam(Support::SimpleSimple, 4.0, 0.0,
                                     {{901, 1.0, 0.0, 1000.0}, {909, 2.0, 1.0, 300.0}});
    ScanResults results;
    const DiagramsModel model = Model(state, results);
    const std::vector<double>& snap = model.snapPositions;
    EXPECT_TRUE(std::is_sorted(snap.begin(), snap.end()));
    EXPECT_EQ(std::adjacent_find(snap.begin(), snap.end()), snap.end());
    for (const double expected : {0.0, 1.0, 2.0, 3.0, 4.0}) {
        EXPECT_NE(std::find(snap.begin(), snap.end(), expected), snap.end()) << expected;
    }
    const double wAt = model.line(DiagramQuantity::Deflection).max.x;
    // Extremes that fall between load points are snap positions too; here the largest deflection.
    EXPECT_NE(std::find(snap.begin(), snap.end(), wAt), snap.end());

    struct SnapCase {
        double x;
        double tolerance;
        std::optional<double> expected;
    };
    const std::vector<double> positions = {0.0, 1.0, 2.5, 4.0};
    // Reach is inclusive and the nearest match wins: 1.06 is 0.06 from 1.0 and out of reach, while
    // 1.8 has 1.0 (0.8 away) and 2.5 (0.7 away) in reach and picks 2.5.
    const std::vector<SnapCase> cases = {
        {0.98, 0.05, 1.0},        {1.06, 0.05, std::nullopt},
        {2.45, 0.05, 2.5},        {-0.01, 0.05, 0.0},
        {1.8, 1.0, 2.5},  // nearest of two in reach
        {3.0, 0.0, std::nullopt}, {4.0, 0.0, 4.0},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.x);
        // With a tolerance of zero only an exact match snaps, as 4.0 shows.
        EXPECT_EQ(SnapTo(positions, c.x, c.tolerance), c.expected);
    }
    EXPECT_EQ(SnapTo({}, 1.0, 10.0), std::nullopt);
}

TEST(DiagramModel, KeysMoveTheProbeWithinTheBeam) {
    const BeamState state = MakeBeam(Support::SimpleSimple, 4.0, 0.0, {{901, 1.0, 0.0, 1000.0}});
    ScanResults results;
    const DiagramsModel model = Model(state, results);
    const double wAt = model.line(DiagramQuantity::Deflection).max.x;
    struct StepCase {
        double from;
        ProbeStep step;
        double to;
    };
    // Left and Right move by the step and are clamped to the beam [0, 4]; the snap steps stay put
    // at the last snap position, and a NaN start falls back to 0.
    const std::vector<StepCase> cases = {
        {2.0, ProbeStep::Left, 1.99},
        {2.0, ProbeStep::Right, 2.01},
        {0.005, ProbeStep::Left, 0.0},
        {3.999, ProbeStep::Right, 4.0},
        {2.0, ProbeStep::Home, 0.0},
        {2.0, ProbeStep::End, 4.0},
        {0.5, ProbeStep::NextSnap, 1.0},
        {1.0, ProbeStep::NextSnap, wAt},        // from a snap position to the next one
        {1.002, ProbeStep::PreviousSnap, 0.0},  // within half a pixel counts as on it
        {4.0, ProbeStep::NextSnap, 4.0},
        {0.0, ProbeStep::PreviousSnap, 0.0},
        {std::nan(""), ProbeStep::Right, 0.0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " step " << static_cast<int>(c.step));
        EXPECT_NEAR(StepProbe(model, c.from, c.step, 0.01), c.to, 1e-12);
    }
}

TEST(DiagramModel, TheProbeReadsTheBeamInShownUnits) {
    // Simple beam 4 m, 2 kN at 1 m, Zx 1e-5 m^3: at 1 m the force counts as passed.
    const BeamState state = MakeBeam(Support::SimpleSimple, 4.0, 0.0, {{901, 1.0, 0.0, 2000.0}});
    ScanResults results;
    const DiagramsModel model = Model(state, results);
    const std::optional<ProbeValues> probe = ProbeAt(model, 1.0);
    ASSERT_TRUE(probe.has_value());
    EXPECT_NEAR_REL(probe->values.M, 1500.0, 1e-12);
    EXPECT_NEAR_REL(probe->values.V, -500.0, 1e-12);
    EXPECT_NEAR_REL(*probe->stress, 1.5e8, 1e-12);

    const std::string si = ProbeReadout(
        model, *probe, DiagramUnitsFor(units::UnitSystem::SI, units::ForceUnit::Large), ',');
    // Only the x, V and M fields are compared, up to the next field marker; 1500 N.m equals 1500
    // kN.mm, and the comma separator also shows in V.
    EXPECT_EQ(si.substr(0, si.find("   \xce\xb8")), "x = 1000 mm   V = -0,5000 kN   M = 1500 kN.mm")
        << si;
    EXPECT_NE(si.find("\xcf\x83 = 150,0 MPa"), std::string::npos) << si;
    const std::string imperial = ProbeReadout(
        model, *probe, DiagramUnitsFor(units::UnitSystem::Imperial, units::ForceUnit::Small), '.');
    // 1 m / 0.0254 = 39.37 in and 500 N / 4.448 = 112.4 Lbf; the deflection and stress units are
    // only checked for their labels.
    EXPECT_EQ(imperial.substr(0, imperial.find("   M")), "x = 39.37 in   V = -112.4 Lbf")
        << imperial;
    EXPECT_NE(imperial.find(" mil"), std::string::npos);
    EXPECT_NE(imperial.find(" psi"), std::string::npos);

    // Beyond the ends the probe reads the end; without a section modulus no stress.
    BeamState noZx = state;
    noZx.Zx = 0.0;
    ScanResults noZxResults;
    const DiagramsModel noStress = Model(noZx, noZxResults);
    // Nine metres lies beyond the 4 m beam, so the probe is moved to x = 4.
    const std::optional<ProbeValues> end = ProbeAt(noStress, 9.0);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->x, 4.0);
    EXPECT_FALSE(end->stress.has_value());
    // With Zx at zero the readout leaves out the stress field and its marker.
    EXPECT_EQ(ProbeReadout(noStress, *end, DiagramUnits{}, '.').find("\xcf\x83"),
              std::string::npos);
}

// At an end the probe reads the beam, not the load on the support: a simple beam of 4 m with
// 4 kN at mid-span carries V = P/2 = 2 kN (AISC Manual, Table 3-23, case 7) whatever force stands
// on its supports; equal and opposite end couples bend it uniformly, M = M0 up to the ends.
TEST(DiagramModel, TheProbeAtAnEndReadsTheBeamNotTheSupport) {
    const BeamState forces =
        MakeBeam(Support::SimpleSimple, 4.0, 0.0,
                 {{901, 0.0, 0.0, 10000.0}, {901, 2.0, 0.0, 4000.0}, {901, 4.0, 0.0, 10000.0}});
    ScanResults forceResults;
    const DiagramsModel forceModel = Model(forces, forceResults);
    const BeamState couples = MakeBeam(Support::SimpleSimple, 4.0, 0.0, {{905, 0.0, 0.0, 1000.0}});
    ScanResults coupleResults;
    const DiagramsModel coupleModel = Model(couples, coupleResults);
    struct Row {
        const DiagramsModel& model;
        double x;
        // A pointer to member lets each row choose whether V or M is compared.
        double BeamValues::*quantity;
        double expected;
    };
    const Row rows[] = {
        {forceModel, 0.0, &BeamValues::V, 2000.0},
        {forceModel, 4.0, &BeamValues::V, -2000.0},
        {coupleModel, 0.0, &BeamValues::M, 1000.0},
        {coupleModel, 4.0, &BeamValues::M, 1000.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        const std::optional<ProbeValues> probe = ProbeAt(row.model, row.x);
        ASSERT_TRUE(probe.has_value());
        // The absolute tolerance scales with the largest force in the model, since the expected
        // values differ in magnitude.
        EXPECT_NEAR(probe->values.*row.quantity, row.expected, 1e-9 * 10000.0);
    }
}

TEST(DiagramModel, RoundingNoiseShowsAsZero) {
    // The second argument sets the scale: 3e-13 against 1000 counts as noise and prints 0, while
    // 2e-6 against the same scale is kept in the exponent form.
    EXPECT_EQ(FormatDiagramValue(3e-13, 1000.0, '.'), "0");
    EXPECT_EQ(FormatDiagramValue(2e-6, 1000.0, '.'), "2.00E-6");
    // With a scale of zero nothing is treated as noise, and the value rounds to two decimals with
    // the given separator.
    EXPECT_EQ(FormatDiagramValue(-12.345, 0.0, ','), "-12,35");
    EXPECT_EQ(FormatDiagramValue(0.0, 0.0, '.'), "0");
}

struct UnitCase {
    units::UnitSystem system;
    units::ForceUnit force;
    const char* length;
    const char* forceText;
    const char* moment;
    const char* deflection;
    const char* stress;
    double momentFactor;  // N.m per shown unit
};

TEST(DiagramModel, UnitsFollowTheInputRowsAndTheResults) {
    const std::vector<UnitCase> cases = {
        {units::UnitSystem::SI, units::ForceUnit::Small, "mm", "N", "N.mm", "mm", "MPa", 0.001},
        {units::UnitSystem::SI, units::ForceUnit::Large, "mm", "kN", "kN.mm", "mm", "MPa", 1.0},
        {units::UnitSystem::Imperial, units::ForceUnit::Small, "in", "Lbf", "Lbf.in", "mil", "psi",
         units::kPoundForce * units::kInch},
        {units::UnitSystem::Imperial, units::ForceUnit::Large, "in", "kLbf", "kLbf.in", "mil",
         "psi", units::kKiloPoundForce * units::kInch},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.moment);
        const DiagramUnits shown = DiagramUnitsFor(c.system, c.force);
        EXPECT_EQ(shown.lengthText, c.length);
        EXPECT_EQ(shown.forceText, c.forceText);
        EXPECT_EQ(shown.momentText, c.moment);
        EXPECT_EQ(shown.deflectionText, c.deflection);
        EXPECT_EQ(shown.stressText, c.stress);
        // Shown converts from N.m, so momentFactor N.m must display as exactly 1: 0.001 N.m is 1
        // N.mm, and 1 N.m is 1 kN.mm.
        EXPECT_NEAR_REL(shown.Shown(DiagramQuantity::Moment, c.momentFactor), 1.0, 1e-12);
        // Slopes are shown in radians, so Shown passes them through unchanged.
        EXPECT_EQ(shown.Shown(DiagramQuantity::Slope, 0.25), 0.25);
    }
}

TEST(DiagramModel, TheLinesFileHasAHeaderAndOneRowPerScanPoint) {
    const BeamState state = MakeBeam(Support::SimpleSimple, 4.0, 0.0, {{901, 1.0, 0.0, 2000.0}});
    ScanResults results;
    const DiagramsModel model = Model(state, results);
    const std::string csv = DiagramLinesCsv(
        model, results, DiagramUnitsFor(units::UnitSystem::SI, units::ForceUnit::Large));
    std::vector<std::string> rows;
    // The file has no trailing line break: a final empty row would add one to the count below and
    // fail the comma count.
    for (std::size_t start = 0; start <= csv.size();) {
        const std::size_t end = csv.find("\r\n", start);
        rows.push_back(csv.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    // One header row plus one row per scan point.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kScanPoints + 1));
    EXPECT_EQ(rows[0], "x [mm],w [mm],theta [rad],M [kN.mm],V [kN],sigma [MPa]");
    EXPECT_EQ(rows[1].substr(0, 2), "0,");
    EXPECT_EQ(rows[1].substr(rows[1].size() - 2), ",0");
    // x = 1000 mm is scan point 500: the force counts as passed there.
    const std::vector<std::string> fields = Fields(rows[501]);
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0], "1000");
    EXPECT_EQ(fields[3], "1500");
    EXPECT_EQ(fields[4], "-0.5");
    // The CSV writes a point and shorter numbers than the readout: -0.5 here against -0,5000 kN
    // there.
    EXPECT_EQ(fields[5], "150");
    EXPECT_EQ(rows.back().substr(0, 5), "4000,");
    for (const std::string& row : rows) {
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 5) << row;
        // Only the header contains spaces, as in "x [mm]"; comparing addresses marks the header
        // row.
        EXPECT_EQ(row.find(' ') == std::string::npos, &row != &rows[0]) << row;
    }

    BeamState noZx = state;
    noZx.Zx = 0.0;
    ScanResults noZxResults;
    const std::string withoutStress =
        DiagramLinesCsv(Model(noZx, noZxResults), noZxResults, DiagramUnits{});
    ASSERT_FALSE(withoutStress.empty());
    // Without a section modulus every row keeps the stress column as an empty last field, so the
    // file ends with a comma.
    EXPECT_EQ(withoutStress.back(), ',');
    // The last row is taken after the final line break, and Fields drops its empty trailing field,
    // leaving five.
    EXPECT_EQ(Fields(withoutStress.substr(withoutStress.rfind('\n') + 1)).size(), 5u);
}

}  // namespace
}  // namespace karvela
