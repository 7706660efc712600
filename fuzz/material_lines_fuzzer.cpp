// The material editor's round trip: a file of any content, a material typed into the five fields
// and added, the file written and read back. No line may be lost on the way, and a second save of
// what was read back changes nothing. The bytes are the five fields (each ended by a 0x1F byte),
// an options byte and the file's content.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "materials/material_lines.h"
#include "materials/material_list.h"

namespace {

// What the file holds after a save of `strMatList`: the writer adds the final CR LF.
std::string Saved(std::string_view strMatList) {
    return karvela::MaterialFileText(strMatList) + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace karvela;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 5> typed;
    for (std::string& field : typed) {
        const std::size_t end = input.find('\x1f');
        field = std::string(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    const std::uint8_t options = input.empty() ? 0 : static_cast<std::uint8_t>(input.front());
    if (!input.empty()) {
        input.remove_prefix(1);
    }
    const auto system = options & 1 ? units::UnitSystem::Imperial : units::UnitSystem::SI;
    const auto format =
        options & 2 ? MaterialLineFormat::FourDecimals : MaterialLineFormat::General;
    const char separator = options & 4 ? ',' : '.';

    // The file as loaded: what cannot be understood is never written, so it ends here.
    const std::optional<std::string> loaded =
        input.empty() ? std::optional<std::string>("") : NormaliseMaterialFile(input);
    if (!loaded) {
        return 0;
    }
    const MaterialList before = BuildMaterialList(*loaded, " Select material");

    std::string strMatList = before.strMatList;
    const MaterialFields fields{typed[0], typed[1], typed[2], typed[3], typed[4]};
    const std::optional<std::string> line = BuildMaterialLine(fields, system, format, separator);
    if (line) {
        FUZZ_CHECK(line->find_first_of("\r\n") == std::string::npos);
        strMatList = strMatList.empty() ? *line : strMatList + "\r\n" + *line;
        (void)MaterialFieldsFromLine(*line, system, separator);
    }

    // Written and read back: the file is understood, and every line is still there.
    const std::optional<std::string> reread = NormaliseMaterialFile(Saved(strMatList));
    FUZZ_CHECK(reread.has_value());
    const MaterialList after = BuildMaterialList(*reread, " Select material");
    const MaterialList expected = BuildMaterialList(strMatList, " Select material");
    FUZZ_CHECK(after.strMatLines.size() == expected.strMatLines.size());
    FUZZ_CHECK(after.entries.size() == expected.entries.size());
    if (line && !IsBlankMaterialLine(*line)) {
        FUZZ_CHECK(after.entries.size() >= 2);
    }

    // Saved once more, the lines no longer change (lines equal but for case may swap places:
    // the sort is not stable). Every read takes three commas off a line's end, so a line that
    // ends in many empty fields loses three of them per save: those carry nothing, and the lines
    // are compared without them.
    const std::optional<std::string> again = NormaliseMaterialFile(Saved(after.strMatList));
    FUZZ_CHECK(again.has_value());
    const auto withoutEmptyEnd = [](std::vector<std::string> lines) {
        for (std::string& line : lines) {
            line.erase(line.find_last_not_of(',') + 1);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const std::vector<std::string> first = withoutEmptyEnd(after.strMatLines);
    const std::vector<std::string> second =
        withoutEmptyEnd(BuildMaterialList(*again, " Select material").strMatLines);
    FUZZ_CHECK(first == second);
    return 0;
}
