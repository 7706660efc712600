// karvela-calc's design check: the "check" object of a case, --autosize FAMILY and
// --list-profiles --json, run through the real executable.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "run_cli.h"
#include "support/near_equal.h"

namespace karvela {
namespace {

using nlohmann::json;
using testing::RunCli;

constexpr double kSteelE = 210e9;  // Pa

// A simply supported IPE 270 A of 6 m under a uniform 10 kN/m, S235 and L/300:
//   sigma = (q L^2 / 8) / Zx = 45e3 / 368.3e-6 = 122.18 MPa, utilisation 0.5199;
//   w = 5 q L^4 / (384 E Ix) = 16.343 mm = L/367.14, utilisation 300 / 367.14 = 0.8171.
json HandbookCase(const json& check) {
    return json{{"support", "SimpleSimple"},
                {"E", kSteelE},
                {"L", 6.0},
                {"Y", 3.0},
                {"section", {{"profile", "IPE"}, {"size", "IPE 270 A"}}},
                {"loads", json::array({{{"case", 907}, {"F1", 10000}}})},
                {"check", check}};
}

json Answer(const std::vector<std::string>& arguments, const json& input) {
    const auto run = RunCli(arguments, input.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out);
}

TEST(KarvelaCalcCheck, UtilisationAndPassFlagsOfTheHandbookCase) {
    const double sigma = 10000.0 * 36.0 / 8.0 / 368.3e-6;
    const double w = 5.0 * 10000.0 * 1296.0 / (384.0 * kSteelE * 4917e-8);
    const json answer = Answer({}, HandbookCase({{"deflectionLimit", 300}, {"sigmaAllow", 235e6}}));
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer;
    EXPECT_NEAR_REL(answer["utilisation"]["stress"].get<double>(), sigma / 235e6, 1e-9);
    EXPECT_NEAR_REL(answer["utilisation"]["deflection"].get<double>(), w * 300.0 / 6.0, 1e-9);
    EXPECT_NEAR_REL(answer["deflectionRatio"].get<double>(), 6.0 / w, 1e-9);
    EXPECT_EQ(answer["limitRatio"].get<double>(), 300.0);
    EXPECT_TRUE(answer["stressPasses"].get<bool>());
    EXPECT_TRUE(answer["deflectionPasses"].get<bool>());
    EXPECT_TRUE(answer["passes"].get<bool>());
    EXPECT_FALSE(answer.contains("selfWeight"));

    // The self-weight of IPE 270 A, 30.7 kg/m x g, scales every result of this uniformly
    // loaded beam by (q + M g) / q.
    const json heavy = Answer(
        {}, HandbookCase({{"deflectionLimit", 300}, {"sigmaAllow", 235e6}, {"selfWeight", true}}));
    const double weight = 30.7 * 9.80665;
    EXPECT_NEAR_REL(heavy["selfWeight"].get<double>(), weight, 1e-12);
    EXPECT_NEAR_REL(heavy["deflectionMax"].get<double>() / answer["deflectionMax"].get<double>(),
                    (10000.0 + weight) / 10000.0, 1e-9);
    EXPECT_NEAR_REL(heavy["utilisation"]["stress"].get<double>(),
                    answer["utilisation"]["stress"].get<double>() * (10000.0 + weight) / 10000.0,
                    1e-9);
}

TEST(KarvelaCalcCheck, OnlyTheLimitsGivenAreChecked) {
    struct Row {
        json check;
        bool stress;
        bool deflection;
        bool passes;
    };
    const Row rows[] = {
        {json::object(), false, false, true},
        {{{"sigmaAllow", 100e6}}, true, false, false},  // 122 MPa > 100 MPa
        {{{"deflectionLimit", 500}}, false, true, false},
        {{{"deflectionLimit", 360}, {"sigmaAllow", 355e6}}, true, true, true},
    };
    for (const Row& row : rows) {
        const json answer = Answer({}, HandbookCase(row.check));
        SCOPED_TRACE(row.check.dump());
        EXPECT_EQ(answer["utilisation"].contains("stress"), row.stress);
        EXPECT_EQ(answer.contains("stressPasses"), row.stress);
        EXPECT_EQ(answer["utilisation"].contains("deflection"), row.deflection);
        EXPECT_EQ(answer.contains("deflectionPasses"), row.deflection);
        EXPECT_EQ(answer["passes"].get<bool>(), row.passes);
        // The answer names the checks that ran, so a pass with nothing checked reads as such.
        json checks = json::array();
        if (row.stress) {
            checks.push_back("stress");
        }
        if (row.deflection) {
            checks.push_back("deflection");
        }
        EXPECT_EQ(answer["checks"], checks);
    }
}

// Limits at the ends of the doubles: an allowable stress of 1e-310 Pa (a subnormal) and L/1e308
// on a beam that sags more than its span. Each utilisation is beyond every double; the answer
// still gives a number for it and fails, and --autosize ranks numbers, never nulls.
TEST(KarvelaCalcCheck, UtilisationsBeyondTheDoublesStayNumbersAndFail) {
    json tinyStress = HandbookCase({{"sigmaAllow", 1e-310}});
    json hugeLimit = HandbookCase({{"deflectionLimit", 1e308}});
    hugeLimit["E"] = 2.1e8;  // a thousandth of steel: w = 16.3 m on 6 m
    for (const json& input : {tinyStress, hugeLimit}) {
        SCOPED_TRACE(input["check"].dump());
        const auto run = RunCli({}, input.dump());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find("null"), std::string::npos) << run.out;
        const json answer = json::parse(run.out);
        ASSERT_EQ(answer["utilisation"].size(), 1u) << answer;
        for (const auto& [name, value] : answer["utilisation"].items()) {
            ASSERT_TRUE(value.is_number()) << name;
            EXPECT_TRUE(std::isfinite(value.get<double>())) << name;
            EXPECT_GT(value.get<double>(), 1e300) << name;
        }
        EXPECT_FALSE(answer["passes"].get<bool>());

        json sized = input;
        sized.erase("section");
        const auto ranked = RunCli({"--autosize", "IPE"}, sized.dump());
        ASSERT_EQ(ranked.exitCode, 0) << ranked.err;
        // The one null: no size is chosen.
        EXPECT_EQ(ranked.out.find("null"), ranked.out.find("\"size\":null") + 7);
        EXPECT_EQ(ranked.out.find("null", ranked.out.find("null") + 1), std::string::npos)
            << ranked.out.substr(0, 400);
        const json sizes = json::parse(ranked.out);
        EXPECT_TRUE(sizes["size"].is_null());
        for (const json& row : sizes["ranked"]) {
            for (const auto& [name, value] : row["utilisation"].items()) {
                EXPECT_TRUE(value.is_number()) << row["size"] << " " << name;
            }
            EXPECT_FALSE(row["passes"].get<bool>()) << row["size"];
        }
    }
}

// A cantilever is held to 2L/n: its limit ratio is n / 2.
TEST(KarvelaCalcCheck, CantileverLimitIsTwiceTheSpanOverN) {
    json cantilever = HandbookCase({{"deflectionLimit", 250}});
    cantilever["support"] = "CantFree";
    cantilever["L"] = 2.0;
    cantilever["Y"] = 1.0;
    cantilever["loads"] = json::array({{{"case", 701}, {"F1", 5000}}});
    const json answer = Answer({}, cantilever);
    EXPECT_EQ(answer["limitRatio"].get<double>(), 125.0);
    EXPECT_NEAR_REL(answer["utilisation"]["deflection"].get<double>(),
                    125.0 / answer["deflectionRatio"].get<double>(), 1e-12);
}

TEST(KarvelaCalcCheck, ACaseWithoutCheckAnswersAsBefore) {
    json plain = HandbookCase(json::object());
    plain.erase("check");
    const json answer = Answer({}, plain);
    for (const char* key : {"utilisation", "deflectionRatio", "limitRatio", "passes"}) {
        EXPECT_FALSE(answer.contains(key)) << key;
    }
    // "ok", the nine results, "reactions" and "extremes".
    EXPECT_EQ(answer.size(), 12u) << answer;
}

TEST(KarvelaCalcCheck, MistakesInTheCheckAreNamed) {
    struct Row {
        json check;
        const char* field;
    };
    const Row rows[] = {
        {5, "check: must be an object"},
        {{{"deflectionLimit", 0}}, "check.deflectionLimit: must be a number above 0"},
        {{{"deflectionLimit", "300"}}, "check.deflectionLimit: must be a number"},
        {{{"sigmaAllow", -235e6}}, "check.sigmaAllow: must be a number above 0"},
        {{{"selfWeight", 1}}, "check.selfWeight: must be true or false"},
        {{{"limit", 300}}, "check.limit: unknown field"},
    };
    for (const Row& row : rows) {
        const auto run = RunCli({}, HandbookCase(row.check).dump());
        EXPECT_EQ(run.exitCode, 2) << row.check;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(row.field), std::string::npos) << run.err;
    }
    // Only a profile size has a mass per metre.
    json typed = HandbookCase({{"selfWeight", true}});
    typed.erase("section");
    typed["Ix"] = 4917e-8;
    typed["Zx"] = 368.3e-6;
    const auto run = RunCli({}, typed.dump());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("check.selfWeight: needs a \"section\""), std::string::npos) << run.err;
}

// The handbook case sized in IPE: IPE 270 A, as worked out above; the lighter IPE 240 of the
// same mass is ranked before it and fails (Ix 3892 cm4 < the 4018 cm4 that L/300 needs).
TEST(KarvelaCalcCheck, AutosizePicksTheLightestPassingSizeAndRanksTheFamily) {
    json sized = HandbookCase({{"deflectionLimit", 300}, {"sigmaAllow", 235e6}});
    sized.erase("section");  // the family's sizes stand in
    const json answer = Answer({"--autosize", "IPE"}, sized);
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer;
    EXPECT_EQ(answer["family"], "IPE");
    EXPECT_EQ(answer["size"], "IPE 270 A");
    EXPECT_EQ(answer["mass"].get<double>(), 30.7);
    const json& ranked = answer["ranked"];
    ASSERT_EQ(ranked.size(), 75u);
    double previous = 0.0;
    bool chosenSeen = false;
    for (const json& row : ranked) {
        EXPECT_GE(row["mass"].get<double>(), previous) << row;
        previous = row["mass"].get<double>();
        if (row["size"] == "IPE 270 A") {
            chosenSeen = true;
            EXPECT_TRUE(row["passes"].get<bool>());
        } else if (!chosenSeen) {
            EXPECT_FALSE(row["passes"].get<bool>()) << row;
        }
    }
    EXPECT_TRUE(chosenSeen);

    // A section given is replaced by the family's sizes, and a batch answers case by case.
    const json batch = Answer({"--autosize", "IPE"},
                              json::array({HandbookCase({{"deflectionLimit", 300}}), sized}));
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0]["size"], "IPE 270 A");
    EXPECT_EQ(batch[1]["size"], "IPE 270 A");
}

// Two sizes of one mass: IPE 220 and IPE 240 A both weigh 26.2 kg/m. The handbook beam under
// 6.75 kN/m needs Ix >= 5 q L^4 / (384 E L/300) = 2712 cm4: IPE 220 (2772 cm4) passes at 97.8 %,
// IPE 240 A (3290 cm4) at 82.4 %. At equal mass the larger margin (the lower governing
// utilisation) comes first and is the one chosen. The answer names the checks it sized against.
TEST(KarvelaCalcCheck, AutosizePrefersTheLargerMarginAtEqualMass) {
    json sized = HandbookCase({{"deflectionLimit", 300}, {"sigmaAllow", 235e6}});
    sized.erase("section");
    sized["loads"] = json::array({{{"case", 907}, {"F1", 6750}}});
    const json answer = Answer({"--autosize", "IPE"}, sized);
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer;
    EXPECT_EQ(answer["size"], "IPE 240 A");
    EXPECT_EQ(answer["checks"], json::array({"stress", "deflection"}));
    const json& ranked = answer["ranked"];
    const auto at = [&](const char* name) {
        for (std::size_t k = 0; k < ranked.size(); ++k) {
            if (ranked[k]["size"] == name) {
                return k;
            }
        }
        ADD_FAILURE() << name;
        return ranked.size();
    };
    ASSERT_EQ(at("IPE 240 A") + 1, at("IPE 220"));
    const double need = 5.0 * 6750.0 * 1296.0 / (384.0 * kSteelE * 0.020);  // m4
    EXPECT_NEAR_REL(ranked[at("IPE 240 A")]["utilisation"]["deflection"].get<double>(),
                    need / 3290e-8, 1e-9);
    EXPECT_NEAR_REL(ranked[at("IPE 220")]["utilisation"]["deflection"].get<double>(),
                    need / 2772e-8, 1e-9);
    EXPECT_TRUE(ranked[at("IPE 220")]["passes"].get<bool>());
}

TEST(KarvelaCalcCheck, AutosizeNeverTakesASizeWithoutValuesAndSaysWhenNonePasses) {
    json heavy = HandbookCase({{"deflectionLimit", 300}, {"sigmaAllow", 235e6}});
    heavy["L"] = 12.0;
    heavy["loads"] = json::array({{{"case", 907}, {"F1", 100000}}});
    const json answer = Answer({"--autosize", "ASTM"}, heavy);
    ASSERT_TRUE(answer["size"].is_string()) << answer;
    int unavailable = 0;
    for (const json& row : answer["ranked"]) {
        if (!row["available"].get<bool>()) {
            ++unavailable;
            EXPECT_FALSE(row["passes"].get<bool>());
            EXPECT_FALSE(row.contains("utilisation"));
            EXPECT_NE(row["size"], answer["size"]);
        }
    }
    EXPECT_GT(unavailable, 0);

    const json none = Answer({"--autosize", "EA"}, heavy);
    EXPECT_TRUE(none["ok"].get<bool>());
    EXPECT_TRUE(none["size"].is_null());
    EXPECT_EQ(none["message"], "No size of EA passes the check");
    EXPECT_EQ(none["ranked"].size(), 66u);
}

TEST(KarvelaCalcCheck, AutosizeRefusalsAndMistakes) {
    json noLoad = HandbookCase({{"deflectionLimit", 300}});
    noLoad["loads"] = json::array();
    const json refused = Answer({"--autosize", "HEA"}, noLoad);
    EXPECT_FALSE(refused["ok"].get<bool>());
    EXPECT_EQ(refused["message"], "No load case selected");

    struct Row {
        std::vector<std::string> arguments;
        json input;
        const char* message;
    };
    json noCheck = HandbookCase({});
    noCheck.erase("check");
    const Row rows[] = {
        {{"--autosize", "XYZ"}, HandbookCase({}), "--autosize: unknown family \"XYZ\""},
        {{"--autosize"}, HandbookCase({}), "--autosize: needs a profile family"},
        {{"--autosize", "IPE"}, noCheck, "case 0: check: missing"},
        // A check without a limit passes every size: as good as none.
        {{"--autosize", "IPE"}, HandbookCase(json::object()), "case 0: check: gives no limit"},
        {{"--autosize", "IPE"},
         HandbookCase({{"selfWeight", true}}),
         "case 0: check: gives no limit"},
        {{"--autosize", "IPE", "--lines"}, HandbookCase({}), "leave out --lines"},
    };
    for (const Row& row : rows) {
        const auto run = RunCli(row.arguments, row.input.dump());
        EXPECT_EQ(run.exitCode, 2) << row.message;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    }
}

// The beam's largest stress, not the scan points': a simple beam of 6 m with 60 kN at 2.0013 m,
// between two scan points, has M = P a b / L = 80025.98 N.m (AISC Manual, Table 3-23, case 8),
// on IPE 270 A (Zx 368.3 cm3) 217.285 MPa, 100.01 % of 217.263 MPa (the scan points give
// 99.995 %). IPE 270 A must not be taken; IPE 240 R (Zx 393.7 cm3) is the next that passes.
TEST(KarvelaCalcCheck, AutosizeChecksTheExactExtremes) {
    json sized = HandbookCase({{"sigmaAllow", 217.263e6}});
    sized.erase("section");
    sized["loads"] = json::array({{{"case", 901}, {"a1", 2.0013}, {"F1", 60000}}});
    const json answer = Answer({"--autosize", "IPE"}, sized);
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer;
    EXPECT_NE(answer["size"], "IPE 270 A");
    bool seen = false;
    for (const json& row : answer["ranked"]) {
        if (row["size"] == "IPE 270 A") {
            seen = true;
            EXPECT_FALSE(row["passes"].get<bool>()) << row;
        }
    }
    EXPECT_TRUE(seen);

    // The same beam on IPE 270 A, checked on its own.
    json one = sized;
    one["section"] = {{"profile", "IPE"}, {"size", "IPE 270 A"}};
    const json checked = Answer({}, one);
    const double sigma = 60000.0 * 2.0013 * 3.9987 / 6.0 / 368.3e-6;
    EXPECT_NEAR_REL(checked["utilisation"]["stress"].get<double>(), sigma / 217.263e6, 1e-12);
    EXPECT_FALSE(checked["passes"].get<bool>());
}

TEST(KarvelaCalcCheck, ListProfilesAsJson) {
    const json families = Answer({"--list-profiles", "--json"}, json());
    ASSERT_EQ(families.size(), 11u);
    EXPECT_EQ(families[0]["key"], "IPE");
    EXPECT_EQ(families[6]["key"], "ASTM");
    EXPECT_EQ(families[6]["sizes"], 233);
    EXPECT_EQ(families[10]["key"], "UA");

    // --json may come first; a size without published values is listed with nulls.
    const json astm = Answer({"--json", "--list-profiles", "ASTM"}, json());
    ASSERT_EQ(astm["sizes"].size(), 233u);
    const json& first = astm["sizes"][0];
    EXPECT_EQ(first["name"], "W6x6x15");
    EXPECT_TRUE(first["available"].get<bool>());
    EXPECT_EQ(first["M"].get<double>(), 23.2);
    EXPECT_EQ(first["Zx"].get<double>(), 165.0);
    const json& last = astm["sizes"][232];
    EXPECT_EQ(last["name"], "W40x12x359");
    EXPECT_FALSE(last["available"].get<bool>());
    EXPECT_TRUE(last["Ix"].is_null());
    EXPECT_TRUE(last["M"].is_number());

    const auto alone = RunCli({"--json"}, "{}");
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_NE(alone.err.find("--json: goes with --list-profiles"), std::string::npos);
    const auto unknown = RunCli({"--list-profiles", "XYZ", "--json"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
}

}  // namespace
}  // namespace karvela
