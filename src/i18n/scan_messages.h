#pragma once

#include <string>

#include "analysis/scan_failure.h"

namespace karvela {

// The No-results line for a recalculation that stopped, in the language of `languageOffset`
// (kLanguageOffsetEnglish or kLanguageOffsetDutch). Empty for kind None.
std::string ScanMessage(const ScanFailure& failure, int languageOffset);

}  // namespace karvela
