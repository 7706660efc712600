// Batches: read and checked whole first, then calculated on several threads and written in the
// input's order as each case is done.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace karvela::testing {
namespace {

using nlohmann::json;

// Cases that answer differently in every field: loaded and unloaded (all-zero lines, no maximum),
// refused by the input check, an invalid section, on each support.
std::vector<json> MixedCases() {
    // A classic case on CantFree with L of 3 and Y of 1; with() copies it and sets only the
    // support and loads.
    const json base = {{"support", "CantFree"}, {"E", 2.1e11}, {"Ix", 8.356e-6},
                       {"Zx", 8.36e-5},         {"L", 3.0},    {"Y", 1.0}};
    auto with = [&](const char* support, json loads) {
        json c = base;
        c["support"] = support;
        c["loads"] = std::move(loads);
        return c;
    };
    json refused = with("CantFree", {{{"case", 701}, {"F1", 1000.0}}});
    // Y of 4 lies beyond L of 3, which the input check answers with "ok": false.
    refused["Y"] = 4.0;
    json invalidSection = with("CantFree", {{{"case", 701}, {"F1", 1000.0}}});
    // Ix and Zx are removed so the section, whose e is 0, is the only cross-section given.
    invalidSection.erase("Ix");
    invalidSection.erase("Zx");
    invalidSection["section"] = {{"Ix", 1e-6}, {"e", 0.0}};
    // Nine cases; the batches below repeat them by index modulo nine.
    return {
        with("CantFree", {{{"case", 701}, {"F1", 1000.0}}}),
        with("CantFree", {{{"case", 701}, {"F1", 0.0}}}),
        with("SimpleSimple", {{{"case", 901}, {"a1", 1.0}, {"F1", 500.0}},
                              {{"case", 909}, {"a1", 0.5}, {"a2", 2.0}, {"F1", 300.0}}}),
        with("CantSimple",
             {{{"case", 801}, {"a1", 1.5}, {"F1", 1000.0}},
              {{"case", 808}, {"a1", 0.6}, {"a2", 1.5}, {"F1", 300.0}, {"F2", -200.0}},
              {{"case", 804}, {"a1", 2.1}, {"F1", 150.0}}}),
        with("CantCant", {{{"case", 601}, {"a1", 1.0}, {"F1", 2000.0}}}),
        refused,
        with("SimpleSimple", json::array()),
        invalidSection,
        with("SimpleSimple", {{{"case", 901}, {"a1", 1.0}, {"F1", 0.0}}}),
    };
}

// One case on its own; its answer is what that case must answer at every place in a batch.
json Alone(const json& one, const std::vector<std::string>& arguments) {
    const CliRun run = RunCli(arguments, one.dump());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return json::parse(run.out);
}

struct BatchRow {
    const char* name;
    std::vector<std::string> arguments;
    std::size_t caseCount;  // the mixed cases over and over: many chunks of work on each thread
    bool throughPipe;
};

TEST(KarvelaCalcBatch, EveryCaseAnswersWhatItAnswersAloneOnAnyNumberOfThreads) {
    const std::vector<json> mixed = MixedCases();
    // Each case is answered with and without --lines, since a row's arguments decide which form
    // the batch answers in.
    std::vector<json> alone, aloneWithLines;
    for (const json& one : mixed) {
        alone.push_back(Alone(one, {}));
        aloneWithLines.push_back(Alone(one, {"--lines"}));
    }
    const BatchRow rows[] = {
        {"one thread", {"--jobs", "1"}, 500, false},
        {"two threads", {"--jobs", "2"}, 500, false},
        {"two threads, from a pipe", {"--jobs=2"}, 500, true},
        {"five threads", {"--jobs", "5"}, 500, false},
        {"one thread with lines", {"--jobs", "1", "--lines"}, 23, false},
        {"two threads with lines", {"--lines", "--jobs", "2"}, 23, true},
    };
    for (const BatchRow& row : rows) {
        SCOPED_TRACE(row.name);
        json batch = json::array();
        for (std::size_t at = 0; at < row.caseCount; ++at) {
            // Position at holds mixed[at % 9], so position 10 holds case 1, and the check below
            // uses the same index.
            batch.push_back(mixed[at % mixed.size()]);
        }
        CliStreams streams;
        streams.throughPipe = row.throughPipe;
        const CliRun run = RunCli(row.arguments, batch.dump(), streams);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // A good batch writes nothing on standard error.
        EXPECT_TRUE(run.err.empty()) << run.err;
        const json results = json::parse(run.out);
        ASSERT_EQ(results.size(), row.caseCount);
        // "deflection" in the first answer is taken as the mark of --lines; case 0 is the loaded
        // CantFree case.
        const bool lines = results[0].contains("deflection");
        for (std::size_t at = 0; at < row.caseCount; ++at) {
            const json& expected = (lines ? aloneWithLines : alone)[at % mixed.size()];
            ASSERT_EQ(results[at], expected) << "case " << at;
        }
    }
}

// Bad input in the last case of a long batch: nothing of the cases before it is written, however
// they are calculated.
TEST(KarvelaCalcBatch, BadInputAnywhereLeavesTheOutputEmpty) {
    const std::vector<json> mixed = MixedCases();
    json batch = json::array();
    for (std::size_t at = 0; at < 400; ++at) {
        batch.push_back(mixed[at % mixed.size()]);
    }
    json lastBad = batch;
    // The last case, index 399, gets E as text instead of a number.
    lastBad[399]["E"] = "2.1e11";
    // A case with L given twice goes in front, so it is case 0 and the 400 others follow it.
    const std::string duplicate = batch.dump().insert(1, R"({"L":1,"L":2},)");
    // A stray ']' after the array makes the whole text unreadable JSON.
    const std::string unreadable = batch.dump() + "]";
    struct Row {
        const char* name;
        std::string input;
        const char* expected;
    };
    const Row inputs[] = {
        {"a mistyped field in the last case", lastBad.dump(), "case 399: E: must be a number"},
        {"a field given twice in the first case", duplicate, "case 0: L: given twice"},
        {"unreadable text after the last case", unreadable, "not valid JSON"},
    };
    const std::vector<std::vector<std::string>> argumentSets = {
        {"--jobs", "1"}, {"--jobs", "2"}, {"--jobs", "2", "--lines"}};
    for (const Row& row : inputs) {
        for (const auto& arguments : argumentSets) {
            // Each input runs with three argument sets, from a file and from a pipe: 6 runs, all
            // refused alike.
            for (const bool pipe : {false, true}) {
                SCOPED_TRACE(std::string(row.name) + ", " + arguments.back() +
                             (pipe ? ", pipe" : ", file"));
                CliStreams streams;
                streams.throughPipe = pipe;
                const CliRun run = RunCli(arguments, row.input, streams);
                EXPECT_EQ(run.exitCode, 2);
                EXPECT_TRUE(run.out.empty()) << run.out.substr(0, 200);
                EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
                // The error is one line: its only '\n' is its last byte.
                EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
            }
        }
    }
}

TEST(KarvelaCalcBatch, JobsIsAWholeNumberOfThreads) {
    const std::string one = MixedCases()[0].dump();
    // Zero, negatives, words, fractions, empty text, 257 and a number past int's range all get the
    // same message.
    for (const char* jobs : {"0", "-1", "two", "2.5", "", "257", "99999999999"}) {
        SCOPED_TRACE(jobs);
        const CliRun run = RunCli({"--jobs", jobs}, one);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("--jobs: needs a whole number from 1 to 256"), std::string::npos)
            << run.err;
    }
    // --jobs with no value also exits 2.
    EXPECT_EQ(RunCli({"--jobs"}, one).exitCode, 2);
    // 256 is the largest count accepted, here in the --jobs=N form.
    EXPECT_EQ(RunCli({"--jobs=256"}, one).exitCode, 0);
}

}  // namespace
}  // namespace karvela::testing
