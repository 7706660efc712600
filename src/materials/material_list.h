#pragma once

#include <array>
#include <optional>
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

// The material lines of a file's whole content, or nothing when the content cannot be understood
// as a material file: it is not text (a NUL or another control character than tab, CR and LF,
// as UTF-16 and binary files hold) or its first line is not the header (trailing blanks aside).
// CR LF, LF and CR all end a line; the lines come back joined by CR LF, without the header, with
// three commas at a line's end removed and without a final line break. Every other line is kept
// as it is, empty ones too. The header alone gives the empty text. Pure, so it can be fuzzed.
std::optional<std::string> NormaliseMaterialFile(std::string_view content);

// A line with no name and no numbers (empty, blanks, ",,,," as spreadsheets write it; a code
// alone does not count) is no material: it is never listed nor loaded, but it stays in the list's
// text so a save keeps it.
bool IsBlankMaterialLine(std::string_view line);

// One entry of a material list box. The prompt entry stands for no line.
struct MaterialListEntry {
    std::string text;  // name, comma, blank, code; or the prompt
    int line = -1;     // index into strMatLines; -1 for the prompt
};

// A loaded material list as a window holds it.
struct MaterialList {
    // The sorted material lines, then the blank lines in file order, joined by CR LF without one
    // at the end.
    std::string strMatList;
    std::vector<std::string> strMatLines;  // the same lines
    // The list box: the prompt and one entry per material line, in display order. Empty when
    // there are no materials. Windows look a line up through `line`, never through the entry's
    // position: a material with an empty name sorts before the prompt.
    std::vector<MaterialListEntry> entries;
};

// Turns material lines into the list: every material line is padded to at least five fields
// (commas appended), a line with an empty name gets a blank in front, the lines are sorted without
// regard to case, and the entries are built. The padding and blanks stay in strMatList, so the
// next save writes them. Blank lines are kept as they are, after the materials.
MaterialList BuildMaterialList(std::string_view materialLines, std::string_view prompt);

// The list entry of a line: field 0, ", ", field 1.
std::string MaterialEntryText(std::string_view line);

// The entry of `after` that stands for what entry `entry` of `before` stood for, once the list
// was loaded again (an editor removed or added lines, or the prompt's language changed): the
// prompt for the prompt; for a material the same line, else the first entry of the same name and
// code (its values were changed). Nothing when the material is no longer listed, or `entry` is
// no entry of `before`. Windows keep their choice by this, never by position: removing a line
// above the choice moves it.
std::optional<int> FindSameEntry(const MaterialList& before, int entry, const MaterialList& after);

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

// The material of a list entry, none for the prompt or a position past the list. Position 0
// gives none even when a material without a name sorts above the prompt: typing a value selects
// position 0 and must keep the typed value.
std::optional<MaterialRecord> ListedMaterial(const MaterialList& list, int entry);

// Where the prompt stands: first, unless nameless materials sort before it.
int PromptEntry(const MaterialList& list);

// A window's choice at `position` of `before` once the list is `after`: the entry that shows the
// same material (the prompt when it is gone), whether that material's values were changed, and
// the name of a chosen material no longer listed.
struct ReloadedChoice {
    int entry = 0;
    bool valuesChanged = false;
    std::optional<std::string> lostName;
};
ReloadedChoice ChoiceAfterReload(const MaterialList& before, int position,
                                 const MaterialList& after);

}  // namespace karvela
