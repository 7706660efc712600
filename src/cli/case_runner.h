#pragma once

#include <string>

#include "analysis/beam_scan.h"
#include "case_json/case_input.h"

namespace karvela::cli {

struct RunOptions {
    bool lines = false;  // add the 2001-point lines to each result
};

// The beam of a checked case, its inputs through the same input rules, in the same order, as
// typed boxes; with the self-weight when the case's check asks for it.
BeamState CaseState(const case_json::CheckedCase& input);

// Calculates one checked case as the window would: the inputs go through the same input rules,
// in the same order, as typed boxes. Appends the result object ({"ok": true, ...} or {"ok":
// false, "message": ...}) as compact JSON text to `out`. The workspace only saves allocations:
// every case answers as if it were the first run.
void RunCase(const case_json::CheckedCase& input, const RunOptions& options, ScanResults& workspace,
             std::string& out);

}  // namespace karvela::cli
