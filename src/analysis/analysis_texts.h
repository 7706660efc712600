#pragma once

#include <array>
#include <string>

namespace karvela {

// The texts the calculation puts into the No-results line, in the user's language. The window
// fills them from the string table whenever the language changes; the command-line tool and the
// tests use the English set.
struct AnalysisTexts {
    std::string noLoadCase;                  // "No load case selected"
    std::string seeLoadCase;                 // prefix of the input-check messages
    std::string errorAtPosition;             // evaluation at Y failed; " X1." etc. follows
    std::array<std::string, 3> errorInLoop;  // scan of slot 1..3 failed; "x." follows
    std::string errorLoadingFunctions;       // a loading function could not be evaluated
    std::string lengthNotPositive;           // the beam has no length to scan
    std::string resultTooLarge;              // a result does not fit in a double
};

const AnalysisTexts& EnglishAnalysisTexts();

}  // namespace karvela
