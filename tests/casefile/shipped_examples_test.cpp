// The example cases shipped beside the program, read as the window reads them on a new user's
// installation: with the entries of the shipped material list, not a list made up for a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "casefile/case_file.h"
#include "materials/material_file.h"
#include "materials/material_list.h"
#include "support/file_bytes.h"

namespace karvela {
namespace {

const std::filesystem::path kExamplesFolder = KARVELA_EXAMPLES_DIR;
const std::filesystem::path kShippedMaterialFolder = KARVELA_SHIPPED_MATERIAL_FOLDER;

// The shipped cases; the folder also holds the Python module's example scripts.
std::vector<std::filesystem::path> Examples() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(kExamplesFolder)) {
        const std::filesystem::path extension = entry.path().extension();
        if (extension == ".karvela" || extension == ".json") {
            paths.push_back(entry.path());
        }
    }
    return paths;
}

TEST(ShippedExamples, OpenAgainstTheShippedMaterialListWithoutANote) {
    const LoadedMaterialList shipped =
        LoadMaterialLists(kShippedMaterialFolder, " Select material", nullptr);
    ASSERT_EQ(shipped.fileState, MaterialFileState::Read);
    // The context the window builds from its list box: the prompt as the empty text.
    CaseFileContext context;
    for (const MaterialListEntry& entry : shipped.list.entries) {
        context.materialEntries.push_back(entry.line < 0 ? std::string() : entry.text);
    }

    const std::vector<std::filesystem::path> examples = Examples();
    ASSERT_FALSE(examples.empty());
    for (const std::filesystem::path& path : examples) {
        SCOPED_TRACE(path.filename().string());
        const CaseFileRead read = ReadCaseFile(testing::ReadBytes(path), context);
        ASSERT_TRUE(read.opened()) << read.detail;
        EXPECT_TRUE(read.notes.empty()) << "first note: " << read.notes.front().name;

        // A named material shows the values it was saved with, so they must be the list's own.
        const MaterialListEntry& entry =
            shipped.list.entries.at(static_cast<std::size_t>(read.input.material.entry));
        if (entry.line < 0) {
            continue;
        }
        const MaterialRecord record =
            ReadMaterialRecord(shipped.list.strMatLines.at(static_cast<std::size_t>(entry.line)));
        EXPECT_EQ(std::stod(read.input.material.youngsModulus), record.youngsModulus) << entry.text;
        EXPECT_EQ(std::stod(read.input.material.maxStress), record.maxStress) << entry.text;
    }
}

}  // namespace
}  // namespace karvela
