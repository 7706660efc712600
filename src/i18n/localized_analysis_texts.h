#pragma once

#include "analysis/analysis_texts.h"

namespace karvela {

// The calculation's texts in the language of `languageOffset` (0 English, 500 Dutch).
AnalysisTexts AnalysisTextsFor(int languageOffset);

}  // namespace karvela
