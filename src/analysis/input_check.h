#pragma once

#include <string>

#include "analysis/analysis_texts.h"
#include "analysis/beam_state.h"

namespace karvela {

// The text the No-results line shows while a passed check waits for the scan; it stays visible
// only if the scan stops without a message of its own.
inline constexpr const char* kUndetectedError = "Undetected error";

// The gate before the scan. Returns false with the message of the first failing test: Y beyond
// the beam, a load starting beyond it (all slots), a load ending beyond it (all slots), no
// stiffness. Returns true with kUndetectedError. Comparisons are strict: equal to L passes.
bool CheckInput(const BeamState& state, const AnalysisTexts& texts, std::string& message);

}  // namespace karvela
