/*
 * Tests ViewSettings, an ordered list of key and value pairs. FromText parses Key=value lines
 * separated by CR LF or LF and drops any line it cannot take whole. Set refuses keys and values
 * that ToText could not write back readably, and the typed getters accept only strict forms.
 * StoreViewSettings merges a set of changes into ViewSettings.txt in a folder, and
 * LoadViewSettings reads it. A file that is too large, not a regular file or not writable is left
 * as it was.
 */
#include "persistence/view_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/temporary_folder.h"
#include "support/file_nodes.h"

namespace karvela {
namespace {

using testing::ReadBytes;
using testing::RecordingReporter;
using testing::TemporaryFolder;
using testing::WriteBytes;

using Entries = std::vector<std::pair<std::string, std::string>>;

struct ReadCase {
    const char* name;
    std::string text;
    Entries expected;
};

// Keys take only letters, digits, '.', '_' and '-'. Values may hold '=', blanks and bytes above
// 127 but no control character, so a tab, 0x01, NUL or lone CR drops the whole line. A repeated
// key keeps its first position with its last value.
TEST(ViewSettings, ReadsGoodLinesAndSkipsDamagedOnes) {
    const std::vector<ReadCase> cases = {
        {"empty", "", {}},
        {"one line, no line end", "a.b=1", {{"a.b", "1"}}},
        {"CR LF and LF mixed", "a=1\r\nb=2\nc=3\r\n", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"empty value", "a=", {{"a", ""}}},
        {"'=' inside the value", "a=x=y", {{"a", "x=y"}}},
        {"blanks kept in the value", "a= x ", {{"a", " x "}}},
        {"no '='", "garbage\r\nb=2", {{"b", "2"}}},
        {"empty key", "=1\r\nb=2", {{"b", "2"}}},
        {"blank in the key", "a b=1\r\n b=1\r\nb =1\r\nc=3", {{"c", "3"}}},
        {"control character in the value", std::string("a=x\ty\r\nb=\x01\r\nc=3"), {{"c", "3"}}},
        {"NUL in the line", std::string("a=\0x\r\nc=3", 9), {{"c", "3"}}},
        {"lone CR inside a line", "a=1\rb=2\r\nc=3", {{"c", "3"}}},
        {"the last of a key counts, in its first place",
         "a=1\r\nb=2\r\na=3",
         {{"a", "3"}, {"b", "2"}}},
        {"letters, digits, '.', '_', '-' in keys", "Win_2.left-x=-5", {{"Win_2.left-x", "-5"}}},
        {"bytes above 127 in a value", "name=caf\xc3\xa9", {{"name", "caf\xc3\xa9"}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ViewSettings::FromText(c.text).entries(), c.expected);
    }
}

// ToText writes the entries in insertion order with CR LF between them and none at the end, and
// booleans as 0 or 1.
TEST(ViewSettings, TextReadsBackToTheSameEntries) {
    ViewSettings settings;
    ASSERT_TRUE(settings.Set("diagrams.width", "900"));
    ASSERT_TRUE(settings.SetInt("diagrams.left", -40));
    ASSERT_TRUE(settings.SetBool("diagrams.downward", false));
    ASSERT_TRUE(settings.Set("other.name", "a=b c"));
    EXPECT_EQ(settings.ToText(),
              "diagrams.width=900\r\ndiagrams.left=-40\r\ndiagrams.downward=0\r\nother.name=a=b c");
    EXPECT_EQ(ViewSettings::FromText(settings.ToText()).entries(), settings.entries());
}

// Refused keys are empty or contain a blank, '=', a line break or a byte above 127. Refused values
// contain CR, LF or DEL. A refused Set adds nothing.
TEST(ViewSettings, SetRefusesWhatCouldNotBeReadBack) {
    ViewSettings settings;
    for (const char* key : {"", "a b", "a=b", "a\nb", "\xc3\xa9"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(settings.Set(key, "1"));
    }
    for (const char* value : {"a\r\nb=2", "a\nb", "a\rb", "\x7f"}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(settings.Set("key", value));
    }
    EXPECT_TRUE(settings.empty());
}

struct TypedCase {
    const char* value;
    std::optional<int> asInt;
    std::optional<bool> asBool;
};

// GetInt takes an optional minus and decimal digits within the int range, leading zeros allowed,
// but no plus, blanks, point or hex. GetBool takes only 0 and 1. A missing key gives no value to
// every getter.
TEST(ViewSettings, TypedReadsTakeOnlyWellFormedValues) {
    const std::vector<TypedCase> cases = {
        {"0", 0, false},
        {"1", 1, true},
        {"-17", -17, std::nullopt},
        {"2147483647", 2147483647, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5.0", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"01", 1, std::nullopt},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.value);
        ViewSettings settings;
        ASSERT_TRUE(settings.Set("k", c.value));
        EXPECT_EQ(settings.GetInt("k"), c.asInt);
        EXPECT_EQ(settings.GetBool("k"), c.asBool);
    }
    const ViewSettings none;
    EXPECT_EQ(none.Get("k"), std::nullopt);
    EXPECT_EQ(none.GetInt("k"), std::nullopt);
    EXPECT_EQ(none.GetBool("k"), std::nullopt);
}

// The existing width is changed in its place and the new key goes to the end. The line without =
// is dropped, while keys the changes do not name stay. The file ends with CR LF, unlike ToText.
// The folder holding only the file shows that no temporary file was left.
TEST(ViewSettingsFile, StoringKeepsEveryOtherKeyAndDropsDamagedLines) {
    TemporaryFolder folder;
    WriteBytes(folder / "ViewSettings.txt",
               "future.key=kept\r\nbroken line\r\ndiagrams.width=100\r\nchecks.n=1.5\r\n");
    ViewSettings changes;
    changes.SetInt("diagrams.width", 900);
    changes.SetBool("diagrams.downward", true);
    ASSERT_TRUE(StoreViewSettings(folder.path(), changes, nullptr));
    EXPECT_EQ(ReadBytes(folder / "ViewSettings.txt"),
              "future.key=kept\r\ndiagrams.width=900\r\nchecks.n=1.5\r\ndiagrams.downward=1\r\n");
    const ViewSettings read = LoadViewSettings(folder.path(), nullptr);
    EXPECT_EQ(read.GetInt("diagrams.width"), 900);
    EXPECT_EQ(read.Get("checks.n"), "1.5");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"ViewSettings.txt"});
}

// A missing file is no error: loading gives nothing and reports nothing, and the first store
// creates the file.
TEST(ViewSettingsFile, AMissingFileReadsEmptyAndIsMadeByTheFirstStore) {
    TemporaryFolder folder;
    RecordingReporter reporter;
    EXPECT_TRUE(LoadViewSettings(folder.path(), &reporter).empty());
    ViewSettings changes;
    changes.Set("a", "1");
    ASSERT_TRUE(StoreViewSettings(folder.path(), changes, &reporter));
    EXPECT_EQ(ReadBytes(folder / "ViewSettings.txt"), "a=1\r\n");
    EXPECT_TRUE(reporter.records.empty());
}

// A file that is there but was not read must not be replaced by one that never saw its content.
TEST(ViewSettingsFile, AFileTooLargeToReadIsLeftAlone) {
    TemporaryFolder folder;
    // Two bytes more than kViewSettingsFileLimit.
    const std::string large = "a=" + std::string(kViewSettingsFileLimit, 'x');
    WriteBytes(folder / "ViewSettings.txt", large);
    EXPECT_TRUE(LoadViewSettings(folder.path(), nullptr).empty());
    ViewSettings changes;
    changes.Set("b", "1");
    EXPECT_FALSE(StoreViewSettings(folder.path(), changes, nullptr));
    EXPECT_EQ(ReadBytes(folder / "ViewSettings.txt"), large);
}

// ViewSettings.txt is a symbolic link to a FIFO, a folder or a socket. Loading reads nothing,
// storing refuses, and the target keeps its kind.
TEST(ViewSettingsFile, NamesThatAreNoFileAreNeverReplaced) {
    for (const testing::NodeKind kind :
         {testing::NodeKind::Fifo, testing::NodeKind::Folder, testing::NodeKind::Socket}) {
        SCOPED_TRACE(testing::NodeKindName(kind));
        TemporaryFolder folder;
        ASSERT_TRUE(testing::MakeNode(folder / "target", kind));
        std::filesystem::create_symlink(folder / "target", folder / "ViewSettings.txt");
        EXPECT_TRUE(LoadViewSettings(folder.path(), nullptr).empty());
        ViewSettings changes;
        changes.Set("b", "1");
        EXPECT_FALSE(StoreViewSettings(folder.path(), changes, nullptr));
        EXPECT_TRUE(testing::IsNode(folder / "target", kind));
    }
}

TEST(ViewSettingsFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
    TemporaryFolder folder;
    WriteBytes(folder / "ViewSettings.txt", "a=1\r\n");
    // Owner read only, so the write fails. The TemporaryFolder destructor adds the owner
    // permissions back before removing the folder.
    std::filesystem::permissions(folder / "ViewSettings.txt", std::filesystem::perms::owner_read);
    RecordingReporter reporter;
    ViewSettings changes;
    changes.Set("a", "2");
    EXPECT_FALSE(StoreViewSettings(folder.path(), changes, &reporter));
    EXPECT_EQ(ReadBytes(folder / "ViewSettings.txt"), "a=1\r\n");
    // Exactly one record for the failed write, and the old content stays.
    EXPECT_EQ(reporter.records.size(), 1u);
}

}  // namespace
}  // namespace karvela
