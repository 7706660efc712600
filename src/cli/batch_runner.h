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
    // A small input read as one JSON text (a single case, or a batch with a fault to word) is
    // kept as checked cases after its first reading instead of being read again: at most this
    // many cases, and only from a file of at most kKeepFileBytes. A plain batch is cut into its
    // cases' texts and read again instead, which costs less than keeping them.
    std::size_t keepCases = 16384;
};

inline constexpr std::size_t kKeepFileBytes = std::size_t{4} << 20;

// The whole run of the tool on one input. The input is read and checked to its end first, so bad
// input anywhere leaves the output empty; then it is read again, and each case is calculated and
// written as soon as it is done. A batch's cases are read, checked and calculated on every
// thread; only the cutting of the input into cases is done on one. Neither the cases nor their
// answers are ever all held: memory is a few cases' worth per thread, plus the input itself when it
// came from a pipe (and a small batch kept as checked cases, see BatchOptions::keepCases). Throws
// BadInput (nothing written) or WriteFailed.
void RunBatch(ByteSource& source, const BatchOptions& options, OutputSink& sink);

}  // namespace karvela::cli
