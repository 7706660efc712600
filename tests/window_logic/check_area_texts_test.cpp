/*
 * Tests the design-check area's texts and colours. MakeCheckAreaTexts turns a DesignCheck into a
 * label text, tooltip and band for the stress line and for the deflection line, in the language
 * chosen by an offset. SelfWeightText writes the self-weight note with the user's separator.
 * ColorsOfBand gives each band a face colour and a text colour.
 */
#include "window_logic/check_area_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "i18n/string_table.h"

namespace karvela {
namespace {

// A nullopt utilisation means that check is absent. The tests keep the deflection utilisation
// equal to limitRatio / ratio, because the texts show both the ratio and the percentage.
DesignCheck Check(std::optional<double> stress, std::optional<double> deflection, double ratio,
                  double limitRatio, bool cantilever = false) {
    DesignCheck check;
    check.stressUtilisation = stress;
    check.deflectionUtilisation = deflection;
    check.deflectionRatio = ratio;
    check.limitRatio = limitRatio;
    check.cantilever = cantilever;
    return check;
}

// The word says what the colour says, in both languages.
TEST(CheckAreaTexts, EveryLineSaysItsBandInWords) {
    struct Row {
        double utilisation;
        int language;
        const char* stress;
        CheckBand band;
    };
    // 0.5234 shows as 53 %, rounded up rather than to the nearest whole percent. 0.95 falls in the
    // close band and 1.2 in the over band. The two languages share the numbers and the word OK.
    const Row rows[] = {
        {0.5234, kLanguageOffsetEnglish, "53 % OK", CheckBand::Comfortable},
        {0.95, kLanguageOffsetEnglish, "95 % close", CheckBand::Close},
        {1.2, kLanguageOffsetEnglish, "120 % not OK", CheckBand::Over},
        {0.5234, kLanguageOffsetDutch, "53 % OK", CheckBand::Comfortable},
        {0.95, kLanguageOffsetDutch, "95 % krap", CheckBand::Close},
        {1.2, kLanguageOffsetDutch, "120 % niet OK", CheckBand::Over},
    };
    for (const Row& row : rows) {
        const CheckAreaTexts texts = MakeCheckAreaTexts(
            Check(row.utilisation, row.utilisation, 300.0 / row.utilisation, 300.0), 300.0,
            row.language);
        EXPECT_EQ(texts.stress.text, row.stress);
        EXPECT_TRUE(texts.stress.banded);
        EXPECT_EQ(texts.stress.band, row.band);
        EXPECT_EQ(texts.deflection.band, row.band);
        // The band word follows "% " in the stress text. The deflection text, such as "L/573 OK"
        // for 300 / 0.5234 = 573.2, must end in the same word after its first space.
        const std::string word =
            std::string(row.stress).substr(std::string(row.stress).find("% ") + 2);
        EXPECT_EQ(texts.deflection.text.substr(texts.deflection.text.find(' ') + 1), word);
    }
}

TEST(CheckAreaTexts, DeflectionShowsTheRatioAndItsTooltipTheLimit) {
    // 367.14 is written as L/367, so the ratio is cut down. 300 / 367.14 = 0.817 shows as 82 %, so
    // the percentage is rounded up.
    const CheckAreaTexts simple = MakeCheckAreaTexts(Check(0.5, 300.0 / 367.14, 367.14, 300.0),
                                                     300.0, kLanguageOffsetEnglish);
    EXPECT_EQ(simple.deflection.text, "L/367 OK");
    EXPECT_EQ(simple.deflection.tooltip,
              "Largest deflection L/367 against the limit L/300: 82 % of the limit");
    EXPECT_EQ(simple.limitCaption, "L/");

    // For a cantilever the limit is written as 2L over the second argument (250), and the caption
    // becomes "2L/". 166.67 is still written as L/166, and 125 / 166.67 = 0.74999 as 75 %.
    const CheckAreaTexts cantilever = MakeCheckAreaTexts(
        Check(std::nullopt, 125.0 / 166.67, 166.67, 125.0, true), 250.0, kLanguageOffsetDutch);
    EXPECT_EQ(cantilever.deflection.text, "L/166 OK");
    EXPECT_EQ(cantilever.deflection.tooltip,
              "Grootste doorbuiging L/166 tegen de grens 2L/250: 75 % van de grens");
    EXPECT_EQ(cantilever.limitCaption, "2L/");
}

// With no stress utilisation, the stress line loses its band and its text, and only the tooltip
// explains why. The deflection line keeps its band.
TEST(CheckAreaTexts, WithoutAMaximumStressTheStressLineIsEmptyAndSaysWhy) {
    const CheckAreaTexts texts =
        MakeCheckAreaTexts(Check(std::nullopt, 0.5, 600.0, 300.0), 300.0, kLanguageOffsetEnglish);
    EXPECT_EQ(texts.stress.text, "");
    EXPECT_FALSE(texts.stress.banded);
    EXPECT_EQ(texts.stress.tooltip, "No maximum stress: the stress is not checked");
    EXPECT_TRUE(texts.deflection.banded);
}

TEST(CheckAreaTexts, SelfWeightTextUsesTheUsersSeparator) {
    EXPECT_EQ(SelfWeightText(30.7 * 9.80665, 30.7, ',', kLanguageOffsetDutch),
              "Eigengewicht meegenomen: 301,1 N/m (30,7 kg/m)");
    EXPECT_EQ(SelfWeightText(0.88 * 9.80665, 0.88, '.', kLanguageOffsetEnglish),
              "Self-weight included: 8.6 N/m (0.88 kg/m)");
}

// The text of every band stays readable on its face: a contrast ratio of at least 4.5 (the usual
// rule for normal text), computed from the relative luminance of both colours.
TEST(CheckAreaTexts, BandColoursAreReadableAndDistinct) {
    // Each sRGB channel is linearised before the weighted sum of the three channels.
    const auto luminance = [](const Rgb& c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
    };
    const CheckBand bands[] = {CheckBand::Comfortable, CheckBand::Close, CheckBand::Over};
    for (const CheckBand band : bands) {
        const BandColors colors = ColorsOfBand(band);
        // The face's luminance is the numerator, so this assumes the face is lighter than the
        // text. A dark face with light text would give a ratio below 1 and fail.
        const double contrast = (luminance(colors.face) + 0.05) / (luminance(colors.text) + 0.05);
        EXPECT_GE(contrast, 4.5) << static_cast<int>(band);
    }
    // Faces are equal exactly when the bands are equal, so each band's face differs from the other
    // two.
    for (const CheckBand a : bands) {
        for (const CheckBand b : bands) {
            const Rgb fa = ColorsOfBand(a).face;
            const Rgb fb = ColorsOfBand(b).face;
            EXPECT_EQ(a == b, fa.red == fb.red && fa.green == fb.green && fa.blue == fb.blue);
        }
    }
}

}  // namespace
}  // namespace karvela
