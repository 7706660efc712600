#include "analysis/analysis_texts.h"

namespace karvela {

const AnalysisTexts& EnglishAnalysisTexts() {
    static const AnalysisTexts texts{
        .noLoadCase = "No load case selected",
        .seeLoadCase = "See load case",
        .errorAtPosition = "Error in calculation at position",
        .errorInLoop = {"Error in calculation in loop 1 at ", "Error in calculation in loop 2 at ",
                        "Error in calculation in loop 3 at "},
        .errorLoadingFunctions = "Error in calculating loading functions at Xi.",
        .lengthNotPositive = "Beam length must be greater than 0.",
        .resultTooLarge = "Result too large: check the inputs and their units.",
    };
    return texts;
}

}  // namespace karvela
