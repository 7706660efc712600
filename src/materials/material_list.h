#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace karvela {

// The material list is text: one material per line, five comma-separated fields (name, code,
// Young's modulus in GPa, Poisson's ratio, maximum static stress in MPa), numbers with a decimal
// point. There is no quoting: a comma always separates fields. Lines are joined by CR LF.

// The first line of the file, never interpreted and always written back as it is.
inline constexpr std::string_view kMaterialFileHeader =
    "Name,Code,Youngs modulus,Poisson's ratio, Maximum static stress. Do not remove this line!";

// The twelve materials that stand in for a file that is missing, empty or not read, joined by
// CR LF without one after the last. They reach the file only when the user first saves the list.
std::string_view BuiltInMaterialList();

// The material lines of a file's whole content: the header line is dropped, doubled line breaks
// are halved, three commas at a line's end are removed, and a final CR LF is cut. A content
// without a line break is all header and gives the empty text. Pure, so it can be fuzzed.
std::string NormaliseMaterialFile(std::string_view content);

// One entry of a material list box. The prompt entry stands for no line.
struct MaterialListEntry {
    std::string text;  // name, comma, blank, code; or the prompt
    int line = -1;     // index into strMatLines; -1 for the prompt
};

// A loaded material list as a window holds it.
struct MaterialList {
    std::string strMatList;                // the sorted lines joined by CR LF, no CR LF at the end
    std::vector<std::string> strMatLines;  // the same lines
    // The list box: the prompt and one entry per line, in display order. Empty when there are no
    // materials. Windows look a line up through `line`, never through the entry's position: a
    // material with an empty name sorts before the prompt.
    std::vector<MaterialListEntry> entries;
};

// Turns material lines into the list: every line is padded to at least five fields (commas
// appended), a line with an empty name gets a blank in front, the lines are sorted without regard
// to case, and the entries are built. The padding and blanks stay in strMatList, so the next save
// writes them.
MaterialList BuildMaterialList(std::string_view materialLines, std::string_view prompt);

// The list entry of a line: field 0, ", ", field 1.
std::string MaterialEntryText(std::string_view line);

// One line's fields, for the windows that show or edit a material.
struct MaterialRecord {
    std::array<std::string, 5> fields;  // as in the line; empty where the line has fewer
    double youngsModulus = 0.0;         // GPa
    double poissonRatio = 0.0;
    double maxStress = 0.0;  // MPa
};

// Numbers are each field's leading number with a decimal point; a field that does not begin with
// a number, or holds one too large for a double, counts as 0.
MaterialRecord ReadMaterialRecord(std::string_view line);

// The whole file as it is written: the header, then CR LF and the lines when there are any. The
// file writer adds the final CR LF.
std::string MaterialFileText(std::string_view strMatList);

}  // namespace karvela
