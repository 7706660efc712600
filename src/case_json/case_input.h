#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "analysis/beam_case.h"
#include "case_json/beam_input.h"
#include "case_json/check_json.h"

namespace karvela::case_json {

// A case whose every field has been read and checked: what remains can only be answered, by
// the calculation or by the window's input check. The input is the window's, in base units, so
// the tool calculates by the window's rules and a case converts to and from the window's inputs.
struct CheckedCase {
    BeamCase input;
    // Set when the section cannot carry a calculation; the case then answers "ok": false.
    std::string invalidSection;
    std::optional<CaseCheck> check;  // the design check asked for, if any
    // Set for a general beam (a "beam" object): the case is then this beam alone, and the
    // fields above stay empty. Shared, so a case stays cheap to move between threads.
    std::shared_ptr<const BeamCaseInput> beam;
};

// Reads one case object, a classic case or a general beam. Throws BadInput naming the field
// ("loads[1].case: unknown load code 612") for input the tool cannot run.
CheckedCase ReadCase(const nlohmann::ordered_json& caseObject);

// The case object karvela-calc reads for the window's inputs: numbers in base units, the section
// in the form of its mode, every slot (an empty one with case 0). What ReadCase gives back
// calculates exactly as the window does with these inputs.
nlohmann::ordered_json CaseToJson(const BeamCase& input, char decimalSeparator);

}  // namespace karvela::case_json
