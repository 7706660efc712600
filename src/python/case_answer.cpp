#include "python/case_answer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <optional>
#include <thread>

#include "analysis/beam_scan.h"
#include "beam/general_beam.h"
#include "case_json/bad_input.h"
#include "cli/batch_reader.h"
#include "cli/batch_runner.h"
#include "cli/beam_answer.h"
#include "cli/case_runner.h"
#include "cli/input_source.h"
#include "cli/output_sink.h"
#include "cli/plain_case_reader.h"

namespace karvela::python {
namespace {

using case_json::CheckedCase;

// The reading of a batch's case text, as karvela-calc's threads read it: the quick reader for the
// common classic case, the full one for everything else and for the words of a fault.
CheckedCase ReadCase(std::string_view text, std::size_t index) {
    // A general beam is never a plain case: the quick reader need not try.
    if (!text.starts_with("{\"beam\":")) {
        if (std::optional<CheckedCase> plain = cli::ReadPlainCase(text)) {
            return std::move(*plain);
        }
    }
    return cli::ReadCaseText(text, index, 0);
}

Answer Calculate(const CheckedCase& input, bool lines, bool keepSolution, ScanResults& workspace) {
    Answer answer;
    if (input.beam) {
        auto solution = std::make_shared<beam::Solution>(beam::Solve(input.beam->model));
        cli::AppendBeamAnswer(*input.beam, *solution, lines, answer.text);
        answer.isBeam = true;
        if (keepSolution) {
            answer.beam = input.beam;
            answer.solution = std::move(solution);
        }
        return answer;
    }
    cli::RunOptions options;
    options.lines = lines;
    cli::RunCase(input, options, workspace, answer.text);
    return answer;
}

}  // namespace

const case_json::BeamCaseInput& BeamOf(const Answer& answer) {
    if (!answer.beam) {
        answer.beam = ReadCase(answer.caseText, 0).beam;
    }
    return *answer.beam;
}

const beam::Solution& SolutionOf(const Answer& answer) {
    if (!answer.solution) {
        answer.solution = std::make_shared<beam::Solution>(beam::Solve(BeamOf(answer).model));
    }
    return *answer.solution;
}

Answer AnswerCase(std::string_view text, std::size_t index, bool lines) {
    // One per calling thread, as each of the tool's threads keeps its own.
    thread_local ScanResults workspace;
    return Calculate(ReadCase(text, index), lines, true, workspace);
}

std::string ToolMessage(std::string_view text, const case_json::BadInput& fault) {
    // A text read whole gives its faults' byte offsets as the tool counts them in a file.
    try {
        cli::MemorySource source(text);
        std::string ignored;
        cli::OutputSink sink(ignored);
        cli::BatchOptions options;
        cli::RunBatch(source, options, sink);
    } catch (const case_json::BadInput& error) {
        return error.what();
    }
    return fault.what();
}

std::vector<Answer> AnswerCases(std::vector<std::string> texts, bool lines, unsigned jobs) {
    std::vector<Answer> answers(texts.size());
    std::vector<std::exception_ptr> failures(texts.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    // Small chunks taken in turn keep the threads equally busy and the order of no importance.
    constexpr std::size_t kChunk = 64;
    const auto work = [&] {
        ScanResults workspace;
        for (;;) {
            const std::size_t first = next.fetch_add(kChunk);
            if (first >= texts.size() || failed.load(std::memory_order_relaxed)) {
                return;
            }
            const std::size_t last = std::min(texts.size(), first + kChunk);
            for (std::size_t at = first; at < last; ++at) {
                try {
                    answers[at] = Calculate(ReadCase(texts[at], at), lines, false, workspace);
                    if (answers[at].isBeam) {
                        answers[at].caseText = std::move(texts[at]);
                    }
                } catch (...) {
                    failures[at] = std::current_exception();
                    failed = true;
                }
            }
        }
    };
    const std::size_t threadCount =
        std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(1, texts.size() / kChunk + 1));
    std::vector<std::thread> threads;
    for (std::size_t job = 1; job < threadCount; ++job) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (failed) {
        // The first fault in the input's order, whichever thread met it first: a chunk before it
        // either ran in full or was never taken, and then its cases are only read here.
        for (std::size_t at = 0; at < texts.size(); ++at) {
            if (failures[at]) {
                std::rethrow_exception(failures[at]);
            }
            if (answers[at].text.empty()) {
                ReadCase(texts[at], at);  // never taken: read here for its fault, if any
            }
        }
    }
    return answers;
}

}  // namespace karvela::python
