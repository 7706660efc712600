#include "beam/general_beam.h"

namespace karvela::beam {

Solution Solve(const Model& model) {
    Solution solution;
    solution.length = model.length;
    solution.refusal.reason = Refusal::NoSegments;
    return solution;
}

}  // namespace karvela::beam
