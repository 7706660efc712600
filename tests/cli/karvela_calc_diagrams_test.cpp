#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace karvela::testing {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

json Case(const std::string& support, double L, json loads) {
    return json{
        {"support", support},       {"E", 10000.0}, {"Ix", 1.0}, {"Zx", 1e-5}, {"L", L}, {"Y", 0.0},
        {"loads", std::move(loads)}};
}

// A cantilever of L = 1 m and EI = 10000 N.m^2 with 1000 N at its free end.
json Cantilever() {
    return Case("CantFree", 1.0, {{{"case", 701}, {"F1", 1000.0}}});
}

json Answer(const json& input, const std::vector<std::string>& arguments = {}) {
    const CliRun run = RunCli(arguments, input.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out);
}

TEST(KarvelaCalcDiagrams, EveryAnswerGivesReactionsAndExactExtremes) {
    const json result = Answer(Cantilever());
    ASSERT_TRUE(result["ok"].get<bool>());
    // The clamp carries the force and holds the beam counter-clockwise with P L.
    EXPECT_EQ(result["reactions"], (json{{"leftForce", 1000.0}, {"leftMoment", 1000.0}}));
    const json& extremes = result["extremes"];
    EXPECT_NEAR(extremes["deflection"]["max"]["value"].get<double>(), 1.0 / 30.0, 1e-15);
    EXPECT_EQ(extremes["deflection"]["max"]["x"], 1.0);
    EXPECT_EQ(extremes["deflection"]["max"]["side"], "at");
    EXPECT_EQ(extremes["deflection"]["max"]["value"], result["deflectionMax"]);
    EXPECT_NEAR(extremes["slope"]["min"]["value"].get<double>(), -0.05, 1e-15);
    EXPECT_NEAR(extremes["moment"]["min"]["value"].get<double>(), -1000.0, 1e-9);
    EXPECT_EQ(extremes["moment"]["min"]["x"], 0.0);
    EXPECT_NEAR(extremes["shear"]["max"]["value"].get<double>(), 1000.0, 1e-9);
    EXPECT_EQ(extremes["shear"]["max"]["x"], 0.0);
}

// The reactions are named by support: a force at x = 0 always, a moment at a clamp, a force
// where x = L is supported.
TEST(KarvelaCalcDiagrams, ReactionsAreTheSupportsOwn) {
    struct Row {
        const char* support;
        int code;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {"SimpleSimple", 901, {"leftForce", "rightForce"}},
        {"CantFree", 702, {"leftForce", "leftMoment"}},
        {"CantSimple", 801, {"leftForce", "leftMoment", "rightForce"}},
        {"CantCant", 601, {"leftForce", "leftMoment", "rightForce", "rightMoment"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.support);
        const json result =
            Answer(Case(row.support, 2.0, {{{"case", row.code}, {"a1", 0.5}, {"F1", 1000.0}}}));
        std::vector<std::string> names;
        for (const auto& [name, value] : result["reactions"].items()) {
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = row.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        double total = 0.0;
        for (const char* force : {"leftForce", "rightForce"}) {
            if (result["reactions"].contains(force)) {
                total += result["reactions"][force].get<double>();
            }
        }
        EXPECT_NEAR(total, 1000.0, 1e-9) << "the supports carry the load";
    }
}

// Under a couple the moment jumps: its largest value is the limit just left of it, its smallest
// the limit just right of it.
TEST(KarvelaCalcDiagrams, AnExtremeBesideAJumpSaysWhichSide) {
    const json result =
        Answer(Case("SimpleSimple", 2.0, {{{"case", 904}, {"a1", 1.5}, {"F1", 100.0}}}));
    const json& moment = result["extremes"]["moment"];
    EXPECT_NEAR(moment["max"]["value"].get<double>(), 75.0, 1e-9);
    EXPECT_EQ(moment["max"]["x"], 1.5);
    EXPECT_EQ(moment["max"]["side"], "left");
    EXPECT_NEAR(moment["min"]["value"].get<double>(), -25.0, 1e-9);
    EXPECT_EQ(moment["min"]["x"], 1.5);
    EXPECT_EQ(moment["min"]["side"], "right");
}

// --lines adds the positions, the bending moment and the shear force; the stress line is the
// moment over Zx, number for number.
TEST(KarvelaCalcDiagrams, LinesAddPositionsMomentAndShear) {
    const json input =
        Case("SimpleSimple", 2.7,
             {{{"case", 901}, {"a1", 0.9}, {"F1", 1000.0}},
              {{"case", 910}, {"a1", 0.4}, {"a2", 1.8}, {"F1", 2500.0}, {"F2", -800.0}}});
    const json result = Answer(input, {"--lines"});
    ASSERT_TRUE(result["ok"].get<bool>());
    ASSERT_EQ(result["x"].size(), 2001u);
    ASSERT_EQ(result["moment"].size(), 2001u);
    ASSERT_EQ(result["shear"].size(), 2001u);
    EXPECT_EQ(result["x"][0], 0.0);
    EXPECT_EQ(result["x"][2000], 2.7);
    EXPECT_EQ(result["x"][1000], 2.7 * 1000 / 2000);
    const double inverseZx = 1.0 / 1e-5;
    for (int i = 0; i < 2001; ++i) {
        ASSERT_EQ(result["stress"][i].get<double>(), result["moment"][i].get<double>() * inverseZx)
            << "at " << i;
    }
    EXPECT_NEAR(result["shear"][0].get<double>(), result["reactions"]["leftForce"].get<double>(),
                1e-9);
    // Without --lines none of them.
    const json plain = Answer(input);
    EXPECT_FALSE(plain.contains("x"));
    EXPECT_FALSE(plain.contains("moment"));
    EXPECT_FALSE(plain.contains("shear"));
}

// The answers keep their fields and order; the new ones follow them.
TEST(KarvelaCalcDiagrams, ExistingFieldsComeFirstAndUnchanged) {
    const CliRun run = RunCli({"--lines"}, Cantilever().dump());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ordered_json result = ordered_json::parse(run.out);
    std::vector<std::string> names;
    for (const auto& [name, value] : result.items()) {
        names.push_back(name);
    }
    const std::vector<std::string> expected = {"ok",
                                               "deflectionMax",
                                               "deflectionMaxIndex",
                                               "slopeMax",
                                               "slopeMaxIndex",
                                               "stressMax",
                                               "stressMaxIndex",
                                               "deflectionY",
                                               "slopeY",
                                               "stressY",
                                               "reactions",
                                               "extremes",
                                               "deflection",
                                               "slope",
                                               "stress",
                                               "x",
                                               "moment",
                                               "shear"};
    EXPECT_EQ(names, expected);
}

TEST(KarvelaCalcDiagrams, HelpDocumentsTheNewFieldsAndTheirSigns) {
    const CliRun run = RunCli({"--help"});
    ASSERT_EQ(run.exitCode, 0);
    for (const char* text : {"\"reactions\"", "\"leftForce\"", "\"rightMoment\"",
                             "pushes the beam up", "counter-clockwise", "\"extremes\"", "\"side\"",
                             "\"x\" (the positions, m)", "\"moment\"", "\"shear\"", "V = dM/dx"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace karvela::testing
