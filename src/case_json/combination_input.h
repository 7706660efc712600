#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "combinations/combination_sets.h"
#include "combinations/load_groups.h"

namespace karvela::case_json {

struct BeamCaseInput;

// What a general beam case asks of its load groups: the set of combinations, its factors, the
// kind whose deflection is checked, and every load's and self-weight's group, resolved.
struct CombinationCase {
    combinations::CombinationSet set = combinations::CombinationSet::En1990Eq610;
    combinations::PartialFactors factors;
    combinations::CombinationKind deflectionKind = combinations::CombinationKind::Characteristic;
    // G, the imposed groups by category, S and W as far as used, then the case's own groups in
    // their order.
    std::vector<combinations::LoadGroup> groups;
    std::vector<int> loadGroup;        // per load of the model
    std::vector<int> selfWeightGroup;  // per segment of the model
};

// Reads a general beam case's "combinations", "groups", "factors" and "deflectionCombination"
// and resolves the groups its loads and segments name; without "combinations" the others are
// refused and the input is left as it is. Throws BadInput naming the field
// ("beam.loads[1].group: unknown group \"Z\" (G, Q, S, W or a name of the case's groups)").
void ReadCombinations(const nlohmann::ordered_json& caseObject, BeamCaseInput& input);

}  // namespace karvela::case_json
