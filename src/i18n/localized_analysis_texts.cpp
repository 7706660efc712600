/*
 * Fills an AnalysisTexts with the calculation's messages by looking each English id up in the
 * string table for the given language offset; an id the table has no text for gives an empty text.
 */
#include "i18n/localized_analysis_texts.h"

#include <string>

#include "i18n/string_table.h"

namespace karvela {

AnalysisTexts AnalysisTextsFor(int languageOffset) {
    const auto text = [languageOffset](int englishId) {
        return std::string(LoadString(englishId, languageOffset));
    };
    AnalysisTexts texts;
    texts.noLoadCase = text(kStringNoLoadCase);
    texts.seeLoadCase = text(kStringSeeLoadCase);
    texts.errorAtPosition = text(kStringErrorAtPosition);
    // The error-in-loop ids are consecutive, so slot k reads kStringErrorInLoop1 + k, and the
    // array's size decides how many ids are read.
    for (int slot = 0; slot < static_cast<int>(texts.errorInLoop.size()); ++slot) {
        texts.errorInLoop[slot] = text(kStringErrorInLoop1 + slot);
    }
    texts.errorLoadingFunctions = text(kStringErrorLoadingFunctions);
    texts.lengthNotPositive = text(kStringLengthNotPositive);
    texts.resultTooLarge = text(kStringResultTooLarge);
    return texts;
}

}  // namespace karvela
