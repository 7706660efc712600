#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace karvela::cli {

// The rules every reader of a case's JSON applies alike, so the tool and the window's case files
// refuse the same input with the same words.

// Throws BadInput "<where><key>: unknown field" for the first key not among `known`.
void RejectUnknownKeys(const nlohmann::ordered_json& object, std::string_view where,
                       std::initializer_list<std::string_view> known);

// The value as a double; throws BadInput naming `field` when it is no number or not finite.
double FiniteNumber(const nlohmann::ordered_json& value, const std::string& field);

}  // namespace karvela::cli
