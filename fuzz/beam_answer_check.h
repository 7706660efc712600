#pragma once

// What every answer of a general beam must be, whatever its input: a refusal with its words and
// reason, or a solution of finite numbers in the answer's shape. Shared by the fuzzers that run
// karvela-calc's reading and answering.

#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>

#include "fuzz_check.h"

namespace beam_fuzz {

inline void CheckFiniteLeaves(const nlohmann::json& value) {
    if (value.is_object() || value.is_array()) {
        for (const nlohmann::json& item : value) {
            CheckFiniteLeaves(item);
        }
    } else if (value.is_number()) {
        FUZZ_CHECK(std::isfinite(value.get<double>()));
    } else {
        FUZZ_CHECK(value.is_string() || value.is_boolean());
    }
}

// A beam's answer is told from a classic one by its list of reactions or its refusal's reason.
inline bool IsBeamAnswer(const nlohmann::json& answer) {
    return answer.is_object() && (answer.contains("reason") ||
                                  (answer.contains("reactions") && answer["reactions"].is_array()));
}

inline void CheckBeamAnswer(const nlohmann::json& answer, bool lines) {
    FUZZ_CHECK(answer.is_object() && answer.contains("ok") && answer["ok"].is_boolean());
    if (!answer["ok"].get<bool>()) {
        FUZZ_CHECK(answer.size() == 3 && answer["message"].is_string() &&
                   answer["reason"].is_string() &&
                   !answer["message"].get_ref<const std::string&>().empty());
        return;
    }
    CheckFiniteLeaves(answer);
    for (const char* key : {"reactions", "spans", "freeEnds", "at"}) {
        FUZZ_CHECK(answer.contains(key) && answer[key].is_array());
    }
    FUZZ_CHECK(answer["spans"].size() >= 1);
    FUZZ_CHECK(answer["freeEnds"].size() <= 2);
    for (const char* key : {"extremes", "residual"}) {
        FUZZ_CHECK(answer.contains(key) && answer[key].is_object());
    }
    FUZZ_CHECK(answer.contains("x") == lines);
    if (lines) {
        const std::size_t points = answer["x"].size();
        FUZZ_CHECK(points >= 2001);
        for (const char* key : {"deflection", "slope", "moment", "shear"}) {
            FUZZ_CHECK(answer[key].is_array() && answer[key].size() == points);
        }
    }
}

}  // namespace beam_fuzz
