// The material list shipped as the starting list of new users: it must load as a whole through
// the same reader as any user's file, keep the twelve built-in materials and add the structural
// ones with the values of their standards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "materials/material_file.h"
#include "materials/material_list.h"

namespace karvela {
namespace {

const std::filesystem::path kShippedFolder = KARVELA_SHIPPED_MATERIAL_FOLDER;

std::string ShippedBytes() {
    std::ifstream in(kShippedFolder / std::string(kMaterialFileName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    EXPECT_EQ(loaded.list.strMatLines.size(), 21u);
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
        {"Aluminium, EN AW-6061 T6 extrusion", 70, 240},
        {"Aluminium, EN AW-6063 T6 extrusion t<=10mm", 70, 170},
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

}  // namespace
}  // namespace karvela
