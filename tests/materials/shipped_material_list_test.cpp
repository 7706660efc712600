// The material list shipped as the starting list of new users: it must load as a whole through
// the same reader as any user's file, keep the twelve built-in materials (cases saved with the
// built-in list open without a note) and add the structural ones with the values of their
// standards, each material once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "materials/material_file.h"
#include "materials/material_list.h"
#include "support/file_bytes.h"

namespace karvela {
namespace {

const std::filesystem::path kShippedFolder = KARVELA_SHIPPED_MATERIAL_FOLDER;

std::string ShippedBytes() {
    return testing::ReadBytes(kShippedFolder / std::string(kMaterialFileName));
}

TEST(ShippedMaterialList, IsAPlainFileTheReaderTakesWhole) {
    const std::string bytes = ShippedBytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_LT(bytes.size(), kMaterialFileLimit);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f);
    })) << "plain ASCII, the same in every code page";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(bytes.find("\n\r\n"), std::string::npos) << "no empty line";

    const LoadedMaterialList loaded =
        LoadMaterialLists(kShippedFolder, " Select material", nullptr);
    EXPECT_EQ(loaded.fileState, MaterialFileState::Read);
    EXPECT_EQ(loaded.list.strMatLines.size(), 19u);
    for (const std::string& line : loaded.list.strMatLines) {
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 4) << line;
    }
}

TEST(ShippedMaterialList, KeepsEveryBuiltInMaterial) {
    const LoadedMaterialList loaded =
        LoadMaterialLists(kShippedFolder, " Select material", nullptr);
    const MaterialList builtIn = BuildMaterialList(BuiltInMaterialList(), " Select material");
    ASSERT_EQ(builtIn.strMatLines.size(), 12u);
    for (const std::string& line : builtIn.strMatLines) {
        EXPECT_NE(std::find(loaded.list.strMatLines.begin(), loaded.list.strMatLines.end(), line),
                  loaded.list.strMatLines.end())
            << line;
    }
}

TEST(ShippedMaterialList, StructuralMaterialsCarryTheirStandardValues) {
    struct Row {
        const char* entry;  // as the list box shows it
        double E;           // GPa
        double maxStress;   // MPa
    };
    const Row rows[] = {
        {"Structural steel, S235 t<=40mm", 210, 235},
        {"Structural steel, S275 t<=40mm", 210, 275},
        {"Structural steel, S355 t<=40mm", 210, 355},
        {"Structural steel, ASTM A36", 200, 250},
        {"Structural steel, ASTM A992", 200, 345},
        // The aluminium alloys are the built-in rows (see MatList-sources.md beside the list).
        // f0 of EN AW-6061 T6 extrusions, t <= 25 mm: EN 1999-1-1, Table 3.2b.
        {"Aluminum, 6061-T6 HV=107", 68.9, 240},
        {"Aluminum, 6063-T6 HV=83", 68.9, 214},
        {"Aluminum, 6082-T6 HV=99", 70, 260},
        {"Timber, C24 softwood", 11, 24},
        {"Glued laminated timber, GL24h", 11.5, 24},
    };
    const LoadedMaterialList loaded =
        LoadMaterialLists(kShippedFolder, " Select material", nullptr);
    for (const Row& row : rows) {
        const auto entry =
            std::find_if(loaded.list.entries.begin(), loaded.list.entries.end(),
                         [&row](const MaterialListEntry& e) { return e.text == row.entry; });
        ASSERT_NE(entry, loaded.list.entries.end()) << row.entry;
        const MaterialRecord record = ReadMaterialRecord(loaded.list.strMatLines[entry->line]);
        EXPECT_EQ(record.youngsModulus, row.E) << row.entry;
        EXPECT_EQ(record.maxStress, row.maxStress) << row.entry;
    }
}

// The alloy, grade or kind of a material: the first word of its code that holds a digit, with
// the standard's prefix left off ("EN AW-6061 T6" and "6061-T6 HV=107" are both 6061).
std::string Designation(const std::string& code) {
    std::size_t at = 0;
    while (at < code.size()) {
        const std::size_t end = std::min(code.find_first_of(" -", at), code.size());
        const std::string word = code.substr(at, end - at);
        if (std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return word;
        }
        at = end + 1;
    }
    return code;
}

// British and American spellings name one material; a list that holds both shows it twice.
std::string SpellingKey(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [british, american] :
         {std::pair<std::string, std::string>{"aluminium", "aluminum"}}) {
        for (std::size_t at; (at = name.find(british)) != std::string::npos;) {
            name.replace(at, british.size(), american);
        }
    }
    return name;
}

TEST(ShippedMaterialList, SpellsEachNameOneWay) {
    const LoadedMaterialList loaded =
        LoadMaterialLists(kShippedFolder, " Select material", nullptr);
    std::map<std::string, std::string> spellings;
    for (const std::string& line : loaded.list.strMatLines) {
        const std::string name = ReadMaterialRecord(line).fields[0];
        const auto [kept, added] = spellings.emplace(SpellingKey(name), name);
        EXPECT_EQ(kept->second, name) << "two spellings of one name";
    }
}

TEST(ShippedMaterialList, HoldsOneRowPerAlloyOrGrade) {
    const LoadedMaterialList loaded =
        LoadMaterialLists(kShippedFolder, " Select material", nullptr);
    std::map<std::pair<std::string, std::string>, std::string> rows;
    for (const std::string& line : loaded.list.strMatLines) {
        const MaterialRecord record = ReadMaterialRecord(line);
        const auto [kept, added] = rows.emplace(
            std::pair{SpellingKey(record.fields[0]), Designation(record.fields[1])}, line);
        EXPECT_TRUE(added) << "one material in two rows:\n  " << kept->second << "\n  " << line;
    }
}

}  // namespace
}  // namespace karvela
