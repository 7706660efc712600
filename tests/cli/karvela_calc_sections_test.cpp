// karvela-calc with a "section" object instead of "Ix" and "Zx": each of the three forms must
// calculate exactly like the same Ix and Zx typed directly, and every mistake must be named.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "run_cli.h"

namespace karvela {
namespace {

using nlohmann::json;
using testing::RunCli;

// A simply supported steel beam of 2 m with one point force off the middle, so that no two points
// tie for a maximum; only the section varies.
json BeamCase() {
    return json{{"support", "SimpleSimple"},
                {"E", 2.1e11},
                {"L", 2.0},
                {"Y", 1.3},
                {"loads", json::array({{{"case", 901}, {"a1", 0.7}, {"F1", 1000}}})}};
}

json WithSection(const json& section) {
    json beamCase = BeamCase();
    beamCase["section"] = section;
    return beamCase;
}

json WithIxZx(double Ix, double Zx) {
    json beamCase = BeamCase();
    beamCase["Ix"] = Ix;
    beamCase["Zx"] = Zx;
    return beamCase;
}

json Calculate(const json& input) {
    const auto run = RunCli({}, input.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out);
}

struct SectionForm {
    const char* what;
    json section;
    double Ix;  // m^4, the values the form stands for
    double Zx;  // m^3
};

TEST(KarvelaCalcSections, EachFormCalculatesLikeItsIxAndZx) {
    const SectionForm forms[] = {
        {"rectangle 100 x 200 mm",
         {{"shape", 1}, {"dims", {0.1, 0.2}}},
         0.1 * 0.008 / 12,
         2 * (0.1 * 0.008 / 12) / 0.2},
        {"rectangle with unused dimensions given",
         {{"shape", 1}, {"dims", {0.1, 0.2, 5, 5}}},
         0.1 * 0.008 / 12,
         2 * (0.1 * 0.008 / 12) / 0.2},
        {"HE 200 A, 3692 cm4 and 388.6 cm3",
         {{"profile", "HEA"}, {"size", "HE 200 A"}},
         3692e-8,
         388.6e-6},
        {"typed Ix and e", {{"Ix", 5e-6}, {"e", 0.1}}, 5e-6, 5e-5},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        const json viaSection = Calculate(WithSection(form.section));
        const json direct = Calculate(WithIxZx(form.Ix, form.Zx));
        ASSERT_EQ(viaSection.value("ok", false), true) << viaSection.dump();
        ASSERT_EQ(direct.value("ok", false), true) << direct.dump();
        for (const char* result :
             {"deflectionMax", "slopeMax", "stressMax", "deflectionY", "slopeY", "stressY"}) {
            const double expected = direct[result].get<double>();
            EXPECT_NEAR(viaSection[result].get<double>(), expected, 1e-12 * std::fabs(expected))
                << result;
        }
    }
}

struct InvalidForm {
    const char* what;
    json section;
    const char* messagePart;
};

TEST(KarvelaCalcSections, InvalidSectionsAnswerNotOkWithAMessage) {
    const InvalidForm forms[] = {
        {"hollow rectangle with b = B",
         {{"shape", 4}, {"dims", {0.1, 0.1, 0.2, 0.1}}},
         "invalid section"},
        {"triangle of height 0", {{"shape", 18}, {"dims", {0.1, 0}}}, "invalid section"},
        {"T with a web wider than its flange and a flange deeper than the T",
         {{"shape", 8}, {"dims", {0.02, 0.005, 0.04, 0.03}}},
         "a <= B, d <= H"},
        {"negative width", {{"shape", 1}, {"dims", {-0.1, 0.2}}}, "invalid section"},
        {"size without published values",
         {{"profile", "ASTM"}, {"size", "W24x9x114"}},
         "not available"},
        {"typed e of 0", {{"Ix", 5e-6}, {"e", 0}}, "invalid section"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        const json result = Calculate(WithSection(form.section));
        EXPECT_EQ(result.value("ok", true), false) << result.dump();
        EXPECT_NE(result.value("message", "").find(form.messagePart), std::string::npos)
            << result.dump();
        EXPECT_FALSE(result.contains("deflectionMax"));
    }
}

struct BadForm {
    const char* what;
    json section;
    const char* errorPart;  // the field, named on standard error
};

TEST(KarvelaCalcSections, BadSectionInputIsRefusedNamingTheField) {
    const BadForm forms[] = {
        {"unknown size",
         {{"profile", "HEA"}, {"size", "HE 999 A"}},
         "section.size: unknown size \"HE 999 A\" of family HEA"},
        {"unknown family", {{"profile", "HEX"}, {"size", "HE 100 A"}}, "section.profile"},
        {"family key in lower case", {{"profile", "hea"}, {"size", "HE 100 A"}}, "section.profile"},
        {"size missing", {{"profile", "HEA"}}, "section.size"},
        {"size not a text", {{"profile", "HEA"}, {"size", 200}}, "section.size"},
        {"shape 0", {{"shape", 0}, {"dims", {0.1, 0.2}}}, "section.shape"},
        {"shape 23", {{"shape", 23}, {"dims", {0.1, 0.2}}}, "section.shape"},
        {"shape not whole", {{"shape", 1.5}, {"dims", {0.1, 0.2}}}, "section.shape"},
        {"dims missing", {{"shape", 1}}, "section.dims"},
        {"too few dims for the shape", {{"shape", 4}, {"dims", {0.1, 0.05}}}, "section.dims"},
        {"five dims", {{"shape", 1}, {"dims", {0.1, 0.2, 0, 0, 0}}}, "section.dims"},
        {"dim not a number", {{"shape", 1}, {"dims", {0.1, "0.2"}}}, "section.dims[1]"},
        {"e missing", {{"Ix", 5e-6}}, "section.e"},
        {"unknown field", {{"Ix", 5e-6}, {"e", 0.1}, {"Iy", 1}}, "section.Iy"},
        {"two forms at once", {{"shape", 1}, {"dims", {0.1, 0.2}}, {"profile", "HEA"}}, "section"},
        {"empty object", json::object(), "section"},
        {"not an object", json::array({0.1, 0.2}), "section"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        const auto run = RunCli({}, WithSection(form.section).dump());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(form.errorPart), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("case 0"), std::string::npos) << run.err;
    }
}

TEST(KarvelaCalcSections, BadSectionInABatchNamesItsCase) {
    const json batch = json::array({WithSection({{"profile", "HEA"}, {"size", "HE 200 A"}}),
                                    WithSection({{"profile", "HEA"}, {"size", "HE 999 A"}})});
    const auto run = RunCli({}, batch.dump());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("case 1: section.size"), std::string::npos) << run.err;
}

TEST(KarvelaCalcSections, ListsTheFamiliesInTheirOrder) {
    const auto run = RunCli({"--list-profiles"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::size_t previous = 0;
    for (const char* key : {"\nIPE ", "\nHEA ", "\nHEB ", "\nHEM ", "\nUBP ", "\nUB ", "\nASTM ",
                            "\nUC ", "\nPFC ", "\nEA ", "\nUA "}) {
        const std::size_t at = run.out.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
}

TEST(KarvelaCalcSections, ListsTheSizesOfOneFamilyWithTheirValues) {
    const auto run = RunCli({"--list-profiles", "HEA"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t line = run.out.find("\nHE 100 A ");
    ASSERT_NE(line, std::string::npos) << run.out;
    const std::string row = run.out.substr(line + 1, run.out.find('\n', line + 1) - line - 1);
    for (const char* value : {" 16.7 ", " 96 ", " 349 ", " 72.8 "}) {
        EXPECT_NE(row.find(value), std::string::npos) << value << " in " << row;
    }
    EXPECT_NE(run.out.find("\nHE 1000 A "), std::string::npos);

    const auto astm = RunCli({"--list-profiles", "ASTM"});
    ASSERT_EQ(astm.exitCode, 0) << astm.err;
    const std::size_t missing = astm.out.find("\nW40x12x359 ");
    ASSERT_NE(missing, std::string::npos);
    EXPECT_NE(astm.out.find("not available", missing), std::string::npos);
}

TEST(KarvelaCalcSections, ListingAnUnknownFamilyIsRefused) {
    const auto run = RunCli({"--list-profiles", "XYZ"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\"XYZ\""), std::string::npos) << run.err;
}

}  // namespace
}  // namespace karvela
