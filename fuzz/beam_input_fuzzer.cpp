// karvela-calc's reading of a "beam" object and the answer of the beam it gives: the bytes are
// taken as the object, so the fuzzer spends its time on beams rather than on JSON's grammar. Any
// bytes are either refused with one line and no output, or answered with a refusal or a solution
// of finite numbers; the same on one thread and on two.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "beam_answer_check.h"
#include "case_json/bad_input.h"
#include "cli/batch_runner.h"
#include "fuzz_check.h"

namespace {

// The output, or nothing when the input is refused.
std::string Run(std::string_view text, const karvela::cli::BatchOptions& options) {
    karvela::cli::MemorySource source(text);
    std::string output;
    karvela::cli::OutputSink sink(output);
    try {
        karvela::cli::RunBatch(source, options, sink);
    } catch (const karvela::case_json::BadInput& error) {
        const std::string_view message = error.what();
        FUZZ_CHECK(!message.empty() && message.find('\n') == std::string_view::npos);
        FUZZ_CHECK(output.empty());
        return {};
    }
    FUZZ_CHECK(!output.empty() && output.back() == '\n');
    return output;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        "{\"beam\":" + std::string(reinterpret_cast<const char*>(data), size) + "}";
    karvela::cli::BatchOptions options;
    // Lines only for short inputs: each answer then holds five lines of 2001 points or more.
    options.run.lines = size < 600;
    options.jobs = 1;
    const std::string output = Run(text, options);
    if (output.empty()) {
        return 0;
    }
    const nlohmann::json answer = nlohmann::json::parse(output);
    FUZZ_CHECK(beam_fuzz::IsBeamAnswer(answer));
    beam_fuzz::CheckBeamAnswer(answer, options.run.lines);
    options.jobs = 2;
    options.keepCases = 0;
    FUZZ_CHECK(Run(text, options) == output);
    return 0;
}
