#pragma once

// The general beam engine. Entry point: Solve(), declared here; the model is beam_model.h, the
// answer beam_solution.h, the reasons for a refusal beam_refusal.h.

#include "beam/beam_model.h"
#include "beam/beam_refusal.h"
#include "beam/beam_solution.h"

namespace karvela::beam {

// Solves the beam exactly for Euler-Bernoulli bending: the direct stiffness method on the
// breakpoints, with the exact end actions of linearly varying loads, and each piece's
// polynomials from its end actions. Costs O(n) in the breakpoints. A model that is invalid, a
// mechanism or too close to one is refused with the reason and where; no answer is then given.
Solution Solve(const Model& model);

}  // namespace karvela::beam
