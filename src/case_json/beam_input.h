#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "beam/beam_model.h"
#include "case_json/combination_input.h"

namespace karvela::case_json {

// A general beam as karvela-calc reads it from a case's "beam" object: every number in base SI
// units and checked for its type, finiteness and range, in the order the input gives them; the
// supports keep the input's order, which the answer's reactions follow. Whether the beam stands
// is the solver's to say.
struct BeamCaseInput {
    beam::Model model;
    std::vector<double> positions;  // m, where the values are wanted ("x")
    // The groups as the input names them: whether each load gives a "group" (its text is the
    // load's group), each load's "category" ('A' to 'H', or 0), and each segment's "group" and
    // "category" for its self-weight (empty and 0 where not given).
    std::vector<char> loadHasGroup;
    std::vector<char> loadCategories;
    std::vector<std::string> selfWeightGroups;
    std::vector<char> selfWeightCategories;
    // Set when the case asks for load combinations.
    std::optional<CombinationCase> combinations;
};

// The most characters of a load's name or group: enough for any label, small enough to keep a
// message short.
inline constexpr std::size_t kMaxBeamLabelCharacters = 200;

// Reads a case's "beam" object. Throws BadInput naming the field ("beam.supports[1].k: must be a
// number of at least 0, got -1").
BeamCaseInput ReadBeamCase(const nlohmann::ordered_json& beamObject);

}  // namespace karvela::case_json
