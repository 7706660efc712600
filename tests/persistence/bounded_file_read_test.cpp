#include "persistence/bounded_file_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/temporary_folder.h"

namespace karvela {
namespace {

using testing::RecordingReporter;
using testing::TemporaryFolder;
using testing::WriteBytes;

TEST(BoundedFileRead, ReadsOnlyBelowTheLimit) {
    struct Row {
        std::size_t size;
        BoundedRead expected;
    };
    const Row rows[] = {
        {0, BoundedRead::Read},
        {4999, BoundedRead::Read},
        {5000, BoundedRead::TooLarge},
        {70000, BoundedRead::TooLarge},
    };
    for (const Row& row : rows) {
        TemporaryFolder folder;
        WriteBytes(folder / "f.csv", std::string(row.size, 'x'));
        std::string text = "old";
        EXPECT_EQ(ReadFileBelowLimit(folder / "f.csv", 5000, text, nullptr), row.expected)
            << row.size;
        EXPECT_EQ(text.size(), row.expected == BoundedRead::Read ? row.size : 0u);
    }
}

TEST(BoundedFileRead, TellsAMissingFileFromOneThatCannotBeRead) {
    TemporaryFolder folder;
    RecordingReporter reporter;
    std::string text;
    EXPECT_EQ(ReadFileBelowLimit(folder / "none.csv", 5000, text, &reporter), BoundedRead::Absent);
    std::filesystem::create_directory(folder / "folder.csv");
    EXPECT_EQ(ReadFileBelowLimit(folder / "folder.csv", 5000, text, &reporter),
              BoundedRead::Unreadable);
    EXPECT_TRUE(reporter.records.empty());
}

}  // namespace
}  // namespace karvela
