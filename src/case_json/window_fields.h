#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "analysis/beam_state.h"
#include "sections/cross_section_choice.h"
#include "units/units.h"

namespace karvela::case_json {

// A case file of the window is a case object of this tool plus two fields the tool reads past:
//   "format": 1     the version of the case file; a case without it is read as version 1
//   "window": {...} the window's own choices, below
// The tool calculates with the case's numbers alone; the window shows its boxes from "window" so
// a reopened case looks exactly as it was saved.
inline constexpr int kCaseFileFormat = 1;

// Refuses a "format" that is no whole number from 1 up, or one newer than kCaseFileFormat
// ("format: version 2 is newer than this program reads (1)"). Nothing is checked when the case
// has none. The version is read before any other field, so a newer case's new fields are
// answered with its version, not as unknown fields.
void CheckCaseFormat(const nlohmann::ordered_json& caseObject);

// One load slot as the window showed it.
struct WindowLoad {
    bool ticked = false;
    std::array<std::string, 4> boxes;  // a1, a2, F1, F2 as typed

    bool operator==(const WindowLoad&) const = default;
};

// The "window" object. Box texts are as typed, in the number format of `decimalSeparator` and
// the units of `system` and `force`; each is at most a box's 16 characters.
//   "units": "SI" | "Imperial",  "force": "N" | "kN" (SI), "lbf" | "klbf" (Imperial),
//   "decimalSeparator": "." | ",",  "length", "position": texts,
//   "loads": [{"ticked": bool, "a1", "a2", "F1", "F2": texts}, ...] (at most 3),
//   "section": {"mode": "shape" | "profile" | "values", "shape": 0..22 (0 for none),
//               "dims": [4 texts], "Ix", "e": texts, "profile", "size": names ("" for none),
//               "profileIx": m4, "profileZx": m3 (the chosen size's values, when it has them)},
//   "material": {"name": the list entry ("" for none), "E", "maxStress": texts},
//   "selfWeight": bool (the tick of the design check).
// Every field may be left out; what is missing is the window's empty box or first choice.
struct WindowFields {
    units::UnitSystem system = units::UnitSystem::SI;
    units::ForceUnit force = units::ForceUnit::Small;
    char decimalSeparator = '.';
    std::string length;
    std::string position;
    std::array<WindowLoad, kSlotCount> loads;
    CrossSectionChoice mode = CrossSectionChoice::UserDefined;
    int shape = 0;
    std::array<std::string, 4> dims;
    std::string ix;
    std::string e;
    std::string profile;
    std::string size;
    std::optional<double> profileIx;
    std::optional<double> profileZx;
    std::string material;
    std::string youngsModulus;
    std::string maxStress;
    bool selfWeight = false;

    bool operator==(const WindowFields&) const = default;
};

// Throws BadInput naming the field ("window.section.mode: unknown mode \"round\"") for anything
// else: an unknown field, a wrong type, a shape out of range, a text longer than a box holds or
// with a control character, a force unit of the other system.
WindowFields ReadWindowFields(const nlohmann::ordered_json& window);

nlohmann::ordered_json WindowFieldsToJson(const WindowFields& fields);

}  // namespace karvela::case_json
