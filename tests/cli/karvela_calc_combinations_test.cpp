// karvela-calc on general beams with load groups and combinations: hand-worked cases through the
// real executable, the answer's shape, and the refusal of groups and sets it does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "run_cli.h"
#include "support/near_equal.h"

namespace karvela::testing {
namespace {

using nlohmann::json;

constexpr double kE = 2.1e11;
constexpr double kIx = 8.356e-5;

json Uniform(double from, double to, double q, const char* group, const char* category = nullptr) {
    json load = {{"kind", "distributed"}, {"from", from}, {"to", to}, {"q1", q}, {"group", group}};
    if (category != nullptr) {
        load["category"] = category;
    }
    return load;
}

json Pinned(double x) {
    return {{"x", x}, {"kind", "pinned"}};
}

json Answer(const json& input) {
    const CliRun run = RunCli({}, input.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    const json answer = json::parse(run.out);
    EXPECT_TRUE(answer["ok"].get<bool>()) << run.out.substr(0, 400);
    return answer;
}

// Two equal spans L = 5 m; g = 2 kN/m permanent and q = 4 kN/m imposed (office, category B)
// along both. (6.10), Q leading: 1.35 G + 1.5 Q. The three-moment equation with EI even gives
//   both spans loaded with w: M_B = -w L^2 / 8;
//   one span loaded with w:   M_B = -w L^2 / 16, R_A = 7 w L / 16, sagging 49 w L^2 / 512.
// Hogging over the middle support, Q on both spans: -(1.35 x 2 + 1.5 x 4) x 25 / 8
//   = -8.7 x 3.125 = -27.1875 kN.m.
// Sagging in the first span: G on both (1.35 x 2 = 2.7 kN/m) plus Q on the first alone (6 kN/m),
// superposed: V(x) = R_A - (2.7 + 6) x with R_A = 3 x 2.7 x 5 / 8 + 7 x 6 x 5 / 16 = 5.0625
// + 13.125 = 18.1875 kN, zero at x = 18.1875 / 8.7 = 2.0905 m, M = R_A^2 / (2 x 8.7)
// = 19.0107 kN.m: larger than with both spans loaded (9 x 8.7 x 25 / 128 = 15.293 kN.m).
TEST(KarvelaCalcCombinations, TwoSpansPatternTheImposedLoad) {
    const json beam = {
        {"segments", {{{"from", 0}, {"to", 10}, {"E", kE}, {"Ix", kIx}}}},
        {"supports", {Pinned(0), Pinned(5), Pinned(10)}},
        {"loads", {Uniform(0, 10, 2e3, "G"), Uniform(0, 10, 4e3, "Q", "B")}},
    };
    const json answer = Answer({{"beam", beam}, {"combinations", "EN1990-6.10"}});
    const json& uls = answer["envelope"]["ULS"];
    EXPECT_NEAR_REL(uls["moment"]["min"]["value"].get<double>(), -27187.5, 1e-12);
    EXPECT_NEAR_REL(uls["moment"]["min"]["x"].get<double>(), 5.0, 1e-12);
    EXPECT_EQ(uls["moment"]["min"]["combination"], "6.10, Q-B leading");
    EXPECT_EQ(uls["moment"]["min"]["pattern"], json::parse(R"([{"group":"G","factor":1.35},
                              {"group":"Q-B","factor":1.5,"spans":[0,1]}])"));
    const double RA = 3.0 * 2.7e3 * 5.0 / 8.0 + 7.0 * 6e3 * 5.0 / 16.0;
    EXPECT_NEAR_REL(uls["moment"]["max"]["value"].get<double>(), RA * RA / (2.0 * 8.7e3), 1e-12);
    EXPECT_NEAR_REL(uls["moment"]["max"]["x"].get<double>(), RA / 8.7e3, 1e-9);
    EXPECT_EQ(uls["moment"]["max"]["pattern"][1]["spans"], json::parse("[0]"));
    // The middle support's most: 10 w L / 8 with w = 8.7 kN/m.
    EXPECT_NEAR_REL(uls["reactions"][1]["force"]["max"]["value"].get<double>(),
                    10.0 * 8.7e3 * 5.0 / 8.0, 1e-12);
    // Deflection by the characteristic combination unless the case chooses another.
    EXPECT_EQ(answer["envelope"]["SLS"]["combination"], "characteristic");
    EXPECT_TRUE(answer["envelope"]["SLS"]["deflection"]["max"]["value"].get<double>() > 0.0);
    // Every combination with its factors, the ultimate one first.
    const json& all = answer["combinations"];
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]["name"], "6.10, Q-B leading");
    EXPECT_EQ(all[0]["kind"], "ULS");
    EXPECT_EQ(all[0]["factors"], json::parse(R"([{"group":"G","unfavourable":1.35,"favourable":1},
                              {"group":"Q-B","unfavourable":1.5,"favourable":0}])"));
    EXPECT_TRUE(all[0]["extremes"].contains("moment"));
    EXPECT_FALSE(all[0]["extremes"].contains("deflection"));
    EXPECT_EQ(all[3]["name"], "quasi-permanent");
    EXPECT_TRUE(all[3]["extremes"].contains("deflection"));
    // The characteristic answer is still there, loads added once, as without combinations.
    const json plain = Answer({{"beam", beam}});
    EXPECT_EQ(answer["reactions"], plain["reactions"]);
    EXPECT_FALSE(plain.contains("combinations"));
    EXPECT_FALSE(plain.contains("envelope"));
}

// With --lines the envelope comes as lines for a plot: bounded by the exact extremes, touching
// them at the grid point nearest, and at the middle support twice, with the shear's jump from
// its least (left) to its most (right): 5/8 w L each side, both spans loaded, w = 8.7 kN/m.
TEST(KarvelaCalcCombinations, LinesDrawTheEnvelope) {
    const json beam = {
        {"segments", {{{"from", 0}, {"to", 10}, {"E", kE}, {"Ix", kIx}}}},
        {"supports", {Pinned(0), Pinned(5), Pinned(10)}},
        {"loads", {Uniform(0, 10, 2e3, "G"), Uniform(0, 10, 4e3, "Q", "B")}},
    };
    const CliRun run =
        RunCli({"--lines"}, json{{"beam", beam}, {"combinations", "EN1990-6.10"}}.dump());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json answer = json::parse(run.out);
    const json& envelope = answer["envelope"];
    const json& lines = envelope["lines"];
    const std::vector<double> x = lines["x"];
    ASSERT_GE(x.size(), 2001u);
    EXPECT_EQ(std::count(x.begin(), x.end(), 5.0), 2);
    const std::size_t left = std::find(x.begin(), x.end(), 5.0) - x.begin();
    const double V = 5.0 / 8.0 * 8.7e3 * 5.0;
    EXPECT_NEAR_REL(lines["ULS"]["shear"]["min"][left].get<double>(), -V, 1e-12);
    EXPECT_NEAR_REL(lines["ULS"]["shear"]["max"][left + 1].get<double>(), V, 1e-12);
    for (const auto& [group, quantity] :
         {std::pair{"ULS", "moment"}, std::pair{"ULS", "shear"}, std::pair{"SLS", "deflection"}}) {
        SCOPED_TRACE(quantity);
        const std::vector<double> most = lines[group][quantity]["max"];
        const std::vector<double> least = lines[group][quantity]["min"];
        ASSERT_EQ(most.size(), x.size());
        const double top = envelope[group][quantity]["max"]["value"];
        const double bottom = envelope[group][quantity]["min"]["value"];
        const double scale = std::max(std::fabs(top), std::fabs(bottom));
        EXPECT_LE(*std::max_element(most.begin(), most.end()), top + 1e-12 * scale);
        EXPECT_GE(*std::min_element(least.begin(), least.end()), bottom - 1e-12 * scale);
        // 2000 steps of 5 mm: the line comes within a hair of its peak.
        EXPECT_GT(*std::max_element(most.begin(), most.end()), top - 1e-4 * scale);
        EXPECT_LT(*std::min_element(least.begin(), least.end()), bottom + 1e-4 * scale);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_LE(least[i], most[i]) << x[i];
        }
    }
    EXPECT_FALSE(
        Answer({{"beam", beam}, {"combinations", "EN1990-6.10"}})["envelope"].contains("lines"));
}

// ASCE/SEI 7-16 2.3.1: a beam of 8 m on pins at 0 and 6 with a 2 m overhang; D = 1 kN/m and
// L = 10 kN/m along all of it. The far support's reaction by moments about the pin at 6 m:
//   D: R_A = 1 x 8 x (6 - 4) / 6 = 8/3 kN; L on the overhang: R_A = -10 x 2 x 1 / 6 = -10/3 kN.
// The least, combination 2 with L on the overhang alone: 1.2 x 8/3 - 1.6 x 10/3 = -2.1333 kN,
// uplift; combination 1 (1.4D) gives +3.733 kN and 3/4 (1.2D + L) -0.133 kN.
TEST(KarvelaCalcCombinations, AnOverhangLiftsTheFarSupport) {
    const json beam = {
        {"segments", {{{"from", 0}, {"to", 8}, {"E", kE}, {"Ix", kIx}, {"selfWeight", 1e3}}}},
        {"supports", {Pinned(0), Pinned(6)}},
        {"loads", {Uniform(0, 8, 10e3, "Q")}},
    };
    const json answer = Answer({{"beam", beam}, {"combinations", "ASCE7-LRFD"}});
    const json& least = answer["envelope"]["ULS"]["reactions"][0]["force"]["min"];
    EXPECT_NEAR_REL(least["value"].get<double>(), 1.2 * 8e3 / 3.0 - 1.6 * 10e3 / 3.0, 1e-12);
    EXPECT_EQ(least["combination"], "LRFD 2: 1.2D + 1.6L + 0.5S");
    EXPECT_EQ(
        least["pattern"],
        json::parse(R"([{"group":"G","factor":1.2},{"group":"Q","factor":1.6,"spans":[1]}])"));
    // Deflection from the service-level combinations.
    EXPECT_EQ(answer["envelope"]["SLS"]["combination"], "service");
}

TEST(KarvelaCalcCombinations, BadGroupsAreRefusedNamingTheField) {
    const json good = {
        {"beam",
         {{"segments", {{{"from", 0}, {"to", 6}, {"E", kE}, {"Ix", kIx}}}},
          {"supports", {Pinned(0), Pinned(6)}},
          {"loads", {Uniform(0, 6, 1e3, "G"), Uniform(0, 6, 2e3, "Q", "A")}}}},
        {"combinations", "EN1990-6.10"},
        {"groups", {{{"name", "crane"}, {"kind", "variable"}, {"psi0", 0.8}}}},
    };
    struct Row {
        const char* name;
        const char* pointer;  // the field changed (a JSON pointer into the case)
        json value;           // its new value; null removes it
        const char* expected;
    };
    const Row rows[] = {
        {"an unknown set", "/combinations", "EN1990",
         "combinations: unknown set \"EN1990\" (EN1990-6.10, EN1990-6.10ab, ASCE7-LRFD or "
         "ASCE7-ASD)"},
        {"a set that is no text", "/combinations", 6.10, "combinations: must be a text"},
        {"an unknown group", "/beam/loads/0/group", "D",
         "beam.loads[0].group: unknown group \"D\" (G, Q, S, W or a name of the case's "
         "\"groups\")"},
        {"a load without its group", "/beam/loads/0/group", nullptr,
         "beam.loads[0].group: missing: with \"combinations\" every load names its group"},
        {"an imposed load without its category", "/beam/loads/1/category", nullptr,
         "beam.loads[1].category: missing: an imposed load (group \"Q\") names its category, A "
         "to H"},
        {"an unknown category", "/beam/loads/1/category", "I",
         "beam.loads[1].category: unknown category \"I\" (A to H)"},
        {"a category of a permanent load", "/beam/loads/0/category", "A",
         "beam.loads[0].category: only an imposed load (group \"Q\") has a category"},
        {"a self-weight of an unknown group", "/beam/segments/0/group", "dead",
         "beam.segments[0].group: unknown group \"dead\""},
        {"groups not an array", "/groups", 1, "groups: must be an array"},
        {"an own group of an unknown kind", "/groups/0/kind", "live",
         "groups[0].kind: unknown kind \"live\" (permanent or variable)"},
        {"an own group without a name", "/groups/0/name", nullptr, "groups[0].name: missing"},
        {"an own group named as a built-in one", "/groups/0/name", "W",
         "groups[0].name: \"W\" is a built-in group"},
        {"an own group named as an imposed category", "/groups/0/name", "Q-B",
         "groups[0].name: \"Q-B\" is a built-in group"},
        {"an own group named twice",
         "/groups/1",
         {{"name", "crane"}, {"kind", "permanent"}},
         "groups[1].name: \"crane\" is named twice"},
        {"psi above 1", "/groups/0/psi2", 1.5,
         "groups[0].psi2: must be a number from 0 to 1, got 1.5"},
        {"a favourable factor above the unfavourable",
         "/groups/0",
         {{"name", "crane"}, {"kind", "permanent"}, {"gammaSup", 1.1}, {"gammaInf", 1.2}},
         "groups[0].gammaInf: must be a number from 0 to 1.1, got 1.2"},
        {"a pattern of a permanent group",
         "/groups/0",
         {{"name", "crane"}, {"kind", "permanent"}, {"pattern", true}},
         "groups[0].pattern: unknown field"},
        {"an unknown factor", "/factors", {{"gammaP", 1.0}}, "factors.gammaP: unknown field"},
        {"xi above 1", "/factors", {{"xi", 1.2}}, "factors.xi: must be a number from 0 to 1"},
        {"an unknown deflection combination", "/deflectionCombination", "rare",
         "deflectionCombination: unknown combination \"rare\" (characteristic, frequent or "
         "quasi-permanent)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        json input = good;
        const json::json_pointer pointer(row.pointer);
        if (row.value.is_null()) {
            input[pointer.parent_pointer()].erase(pointer.back());
        } else {
            input[pointer] = row.value;
        }
        const CliRun run = RunCli({}, input.dump());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << "nothing half-written: " << run.out;
        EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    // Groups, factors and a deflection combination mean nothing without a set to combine by;
    // ASCE 7 fixes its own factors.
    json alone = good;
    alone.erase("combinations");
    EXPECT_NE(RunCli({}, alone.dump()).err.find("groups: only with \"combinations\""),
              std::string::npos);
    json asce = good;
    asce["combinations"] = "ASCE7-ASD";
    asce["factors"] = {{"gammaQ", 1.6}};
    EXPECT_NE(RunCli({}, asce.dump()).err.find("factors: only with the EN1990 sets"),
              std::string::npos);
    // A hundred spans under imposed load and a permanent load make 101 parts to combine: more
    // than the envelope takes at once, refused before any is solved.
    json many = good;
    many["beam"]["segments"][0]["to"] = 100;
    many["beam"]["supports"] = json::array();
    for (int s = 0; s < 100; ++s) {
        many["beam"]["supports"].push_back(Pinned(s));
    }
    many["beam"]["loads"] = {Uniform(0, 100, 1e3, "G"), Uniform(0, 100, 2e3, "Q", "A")};
    const CliRun tooMany = RunCli({}, many.dump());
    EXPECT_EQ(tooMany.exitCode, 2);
    EXPECT_NE(tooMany.err.find("combinations: the loads make 101 parts that act on their own"),
              std::string::npos)
        << tooMany.err;
    many["beam"]["loads"][1]["to"] = 99;  // the overhang unloaded: 100 parts, combined
    EXPECT_EQ(RunCli({}, many.dump()).exitCode, 0);
    // ASCE 7 needs no category: its live load has no psi factors.
    json live = good;
    live["combinations"] = "ASCE7-ASD";
    live["beam"]["loads"][1].erase("category");
    EXPECT_EQ(RunCli({}, live.dump()).exitCode, 0);
}

}  // namespace
}  // namespace karvela::testing
