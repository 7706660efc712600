#pragma once

#include "beam/beam_solution.h"

namespace karvela::beam {

// Fills the extremes of the whole beam and of every span from the solution's pieces and spans.
void FindExtremes(Solution& solution);

}  // namespace karvela::beam
