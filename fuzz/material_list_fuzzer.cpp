// MatList.csv is a text file anyone can edit: whatever it holds must load into a list whose
// entries and lines agree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "materials/material_list.h"
#include "materials/string_sort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::string normalised = karvela::NormaliseMaterialFile(content);
    FUZZ_CHECK(normalised.size() <= content.size());

    const karvela::MaterialList list = karvela::BuildMaterialList(normalised, " Select material");
    const std::size_t lines = list.strMatLines.size();
    FUZZ_CHECK(normalised.empty() == (lines == 0));
    FUZZ_CHECK(list.entries.size() == (lines == 0 ? 0 : lines + 1));

    std::string joined;
    for (std::size_t k = 0; k < lines; ++k) {
        const std::string& line = list.strMatLines[k];
        FUZZ_CHECK(line.find("\r\n") == std::string::npos);
        FUZZ_CHECK(std::count(line.begin(), line.end(), ',') >= 4);
        FUZZ_CHECK(line.front() != ',');
        if (k > 0) {
            FUZZ_CHECK(karvela::CompareIgnoringCase(list.strMatLines[k - 1], line) <= 0);
            joined += "\r\n";
        }
        joined += line;
    }
    FUZZ_CHECK(joined == list.strMatList);

    // Every line is shown exactly once, and the prompt once.
    std::vector<int> shown(lines, 0);
    int prompts = 0;
    for (const karvela::MaterialListEntry& entry : list.entries) {
        FUZZ_CHECK(entry.line >= -1 && entry.line < static_cast<int>(lines));
        if (entry.line < 0) {
            ++prompts;
        } else {
            ++shown[entry.line];
            FUZZ_CHECK(entry.text == karvela::MaterialEntryText(list.strMatLines[entry.line]));
        }
    }
    FUZZ_CHECK(lines == 0 || prompts == 1);
    FUZZ_CHECK(std::all_of(shown.begin(), shown.end(), [](int n) { return n == 1; }));

    for (const std::string& line : list.strMatLines) {
        (void)karvela::ReadMaterialRecord(line);
    }
    return 0;
}
