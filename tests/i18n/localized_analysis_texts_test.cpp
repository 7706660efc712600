/*
 * Checks that AnalysisTextsFor picks the calculation's messages by language offset: the English
 * offset must give exactly the set EnglishAnalysisTexts returns, and the Dutch offset the Dutch
 * wording pinned below, field by field.
 */
#include "i18n/localized_analysis_texts.h"

#include <gtest/gtest.h>

#include "i18n/string_table.h"

namespace karvela {
namespace {

// Compares each field separately, so a failure names the one message that differs instead of
// reporting the whole set as unequal.
void ExpectSameTexts(const AnalysisTexts& actual, const AnalysisTexts& expected) {
    EXPECT_EQ(actual.noLoadCase, expected.noLoadCase);
    EXPECT_EQ(actual.seeLoadCase, expected.seeLoadCase);
    EXPECT_EQ(actual.errorAtPosition, expected.errorAtPosition);
    EXPECT_EQ(actual.errorInLoop, expected.errorInLoop);
    EXPECT_EQ(actual.errorLoadingFunctions, expected.errorLoadingFunctions);
    EXPECT_EQ(actual.lengthNotPositive, expected.lengthNotPositive);
    EXPECT_EQ(actual.resultTooLarge, expected.resultTooLarge);
}

TEST(AnalysisTextsFor, EnglishMatchesTheCalculationsOwnEnglishSet) {
    ExpectSameTexts(AnalysisTextsFor(kLanguageOffsetEnglish), EnglishAnalysisTexts());
}

TEST(AnalysisTextsFor, DutchComesFromTheDutchIds) {
    AnalysisTexts dutch;
    dutch.noLoadCase = "Geen belastinggeval gekozen";
    dutch.seeLoadCase = "Zie belastinggeval";
    dutch.errorAtPosition = "Fout in de berekening op positie";
    // One text for each of the three loop calculations; each ends in "op " with its trailing
    // blank, and that blank is pinned as well.
    dutch.errorInLoop = {"Fout in de loopberekening 1 op ", "Fout in de loopberekening 2 op ",
                         "Fout in de loopberekening 3 op "};
    dutch.errorLoadingFunctions = "Fout in de 'loading' functie op Xi.";
    dutch.lengthNotPositive = "Balklengte moet groter zijn dan 0.";
    dutch.resultTooLarge = "Resultaat te groot: controleer de invoer en de eenheden.";
    ExpectSameTexts(AnalysisTextsFor(kLanguageOffsetDutch), dutch);
}

}  // namespace
}  // namespace karvela
