#pragma once

#include <nlohmann/json.hpp>

#include "analysis/beam_scan.h"

namespace karvela::cli {

struct RunOptions {
    bool lines = false;  // add the 2001-point lines to each result
};

// Reads one case object and calculates it as the window would: the inputs go through the same
// input rules, in the same order, as typed boxes. Returns the result object ({"ok": true, ...} or
// {"ok": false, "message": ...}). Throws BadInput, naming the field, for input it cannot run.
nlohmann::ordered_json RunCase(const nlohmann::json& caseObject, const RunOptions& options,
                               ScanResults& workspace);

}  // namespace karvela::cli
