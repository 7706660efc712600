// karvela-calc's input is whatever a script hands it: any bytes are either refused with one line
// and no output, or answered with one JSON value holding an answer per case and no number that is
// not finite. The same on one thread and on two, kept after the check or read again.
#include <cmath>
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

using nlohmann::json;

// A nested field (the reactions, the extremes, the check's utilisation): every number in it is
// finite; a text (an extreme's side) or a pass flag may stand beside them.
void CheckLeaves(const json& value) {
    if (value.is_object() || value.is_array()) {
        for (const json& item : value) {
            CheckLeaves(item);
        }
    } else if (value.is_number()) {
        FUZZ_CHECK(std::isfinite(value.get<double>()));
    } else {
        FUZZ_CHECK(value.is_string() || value.is_boolean());
    }
}

// The checks that ran, by name, each once.
void CheckNamedChecks(const json& value) {
    FUZZ_CHECK(value.is_array() && value.size() <= 2);
    for (const json& name : value) {
        FUZZ_CHECK(name == "stress" || name == "deflection");
    }
}

void CheckAnswer(const json& answer, bool lines) {
    if (beam_fuzz::IsBeamAnswer(answer)) {
        beam_fuzz::CheckBeamAnswer(answer, lines);
        return;
    }
    FUZZ_CHECK(answer.is_object());
    FUZZ_CHECK(answer.contains("ok") && answer["ok"].is_boolean());
    if (!answer["ok"].get<bool>()) {
        FUZZ_CHECK(answer.size() == 2 && answer["message"].is_string());
        return;
    }
    for (const auto& [key, value] : answer.items()) {
        if (key == "checks") {
            CheckNamedChecks(value);
        } else if (key == "deflectionGovernedBy") {
            FUZZ_CHECK(value == "span" || value == "overhangTip");
        } else if (value.is_array()) {
            FUZZ_CHECK(lines && value.size() == 2001);
            for (const json& point : value) {
                FUZZ_CHECK(point.is_number_float() && std::isfinite(point.get<double>()));
            }
        } else if (key.ends_with("Index")) {
            FUZZ_CHECK(value.is_number_integer() && value.get<int>() >= 0 &&
                       value.get<int>() <= 2000);
        } else if (value.is_object() || value.is_boolean()) {
            CheckLeaves(value);
        } else if (key != "ok") {
            FUZZ_CHECK(value.is_number() && std::isfinite(value.get<double>()));
        }
    }
}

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
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Lines only for short inputs: each answer then holds 6003 numbers.
    karvela::cli::BatchOptions options;
    options.run.lines = size < 400;
    options.jobs = 1;
    const std::string output = Run(text, options);
    if (output.empty()) {
        return 0;
    }
    const json result = json::parse(output);
    if (result.is_array()) {
        for (const json& answer : result) {
            CheckAnswer(answer, options.run.lines);
        }
    } else {
        CheckAnswer(result, options.run.lines);
    }
    // Two threads, and the input read a second time instead of kept after its check.
    options.jobs = 2;
    options.keepCases = 0;
    FUZZ_CHECK(Run(text, options) == output);
    return 0;
}
