#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_scan.h"
#include "analysis/beam_state.h"
#include "design/design_check.h"

namespace karvela::case_json {

// A case's "check" object: {"deflectionLimit": n, "sigmaAllow": Pa, "selfWeight": true}. Each
// field is optional; a limit left out is not checked.
struct CaseCheck {
    DesignLimits limits{0.0, 0.0};
    bool selfWeight = false;
    double selfWeightLoad = 0.0;  // N/m: M g of the case's profile size when selfWeight is set
};

// Reads the "check" of a case object whose section has already been read; nothing when the case
// has none. Throws BadInput naming the field ("check.deflectionLimit: must be a number above
// 0"), also for a self-weight asked of a section that is not a profile size (only a size has a
// mass per metre).
std::optional<CaseCheck> ReadCaseCheck(const nlohmann::ordered_json& caseObject);

// The names of the checks the limits ask for, in order: "stress" (sigmaAllow given), then
// "deflection" (deflectionLimit given). Empty when no limit is given.
std::vector<const char*> ChecksOf(const DesignLimits& limits);

// The list of ChecksOf as a JSON member, after a comma: ,"checks":["stress","deflection"].
void AppendChecks(std::string& out, const DesignLimits& limits);

// The check of a calculated case, appended to its answer object (after a comma):
// "checks": the checks that ran, as ChecksOf,
// "utilisation": {"stress": f, "deflection": f} (fractions, each only when checked),
// "deflectionRatio": L / |w_max| (left out when the beam does not deflect), "limitRatio": n or
// n / 2 for a cantilever, "stressPasses", "deflectionPasses", "passes", and "selfWeight" in N/m
// when it was included.
void AppendCheckAnswer(std::string& out, const CaseCheck& check, const DesignCheck& result);

}  // namespace karvela::case_json
