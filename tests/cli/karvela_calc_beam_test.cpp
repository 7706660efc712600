// karvela-calc on general beams ("beam" cases): handbook beams solved through the real
// executable, the answer's shape, mixed batches, and the refusals of input it cannot run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"
#include "support/near_equal.h"

namespace karvela::testing {
namespace {

using nlohmann::json;

// A steel beam: E = 210 GPa, Ix = 8356 cm^4 (an IPE 300's), so EI = 17547.6 kN.m^2.
constexpr double kE = 2.1e11;
constexpr double kIx = 8.356e-5;
constexpr double kEI = kE * kIx;

// The handbooks give these to the last digit; what remains is rounding.
constexpr double kTight = 1e-9;

json Segment(double from, double to, double Ix = kIx) {
    return {{"from", from}, {"to", to}, {"E", kE}, {"Ix", Ix}};
}

json Support(double x, const char* kind) {
    return {{"x", x}, {"kind", kind}};
}

json Uniform(double from, double to, double q) {
    return {{"kind", "distributed"}, {"from", from}, {"to", to}, {"q1", q}, {"q2", q}};
}

json Point(double x, double F) {
    return {{"kind", "point"}, {"x", x}, {"F", F}};
}

json Answer(const json& input, std::vector<std::string> arguments = {}) {
    const CliRun run = RunCli(arguments, input.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    return json::parse(run.out);
}

json Solved(const json& beam, std::vector<std::string> arguments = {}) {
    const json answer = Answer(json{{"beam", beam}}, std::move(arguments));
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump().substr(0, 400);
    return answer;
}

double Force(const json& answer, std::size_t support) {
    return answer["reactions"][support]["force"].get<double>();
}

double Moment(const json& answer, std::size_t support) {
    return answer["reactions"][support]["moment"].get<double>();
}

double Value(const json& extreme) {
    return extreme["value"].get<double>();
}

// Every answer balances its loads to rounding; the residual is reported against the sum of what
// was added.
void ExpectBalanced(const json& answer, double forceScale, double momentScale) {
    EXPECT_LE(std::fabs(answer["residual"]["force"].get<double>()), 1e-12 * forceScale);
    EXPECT_LE(std::fabs(answer["residual"]["moment"].get<double>()), 1e-12 * momentScale);
}

// Two equal spans under a uniform load. AISC Steel Construction Manual, 15th ed., Table 3-23,
// case 29 (continuous beam, two equal spans, uniform load): R1 = R3 = 3wl/8, R2 = 10wl/8,
// M over R2 = -wl^2/8, the largest sagging moment 9wl^2/128 at 3l/8 from an end.
TEST(KarvelaCalcBeam, TwoEqualSpansFollowTheThreeMomentEquation) {
    const double l = 5.0, q = 10000.0;
    const json answer = Solved(
        {{"segments", {Segment(0, 2 * l)}},
         {"supports", {Support(0, "pinned"), Support(l, "pinned"), Support(2 * l, "pinned")}},
         {"loads", {Uniform(0, 2 * l, q)}}});
    EXPECT_NEAR_REL(Force(answer, 0), 3 * q * l / 8, kTight);
    EXPECT_NEAR_REL(Force(answer, 1), 10 * q * l / 8, kTight);
    EXPECT_NEAR_REL(Force(answer, 2), 3 * q * l / 8, kTight);
    const json& moment = answer["extremes"]["moment"];
    EXPECT_NEAR_REL(Value(moment["min"]), -q * l * l / 8, kTight);
    EXPECT_NEAR_REL(moment["min"]["x"].get<double>(), l, kTight);
    EXPECT_NEAR_REL(Value(moment["max"]), 9 * q * l * l / 128, kTight);
    EXPECT_NEAR_REL(moment["max"]["x"].get<double>(), 3 * l / 8, kTight);
    // The spans are the stretches between supports, each with its own extremes.
    ASSERT_EQ(answer["spans"].size(), 2u);
    EXPECT_EQ(answer["spans"][1]["from"], l);
    EXPECT_NEAR_REL(answer["spans"][1]["extremes"]["moment"]["max"]["x"].get<double>(),
                    2 * l - 3 * l / 8, kTight);
    EXPECT_EQ(answer["freeEnds"], json::array());
    ExpectBalanced(answer, 2 * q * 2 * l, 2 * q * 2 * l * 2 * l);
}

// Three equal spans under a uniform load. AISC Manual, Table 3-23, case 36 (continuous beam,
// three equal spans, all loaded): R1 = R4 = 0.4wl, R2 = R3 = 1.1wl, M over R2 and R3 = -0.1wl^2,
// the largest sagging moment 0.08wl^2 at 0.4l from an end.
TEST(KarvelaCalcBeam, ThreeEqualSpansFollowTheThreeMomentEquation) {
    const double l = 4.0, q = 10000.0;
    const json answer = Solved({{"segments", {Segment(0, 3 * l)}},
                                {"supports",
                                 {Support(0, "pinned"), Support(l, "pinned"),
                                  Support(2 * l, "pinned"), Support(3 * l, "pinned")}},
                                {"loads", {Uniform(0, 3 * l, q)}},
                                {"x", {l, 2 * l}}});
    const double expected[] = {0.4, 1.1, 1.1, 0.4};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_NEAR_REL(Force(answer, s), expected[s] * q * l, kTight) << "support " << s;
    }
    for (const json& at : answer["at"]) {
        EXPECT_NEAR_REL(at["moment"].get<double>(), -0.1 * q * l * l, kTight);
        EXPECT_NEAR(at["deflection"].get<double>(), 0.0, 1e-15) << "on a support";
    }
    EXPECT_NEAR_REL(Value(answer["extremes"]["moment"]["max"]), 0.08 * q * l * l, kTight);
    EXPECT_NEAR_REL(answer["extremes"]["moment"]["max"]["x"].get<double>(), 0.4 * l, kTight);
    EXPECT_EQ(answer["spans"].size(), 3u);
}

// A simple span l with an overhang a beyond its right support. AISC Manual, Table 3-23:
// case 24 (uniform load w over the whole length): R1 = w(l^2 - a^2)/2l, R2 = w(l + a)^2/2l,
// M at R2 = -wa^2/2; case 26 (a load P at the end of the overhang): R1 = -Pa/l (downward),
// R2 = P(l + a)/l, M at R2 = -Pa, the tip deflection Pa^2(l + a)/3EI.
TEST(KarvelaCalcBeam, OverhangsMatchTheHandbookCases) {
    const double l = 6.0, a = 2.0, w = 10000.0, P = 20000.0;
    const json supports = {Support(0, "pinned"), Support(l, "pinned")};
    const json uniform = Solved({{"segments", {Segment(0, l + a)}},
                                 {"supports", supports},
                                 {"loads", {Uniform(0, l + a, w)}}});
    EXPECT_NEAR_REL(Force(uniform, 0), w * (l * l - a * a) / (2 * l), kTight);
    EXPECT_NEAR_REL(Force(uniform, 1), w * (l + a) * (l + a) / (2 * l), kTight);
    EXPECT_NEAR_REL(Value(uniform["extremes"]["moment"]["min"]), -w * a * a / 2, kTight);
    ASSERT_EQ(uniform["spans"].size(), 2u) << "the overhang is a span of its own";
    EXPECT_EQ(uniform["spans"][1]["from"], l);
    EXPECT_EQ(uniform["spans"][1]["to"], l + a);

    const json tip = Solved(
        {{"segments", {Segment(0, l + a)}}, {"supports", supports}, {"loads", {Point(l + a, P)}}});
    EXPECT_NEAR_REL(Force(tip, 0), -P * a / l, kTight);
    EXPECT_NEAR_REL(Force(tip, 1), P * (l + a) / l, kTight);
    EXPECT_NEAR_REL(Value(tip["extremes"]["moment"]["min"]), -P * a, kTight);
    ASSERT_EQ(tip["freeEnds"].size(), 1u);
    EXPECT_EQ(tip["freeEnds"][0]["x"], l + a);
    EXPECT_NEAR_REL(tip["freeEnds"][0]["deflection"].get<double>(), P * a * a * (l + a) / (3 * kEI),
                    kTight);
}

// A cantilever of length L propped by a spring k at its tip, with P at the tip: the spring and
// the cantilever's own tip stiffness 3EI/L^3 (Roark's Formulas for Stress and Strain, 8th ed.,
// Table 8.1, case 1a) act in parallel, so w = P / (k + 3EI/L^3) and the spring carries k w.
// k = 0 leaves the free cantilever; a very stiff spring is a prop: with P at mid-span the prop
// carries 5P/16 (AISC Manual, Table 3-23, case 13).
TEST(KarvelaCalcBeam, ASpringTipGoesFromAFreeEndToAProp) {
    const double L = 3.0, P = 10000.0;
    const double own = 3 * kEI / (L * L * L);
    for (const double k : {0.0, 0.1 * own, own, 1e3 * own}) {
        SCOPED_TRACE(k);
        const json answer =
            Solved({{"segments", {Segment(0, L)}},
                    {"supports", {Support(0, "fixed"), {{"x", L}, {"kind", "spring"}, {"k", k}}}},
                    {"loads", {Point(L, P)}},
                    {"x", {L}}});
        const double w = P / (k + own);
        EXPECT_NEAR_REL(answer["at"][0]["deflection"].get<double>(), w, kTight);
        EXPECT_NEAR_REL(Force(answer, 1), k * w, kTight);
        EXPECT_NEAR_REL(Force(answer, 0), P - k * w, kTight);
        EXPECT_NEAR_REL(Moment(answer, 0), (P - k * w) * L, kTight);
    }
    const json propped = Solved(
        {{"segments", {Segment(0, L)}},
         {"supports", {Support(0, "fixed"), {{"x", L}, {"kind", "spring"}, {"k", 1e9 * own}}}},
         {"loads", {Point(L / 2, P)}}});
    EXPECT_NEAR_REL(Force(propped, 1), 5 * P / 16, 1e-8);
}

// A Gerber beam: clamped at 0, a hinge at a, a pin at L, P midway between hinge and pin. By
// statics the suspended part hangs on the hinge with P/2, so the cantilever 0..a carries P/2 at
// its tip: a clamp moment Pa/2 and a hinge deflection (P/2) a^3 / 3EI (Roark's Table 8.1, 1a).
TEST(KarvelaCalcBeam, AHingedBeamPassesItsShearAndNoMoment) {
    const double a = 3.0, L = 5.0, P = 8000.0;
    const json answer = Solved({{"segments", {Segment(0, L)}},
                                {"supports", {Support(0, "fixed"), Support(L, "pinned")}},
                                {"hinges", {{{"x", a}}}},
                                {"loads", {Point((a + L) / 2, P)}},
                                {"x", {a}}});
    EXPECT_NEAR_REL(Force(answer, 0), P / 2, kTight);
    EXPECT_NEAR_REL(Moment(answer, 0), P * a / 2, kTight);
    EXPECT_NEAR_REL(Force(answer, 1), P / 2, kTight);
    EXPECT_NEAR(answer["at"][0]["moment"].get<double>(), 0.0, 1e-9 * P * a);
    EXPECT_NEAR_REL(answer["at"][0]["deflection"].get<double>(), (P / 2) * a * a * a / (3 * kEI),
                    kTight);
    // The beam kinks at the hinge, so "at" gives the slope on both sides: just left of it the
    // cantilever tip's, (P/2) a^2 / 2EI (Roark's Table 8.1, case 1a), clockwise as the tip goes
    // down (negative); just right of it another.
    const json& hinge = answer["at"][0];
    ASSERT_TRUE(hinge.contains("left")) << hinge;
    ASSERT_TRUE(hinge["left"].contains("slope")) << hinge;
    EXPECT_NEAR_REL(hinge["left"]["slope"].get<double>(), -(P / 2) * a * a / (2 * kEI), kTight);
    EXPECT_GT(std::fabs(hinge["slope"].get<double>() - hinge["left"]["slope"].get<double>()),
              1e-6 * std::fabs(hinge["left"]["slope"].get<double>()));
}

// A cantilever stepped at a, EI1 inside and EI2 outside, P at the tip. The unit-load method
// (Roark's, chapter 4; any text on virtual work) gives w = P/(3 EI1) (L^3 - (L-a)^3) +
// P/(3 EI2) (L-a)^3.
TEST(KarvelaCalcBeam, ASteppedCantileverAddsItsSegments) {
    const double a = 1.5, L = 4.0, P = 5000.0, Ix2 = kIx / 4;
    const json answer = Solved({{"segments", {Segment(0, a), Segment(a, L, Ix2)}},
                                {"supports", {Support(0, "fixed")}},
                                {"loads", {Point(L, P)}}});
    const double outer = (L - a) * (L - a) * (L - a);
    const double expected = P / (3 * kEI) * (L * L * L - outer) + P / (3 * kE * Ix2) * outer;
    ASSERT_EQ(answer["freeEnds"].size(), 1u);
    EXPECT_NEAR_REL(answer["freeEnds"][0]["deflection"].get<double>(), expected, kTight);
}

// A beam clamped at both ends whose right support settles by D. The slope-deflection equations
// (Hibbeler, Structural Analysis, fixed-end moments of a support settlement) give end moments
// 6EID/L^2, hogging at the left end and sagging at the right, and end forces 12EID/L^3.
TEST(KarvelaCalcBeam, ASettlementOfAClampedBeamBendsIt) {
    const double L = 6.0, D = 0.002;
    json settled = Support(L, "fixed");
    settled["settlement"] = D;
    const json answer = Solved(
        {{"segments", {Segment(0, L)}}, {"supports", {Support(0, "fixed"), settled}}, {"x", {L}}});
    const double M = 6 * kEI * D / (L * L), V = 12 * kEI * D / (L * L * L);
    EXPECT_NEAR_REL(Value(answer["extremes"]["moment"]["min"]), -M, kTight);
    EXPECT_EQ(answer["extremes"]["moment"]["min"]["x"], 0.0);
    EXPECT_NEAR_REL(Value(answer["extremes"]["moment"]["max"]), M, kTight);
    EXPECT_NEAR_REL(Force(answer, 0), V, kTight);
    EXPECT_NEAR_REL(Force(answer, 1), -V, kTight);
    EXPECT_NEAR_REL(answer["at"][0]["deflection"].get<double>(), D, kTight);
}

json IssueExample() {
    return json::parse(R"({"beam": {
  "segments": [{"from": 0, "to": 12, "E": 2.1e11, "Ix": 8.356e-5, "Zx": 5.57e-4}],
  "supports": [{"x": 0, "kind": "pinned"}, {"x": 5, "kind": "pinned"},
               {"x": 10, "kind": "spring", "k": 1e6}, {"x": 12, "kind": "fixed", "settlement": 0.002}],
  "hinges": [{"x": 3}],
  "loads": [{"kind": "point", "x": 2, "F": 10000}, {"kind": "moment", "x": 4, "M": 5000},
            {"kind": "distributed", "from": 0, "to": 10, "q1": 10000, "q2": 10000}],
  "x": [2.5, 7.5]}})");
}

// Every feature at once: a hinge, a couple, a spring and a settling clamp. What must hold
// whatever the numbers: the loads balance, the hinge carries no moment, each support keeps its
// condition, and the spring pushes with k w.
TEST(KarvelaCalcBeam, TheExampleBeamKeepsEverySupportsCondition) {
    const json answer = Answer(IssueExample(), {"--lines"});
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump().substr(0, 400);
    ASSERT_EQ(answer["reactions"].size(), 4u);
    double up = 0.0;
    for (const json& reaction : answer["reactions"]) {
        up += reaction["force"].get<double>();
    }
    const double load = 10000.0 + 10000.0 * 10.0;
    EXPECT_NEAR_REL(up, load, 1e-12);
    ExpectBalanced(answer, 2 * load, 2 * load * 12.0);
    EXPECT_EQ(answer["reactions"][2]["x"], 10.0) << "in the order of the supports";
    EXPECT_EQ(Moment(answer, 0), 0.0) << "a pin holds no moment";

    // The lines hold every breakpoint; read the conditions there.
    const std::vector<double> x = answer["x"].get<std::vector<double>>();
    const auto valueAt = [&](const char* line, double at) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i] == at) {
                return answer[line][i].get<double>();
            }
        }
        ADD_FAILURE() << "no point at x = " << at;
        return std::nan("");
    };
    const double scaleM = std::fabs(Value(answer["extremes"]["moment"]["min"]));
    EXPECT_NEAR(valueAt("moment", 3.0), 0.0, 1e-9 * scaleM) << "the hinge";
    EXPECT_NEAR(valueAt("deflection", 0.0), 0.0, 1e-15);
    EXPECT_NEAR(valueAt("deflection", 5.0), 0.0, 1e-15);
    EXPECT_NEAR_REL(valueAt("deflection", 12.0), 0.002, 1e-12) << "the settlement";
    EXPECT_NEAR_REL(Force(answer, 2), 1e6 * valueAt("deflection", 10.0), 1e-12);
    EXPECT_NEAR(valueAt("slope", 12.0), 0.0, 1e-15) << "the clamp";

    // The asked positions, and the stress Zx allows.
    ASSERT_EQ(answer["at"].size(), 2u);
    EXPECT_EQ(answer["at"][1]["x"], 7.5);
    EXPECT_NEAR_REL(answer["at"][1]["stress"].get<double>(),
                    answer["at"][1]["moment"].get<double>() / 5.57e-4, 1e-15);
}

// The stress is M / Zx, so with one Zx it peaks where the moment does: a simple span under a
// uniform load q, qL^2/8 / Zx at mid-span (AISC Manual, Table 3-23, case 1); and the example
// beam, whose sagging peak lies between its loads' breakpoints.
TEST(KarvelaCalcBeam, StressPeaksWhereTheMomentDoes) {
    const double L = 6.0, q = 10000.0, Zx = 5.57e-4;
    json segment = Segment(0, L);
    segment["Zx"] = Zx;
    const json simple = Solved({{"segments", {segment}},
                                {"supports", {Support(0, "pinned"), Support(L, "pinned")}},
                                {"loads", {Uniform(0, L, q)}}});
    EXPECT_NEAR_REL(Value(simple["extremes"]["stress"]["max"]), q * L * L / 8 / Zx, kTight);
    EXPECT_NEAR_REL(simple["extremes"]["stress"]["max"]["x"].get<double>(), L / 2, kTight);

    const json example = Answer(IssueExample());
    const json& stress = example["extremes"]["stress"];
    const json& moment = example["extremes"]["moment"];
    for (const char* end : {"max", "min"}) {
        SCOPED_TRACE(end);
        EXPECT_NEAR_REL(Value(stress[end]), Value(moment[end]) / 5.57e-4, 1e-12);
        EXPECT_EQ(stress[end]["x"], moment[end]["x"]);
    }
}

// The lines: the breakpoints and a grid of 2001 points, each line as long as "x"; where the shear
// or moment jumps the position comes twice, the value left of it first.
TEST(KarvelaCalcBeam, LinesCarryTheGridTheBreakpointsAndBothSidesOfAJump) {
    const double L = 3.0, P = 1000.0, M = 500.0;
    const json answer =
        Solved({{"segments", {Segment(0, L)}},
                {"supports", {Support(0, "pinned"), Support(L, "pinned")}},
                {"loads", {Point(1.0 / 3.0, P), {{"kind", "moment"}, {"x", 2.0}, {"M", M}}}},
                {"x", {1.0 / 3.0}}},
               {"--lines"});
    const std::vector<double> x = answer["x"].get<std::vector<double>>();
    for (const char* line : {"deflection", "slope", "moment", "shear"}) {
        EXPECT_EQ(answer[line].size(), x.size()) << line;
    }
    EXPECT_FALSE(answer.contains("stress")) << "no Zx given";
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    // 2001 grid points (0, 0.0015, ..., 3), the load positions 1/3 and 2 beside them (off the
    // grid), and each of those twice.
    EXPECT_EQ(x.size(), 2001u + 2u + 2u);
    EXPECT_EQ(x.front(), 0.0);
    EXPECT_EQ(x.back(), L);
    std::size_t force = 0;
    while (x[force] != 1.0 / 3.0) {
        ++force;
    }
    ASSERT_EQ(x[force + 1], 1.0 / 3.0);
    EXPECT_NEAR(answer["shear"][force].get<double>() - answer["shear"][force + 1].get<double>(), P,
                1e-9 * P)
        << "a downward force lowers the shear";
    EXPECT_EQ(answer["deflection"][force], answer["deflection"][force + 1]);
    // "at" gives the right side, and the left one where a value jumps.
    const json& at = answer["at"][0];
    EXPECT_EQ(at["shear"], answer["shear"][force + 1]);
    EXPECT_EQ(at["left"]["shear"], answer["shear"][force]);
    EXPECT_FALSE(at["left"].contains("moment")) << "a force does not make the moment jump";
    std::size_t couple = force + 2;
    while (x[couple] != 2.0) {
        ++couple;
    }
    ASSERT_EQ(x[couple + 1], 2.0);
    EXPECT_NEAR(answer["moment"][couple + 1].get<double>() - answer["moment"][couple].get<double>(),
                -M, 1e-9 * M)
        << "a counter-clockwise couple lowers the sagging moment to its right";
}

// Classic cases and general beams in one input: each answers exactly what it answers alone, on
// one thread or two, from a file or a pipe.
TEST(KarvelaCalcBeam, MixedBatchesAnswerEachCaseAsAlone) {
    const json classic = {{"support", "SimpleSimple"},
                          {"E", kE},
                          {"Ix", kIx},
                          {"Zx", 5.57e-4},
                          {"L", 6.0},
                          {"Y", 2.0},
                          {"loads", {{{"case", 901}, {"a1", 2.0}, {"F1", 10000.0}}}}};
    const json refused = {{"beam",
                           {{"segments", {Segment(0, 4)}},
                            {"supports", {Support(2, "pinned")}},
                            {"loads", {Point(1, 1000)}}}}};
    const json cases = {classic, IssueExample(), refused, classic, IssueExample()};
    std::vector<std::string> alone;
    for (const json& one : cases) {
        const CliRun run = RunCli({"--lines"}, one.dump());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        alone.push_back(run.out.substr(0, run.out.size() - 1));  // without the line end
    }
    std::string expected = "[";
    for (std::size_t at = 0; at < alone.size(); ++at) {
        expected += (at == 0 ? "" : ",") + alone[at];
    }
    expected += "]\n";
    for (const bool pipe : {false, true}) {
        for (const char* jobs : {"1", "2"}) {
            SCOPED_TRACE(std::string(jobs) + (pipe ? " jobs, from a pipe" : " jobs"));
            CliStreams streams;
            streams.throughPipe = pipe;
            const CliRun run = RunCli({"--lines", "--jobs", jobs}, cases.dump(), streams);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, expected);
        }
    }
    const json mechanism = json::parse(alone[2]);
    EXPECT_EQ(mechanism["ok"], false);
    EXPECT_EQ(mechanism["reason"], "mechanism");
    EXPECT_NE(mechanism["message"].get<std::string>().find("x = "), std::string::npos)
        << "says where: " << mechanism["message"];
}

// An answer that cannot be written ends the run with status 3, as a classic case's does.
TEST(KarvelaCalcBeam, AnAnswerThatCannotBeWrittenExitsWithThree) {
    CliStreams streams;
    streams.stdoutPath = "/dev/full";
    const CliRun run = RunCli({"--lines"}, IssueExample().dump(), streams);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

// Input the tool cannot run is refused as a classic case's is: exit status 2, one line naming
// the case and the field, nothing on standard output.
TEST(KarvelaCalcBeam, BadBeamsAreRefusedNamingTheField) {
    const json good = {{"segments", {Segment(0, 6)}},
                       {"supports", {Support(0, "pinned"), Support(6, "pinned")}},
                       {"hinges", json::array()},
                       {"loads", {Point(2, 1000)}},
                       {"x", {1.0}}};
    struct Row {
        const char* name;
        const char* pointer;  // the field changed (a JSON pointer into the beam)
        json value;           // its new value; null removes it
        const char* expected;
    };
    const Row rows[] = {
        {"unknown field of the beam", "/length", 6.0, "case 0: beam.length: unknown field"},
        {"no segments", "/segments", json::array(), "beam.segments: needs at least one segment"},
        {"segments missing", "/segments", nullptr, "beam.segments: missing"},
        {"segments not an array", "/segments", 1, "beam.segments: must be an array"},
        {"a segment not an object", "/segments/0", 1, "beam.segments[0]: must be an object"},
        {"a gap between segments",
         "/segments",
         {Segment(0, 2), Segment(3, 6)},
         "beam.segments[1].from: must be 2, where beam.segments[0] ends, got 3"},
        {"a first segment not at 0", "/segments/0/from", 1.0,
         "beam.segments[0].from: must be 0, where the beam starts, got 1"},
        {"an empty segment", "/segments/0/to", 0.0,
         "beam.segments[0].to: must be above from (0), got 0"},
        {"E of zero", "/segments/0/E", 0.0, "beam.segments[0].E: must be a number above 0, got 0"},
        {"Ix negative", "/segments/0/Ix", -1.0, "beam.segments[0].Ix: must be a number above 0"},
        {"Zx of zero", "/segments/0/Zx", 0.0, "beam.segments[0].Zx: must be a number above 0"},
        {"E as text", "/segments/0/E", "2.1e11", "beam.segments[0].E: must be a number"},
        // Each number fine, their product beyond a double: no stiffness to solve with.
        {"EI beyond a double", "/segments/0/Ix", 1e300,
         "beam.segments[0]: E Ix must be a finite number above 0, got E = 2.1e+11 and Ix = 1e+300"},
        {"EI below a double",
         "/segments/0",
         {{"from", 0}, {"to", 6}, {"E", 1e-300}, {"Ix", 1e-300}},
         "beam.segments[0]: E Ix must be a finite number above 0"},
        {"unknown segment field", "/segments/0/A", 1.0, "beam.segments[0].A: unknown field"},
        {"supports missing", "/supports", nullptr, "beam.supports: missing"},
        {"unknown support kind", "/supports/0/kind", "roller",
         "beam.supports[0].kind: unknown support \"roller\" (pinned, fixed, guided, spring or "
         "rotationalSpring)"},
        {"support kind missing", "/supports/0/kind", nullptr, "beam.supports[0].kind: missing"},
        {"support beyond the end", "/supports/1/x", 6.5,
         "beam.supports[1].x: must lie on the beam, from 0 to 6, got 6.5"},
        {"support before the start", "/supports/1/x", -0.5, "beam.supports[1].x: must lie on"},
        {"two supports at one point", "/supports/1/x", 0.0,
         "beam.supports[1].x: beam.supports[0] already stands at 0"},
        {"a spring without k",
         "/supports/1",
         {{"x", 6}, {"kind", "spring"}},
         "beam.supports[1].k: missing"},
        {"a negative spring",
         "/supports/1",
         {{"x", 6}, {"kind", "spring"}, {"k", -1}},
         "beam.supports[1].k: must be a number of at least 0, got -1"},
        {"kTheta on a spring",
         "/supports/1",
         {{"x", 6}, {"kind", "spring"}, {"kTheta", 1}},
         "beam.supports[1].kTheta: unknown field"},
        {"a rotational spring without kTheta",
         "/supports/1",
         {{"x", 6}, {"kind", "rotationalSpring"}},
         "beam.supports[1].kTheta: missing"},
        {"a settlement of a guide",
         "/supports/1",
         {{"x", 6}, {"kind", "guided"}, {"settlement", 1}},
         "beam.supports[1].settlement: unknown field"},
        {"a hinge at an end",
         "/hinges",
         {{{"x", 6}}},
         "beam.hinges[0].x: must lie inside the beam, between 0 and 6, got 6"},
        {"two hinges at one point",
         "/hinges",
         {{{"x", 2}}, {{"x", 2}}},
         "beam.hinges[1].x: beam.hinges[0] is already at 2"},
        {"unknown load kind", "/loads/0/kind", "force",
         "beam.loads[0].kind: unknown load \"force\" (point, moment or distributed)"},
        {"a point load without F",
         "/loads/0",
         {{"kind", "point"}, {"x", 1}},
         "beam.loads[0].F: missing"},
        {"M on a point load", "/loads/0/M", 1.0, "beam.loads[0].M: unknown field"},
        {"a load beyond the end", "/loads/0/x", 7.0, "beam.loads[0].x: must lie on the beam"},
        {"a reversed distributed load",
         "/loads/0",
         {{"kind", "distributed"}, {"from", 4}, {"to", 2}, {"q1", 1}},
         "beam.loads[0].to: must be above from (4), got 2"},
        {"a distributed load past the end",
         "/loads/0",
         {{"kind", "distributed"}, {"from", 4}, {"to", 6.1}, {"q1", 1}},
         "beam.loads[0].to: must lie on the beam, from 0 to 6, got 6.1"},
        {"a name that is no text", "/loads/0/name", 1, "beam.loads[0].name: must be a text"},
        {"a name of a page", "/loads/0/group", std::string(201, 'g'),
         "beam.loads[0].group: must be a text of at most 200 characters"},
        {"a position off the beam", "/x/0", 6.01, "beam.x[0]: must lie on the beam"},
        {"a position as text", "/x/0", "1", "beam.x[0]: must be a number"},
        {"positions not an array", "/x", 1.0, "beam.x: must be an array"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        json beam = good;
        const json::json_pointer pointer(row.pointer);
        if (row.value.is_null()) {
            beam[pointer.parent_pointer()].erase(pointer.back());
        } else {
            beam[pointer] = row.value;
        }
        const CliRun run = RunCli({}, json{{"beam", beam}}.dump());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << "nothing half-written: " << run.out;
        EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    // The case itself: a beam stands alone, and a number past a double's range is no number.
    const std::string beside = json{{"beam", good}, {"support", "SimpleSimple"}}.dump();
    EXPECT_NE(RunCli({}, beside).err.find("case 0: support: unknown field"), std::string::npos);
    EXPECT_NE(RunCli({}, R"({"beam": 1})").err.find("case 0: beam: must be an object"),
              std::string::npos);
    const CliRun huge = RunCli({}, R"({"beam":{"segments":[{"from":0,"to":1e999}]}})");
    EXPECT_EQ(huge.exitCode, 2);
    EXPECT_NE(huge.err.find("not valid JSON"), std::string::npos) << huge.err;
}

// --autosize ranks the sizes of a family for a classic case; a general beam is named as what it
// cannot size, not as a field it does not know.
TEST(KarvelaCalcBeam, AutosizeNamesABeamAsWhatItCannotSize) {
    const json beam = {{"segments", {Segment(0, 4)}}, {"supports", {Support(0, "fixed")}}};
    for (const json& input :
         {json{{"beam", beam}}, json{{"beam", beam}, {"check", {{"sigmaAllow", 1e8}}}}}) {
        const CliRun run = RunCli({"--autosize", "IPE"}, input.dump());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("case 0: beam: --autosize sizes a classic case"), std::string::npos)
            << run.err;
    }
}

// What the solver refuses is an answer, not bad input: the batch goes on, the message says what
// is unstable and where.
TEST(KarvelaCalcBeam, UnstableBeamsAnswerWhyAndWhere) {
    struct Row {
        const char* name;
        json beam;
        const char* reason;
    };
    const Row rows[] = {
        {"no supports",
         {{"segments", {Segment(0, 4)}}, {"supports", json::array()}, {"loads", {Point(1, 1)}}},
         "no-support"},
        {"one pin",
         {{"segments", {Segment(0, 4)}}, {"supports", {Support(1, "pinned")}}},
         "mechanism"},
        {"a hinge between two pins",
         {{"segments", {Segment(0, 4)}},
          {"supports", {Support(0, "pinned"), Support(4, "pinned")}},
          {"hinges", {{{"x", 2}}}}},
         "hinge-mechanism"},
        {"springs of nothing",
         {{"segments", {Segment(0, 4)}},
          {"supports",
           {{{"x", 0}, {"kind", "spring"}, {"k", 0}}, {{"x", 4}, {"kind", "spring"}, {"k", 0}}}}},
         "no-support"},
        {"a spring of 1e-30",
         {{"segments", {Segment(0, 4)}},
          {"supports", {Support(0, "pinned"), {{"x", 4}, {"kind", "spring"}, {"k", 1e-30}}}},
          {"loads", {Point(2, 1000)}}},
         "nearly-singular"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const json answer = Answer(json{{"beam", row.beam}});
        EXPECT_EQ(answer["ok"], false);
        EXPECT_EQ(answer["reason"], row.reason);
        EXPECT_FALSE(answer["message"].get<std::string>().empty());
    }
}

}  // namespace
}  // namespace karvela::testing
