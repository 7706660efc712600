/*
 * Two checks shared by the readers of case JSON, each throwing BadInput: a key outside the known
 * list, and a value that is not a finite number.
 */
#include "cli/json_fields.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/bad_input.h"

namespace karvela::cli {

void RejectUnknownKeys(const nlohmann::ordered_json& object, std::string_view where,
                       std::initializer_list<std::string_view> known) {
    // ordered_json keeps the keys in written order, so the first unknown key as written is named;
    // `where` is joined to it with no separator.
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw BadInput(std::string(where) + key + ": unknown field");
        }
    }
}

double FiniteNumber(const nlohmann::ordered_json& value, const std::string& field) {
    if (!value.is_number()) {
        throw BadInput(field + ": must be a number");
    }
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
        throw BadInput(field + ": must be a finite number");
    }
    return number;
}

}  // namespace karvela::cli
