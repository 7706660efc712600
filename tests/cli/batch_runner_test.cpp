#include "cli/batch_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace karvela::cli {
namespace {

std::string RunOn(const std::string& input, BatchOptions options) {
    MemorySource source(input);
    std::string output;
    OutputSink sink(output);
    RunBatch(source, options, sink);
    return output;
}

// A small batch is kept after its check, a large one read again: the answers are the same, on
// any number of threads.
TEST(BatchRunner, KeptOrReadAgainTheAnswersAreTheSame) {
    const std::string one =
        R"({"support":"CantSimple","E":2.1e11,"Ix":8.356e-6,"Zx":8.36e-5,"L":3,"Y":1,)"
        R"("loads":[{"case":801,"a1":1.5,"F1":1000},{"case":808,"a1":0.6,"a2":1.5,"F1":300,)"
        R"("F2":-200},{"case":804,"a1":2.1,"F1":150}]})";
    for (const bool lines : {false, true}) {
        const int count = lines ? 30 : 300;
        std::string batch = "[" + one;
        for (int at = 1; at < count; ++at) {
            batch += "," + one;
        }
        batch += "]";
        BatchOptions kept;
        kept.run.lines = lines;
        BatchOptions readAgain = kept;
        readAgain.keepCases = 0;
        BatchOptions partlyKept = kept;  // given up after the first third
        partlyKept.keepCases = count / 3;
        const std::string expected = RunOn(batch, kept);
        EXPECT_EQ(expected.substr(expected.size() - 3), "}]\n");
        for (const unsigned jobs : {1u, 2u}) {
            SCOPED_TRACE(jobs);
            readAgain.jobs = jobs;
            partlyKept.jobs = jobs;
            EXPECT_EQ(RunOn(batch, readAgain), expected);
            EXPECT_EQ(RunOn(batch, partlyKept), expected);
        }
    }
}

}  // namespace
}  // namespace karvela::cli
