/*
 * Checks the disk side of case files: text written with WriteCaseFileBytes comes back unchanged,
 * both from ReadCaseFileBytes and from a plain byte read. It also checks that ReadCaseFileBytes
 * gives a distinct result for a missing path, an oversized file, a pipe and a folder, and empties
 * its output buffer each time. Finally, a save that fails partway leaves the previous file as it
 * was. Each test works inside its own TemporaryFolder.
 */
#include "casefile/case_file_disk.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>

#include "casefile/case_file.h"
#include "persistence/temporary_folder.h"
#include "support/file_nodes.h"

namespace karvela {
namespace {

using testing::ReadBytes;
using testing::TemporaryFolder;

TEST(CaseFileDisk, TheTextGoesToDiskAndBackByteForByte) {
    TemporaryFolder folder;
    const auto path = folder.path() / "beam.karvela";
    // UTF-8 that Windows-1252 cannot hold, and line ends as written.
    const std::string text =
        "{\"window\": {\"material\": {\"name\": \"St\xC5\x82 \xE2\x82\xAC\"}}}\n";
    ASSERT_TRUE(WriteCaseFileBytes(path, text, nullptr));
    // ReadBytes reads the file without ReadCaseFileBytes, so this checks the bytes on disk and not
    // only the pair of functions agreeing with each other.
    EXPECT_EQ(ReadBytes(path), text);
    std::string read;
    EXPECT_EQ(ReadCaseFileBytes(path, read), CaseFileDiskRead::Read);
    EXPECT_EQ(read, text);
}

TEST(CaseFileDisk, WhatIsNoReadableCaseFileIsToldApart) {
    TemporaryFolder folder;
    const auto large = folder.path() / "large.karvela";
    // The file is exactly kCaseFileLimit bytes and is expected as TooLarge, so a file of the
    // limit's own size already counts as too large.
    std::ofstream(large, std::ios::binary) << std::string(kCaseFileLimit, ' ');
    const auto fifo = folder.path() / "pipe.karvela";
    ASSERT_TRUE(testing::MakeNode(fifo, testing::NodeKind::Fifo));
    const auto directory = folder.path() / "folder.karvela";
    ASSERT_TRUE(testing::MakeNode(directory, testing::NodeKind::Folder));
    struct Row {
        std::filesystem::path path;
        CaseFileDiskRead expected;
    };
    const Row rows[] = {
        {folder.path() / "missing.karvela", CaseFileDiskRead::Absent},
        {large, CaseFileDiskRead::TooLarge},
        {fifo, CaseFileDiskRead::Unreadable},  // never waited on
        {directory, CaseFileDiskRead::Unreadable},
    };
    for (const Row& row : rows) {
        // The buffer starts out non-empty, so each refusal must clear it rather than leave bytes
        // from an earlier use.
        std::string bytes = "left over";
        EXPECT_EQ(ReadCaseFileBytes(row.path, bytes), row.expected) << row.path;
        EXPECT_TRUE(bytes.empty()) << row.path;
    }
}

TEST(CaseFileDisk, AFailedSaveKeepsTheOldFile) {
    TemporaryFolder folder;
    const auto path = folder.path() / "beam.karvela";
    const std::string old = "{\"format\": 1}\n";
    ASSERT_TRUE(WriteCaseFileBytes(path, old, nullptr));
    // A file-size limit below the new text makes the write fail, as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The 1000-byte replacement text crosses this 64-byte limit.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteCaseFileBytes(path, std::string(1000, 'x'), nullptr);
    // The limit and the signal handler are put back before the result is checked, so the rest of
    // the test process writes without the limit.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    // The old 14 bytes still on disk show the failed save neither truncated nor replaced the file.
    EXPECT_EQ(ReadBytes(path), old);
}

}  // namespace
}  // namespace karvela
