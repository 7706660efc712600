/*
 * Tests the load-case picker. Get_iScrollParms gives each support type a picture offset and a
 * highest scroll value, and StripPicture and PickedLoadCase turn a scroll value and a strip slot
 * into a picture number and a load code. SetLoadCases runs that mapping backwards for a stored
 * code. SelectLoadInputFields gives the captions, units and four-character row mask for a
 * catalogue position, and ShowHideLoadLabels turns that mask into row places below the Y row.
 */
#include "window_logic/load_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/load_cases.h"

namespace karvela {
namespace {

// Expected strip parameters for one support type. A picture's catalogue position is scroll value
// plus slot plus one, so in every case max is the catalogue size less four (10 - 4 = 6 for
// SimpleSimple).
struct StripCase {
    Support support;
    int offset;
    int max;
    int lastPictureAtMax;  // picture 3 with the bar at its maximum
};

TEST(LoadSelection, EachSupportTypeScrollsOverItsWholeCatalogue) {
    const StripCase cases[] = {
        {Support::SimpleSimple, 501, 6, 510},
        {Support::CantFree, 301, 4, 308},
        {Support::CantSimple, 401, 4, 408},
        {Support::CantCant, 201, 2, 206},
    };
    for (const StripCase& c : cases) {
        const LoadStripRange range = Get_iScrollParms(c.support);
        EXPECT_EQ(range.iScrollLoadOffset, c.offset);
        EXPECT_EQ(range.iScrollLoadMax, c.max);
        // The picture is offset plus scroll value plus slot: 501 + 6 + 3 = 510 for SimpleSimple,
        // its tenth and last picture.
        EXPECT_EQ(StripPicture(range, c.max, 3), c.lastPictureAtMax);
        // The load code is the picture number plus 400, so 510 gives 910, the last SimpleSimple
        // case.
        EXPECT_EQ(PickedLoadCase(range, c.max, 3), c.lastPictureAtMax + 400);
    }
    // Scroll value 3 and slot 2 give picture 501 + 3 + 2 = 506, and so load code 906.
    EXPECT_EQ(PickedLoadCase(Get_iScrollParms(Support::SimpleSimple), 3, 2), 906);
}

struct FieldsCase {
    int code;
    const char* f1;
    const char* f2;
    const char* mask;
    LoadUnitKind f1Unit;
};

// Every catalogue position: the captions, the rows shown and the unit of F1. Only q1/q2 rows show
// F2, always as a distributed load.
TEST(LoadSelection, EveryCatalogueCaseShowsItsRowsAndCaptions) {
    constexpr auto F = LoadUnitKind::Force;
    constexpr auto M = LoadUnitKind::Moment;
    constexpr auto Q = LoadUnitKind::Distributed;
    // Mask characters stand for the rows a1, a2, F1 and F2 in that order, with '1' meaning shown;
    // F1 is shown for every case in the table.
    const FieldsCase cases[] = {
        {901, "F", "", "1010", F},    {902, "F", "", "1010", F},    {903, "M", "", "0010", M},
        {904, "M", "", "1010", M},    {905, "M", "", "0010", M},    {906, "M", "", "0010", M},
        {907, "q", "", "0010", Q},    {908, "q", "", "0010", Q},    {909, "q", "", "1110", Q},
        {910, "q1", "q2", "1111", Q}, {701, "F", "", "0010", F},    {702, "F", "", "1010", F},
        {703, "M", "", "0010", M},    {704, "M", "", "1010", M},    {705, "q", "", "0010", Q},
        {706, "q", "", "0010", Q},    {707, "q", "", "1110", Q},    {708, "q1", "q2", "1111", Q},
        {801, "F", "", "1010", F},    {802, "F", "", "1010", F},    {803, "M", "", "0010", M},
        {804, "M", "", "1010", M},    {805, "q", "", "0010", Q},    {806, "q", "", "0010", Q},
        {807, "q", "", "1110", Q},    {808, "q1", "q2", "1111", Q}, {601, "F", "", "1010", F},
        {602, "M", "", "1010", M},    {603, "q", "", "0010", Q},    {604, "q", "", "0010", Q},
        {605, "q", "", "1110", Q},    {606, "q1", "q2", "1111", Q},
    };
    for (const FieldsCase& c : cases) {
        const LoadCaseInfo* info = FindLoadCase(c.code);
        ASSERT_NE(info, nullptr);
        // The last two digits are the catalogue position, counting from 1, so 708 is position 8 of
        // CantFree.
        const int p = c.code % 100;
        const auto fields = SelectLoadInputFields(info->support, p);
        ASSERT_TRUE(fields.has_value()) << c.code;
        EXPECT_EQ(fields->f1Caption, c.f1) << c.code;
        EXPECT_EQ(fields->f2Caption, c.f2) << c.code;
        EXPECT_EQ(fields->mask, c.mask) << c.code;
        EXPECT_EQ(fields->f1Unit, c.f1Unit) << c.code;
        // A case without a second caption must report no F2 unit at all, not a distributed one.
        EXPECT_EQ(fields->f2Unit, std::string(c.f2).empty() ? LoadUnitKind::None : Q) << c.code;
    }
    // CantCant has six positions, so position 7 finds nothing.
    EXPECT_FALSE(SelectLoadInputFields(Support::CantCant, 7).has_value());
    // Position 0 comes before the first case and finds nothing.
    EXPECT_FALSE(SelectLoadInputFields(Support::SimpleSimple, 0).has_value());
}

struct RowCase {
    const char* mask;
    int a1Top;  // 0 = hidden
    int a2Top;
    int f1Top;
    int f2Top;
};

// Each shown row lies 350 below the one before, starting 350 below the Y row, so hidden rows leave
// no gap. Labels sit 40 below their box, as the Y row's label does (390 - 350).
TEST(LoadSelection, RowsStackBelowTheYRow) {
    // The Y row at box top 350 and label top 390.
    const RowCase cases[] = {
        {"0010", 0, 0, 700, 0},
        {"1010", 700, 0, 1050, 0},
        {"1110", 700, 1050, 1400, 0},
        {"1111", 700, 1050, 1400, 1750},
    };
    for (const RowCase& c : cases) {
        const auto rows = ShowHideLoadLabels(c.mask, 350, 390);
        ASSERT_TRUE(rows.has_value());
        const int tops[] = {c.a1Top, c.a2Top, c.f1Top, c.f2Top};
        // r follows the mask order a1, a2, F1, F2, the same order as tops.
        for (int r = 0; r < kLoadRowCount; ++r) {
            const LoadRowPlace& place = (*rows)[r];
            EXPECT_EQ(place.shown, tops[r] != 0) << c.mask << " row " << r;
            if (place.shown) {
                EXPECT_EQ(place.boxTop, tops[r]) << c.mask << " row " << r;
                EXPECT_EQ(place.labelTop, tops[r] + 40) << c.mask << " row " << r;
            }
        }
    }
    // A mask that shows a2 while a1 is hidden gets no layout.
    EXPECT_FALSE(ShowHideLoadLabels("0110", 350, 390).has_value());
}

struct RestoreCase {
    int code;
    Support support;
    int top;
    int k;
};

// The expected values fit one rule: scroll as far as the position needs but never past the strip's
// max, and put the rest in the slot. For 708 under CantFree, position 8 needs 7, the max is 4, so
// top is 4 and the slot is 3.
TEST(LoadSelection, StoredCodesAreShownAtTheirCataloguePosition) {
    const RestoreCase cases[] = {
        {701, Support::CantFree, 0, 0},     {708, Support::CantFree, 4, 3},
        {905, Support::CantFree, 4, 0},     {910, Support::SimpleSimple, 6, 3},
        {903, Support::SimpleSimple, 2, 0}, {606, Support::CantCant, 2, 3},
    };
    for (const RestoreCase& c : cases) {
        const auto selection = SetLoadCases(c.code, c.support);
        ASSERT_TRUE(selection.has_value()) << c.code;
        EXPECT_EQ(selection->top, c.top) << c.code;
        EXPECT_EQ(selection->k, c.k) << c.code;
    }
    // 905 under CantFree picks the case at the same position.
    const auto moved = SetLoadCases(905, Support::CantFree);
    // The hundreds digit is ignored: 905 is position 5, which under CantFree gives top 4, slot 0,
    // picture 301 + 4 + 0 = 305 and code 705.
    EXPECT_EQ(PickedLoadCase(Get_iScrollParms(Support::CantFree), moved->top, moved->k), 705);
}

TEST(LoadSelection, CodesBeyondTheCurrentCatalogueAreNotShown) {
    EXPECT_FALSE(SetLoadCases(910, Support::CantCant).has_value());  // position 10 of 6
    EXPECT_FALSE(SetLoadCases(709, Support::CantFree).has_value());
    // 600 and 32000 both end in 00, position 0, as does -5 fail by lying below it; support None
    // has no catalogue at all.
    EXPECT_FALSE(SetLoadCases(600, Support::CantFree).has_value());
    EXPECT_FALSE(SetLoadCases(-5, Support::CantFree).has_value());
    EXPECT_FALSE(SetLoadCases(32000, Support::SimpleSimple).has_value());
    EXPECT_FALSE(SetLoadCases(701, Support::None).has_value());
}

}  // namespace
}  // namespace karvela
