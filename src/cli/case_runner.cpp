#include "cli/case_runner.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/load_cases.h"
#include "analysis/load_inputs.h"
#include "cli/bad_input.h"
#include "cli/section_input.h"
#include "cli/stderr_reporter.h"

namespace karvela::cli {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

void RejectUnknownKeys(const json& object, std::string_view where,
                       std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (std::string_view name : known) {
            found = found || key == name;
        }
        if (!found) {
            throw BadInput(std::string(where) + key + ": unknown field");
        }
    }
}

double RequiredNumber(const json& object, const std::string& key, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end()) {
        throw BadInput(std::string(where) + key + ": missing");
    }
    if (!it->is_number()) {
        throw BadInput(std::string(where) + key + ": must be a number");
    }
    return it->get<double>();
}

double OptionalNumber(const json& object, const std::string& key, std::string_view where) {
    return object.contains(key) ? RequiredNumber(object, key, where) : 0.0;
}

// Above every load code of every support.
constexpr std::uint64_t kLargestLoadCode = 9999;

struct LoadInput {
    std::int16_t code = 0;
    SlotEntries entries;
};

LoadInput ReadLoad(const json& load, Support support, int index) {
    const std::string where = "loads[" + std::to_string(index) + "].";
    if (!load.is_object()) {
        throw BadInput("loads[" + std::to_string(index) + "]: must be an object");
    }
    RejectUnknownKeys(load, where, {"case", "a1", "a2", "F1", "F2"});
    LoadInput input;
    const auto code = load.find("case");
    if (code == load.end()) {
        throw BadInput(where + "case: missing");
    }
    if (!code->is_number_integer()) {
        throw BadInput(where + "case: must be a whole number");
    }
    // Range first: a code is never narrowed, so 4294968197 is not taken for 901.
    const bool empty = code->is_number_unsigned() ? code->get<std::uint64_t>() == 0
                                                  : code->get<std::int64_t>() == 0;
    if (!empty) {
        const LoadCaseInfo* info = nullptr;
        if (code->is_number_unsigned() && code->get<std::uint64_t>() <= kLargestLoadCode) {
            info = FindLoadCase(static_cast<int>(code->get<std::uint64_t>()));
        }
        if (info == nullptr) {
            throw BadInput(where + "case: unknown load code " + code->dump());
        }
        if (info->support != support) {
            throw BadInput(where + "case: load code " + code->dump() +
                           " does not belong to support " + std::string(SupportTypeName(support)));
        }
        input.code = info->code;
    }
    input.entries.a1 = OptionalNumber(load, "a1", where);
    input.entries.a2 = OptionalNumber(load, "a2", where);
    input.entries.f1 = OptionalNumber(load, "F1", where);
    input.entries.f2 = OptionalNumber(load, "F2", where);
    return input;
}

json Lines(const std::vector<double>& line) {
    return json(line);
}

}  // namespace

ordered_json RunCase(const json& caseObject, const RunOptions& options, ScanResults& workspace) {
    if (!caseObject.is_object()) {
        throw BadInput("case: must be an object");
    }
    RejectUnknownKeys(caseObject, "", {"support", "E", "Ix", "Zx", "section", "L", "Y", "loads"});

    const auto supportField = caseObject.find("support");
    if (supportField == caseObject.end()) {
        throw BadInput("support: missing");
    }
    if (!supportField->is_string()) {
        throw BadInput("support: must be a text");
    }
    const auto support = SupportTypeFromName(supportField->get<std::string>());
    if (!support) {
        throw BadInput("support: unknown support \"" + supportField->get<std::string>() +
                       "\" (SimpleSimple, CantFree, CantSimple or CantCant)");
    }

    const double E = RequiredNumber(caseObject, "E", "");
    // The section comes either as Ix and Zx or as a "section" object, never both.
    SectionValues section;
    if (const auto it = caseObject.find("section"); it != caseObject.end()) {
        if (caseObject.contains("Ix") || caseObject.contains("Zx")) {
            throw BadInput("section: give either \"section\" or \"Ix\" and \"Zx\", not both");
        }
        section = ReadSection(*it);
    } else {
        section.Ix = RequiredNumber(caseObject, "Ix", "");
        section.Zx = RequiredNumber(caseObject, "Zx", "");
    }
    const double L = RequiredNumber(caseObject, "L", "");
    const double Y = OptionalNumber(caseObject, "Y", "");

    const auto loads = caseObject.find("loads");
    if (loads == caseObject.end()) {
        throw BadInput("loads: missing");
    }
    if (!loads->is_array()) {
        throw BadInput("loads: must be an array");
    }
    if (loads->size() > kSlotCount) {
        throw BadInput("loads: at most 3 loads, got " + std::to_string(loads->size()));
    }
    std::array<LoadInput, kSlotCount> slots{};
    for (std::size_t s = 0; s < loads->size(); ++s) {
        slots[s] = ReadLoad((*loads)[s], *support, static_cast<int>(s));
    }

    // Base units throughout: a typed metre is a metre, a typed newton a newton.
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState state;
    ChangeSupportType(state, *support, {slots[0].entries, slots[1].entries, slots[2].entries},
                      base);
    state.E = E;
    state.Ix = section.Ix;
    state.Zx = section.Zx;
    EnterLength(state, L, base);
    EnterPositionY(state, Y, base);
    for (int s = 0; s < kSlotCount; ++s) {
        PickLoadCase(state, s, slots[s].code, slots[s].entries, base);
    }
    state.FormLoaded = true;

    if (!section.invalidMessage.empty()) {
        return ordered_json{{"ok", false}, {"message", section.invalidMessage}};
    }

    // Every case starts as a first run: a case whose lines are all zero finds no maximum and would
    // otherwise report the indices of the case before it.
    workspace.iAtMaxDeflection = 0;
    workspace.iAtMaxSlope = 0;
    workspace.iAtMaxStress = 0;
    StderrReporter reporter;
    ScanOptions scanOptions;
    scanOptions.buildElastLine = false;
    scanOptions.reporter = &reporter;
    const ScanOutcome outcome = DoCalculations(state, workspace, scanOptions);
    if (!outcome.ok) {
        return ordered_json{{"ok", false}, {"message", outcome.message}};
    }
    ordered_json result{
        {"ok", true},
        {"deflectionMax", workspace.dblDeflectionMax},
        {"deflectionMaxIndex", workspace.iAtMaxDeflection},
        {"slopeMax", workspace.dblSlopeMax},
        {"slopeMaxIndex", workspace.iAtMaxSlope},
        {"stressMax", workspace.dblStressMax},
        {"stressMaxIndex", workspace.iAtMaxStress},
        {"deflectionY", workspace.dblDeflectionY},
        {"slopeY", workspace.dblSlopeY},
        {"stressY", workspace.dblStressY},
    };
    if (options.lines) {
        result["deflection"] = Lines(workspace.dblDeflectionLine);
        result["slope"] = Lines(workspace.dblSlopeLine);
        result["stress"] = Lines(workspace.dblStressLine);
    }
    return result;
}

}  // namespace karvela::cli
