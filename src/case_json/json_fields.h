#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace karvela::case_json {

// The rules every reader of a case's JSON applies alike, so the tool and the window's case files
// refuse the same input with the same words.

// Throws BadInput "<where><key>: unknown field" for the first key not among `known`.
void RejectUnknownKeys(const nlohmann::ordered_json& object, std::string_view where,
                       std::initializer_list<std::string_view> known);

// The value as a double; throws BadInput naming `field` when it is no number or not finite.
double FiniteNumber(const nlohmann::ordered_json& value, const std::string& field);

// How deep a case's containers go. A case is an object of loads of numbers, or of a section with
// its dimensions: three levels. The bound leaves room for a wrong case to be read and named, and
// keeps an absurd one (a hundred thousand nested arrays in a 200 KB file) from ever becoming a
// tree: copying, printing and comparing a JSON tree recurse once per level and would overflow the
// stack.
inline constexpr std::size_t kMaxCaseDepth = 8;

// Throws BadInput "<path>: nested deeper than a case is" when a container is opened inside
// `openContainers` containers already open and so passes kMaxCaseDepth; `path` names the
// innermost open one ("window.units[0]").
void CheckCaseDepth(std::size_t openContainers, const std::string& path);

// A case's JSON text as a tree, refused by CheckCaseDepth at the first container too deep, before
// any deeper tree is built. With `batch`, the text may also be an array of cases, which adds no
// level and is named in the message ("case 3: loads[0]..."). Throws json::parse_error and
// json::out_of_range as json::parse does.
nlohmann::ordered_json ParseCaseText(std::string_view text, bool batch = false);

// A value of the input as a message quotes it: a text or number as an Excerpt, an array or object
// by its brackets alone ("[...]").
std::string ValueExcerpt(const nlohmann::ordered_json& value);

}  // namespace karvela::case_json
