/*
 * Checks the recent-case list. WithRecentCase puts an opened path first, drops an earlier copy of
 * it and keeps at most eight paths; WithoutRecentCase removes one path. RecentCaseSettings and
 * ReadRecentCases carry the list through the text of a ViewSettings file, alongside other keys.
 */
#include "casefile/recent_cases.h"

#include <gtest/gtest.h>

#include "persistence/view_settings.h"

namespace karvela {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentCases, NewestFirstEachOnceAtMostEight) {
    struct Row {
        const char* name;
        Paths before;
        std::string opened;
        Paths after;
    };
    // Some paths have no .karvela ending, which the list handling accepts. Reopening a listed path
    // moves it to the front rather than adding it twice.
    const Row rows[] = {
        {"first", {}, "/a.karvela", {"/a.karvela"}},
        {"new in front", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
        {"again moves to the front", {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
        {"ninth drops the oldest",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
         "/9",
         {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WithRecentCase(row.before, row.opened), row.after) << row.name;
    }
    EXPECT_EQ(WithoutRecentCase({"/a", "/b", "/c"}, "/b"), (Paths{"/a", "/c"}));
}

TEST(RecentCases, TheListSurvivesTheViewSettingsFile) {
    const Paths recent = {"/home/an/beam 1.karvela", "/home/an/Bälke/é.karvela", "/x.karvela"};
    // Through the text the file holds, over a stored longer list whose tail must go.
    ViewSettings stored = RecentCaseSettings({"/1", "/2", "/3", "/4", "/5"});
    stored.Set("diagrams.width", "400");
    stored.MergeFrom(RecentCaseSettings(recent));
    const ViewSettings reread = ViewSettings::FromText(stored.ToText());
    EXPECT_EQ(ReadRecentCases(reread), recent);
    EXPECT_EQ(reread.Get("diagrams.width"), "400");
}

TEST(RecentCases, APathThatCannotBeStoredIsLeftOut) {
    // The path holding a line break is dropped, and the paths around it are kept in their order.
    const ViewSettings settings = RecentCaseSettings({"/a", "/with\nbreak", "/b"});
    EXPECT_EQ(ReadRecentCases(ViewSettings::FromText(settings.ToText())), (Paths{"/a", "/b"}));
}

}  // namespace
}  // namespace karvela
