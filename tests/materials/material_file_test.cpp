/*
 * Exercises MatList.csv in a temporary folder through three calls. LoadMaterialLists falls back to
 * BuiltInMaterialList when the file is absent, too large or not understood, and reports which case
 * applied in fileState. SaveMaterialList takes that state and refuses to overwrite a file that was
 * not read. ApplyMaterialEdit rereads the file before it adds, changes or removes a line. The
 * tests also cover symbolic links, line ends, single-byte characters and arbitrary bytes, and
 * every input must still yield a list whose entries and lines agree.
 */
#include "materials/material_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/temporary_folder.h"
#include "support/file_nodes.h"

namespace karvela {
namespace {

using testing::ReadBytes;
using testing::RecordingReporter;
using testing::TemporaryFolder;
using testing::WriteBytes;

// A loaded list puts the prompt in entry 0, ahead of its materials.
constexpr std::string_view kPrompt = " Select material";

// A file of exactly `size` bytes: the header and one material whose name fills the rest.
std::string FileOfSize(std::size_t size) {
    // The header, CR LF and a name that starts with "M". The x's fill the gap so the total comes
    // to exactly size bytes, which requires size to be at least the header length plus 13: 3 bytes
    // for "\r\nM" and 10 for the tail.
    std::string bytes = std::string(kMaterialFileHeader) + "\r\nM";
    const std::string tail = ",c,1,2,3\r\n";
    bytes += std::string(size - bytes.size() - tail.size(), 'x') + tail;
    return bytes;
}

// With no file the state is Absent and the built-in list is used: 13 entries, which are the prompt
// and the 12 built-in lines.
TEST(MaterialFile, WithoutAFileTheBuiltInListIsShown) {
    TemporaryFolder folder;
    const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(loaded.fileState, MaterialFileState::Absent);
    EXPECT_EQ(loaded.list.strMatList, BuiltInMaterialList());
    ASSERT_EQ(loaded.list.entries.size(), 13u);
    EXPECT_EQ(loaded.list.entries[0].text, kPrompt);
}

// Checks both sides of the size limit: 4999 bytes are read, leaving a single material line, while
// 5000 bytes are rejected and the built-in list is shown instead.
TEST(MaterialFile, IsReadBelow5000BytesOnly) {
    TemporaryFolder folder;
    WriteBytes(folder / "MatList.csv", FileOfSize(4999));
    LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(loaded.fileState, MaterialFileState::Read);
    ASSERT_EQ(loaded.list.strMatLines.size(), 1u);
    EXPECT_TRUE(loaded.list.strMatLines[0].starts_with("Mxxx"));

    WriteBytes(folder / "MatList.csv", FileOfSize(5000));
    loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(loaded.fileState, MaterialFileState::NotRead);
    EXPECT_EQ(loaded.list.strMatList, BuiltInMaterialList());
}

// A file rejected on loading keeps the state NotRead. Saving with that state returns Refused and
// leaves every byte of the file as it was.
TEST(MaterialFile, AFileThatWasNotReadIsNeverOverwritten) {
    TemporaryFolder folder;
    const std::string large = FileOfSize(6000);
    WriteBytes(folder / "MatList.csv", large);
    const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(SaveMaterialList(folder.path(), loaded.list.strMatList + "\r\nSteel,,210,,235",
                               loaded.fileState, nullptr),
              MaterialSaveResult::Refused);
    EXPECT_EQ(ReadBytes(folder / "MatList.csv"), large);

    // A folder under the file's name cannot be read as a list, so it is reported as NotRead, just
    // like a file that is too large.
    std::filesystem::remove(folder / "MatList.csv");
    std::filesystem::create_directory(folder / "MatList.csv");
    const LoadedMaterialList unreadable = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(unreadable.fileState, MaterialFileState::NotRead);
    EXPECT_EQ(unreadable.list.strMatList, BuiltInMaterialList());
}

// A MatList.csv that links to a device, pipe, socket or folder is neither read nor replaced, even
// by a save that was not told so on loading (the link may have been made after the list was
// read). The thing it points to stays what it was.
TEST(MaterialFile, ALinkToAnythingButARegularFileIsNeverReplaced) {
    using testing::NodeKind;
    for (const NodeKind kind :
         {NodeKind::CharacterDevice, NodeKind::Fifo, NodeKind::Socket, NodeKind::Folder}) {
        SCOPED_TRACE(testing::NodeKindName(kind));
        TemporaryFolder folder;
        if (!testing::MakeNode(folder / "target", kind)) {
            continue;  // a device node needs root
        }
        std::filesystem::create_symlink(folder / "target", folder / "MatList.csv");
        const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
        EXPECT_EQ(loaded.fileState, MaterialFileState::NotRead);
        // With the NotRead state from loading, the save is refused at once and touches nothing.
        EXPECT_EQ(SaveMaterialList(folder.path(), "Steel,,210,,235", loaded.fileState, nullptr),
                  MaterialSaveResult::Refused);
        RecordingReporter reporter;
        // Even when told the file was read, the save checks what the link points to: it returns
        // Failed rather than Refused and sends exactly one record to the reporter.
        EXPECT_EQ(
            SaveMaterialList(folder.path(), "Steel,,210,,235", MaterialFileState::Read, &reporter),
            MaterialSaveResult::Failed);
        EXPECT_EQ(reporter.records.size(), 1u);
        // Afterwards the target keeps its kind, the link is still a link, and the folder holds
        // only those two entries, so no temporary file was left behind.
        EXPECT_TRUE(testing::IsNode(folder / "target", kind));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "MatList.csv"));
        EXPECT_EQ(folder.Entries().size(), 2u);
    }
}

// A link to a regular file was made by the user: the file it points to is replaced in its own
// folder and the link stays.
TEST(MaterialFile, ALinkToARegularFileIsWrittenThrough) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "shared");
    WriteBytes(folder / "shared" / "materials.csv",
               std::string(kMaterialFileHeader) + "\r\nOld,,1,,2\r\n");
    std::filesystem::create_symlink(folder / "shared" / "materials.csv", folder / "MatList.csv");
    const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    ASSERT_EQ(loaded.fileState, MaterialFileState::Read);
    EXPECT_EQ(SaveMaterialList(folder.path(), loaded.list.strMatList + "\r\nSteel,,210,,235",
                               loaded.fileState, nullptr),
              MaterialSaveResult::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "MatList.csv"));
    // The new material follows the old one, with CR LF after every line, the last one included.
    EXPECT_EQ(ReadBytes(folder / "shared" / "materials.csv"),
              std::string(kMaterialFileHeader) + "\r\nOld,,1,,2\r\nSteel,,210,,235\r\n");
    // The shared folder still holds a single entry: writing through the link left nothing beside
    // the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "shared"),
                            std::filesystem::directory_iterator()),
              1);
}

// A header alone is a valid list: the state is Read and the list is empty, with not even the
// prompt. An empty file has no header and gets the 12 built-in lines.
TEST(MaterialFile, AHeaderAloneGivesAnEmptyListAndAnEmptyFileTheBuiltInOne) {
    TemporaryFolder folder;
    WriteBytes(folder / "MatList.csv", std::string(kMaterialFileHeader) + "\r\n");
    LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(loaded.fileState, MaterialFileState::Read);
    EXPECT_TRUE(loaded.list.entries.empty());
    EXPECT_EQ(loaded.list.strMatList, "");

    WriteBytes(folder / "MatList.csv", "");
    loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(loaded.list.strMatLines.size(), 12u);
}

// The list passed in contains two-byte sequences. The file stores one byte for each of them, and
// loading turns the bytes back into the sequences that were passed in.
TEST(MaterialFile, SavedListsLoadBackWithTheirSingleByteCharacters) {
    TemporaryFolder folder;
    const std::string lines =
        "Aluminium \xC3\x98"
        "20 \xC2\xB5m,x,70,0.33,100\r\nSteel,,210,,235";
    ASSERT_EQ(SaveMaterialList(folder.path(), lines, MaterialFileState::Absent, nullptr),
              MaterialSaveResult::Written);
    const std::string bytes = ReadBytes(folder / "MatList.csv");
    EXPECT_EQ(bytes, std::string(kMaterialFileHeader) +
                         "\r\nAluminium \xD8"
                         "20 \xB5m,x,70,0.33,100\r\nSteel,,210,,235\r\n");

    const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
    EXPECT_EQ(loaded.fileState, MaterialFileState::Read);
    EXPECT_EQ(loaded.list.strMatList, lines);
    // Entry 1, the first after the prompt, shows the name followed by ", " and the second field.
    EXPECT_EQ(loaded.list.entries[1].text,
              "Aluminium \xC3\x98"
              "20 \xC2\xB5m, x");

    // Saving an empty list still writes the header line and reports Written.
    ASSERT_EQ(SaveMaterialList(folder.path(), "", loaded.fileState, nullptr),
              MaterialSaveResult::Written);
    EXPECT_EQ(ReadBytes(folder / "MatList.csv"), std::string(kMaterialFileHeader) + "\r\n");
}

// A list written by any editor loads whole whatever its line ends, and the next save writes every
// material back with CR LF.
TEST(MaterialFile, LinuxAndOldMacLineEndsLoadEveryMaterial) {
    // Each line-end style is tested in a folder of its own.
    for (const std::string_view lineEnd : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(lineEnd));
        TemporaryFolder folder;
        std::string content(kMaterialFileHeader);
        for (const char* line : {"Steel,S235,210,0.3,235", "Brass,,100,,", "Oak,,11,,50"}) {
            content += lineEnd;
            content += line;
        }
        WriteBytes(folder / "MatList.csv", content + std::string(lineEnd));
        const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
        EXPECT_EQ(loaded.fileState, MaterialFileState::Read);
        // Loading sorts the lines (Steel was written first but comes back last) and joins them
        // with CR LF, with no line end after the last one.
        EXPECT_EQ(loaded.list.strMatList, "Brass,,100,,\r\nOak,,11,,50\r\nSteel,S235,210,0.3,235");
        ASSERT_EQ(SaveMaterialList(folder.path(), loaded.list.strMatList + "\r\nTin,,50,,",
                                   loaded.fileState, nullptr),
                  MaterialSaveResult::Written);
        EXPECT_EQ(ReadBytes(folder / "MatList.csv"),
                  std::string(kMaterialFileHeader) +
                      "\r\nBrass,,100,,\r\nOak,,11,,50\r\nSteel,S235,210,0.3,235\r\nTin,,50,,\r\n");
    }
}

// A file that is no material list as far as the program can tell is treated like one too large:
// the built-in list is shown and the file is never overwritten.
TEST(MaterialFile, ContentThatIsNotUnderstoodIsNeverOverwritten) {
    // A UTF-16 little-endian copy of a valid list, starting with its byte-order mark: every byte
    // is followed by a zero byte.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string(kMaterialFileHeader) + "\r\nSteel,,210,,235\r\n") {
        utf16 += c;
        utf16 += '\0';
    }
    // The three inputs: the UTF-16 copy, material lines without a header, and a header followed by
    // a name that contains a control byte.
    const std::string contents[] = {utf16, "Steel,,210,,235\r\nBrass,,100,,\r\n",
                                    std::string(kMaterialFileHeader) + "\r\nSteel\x01,,210,,235"};
    for (const std::string& content : contents) {
        TemporaryFolder folder;
        WriteBytes(folder / "MatList.csv", content);
        const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, nullptr);
        EXPECT_EQ(loaded.fileState, MaterialFileState::NotRead);
        EXPECT_EQ(loaded.list.strMatList, BuiltInMaterialList());
        EXPECT_EQ(SaveMaterialList(folder.path(), loaded.list.strMatList + "\r\nTin,,50,,",
                                   loaded.fileState, nullptr),
                  MaterialSaveResult::Refused);
        EXPECT_EQ(ReadBytes(folder / "MatList.csv"), content);
    }
}

// An edit applies to the file as it is when it is given, not to the list loaded earlier.
TEST(MaterialFile, AnEditAppliesToTheFileAsItIsNow) {
    struct Row {
        const char* name;
        std::string onDisk;  // material lines, CR LF after each; "-" for no file
        MaterialEdit edit;
        MaterialEditResult result;
        std::string after;  // lines written, CR LF after each
    };
    using Kind = MaterialEditKind;
    using Result = MaterialEditResult;
    // Matching ignores letter case ("a" on disk, "A" in the edit), and a changed line keeps its
    // place in the file. Removing a line leaves the blank ",,,," lines alone, and a blank line
    // never matches an edit. An edit that changes nothing gives Unchanged. With no file, the first
    // add writes the built-in list ahead of the new line. A 6000-byte file without a header is
    // refused and left as it was.
    const Row rows[] = {
        {"add keeps another's line",
         "A,,1,,1\r\nC,,3,,3\r\n",
         {Kind::Add, "", "B,,2,,2"},
         Result::Written,
         "A,,1,,1\r\nC,,3,,3\r\nB,,2,,2\r\n"},
        {"change any case",
         "a,,1,,1\r\nC,,3,,3\r\n",
         {Kind::Change, "A,,1,,1", "A,,1.0000,,5.0000"},
         Result::Written,
         "A,,1.0000,,5.0000\r\nC,,3,,3\r\n"},
        {"change of a line gone",
         "C,,3,,3\r\n",
         {Kind::Change, "A,,1,,1", "A,,1,,5"},
         Result::Gone,
         "C,,3,,3\r\n"},
        {"remove of a line gone",
         "C,,3,,3\r\n",
         {Kind::Remove, "A,,1,,1", ""},
         Result::Gone,
         "C,,3,,3\r\n"},
        {"remove keeps blank lines",
         "A,,1,,1\r\n,,,,\r\nB,,2,,2\r\n",
         {Kind::Remove, "B,,2,,2", ""},
         Result::Written,
         "A,,1,,1\r\n,,,,\r\n"},
        {"a blank line is never chosen",
         "A,,1,,1\r\n,,,,\r\n",
         {Kind::Change, ",,,,", "B,,2,,2"},
         Result::Gone,
         "A,,1,,1\r\n,,,,\r\n"},
        {"same line",
         "A,,1,,1\r\n",
         {Kind::Change, "A,,1,,1", "A,,1,,1"},
         Result::Unchanged,
         "A,,1,,1\r\n"},
        {"first add writes the built-in list",
         "-",
         {Kind::Add, "", "Steel,,210,,235"},
         Result::Written,
         std::string(BuiltInMaterialList()) + "\r\nSteel,,210,,235\r\n"},
        {"a file now unreadable",
         std::string(6000, 'x'),
         {Kind::Add, "", "B,,2,,2"},
         Result::Refused,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryFolder folder;
        const std::string header = std::string(kMaterialFileHeader) + "\r\n";
        // Refused rows write their bytes without a header so that the file cannot be read; every
        // other row gets the header on disk and in the expected result.
        const bool unreadable = row.result == Result::Refused;
        // "-" means no file is written before the edit.
        if (row.onDisk != "-") {
            WriteBytes(folder / "MatList.csv", unreadable ? row.onDisk : header + row.onDisk);
        }
        EXPECT_EQ(ApplyMaterialEdit(folder.path(), row.edit, nullptr), row.result);
        EXPECT_EQ(ReadBytes(folder / "MatList.csv"), unreadable ? row.onDisk : header + row.after);
    }
}

TEST(MaterialFile, ContentOfAnyKindGivesAUsableList) {
    // 4000 bytes from (k x 37) mod 256. Because 37 is odd, every run of 256 steps covers all 256
    // byte values.
    const std::string binary = [] {
        std::string bytes;
        for (int k = 0; k < 4000; ++k) {
            bytes += static_cast<char>((k * 37) % 256);
        }
        return bytes;
    }();
    // The inputs: CRs only, commas just under the limit and at 5000, LFs only, the binary bytes,
    // 2000 CRs followed by one LF, and 2499 CR LF pairs, which come to 4998 bytes.
    const std::string contents[] = {
        std::string(4999, '\r'),
        std::string(4999, ','),
        std::string(5000, ','),
        std::string(4998, '\n'),
        binary,
        std::string(2000, '\r') + "\n",
        [] {
            std::string text;
            for (int k = 0; k < 2499; ++k) {
                text += "\r\n";
            }
            return text;
        }(),
    };
    for (const std::string& content : contents) {
        TemporaryFolder folder;
        WriteBytes(folder / "MatList.csv", content);
        RecordingReporter reporter;
        const LoadedMaterialList loaded = LoadMaterialLists(folder.path(), kPrompt, &reporter);
        // None of these inputs may send anything to the reporter.
        EXPECT_TRUE(reporter.records.empty());
        const MaterialList& list = loaded.list;
        // Entries are the prompt plus one for each line, or none at all when there are no lines.
        EXPECT_EQ(list.entries.size(), list.strMatLines.empty() ? 0 : list.strMatLines.size() + 1);
        for (const MaterialListEntry& entry : list.entries) {
            // Every entry's line index must point inside strMatLines.
            EXPECT_LT(entry.line, static_cast<int>(list.strMatLines.size()));
        }
        for (const std::string& line : list.strMatLines) {
            // At least four commas means every line has at least five fields, whatever the file
            // contained.
            EXPECT_GE(std::count(line.begin(), line.end(), ','), 4);
        }
    }
}

}  // namespace
}  // namespace karvela
