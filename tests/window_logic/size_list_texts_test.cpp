#include "window_logic/size_list_texts.h"

#include <gtest/gtest.h>

#include "analysis/beam_fixture.h"
#include "i18n/string_table.h"

namespace karvela {
namespace {

using testing::MakeBeam;

constexpr DesignLimits kS235AtL300{300.0, 235e6};

// The handbook beam of the size search: 6 m, 10 kN/m, steel; IPE 270 A is the lightest IPE.
BeamState HandbookBeam() {
    return MakeBeam(Support::SimpleSimple, 6.0, 3.0, {{907, 0, 0, 10000.0}}, 210e9);
}

TEST(SizeListTexts, RowsFollowTheRankingAndSayTheirResult) {
    const SizeSearchResult result =
        FindLightestSize(HandbookBeam(), *FindProfileFamily("IPE"), kS235AtL300, false);
    const std::vector<SizeListRow> rows = SizeListRows(result, ',', kLanguageOffsetDutch);
    ASSERT_EQ(rows.size(), result.ranked.size());
    EXPECT_EQ(rows[0].name, "IPE 100A");
    EXPECT_EQ(rows[0].mass, "6,89");
    EXPECT_EQ(rows[0].result, "niet OK");
    const SizeListRow& chosen = rows[result.chosen];
    EXPECT_EQ(chosen.name, "IPE 270 A");
    EXPECT_EQ(chosen.mass, "30,7");
    EXPECT_EQ(chosen.stress, "52 %");  // 0.5199, rounded up
    EXPECT_EQ(chosen.deflection, "L/367");
    EXPECT_EQ(chosen.result, "OK");
    EXPECT_TRUE(chosen.pickable);
    EXPECT_EQ(chosen.band, CheckBand::Comfortable);
    EXPECT_EQ(SizeListStatus(result, "IPE", kLanguageOffsetEnglish),
              "Lightest size that passes: IPE 270 A");
}

TEST(SizeListTexts, SizesWithoutValuesAreListedAsNotAvailable) {
    const SizeSearchResult result =
        FindLightestSize(HandbookBeam(), *FindProfileFamily("ASTM"), kS235AtL300, true);
    int notAvailable = 0;
    for (const SizeListRow& row : SizeListRows(result, '.', kLanguageOffsetEnglish)) {
        if (row.result == "not available") {
            ++notAvailable;
            EXPECT_FALSE(row.pickable) << row.name;
            EXPECT_FALSE(row.banded) << row.name;
            EXPECT_EQ(row.stress, "") << row.name;
            EXPECT_FALSE(row.mass.empty()) << row.name;
        }
    }
    EXPECT_GT(notAvailable, 0);
}

TEST(SizeListTexts, StatusSaysWhenNothingPassesOrNothingCanBeCalculated) {
    const BeamState heavy =
        MakeBeam(Support::SimpleSimple, 12.0, 6.0, {{907, 0, 0, 50000.0}}, 210e9);
    const SizeSearchResult none =
        FindLightestSize(heavy, *FindProfileFamily("EA"), kS235AtL300, false);
    EXPECT_EQ(SizeListStatus(none, "EA", kLanguageOffsetEnglish),
              "No size of EA passes both checks: the current size is kept.");
    EXPECT_EQ(SizeListStatus(none, "EA", kLanguageOffsetDutch),
              "Geen maat van EA voldoet aan beide toetsen: de huidige maat blijft.");

    const BeamState noLoad = MakeBeam(Support::SimpleSimple, 6.0, 3.0, {}, 210e9);
    const SizeSearchResult refused =
        FindLightestSize(noLoad, *FindProfileFamily("EA"), kS235AtL300, false);
    EXPECT_EQ(SizeListStatus(refused, "EA", kLanguageOffsetEnglish), "No load case selected");
    for (const SizeListRow& row : SizeListRows(refused, '.', kLanguageOffsetEnglish)) {
        EXPECT_EQ(row.result, "not calculated");
        EXPECT_FALSE(row.pickable);
    }
}

}  // namespace
}  // namespace karvela
