#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace karvela::testing {
namespace {

using nlohmann::json;

// A cantilever of L = 1 m and EI = 10000 N.m^2 with 1000 N at its free end: P L^3 / 3EI.
json Cantilever() {
    return json{{"support", "CantFree"},
                {"E", 10000.0},
                {"Ix", 1.0},
                {"Zx", 1e-5},
                {"L", 1.0},
                {"Y", 1.0},
                {"loads", {{{"case", 701}, {"F1", 1000.0}}}}};
}

json RunOk(const json& input, std::vector<std::string> arguments = {}) {
    const CliRun run = RunCli(arguments, input.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    return json::parse(run.out);
}

TEST(KarvelaCalc, CalculatesOneCase) {
    const json result = RunOk(Cantilever());
    ASSERT_TRUE(result["ok"].get<bool>());
    EXPECT_NEAR(result["deflectionMax"].get<double>(), 1.0 / 30.0, 1e-12);
    EXPECT_EQ(result["deflectionMaxIndex"], 2000);
    EXPECT_NEAR(result["slopeMax"].get<double>(), -0.05, 1e-12);
    EXPECT_NEAR(result["stressMax"].get<double>(), 1000.0 / 1e-5, 1e-3);
    EXPECT_EQ(result["stressMaxIndex"], 0);
    EXPECT_EQ(result["deflectionY"], result["deflectionMax"]) << "numbers read back exactly";
    EXPECT_FALSE(result.contains("deflection"));
}

TEST(KarvelaCalc, ReadsAFileAndAddsLinesOnRequest) {
    const CliRun run = RunCli({"--lines", KARVELA_EXAMPLES_DIR "/simply_supported_beam.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(run.out);
    ASSERT_TRUE(result["ok"].get<bool>());
    ASSERT_EQ(result["deflection"].size(), 2001u);
    EXPECT_EQ(result["deflection"][1000], result["deflectionMax"]);
    EXPECT_EQ(result["slope"].size(), 2001u);
    EXPECT_EQ(result["stress"].size(), 2001u);
}

TEST(KarvelaCalc, BatchAnswersEachCaseInOrder) {
    json refused = Cantilever();
    refused["Y"] = 2.0;
    json noLoads = Cantilever();
    noLoads["loads"] = json::array();
    json fullLength = Cantilever();
    // a1 and a2 mean nothing to a load over the whole length: the window's rules apply.
    fullLength["loads"] = {{{"case", 705}, {"a1", 5.0}, {"a2", 5.0}, {"F1", 1000.0}}};
    const json results = RunOk(json{Cantilever(), refused, noLoads, fullLength});
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[0]["ok"].get<bool>());
    EXPECT_EQ(results[1], (json{{"ok", false}, {"message", "See load case 1:  X > L"}}));
    EXPECT_EQ(results[2]["message"], "No load case selected");
    EXPECT_NEAR(results[3]["deflectionMax"].get<double>(), 1000.0 / (8.0 * 10000.0), 1e-12);
}

// A batch is only a way to give many cases: each answers exactly what it answers alone. A case
// whose lines are all zero finds no maximum; it must not show the indices of the case before it.
TEST(KarvelaCalc, EachCaseOfABatchAnswersWhatItAnswersAlone) {
    json unloaded = Cantilever();
    unloaded["loads"][0]["F1"] = 0.0;
    json midspan = Cantilever();
    midspan["support"] = "SimpleSimple";
    midspan["loads"] = {{{"case", 901}, {"a1", 0.25}, {"F1", 500.0}}};
    json refused = Cantilever();
    refused["Y"] = 2.0;
    const json cases = {Cantilever(), unloaded, midspan, unloaded, refused, unloaded};
    std::vector<json> alone;
    for (const json& one : cases) {
        alone.push_back(RunOk(one));
    }
    ASSERT_NE(alone[0]["deflectionMaxIndex"], alone[1]["deflectionMaxIndex"])
        << "the zero case must differ from its predecessor for this test to mean anything";
    const json batch = RunOk(cases);
    ASSERT_EQ(batch.size(), cases.size());
    for (std::size_t at = 0; at < cases.size(); ++at) {
        EXPECT_EQ(batch[at], alone[at]) << "case " << at;
    }
}

// 0.1 + 0.2 is one unit in the last place above 0.3: the load still ends at the beam's end.
TEST(KarvelaCalc, ALoadEndingAtTheEndUpToRoundingIsAccepted) {
    const json result =
        RunOk(json::parse(R"({"support":"SimpleSimple","E":2.1e11,"Ix":8e-6,"Zx":8e-5,"L":0.3,)"
                          R"("loads":[{"case":909,"a1":0.1,"a2":0.2,"F1":1000}]})"));
    EXPECT_TRUE(result["ok"].get<bool>()) << result;
}

TEST(KarvelaCalc, EmptyBatchGivesEmptyArray) {
    EXPECT_EQ(RunOk(json::array()), json::array());
}

TEST(KarvelaCalc, BadInputExitsWithTwoAndNamesCaseAndField) {
    struct Row {
        const char* name;
        std::string input;
        const char* expected;  // part of the one line on standard error
    };
    const auto withLoads = [](json loads) {
        json c = Cantilever();
        c["loads"] = loads;
        return c;
    };
    const auto without = [](const char* key) {
        json c = Cantilever();
        c.erase(key);
        return c;
    };
    json mistyped = Cantilever();
    mistyped["L"] = "1000";
    json unknownSupport = Cantilever();
    unknownSupport["support"] = "Clamped";
    json unknownField = Cantilever();
    unknownField["Lenght"] = 1.0;
    const json one = {{"case", 701}, {"F1", 1.0}};
    const Row rows[] = {
        {"unreadable JSON", "{\"support\": ", "not valid JSON"},
        // The offset counts the input's bytes, blanks and all: 'x' is byte 18.
        {"unreadable after blank lines", "\n\n\n   {\"support\": x}",
         "input is not valid JSON at byte offset 18: syntax error while parsing value - invalid "
         "literal; last read: '\"support\": x'"},
        {"number beyond a double", "{\"support\": \"CantFree\", \"E\": 1e400}", "not valid JSON"},
        {"missing field", without("E").dump(), "case 0: E: missing"},
        {"mistyped field", json{Cantilever(), mistyped}.dump(), "case 1: L: must be a number"},
        {"unknown support", unknownSupport.dump(), "support: unknown support \"Clamped\""},
        {"unknown load code", withLoads({{{"case", 612}}}).dump(),
         "loads[0].case: unknown load code 612"},
        {"code of another support", withLoads({{{"case", 901}}}).dump(),
         "loads[0].case: load code 901 does not belong to support CantFree"},
        {"more than three loads", withLoads({one, one, one, one}).dump(), "loads: at most 3"},
        {"mistyped load value", withLoads({{{"case", 701}, {"F1", "x"}}}).dump(),
         "loads[0].F1: must be a number"},
        {"unknown field", unknownField.dump(), "Lenght: unknown field"},
        {"not an object", "[1]", "case 0: case: must be an object"},
        // A code is never narrowed: 4294968197 is 901 cut to 16 bits, 4294967997 to 701.
        {"load code beyond 16 bits", withLoads({{{"case", 4294968197}}}).dump(),
         "case 0: loads[0].case: unknown load code 4294968197"},
        {"load code beyond 32 bits", withLoads({{{"case", 4294967997}}}).dump(),
         "case 0: loads[0].case: unknown load code 4294967997"},
        {"negative load code", withLoads({{{"case", -4294966595LL}}}).dump(),
         "case 0: loads[0].case: unknown load code -4294966595"},
        {"text after a NUL byte", Cantilever().dump() + std::string(1, '\0') + "garbage",
         "NUL byte at byte offset"},
        // The JSON reader would keep the last of two values silently.
        {"field given twice", R"({"support":"CantFree","E":1,"E":2,"Ix":1,"Zx":1,"L":1})",
         "case 0: E: given twice"},
        {"load field given twice",
         "[" + Cantilever().dump() +
             R"(,{"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,)"
             R"("loads":[{"case":701,"F1":1,"case":702}]}])",
         "case 1: loads[0].case: given twice"},
        {"section field given twice",
         R"({"support":"CantFree","E":1,"L":1,"loads":[],)"
         R"("section":{"shape":1,"dims":[0.1,0.1],"dims":[0.2,0.2]}})",
         "case 0: section.dims: given twice"},
        {"nested deeper than a case", withLoads({{{"case", 701}, {"F1", {{{{{{1}}}}}}}}}).dump(),
         "case 0: loads[0].F1[0][0][0][0]: nested deeper than a case is"},
        {"an array longer than any of a case", withLoads(json(std::vector<int>(101, 0))).dump(),
         "case 0: loads: more than 100 elements"},
        {"NUL byte inside a case", "[" + Cantilever().dump() + std::string(1, '\0') + "]",
         "NUL byte at byte offset"},
        // A name from the input is quoted in the message; its line break must not split it.
        {"support name with a line break", R"({"support":"Cant\nFree","E":1,"Ix":1,"L":1})",
         "unknown support \"Cant\\nFree\""},
        {"field name with a control character", R"({"support":"CantFree","x\u0001":1})",
         "x\\u0001: unknown field"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli({}, row.input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << "nothing half-written: " << run.out;
        EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

// A name, key or number of megabytes is quoted by its start and its end, never echoed whole (it
// was one line of 50 MB): the message is a short line that still names the field.
TEST(KarvelaCalc, AHugeNameKeyOrNumberIsQuotedAsAShortExcerpt) {
    const std::string huge(8'000'000, 'x');
    const std::string start = R"({"support":"CantFree","E":1,"L":1,"loads":[],)";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Row {
        const char* name;
        std::string input;
        std::vector<std::string> expected;  // parts of the message
        std::vector<std::string> arguments = {};
    };
    const Row rows[] = {
        {"support name",
         R"({"support":")" + huge + R"("})",
         {"case 0: support: unknown support \"xxxxxxxxxx", "xxx...xxx", "\" (SimpleSimple"}},
        {"unknown field", start + "\"" + huge + R"(":1})", {"case 0: xxxx", "x: unknown field"}},
        {"field given twice",
         "{\"" + huge + R"(":1,")" + huge + R"(":2})",
         {"case 0: xxxx", "x: given twice"}},
        {"profile family",
         start + R"("section":{"profile":")" + huge + R"(","size":"1"}})",
         {"case 0: section.profile: unknown family \"xxxx", "x\" (families: "}},
        {"profile size",
         start + R"("section":{"profile":"IPE","size":")" + huge + R"("}})",
         {"case 0: section.size: unknown size \"xxxx", "x\" of family IPE"}},
        {"window's unit system",
         start + R"("Ix":1,"Zx":1,"format":1,"window":{"units":")" + huge + R"("}})",
         {"case 0: window.units: must be \"SI\" or \"Imperial\", got \"xxxx", "xxx\""}},
        {"number beyond a double",
         start + R"("Y":1)" + std::string(huge.size(), '0') + "}",
         {"not valid JSON at byte offset ", "number overflow parsing '1000", "000'"}},
        {"control character at the end of a long text",
         R"({"support":")" + huge + std::string(1, '\x01') + R"("})",
         {"not valid JSON at byte offset 8000012: ", "must be escaped", "xxx<U+0001>'"}},
        {"check field",
         start + R"("Ix":1,"Zx":1,"check":{")" + huge + R"(":1}})",
         {"case 0: check.xxxx", "x: unknown field"}},
        {"nested deep",
         start + R"("Y":)" + deep + "}",
         {"case 0: Y[0][0][0][0][0][0]: nested deeper than a case is"}},
        {"nested deep for --autosize",
         "[" + start + R"("Y":1},)" + start + R"("Y":)" + deep + "}]",
         {"case 1: Y[0][0][0][0][0][0]: nested deeper than a case is"},
         {"--autosize", "IPE"}},
        {"a deep batch for --autosize",
         deep,
         {"case 0: [0][0][0][0][0][0][0]: nested deeper"},
         {"--autosize", "IPE"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments, row.input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        for (const std::string& part : row.expected) {
            EXPECT_NE(run.err.find(part), std::string::npos) << run.err.substr(0, 400);
        }
        EXPECT_LE(run.err.size(), 300u) << run.err.substr(0, 400);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    }
}

TEST(KarvelaCalc, OverflowIsAMessageNeverInfinity) {
    json huge = Cantilever();
    huge["loads"][0]["F1"] = 1e307;
    huge["L"] = 1e3;
    huge["Y"] = 1e3;
    const CliRun run = RunCli({}, huge.dump());
    ASSERT_EQ(run.exitCode, 0);
    const json result = json::parse(run.out);
    EXPECT_FALSE(result["ok"].get<bool>());
    EXPECT_EQ(result["message"], "Result too large: check the inputs and their units.");
}

TEST(KarvelaCalc, HelpDocumentsTheContract) {
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* word :
         {"\"support\"", "\"loads\"", "--lines", "--list-profiles", "\"section\"", "Exit status",
          "1 GiB", "  3  ", "--jobs", "\"format\"", "\"window\""}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(RunCli({"--frobnicate"}).exitCode, 2);
    EXPECT_EQ(RunCli({"/nonexistent/case.json"}).exitCode, 2);
}

TEST(KarvelaCalc, VersionNamesTheProgramItsVersionAndLicence) {
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("karvela-calc " KARVELA_VERSION "\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("MIT licence"), std::string::npos) << run.out;
}

// Typed at a prompt without a file, the tool shows how to use it instead of waiting for JSON.
TEST(KarvelaCalc, ATerminalOnStandardInputGetsTheUsageInsteadOfAWait) {
    const CliRun bare = RunCliOnTerminal({});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_EQ(bare.err.rfind("Usage: karvela-calc", 0), 0u) << bare.err;
    EXPECT_TRUE(bare.out.empty()) << bare.out;
    EXPECT_EQ(RunCliOnTerminal({"--lines"}).exitCode, 2);
}

}  // namespace
}  // namespace karvela::testing
