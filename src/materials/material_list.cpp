#include "materials/material_list.h"

#include <algorithm>

#include "materials/string_sort.h"
#include "persistence/leading_number.h"

namespace karvela {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

constexpr std::string_view kBuiltInMaterials =
    "Aluminum,5052-H32 HV=68,70.3,0.33,193\r\n"
    "Aluminum,5083-H32 HV=98,70.3,0.33,250\r\n"
    "Aluminum,6061-T6 HV=107,68.9,0.33,255\r\n"
    "Aluminum,6063-T6 HV=83,68.9,0.33,214\r\n"
    "Aluminum,6082-T6 HV=99,70,0.33,260\r\n"
    "Aluminum,7075-T6 HV=175,71.7,0.33,503\r\n"
    "Fused silica,SiO2,73.1,0.17,55\r\n"
    "Stainless steel,AISI 301 HV=400,180,0.29,1100\r\n"
    "Stainless steel,AISI 304 HV=213,193,0.29,215\r\n"
    "Stainless steel,AISI 314 HV=180,200,0.29,300\r\n"
    "Tool Steel,AISI 420 HV=541,200,0.24,1360\r\n"
    "Tool Steel,AISI 440C HV=620,200,0.29,1900";

// Replaces non-overlapping occurrences in one left-to-right pass; the result is not searched
// again, so a run of four line breaks halved once leaves two.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos;) {
        result.append(text.substr(at, found - at));
        result.append(to);
        at = found + from.size();
    }
    result.append(text.substr(at));
    return result;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(kLineBreak, at)) != std::string_view::npos;) {
        lines.emplace_back(text.substr(at, found - at));
        at = found + kLineBreak.size();
    }
    lines.emplace_back(text.substr(at));
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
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

std::string NormaliseMaterialFile(std::string_view content) {
    const std::size_t headerEnd = content.find(kLineBreak);
    if (headerEnd == std::string_view::npos) {
        return {};
    }
    std::string text(content.substr(headerEnd + kLineBreak.size()));
    text = ReplaceAll(text, "\r\n\r\n", kLineBreak);
    text = ReplaceAll(text, ",,,\r\n", kLineBreak);
    if (text.ends_with(kLineBreak)) {
        text.resize(text.size() - kLineBreak.size());
    }
    return text;
}

std::string MaterialEntryText(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    std::string text(fields[0]);
    text += ", ";
    if (fields.size() > 1) {
        text += fields[1];
    }
    return text;
}

MaterialList BuildMaterialList(std::string_view materialLines, std::string_view prompt) {
    MaterialList list;
    if (materialLines.empty()) {
        return list;
    }
    list.strMatLines = SplitLines(materialLines);
    for (std::string& line : list.strMatLines) {
        const auto commas = std::count(line.begin(), line.end(), ',');
        if (commas <= 3) {
            line.append(static_cast<std::size_t>(4 - commas), ',');
        }
        if (line.front() == ',') {
            line.insert(line.begin(), ' ');
        }
    }
    SortStrings(list.strMatLines, 0, static_cast<long>(list.strMatLines.size()) - 1);

    for (std::size_t k = 0; k < list.strMatLines.size(); ++k) {
        if (k > 0) {
            list.strMatList += kLineBreak;
        }
        list.strMatList += list.strMatLines[k];
    }

    // Entries follow the sorted lines, so entry k + 1 normally stands for line k. The prompt goes
    // where a sorted list box puts it: after entries that sort before it (empty names do).
    list.entries.reserve(list.strMatLines.size() + 1);
    for (std::size_t k = 0; k < list.strMatLines.size(); ++k) {
        list.entries.push_back({MaterialEntryText(list.strMatLines[k]), static_cast<int>(k)});
    }
    const auto promptAt = std::find_if(
        list.entries.begin(), list.entries.end(),
        [prompt](const auto& entry) { return CompareIgnoringCase(entry.text, prompt) >= 0; });
    list.entries.insert(promptAt, {std::string(prompt), -1});
    return list;
}

MaterialRecord ReadMaterialRecord(std::string_view line) {
    MaterialRecord record;
    const std::vector<std::string_view> fields = SplitFields(line);
    for (std::size_t k = 0; k < record.fields.size() && k < fields.size(); ++k) {
        record.fields[k] = fields[k];
    }
    record.youngsModulus = ReadLeadingNumber(record.fields[2]).value_or(0.0);
    record.poissonRatio = ReadLeadingNumber(record.fields[3]).value_or(0.0);
    record.maxStress = ReadLeadingNumber(record.fields[4]).value_or(0.0);
    return record;
}

std::string MaterialFileText(std::string_view strMatList) {
    std::string text(kMaterialFileHeader);
    if (!strMatList.empty()) {
        text += kLineBreak;
        text += strMatList;
    }
    return text;
}

}  // namespace karvela
