/*
 * Checks Settings.dat in a settings folder. StoreSettings writes EncodeText of BuildSettingsText
 * with kSettingsKey plus "\r\n", and returns true only when it wrote the file. LoadSettingsText
 * returns the decoded text with the "\r\n" kept, or "" when nothing is read. With saving off, only
 * the stored save flag is cleared. A link to anything but a regular file is never replaced, and a
 * file of 5000 bytes or more is ignored.
 */
#include "persistence/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence/settings_scrambler.h"
#include "persistence/temporary_folder.h"
#include "support/file_nodes.h"

namespace karvela {
namespace {

using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

// A length written with a comma and one load code give the text some content; save sets the flag
// under test.
WindowSettings Window(bool save) {
    WindowSettings window;
    window.beamCase.length = "200,5";
    window.beamCase.loads[0].code = 701;
    window.save = save;
    return window;
}

TEST(SettingsFile, IsStoredScrambledAndReadBack) {
    TemporaryFolder folder;
    ASSERT_TRUE(StoreSettings(folder.path(), Window(true), nullptr));
    const std::string bytes = ReadBytes(folder / "Settings.dat");
    const std::string text = BuildSettingsText(Window(true));
    EXPECT_EQ(bytes, EncodeText(text, kSettingsKey) + "\r\n");
    // The word Length must not appear in the stored bytes.
    EXPECT_EQ(bytes.find("Length"), std::string::npos);
    EXPECT_EQ(LoadSettingsText(folder.path(), nullptr), text + "\r\n");
}

TEST(SettingsFile, ClosingWithSavingOffOnlyClearsTheStoredSaveFlag) {
    TemporaryFolder folder;
    WindowSettings saved = Window(true);
    saved.beamCase.length = "350";
    ASSERT_TRUE(StoreSettings(folder.path(), saved, nullptr));

    // This store returns true because it rewrites the file to clear the flag, yet the length "350"
    // from the earlier store is read back.
    ASSERT_TRUE(StoreSettings(folder.path(), Window(false), nullptr));
    const SettingsToApply read =
        ReadSettingsText(LoadSettingsText(folder.path(), nullptr), SettingsContext{}, nullptr);
    EXPECT_FALSE(read.save);
    EXPECT_EQ(read.length, "350");

    // Already off: the file is left exactly as it is.
    const std::string before = ReadBytes(folder / "Settings.dat");
    // With the flag already off it returns false, and the bytes stay identical.
    EXPECT_FALSE(StoreSettings(folder.path(), Window(false), nullptr));
    EXPECT_EQ(ReadBytes(folder / "Settings.dat"), before);
}

// A Settings.dat that links to a device node once turned the device into a small regular file.
TEST(SettingsFile, ALinkToADeviceIsNeverReplaced) {
    TemporaryFolder folder;
    // MakeNode fails without root, so the test is skipped rather than failed.
    if (!testing::MakeNode(folder / "device", testing::NodeKind::CharacterDevice)) {
        GTEST_SKIP() << "making a device node needs root";
    }
    std::filesystem::create_symlink(folder / "device", folder / "Settings.dat");
    EXPECT_FALSE(StoreSettings(folder.path(), Window(true), nullptr));
    EXPECT_TRUE(testing::IsNode(folder / "device", testing::NodeKind::CharacterDevice));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Settings.dat"));
    // Only the device and the link remain: no temporary or replacement file is left behind.
    EXPECT_EQ(folder.Entries().size(), 2u);
}

// The same for a link to a pipe (which must not block the close either), a socket or a folder.
TEST(SettingsFile, ALinkToAPipeSocketOrFolderIsNeverReplaced) {
    using testing::NodeKind;
    // Each kind gets its own folder, and SCOPED_TRACE names the kind in any failure.
    for (const NodeKind kind : {NodeKind::Fifo, NodeKind::Socket, NodeKind::Folder}) {
        SCOPED_TRACE(testing::NodeKindName(kind));
        TemporaryFolder folder;
        ASSERT_TRUE(testing::MakeNode(folder / "target", kind));
        std::filesystem::create_symlink(folder / "target", folder / "Settings.dat");
        // Loading through such a link gives "", and for a pipe it must return rather than wait for
        // a writer.
        EXPECT_EQ(LoadSettingsText(folder.path(), nullptr), "");
        EXPECT_FALSE(StoreSettings(folder.path(), Window(true), nullptr));
        EXPECT_TRUE(testing::IsNode(folder / "target", kind));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "Settings.dat"));
        EXPECT_EQ(folder.Entries().size(), 2u);
    }
}

// A link the user made to a regular file elsewhere: that file gets the settings, the link stays.
TEST(SettingsFile, ALinkToARegularFileIsWrittenThrough) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "kept");
    WriteBytes(folder / "kept" / "settings", "old");
    std::filesystem::create_symlink(folder / "kept" / "settings", folder / "Settings.dat");
    ASSERT_TRUE(StoreSettings(folder.path(), Window(true), nullptr));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Settings.dat"));
    // The link stays, and the file it points to now holds the encoded settings.
    EXPECT_EQ(LoadSettingsText(folder.path(), nullptr), BuildSettingsText(Window(true)) + "\r\n");
    EXPECT_EQ(ReadBytes(folder / "kept" / "settings"),
              EncodeText(BuildSettingsText(Window(true)), kSettingsKey) + "\r\n");
}

TEST(SettingsFile, SavingOffWithoutAFileWritesNothing) {
    TemporaryFolder folder;
    // Saving off with no file returns false and creates nothing at all.
    EXPECT_FALSE(StoreSettings(folder.path(), Window(false), nullptr));
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(SettingsFile, AFileOf5000BytesOrMoreIsIgnored) {
    TemporaryFolder folder;
    const std::string encoded = EncodeText(BuildSettingsText(Window(true)), kSettingsKey);
    // Newlines pad the encoded text to exactly 4999 bytes, which still loads; one more newline
    // reaches 5000 and loads as "".
    const std::string padded4999 = encoded + std::string(4999 - encoded.size(), '\n');
    WriteBytes(folder / "Settings.dat", padded4999);
    EXPECT_FALSE(LoadSettingsText(folder.path(), nullptr).empty());
    WriteBytes(folder / "Settings.dat", padded4999 + "\n");
    EXPECT_EQ(LoadSettingsText(folder.path(), nullptr), "");
}

}  // namespace
}  // namespace karvela
