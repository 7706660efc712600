#pragma once

#include <cstddef>

#include "cli/case_runner.h"
#include "cli/input_source.h"
#include "cli/output_sink.h"

namespace karvela::cli {

struct BatchOptions {
    RunOptions run;
    unsigned jobs = 1;  // threads that calculate; the output keeps the input's order
    std::size_t maxInputBytes = kMaxInputBytes;
    // A small batch is kept as checked cases after its first reading instead of being read
    // again: at most this many cases, and only from a file of at most kKeepFileBytes.
    std::size_t keepCases = 16384;
};

inline constexpr std::size_t kKeepFileBytes = std::size_t{4} << 20;

// The whole run of the tool on one input. The input is read and checked to its end first, so bad
// input anywhere leaves the output empty; then it is read again, and each case is calculated and
// written as soon as it is done. Neither the cases nor their answers are ever all held: memory is
// a few cases' worth per thread, plus the input itself when it came from a pipe (and a small
// batch kept as checked cases, see BatchOptions::keepCases).
// Throws BadInput (nothing written) or WriteFailed.
void RunBatch(ByteSource& source, const BatchOptions& options, OutputSink& sink);

}  // namespace karvela::cli
