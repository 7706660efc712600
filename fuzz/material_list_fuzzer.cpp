// MatList.csv is a text file anyone can edit: whatever it holds must load into a list whose
// entries and lines agree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "materials/material_list.h"
#include "materials/string_sort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> normalised = karvela::NormaliseMaterialFile(content);
    if (!normalised) {
        return 0;  // not a material file: the caller keeps its hands off it
    }
    FUZZ_CHECK(normalised->size() <= 2 * content.size());  // LF or CR become CR LF

    const karvela::MaterialList list = karvela::BuildMaterialList(*normalised, " Select material");
    const std::size_t lines = list.strMatLines.size();
    FUZZ_CHECK(normalised->empty() == (lines == 0));
    // Materials first, sorted; blank lines after them, never listed.
    std::size_t materials = 0;
    while (materials < lines && !karvela::IsBlankMaterialLine(list.strMatLines[materials])) {
        ++materials;
    }
    FUZZ_CHECK(list.entries.size() == (materials == 0 ? 0 : materials + 1));

    std::string joined;
    for (std::size_t k = 0; k < lines; ++k) {
        const std::string& line = list.strMatLines[k];
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        if (k < materials) {
            FUZZ_CHECK(std::count(line.begin(), line.end(), ',') >= 4);
            FUZZ_CHECK(line.front() != ',');
        } else {
            FUZZ_CHECK(karvela::IsBlankMaterialLine(line));
        }
        if (k > 0 && k < materials) {
            FUZZ_CHECK(karvela::CompareIgnoringCase(list.strMatLines[k - 1], line) <= 0);
        }
        if (k > 0) {
            joined += "\r\n";
        }
        joined += line;
    }
    FUZZ_CHECK(joined == list.strMatList);

    // Every material line is shown exactly once, and the prompt once.
    std::vector<int> shown(materials, 0);
    int prompts = 0;
    for (const karvela::MaterialListEntry& entry : list.entries) {
        FUZZ_CHECK(entry.line >= -1 && entry.line < static_cast<int>(materials));
        if (entry.line < 0) {
            ++prompts;
        } else {
            ++shown[entry.line];
            FUZZ_CHECK(entry.text == karvela::MaterialEntryText(list.strMatLines[entry.line]));
        }
    }
    FUZZ_CHECK(materials == 0 || prompts == 1);
    FUZZ_CHECK(std::all_of(shown.begin(), shown.end(), [](int n) { return n == 1; }));

    for (const std::string& line : list.strMatLines) {
        (void)karvela::ReadMaterialRecord(line);
    }
    return 0;
}
