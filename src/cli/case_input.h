#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "analysis/beam_state.h"
#include "analysis/load_inputs.h"
#include "cli/check_json.h"

namespace karvela::cli {

// One load as given: its code (0 for an empty slot) and the values of its four boxes.
struct LoadInput {
    std::int16_t code = 0;
    SlotEntries entries;
};

// A case whose every field has been read and checked: what remains can only be answered, by
// the calculation or by the window's input check. Values in base SI units.
struct CheckedCase {
    Support support = Support::None;
    double E = 0.0;   // Pa
    double Ix = 0.0;  // m^4
    double Zx = 0.0;  // m^3
    double L = 0.0;   // m
    double Y = 0.0;   // m
    std::array<LoadInput, kSlotCount> loads{};
    // Set when the section cannot carry a calculation; the case then answers "ok": false.
    std::string invalidSection;
    std::optional<CaseCheck> check;  // the design check asked for, if any
};

// Reads one case object. Throws BadInput naming the field ("loads[1].case: unknown load code
// 612") for input the tool cannot run.
CheckedCase ReadCase(const nlohmann::ordered_json& caseObject);

}  // namespace karvela::cli
