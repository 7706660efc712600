/*
 * Turns the material file text into the list a window shows, and maps a choice from one load of
 * that list to the next. NormaliseMaterialFile checks that the content is text with the expected
 * header and returns the lines after it, joined with CR LF. BuildMaterialList pads, sorts and
 * joins those lines into strMatList, and builds the entries, each pointing at its line index, with
 * the prompt marked by line -1. FindSameEntry and ChoiceAfterReload use those indices to find the
 * same material again after a reload. ReadMaterialRecord turns a line into numbers, and
 * MaterialFileText turns the list back into file text.
 */
#include "materials/material_list.h"

#include <algorithm>

#include "materials/string_sort.h"
#include "persistence/leading_number.h"

namespace karvela {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Used as the lines when no usable file was read; each line already has the five fields
// BuildMaterialList expects, so no padding is added to it.
constexpr std::string_view kBuiltInMaterials =
    "Aluminum,5052-H32 HV=68,70.3,0.33,193\r\n"
    "Aluminum,5083-H32 HV=98,70.3,0.33,250\r\n"
    "Aluminum,6061-T6 HV=107,68.9,0.33,240\r\n"
    "Aluminum,6063-T6 HV=83,68.9,0.33,214\r\n"
    "Aluminum,6082-T6 HV=99,70,0.33,260\r\n"
    "Aluminum,7075-T6 HV=175,71.7,0.33,503\r\n"
    "Fused silica,SiO2,73.1,0.17,55\r\n"
    "Stainless steel,AISI 301 HV=400,180,0.29,1100\r\n"
    "Stainless steel,AISI 304 HV=213,193,0.29,215\r\n"
    "Stainless steel,AISI 314 HV=180,200,0.29,300\r\n"
    "Tool Steel,AISI 420 HV=541,200,0.24,1360\r\n"
    "Tool Steel,AISI 440C HV=620,200,0.29,1900";

// Control characters other than tab, CR and LF never occur in a text a person wrote; UTF-16 holds
// a NUL in every other byte.
bool IsText(std::string_view content) {
    // One such byte anywhere rejects the whole file.
    return std::none_of(content.begin(), content.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
}

// Where the line that starts at `at` ends, and where the next one starts: CR LF, LF and CR each
// end a line.
struct LineEnd {
    std::size_t end;
    std::size_t next;
};

LineEnd FindLineEnd(std::string_view text, std::size_t at) {
    const std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
        // The last line has no break, so next is npos, which ends the reading loop in
        // NormaliseMaterialFile.
        return {text.size(), std::string_view::npos};
    }
    // A lone CR, or a CR as the final byte, ends the line by itself and is skipped as one byte.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {end, end + (crlf ? 2 : 1)};
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Only CR LF splits here; the texts LoadMaterialLists passes in are the normalised file or the
    // built-in list, and both use CR LF.
    for (std::size_t found; (found = text.find(kLineBreak, at)) != std::string_view::npos;) {
        lines.emplace_back(text.substr(at, found - at));
        at = found + kLineBreak.size();
    }
    // An empty tail still gives a line, so n breaks always give n + 1 lines.
    lines.emplace_back(text.substr(at));
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    // A line without commas gives one field; n commas give n + 1 fields, so fields[0] always
    // exists.
    for (std::size_t comma; (comma = line.find(',', at)) != std::string_view::npos;) {
        fields.push_back(line.substr(at, comma - at));
        at = comma + 1;
    }
    fields.push_back(line.substr(at));
    return fields;
}

}  // namespace

std::string_view BuiltInMaterialList() {
    return kBuiltInMaterials;
}

std::optional<std::string> NormaliseMaterialFile(std::string_view content) {
    if (!IsText(content)) {
        return std::nullopt;
    }
    const LineEnd header = FindLineEnd(content, 0);
    // Trailing blanks after the header are tolerated; any other difference in the first line
    // rejects the file.
    if (TrimTrailingBlanks(content.substr(0, header.end)) != kMaterialFileHeader) {
        return std::nullopt;
    }
    std::string text;
    // at < size stops at a break that ends the file, so a final CR LF adds no empty line; a file
    // holding only its header (with or without a break) gives an empty text.
    for (std::size_t at = header.next; at != std::string_view::npos && at < content.size();) {
        const LineEnd line = FindLineEnd(content, at);
        std::string_view kept = content.substr(at, line.end - at);
        // A trailing ",,," is dropped, so "Al,x,70,0.33,193,,," becomes "Al,x,70,0.33,193"; blank
        // lines keep theirs.
        if (kept.ends_with(",,,") && !IsBlankMaterialLine(kept)) {
            kept.remove_suffix(3);
        }
        // A break goes before every line except the first.
        if (at != header.next) {
            text += kLineBreak;
        }
        text += kept;
        at = line.next;
    }
    return text;
}

bool IsBlankMaterialLine(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // Only the first five fields count, and the code (field 1) is ignored, so ",X,,," is blank but
    // "A,,,," is not.
    for (std::size_t k = 0; k < fields.size() && k < 5; ++k) {
        if (k != 1 && fields[k].find_first_not_of(" \t") != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::string MaterialEntryText(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // A line without a comma shows as its text followed by ", ".
    std::string text(fields[0]);
    text += ", ";
    if (fields.size() > 1) {
        text += fields[1];
    }
    return text;
}

MaterialList BuildMaterialList(std::string_view materialLines, std::string_view prompt) {
    MaterialList list;
    // An empty text gives no lines, no entries and no prompt; this is what a header-only file
    // produces.
    if (materialLines.empty()) {
        return list;
    }
    std::vector<std::string> blankLines;
    // Blank lines are set aside unchanged, placed after the sorted materials, and never get an
    // entry.
    for (std::string& line : SplitLines(materialLines)) {
        if (IsBlankMaterialLine(line)) {
            blankLines.push_back(std::move(line));
            continue;
        }
        // A material line gets at least four commas: "Steel,S235" has one, so three are appended;
        // lines with more commas are kept as they are.
        const auto commas = std::count(line.begin(), line.end(), ',');
        if (commas <= 3) {
            line.append(static_cast<std::size_t>(4 - commas), ',');
        }
        // An empty name gets a blank so that the line does not start with a comma.
        if (line.front() == ',') {
            line.insert(line.begin(), ' ');
        }
        list.strMatLines.push_back(std::move(line));
    }
    const std::size_t materials = list.strMatLines.size();
    // The bounds are the first and last index, so with no materials the range is 0 to -1.
    SortStrings(list.strMatLines, 0, static_cast<long>(materials) - 1);
    list.strMatLines.insert(list.strMatLines.end(), blankLines.begin(), blankLines.end());

    // strMatList is rebuilt from the sorted lines, so a later save writes the materials in sorted
    // order with the blank lines last.
    for (std::size_t k = 0; k < list.strMatLines.size(); ++k) {
        if (k > 0) {
            list.strMatList += kLineBreak;
        }
        list.strMatList += list.strMatLines[k];
    }
    // With only blank lines there are no entries and no prompt, but strMatList still keeps those
    // lines.
    if (materials == 0) {
        return list;
    }

    // Entries follow the sorted lines, so entry k + 1 normally stands for line k. The prompt goes
    // where a sorted list box puts it: after entries that sort before it (empty names do).
    list.entries.reserve(materials + 1);
    for (std::size_t k = 0; k < materials; ++k) {
        list.entries.push_back({MaterialEntryText(list.strMatLines[k]), static_cast<int>(k)});
    }
    // The prompt goes before the first entry that does not sort below it, ignoring case; an empty
    // prompt therefore lands at index 0.
    const auto promptAt = std::find_if(
        list.entries.begin(), list.entries.end(),
        [prompt](const auto& entry) { return CompareIgnoringCase(entry.text, prompt) >= 0; });
    list.entries.insert(promptAt, {std::string(prompt), -1});
    return list;
}

std::optional<int> FindSameEntry(const MaterialList& before, int entry, const MaterialList& after) {
    // Out-of-range positions, including -1 for no choice, find nothing.
    if (entry < 0 || entry >= static_cast<int>(before.entries.size())) {
        return std::nullopt;
    }
    const MaterialListEntry& chosen = before.entries[static_cast<std::size_t>(entry)];
    const auto find = [&after](const auto& same) -> std::optional<int> {
        for (std::size_t k = 0; k < after.entries.size(); ++k) {
            if (same(after.entries[k])) {
                return static_cast<int>(k);
            }
        }
        return std::nullopt;
    };
    // The prompt, or an entry without a valid line, maps to the prompt of the new list if it has
    // one.
    if (chosen.line < 0 || chosen.line >= static_cast<int>(before.strMatLines.size())) {
        return find([](const MaterialListEntry& e) { return e.line < 0; });
    }
    const std::string& line = before.strMatLines[static_cast<std::size_t>(chosen.line)];
    const auto lineOf = [&after](const MaterialListEntry& e) -> const std::string* {
        return e.line >= 0 && e.line < static_cast<int>(after.strMatLines.size())
                   ? &after.strMatLines[static_cast<std::size_t>(e.line)]
                   : nullptr;
    };
    // An identical line is searched first, so a material with unchanged values is found even if
    // its position moved; failing that, the same shown name and code is matched, which finds a
    // material whose values were edited.
    if (auto same = find([&](const MaterialListEntry& e) {
            const std::string* other = lineOf(e);
            return other != nullptr && *other == line;
        })) {
        return same;
    }
    return find(
        [&](const MaterialListEntry& e) { return lineOf(e) != nullptr && e.text == chosen.text; });
}

MaterialRecord ReadMaterialRecord(std::string_view line) {
    MaterialRecord record;
    const std::vector<std::string_view> fields = SplitFields(line);
    // Fields beyond the record's five are ignored; missing ones stay empty.
    for (std::size_t k = 0; k < record.fields.size() && k < fields.size(); ++k) {
        record.fields[k] = fields[k];
    }
    // A field that does not start with a number reads as 0.
    record.youngsModulus = ReadLeadingNumber(record.fields[2]).value_or(0.0);
    record.poissonRatio = ReadLeadingNumber(record.fields[3]).value_or(0.0);
    record.maxStress = ReadLeadingNumber(record.fields[4]).value_or(0.0);
    return record;
}

std::string MaterialFileText(std::string_view strMatList) {
    std::string text(kMaterialFileHeader);
    // A header-only file has no line break after the header.
    if (!strMatList.empty()) {
        text += kLineBreak;
        text += strMatList;
    }
    return text;
}

namespace {

// The material line of an entry, none for the prompt or no entry.
const std::string* LineOf(const MaterialList& list, int entry) {
    if (entry < 0 || entry >= static_cast<int>(list.entries.size())) {
        return nullptr;
    }
    const int line = list.entries[static_cast<std::size_t>(entry)].line;
    return line >= 0 && line < static_cast<int>(list.strMatLines.size())
               ? &list.strMatLines[static_cast<std::size_t>(line)]
               : nullptr;
}

}  // namespace

std::optional<MaterialRecord> ListedMaterial(const MaterialList& list, int entry) {
    // Entry 0 and the prompt give no record.
    const std::string* line = entry > 0 ? LineOf(list, entry) : nullptr;
    return line != nullptr ? std::optional(ReadMaterialRecord(*line)) : std::nullopt;
}

int PromptEntry(const MaterialList& list) {
    for (std::size_t k = 0; k < list.entries.size(); ++k) {
        if (list.entries[k].line < 0) {
            return static_cast<int>(k);
        }
    }
    // A list without a prompt entry (no materials) falls back to 0.
    return 0;
}

ReloadedChoice ChoiceAfterReload(const MaterialList& before, int position,
                                 const MaterialList& after) {
    ReloadedChoice choice;
    const std::optional<int> same = FindSameEntry(before, position, after);
    // When the choice is not found again, the prompt of the new list is selected.
    choice.entry = same.value_or(PromptEntry(after));
    const std::string* chosen = LineOf(before, position);
    const std::string* now = same ? LineOf(after, *same) : nullptr;
    // This is true only when the material was found by name and code but its line differs; a match
    // by identical line gives false.
    choice.valuesChanged = chosen != nullptr && now != nullptr && *now != *chosen;
    // lostName is set only when a material was chosen and not found again; a chosen prompt never
    // sets it.
    if (chosen != nullptr && !same) {
        choice.lostName = before.entries[static_cast<std::size_t>(position)].text;
    }
    return choice;
}

}  // namespace karvela
