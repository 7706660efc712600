/*
 * Turns one parsed JSON case object into a CheckedCase, and throws BadInput for anything the
 * calculation cannot run. ReadCase checks the top-level keys and resolves the support name. It
 * then reads E, the section (either Ix and Zx, or a "section" object through ReadSection), L and
 * the optional Y. Each element of "loads" goes to ReadLoad together with the support, so every
 * load code is checked against that support. Each message starts with the path of its field, built
 * from a `where` prefix that is either empty or ends in a dot, as in "loads[2].a1: missing".
 */
#include "cli/case_input.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/load_cases.h"
#include "cli/bad_input.h"
#include "cli/section_input.h"

namespace karvela::cli {
namespace {

using json = nlohmann::ordered_json;

// Keys are compared exactly, so "f1" does not match "F1". The first stranger in the object's own
// order is the one reported.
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

// Integers pass too, since is_number covers them and get<double> converts them. A value of null,
// true or "5" is refused.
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

// Only an absent key reads as 0.0. A present key must still be a number, so "a1": null is an
// error, not zero.
double OptionalNumber(const json& object, const std::string& key, std::string_view where) {
    return object.contains(key) ? RequiredNumber(object, key, where) : 0.0;
}

// Above every load code of every support.
constexpr std::uint64_t kLargestLoadCode = 9999;

// `index` only names the load in messages. A code of 0 leaves input.code at its default 0, an
// empty slot, and the four boxes are still read. For example, {"case": 0, "F1": 5} gives code 0,
// f1 = 5 and the other three 0.0.
LoadInput ReadLoad(const json& load, Support support, int index) {
    const std::string where = "loads[" + std::to_string(index) + "].";
    if (!load.is_object()) {
        // Written without the trailing dot of `where`, because the message is about the element
        // itself, not a field in it.
        throw BadInput("loads[" + std::to_string(index) + "]: must be an object");
    }
    RejectUnknownKeys(load, where, {"case", "a1", "a2", "F1", "F2"});
    LoadInput input;
    const auto code = load.find("case");
    if (code == load.end()) {
        throw BadInput(where + "case: missing");
    }
    // Both signed and unsigned integers pass this test, so 2.0 is refused here while -3 goes on to
    // the range check.
    if (!code->is_number_integer()) {
        throw BadInput(where + "case: must be a whole number");
    }
    // Range first: a code is never narrowed, so 4294968197 is not taken for 901.
    const bool empty = code->is_number_unsigned() ? code->get<std::uint64_t>() == 0
                                                  : code->get<std::int64_t>() == 0;
    if (!empty) {
        const LoadCaseInfo* info = nullptr;
        // Negative codes and unsigned codes above kLargestLoadCode leave info null and get the
        // unknown-code error. Only a code that fits is narrowed to int.
        if (code->is_number_unsigned() && code->get<std::uint64_t>() <= kLargestLoadCode) {
            info = FindLoadCase(static_cast<int>(code->get<std::uint64_t>()));
        }
        if (info == nullptr) {
            // dump() prints the value as given, so a large or negative code appears whole in the
            // message.
            throw BadInput(where + "case: unknown load code " + code->dump());
        }
        if (info->support != support) {
            throw BadInput(where + "case: load code " + code->dump() +
                           " does not belong to support " + std::string(SupportTypeName(support)));
        }
        // The code stored is the table's own, which FindLoadCase has just found.
        input.code = info->code;
    }
    input.entries.a1 = OptionalNumber(load, "a1", where);
    input.entries.a2 = OptionalNumber(load, "a2", where);
    input.entries.f1 = OptionalNumber(load, "F1", where);
    input.entries.f2 = OptionalNumber(load, "F2", where);
    return input;
}

}  // namespace

// The checks run in the order written here, so a case with both an unknown support and a missing E
// reports the support.
CheckedCase ReadCase(const json& caseObject) {
    if (!caseObject.is_object()) {
        throw BadInput("case: must be an object");
    }
    // The empty prefix makes top-level messages name their field bare, as in "E: missing".
    RejectUnknownKeys(caseObject, "",
                      {"support", "E", "Ix", "Zx", "section", "L", "Y", "loads", "check"});

    const auto supportField = caseObject.find("support");
    if (supportField == caseObject.end()) {
        throw BadInput("support: missing");
    }
    if (!supportField->is_string()) {
        throw BadInput("support: must be a text");
    }
    const auto support = SupportTypeFromName(supportField->get<std::string>());
    // An unrecognised name comes back as an empty optional, and the message lists the accepted
    // names.
    if (!support) {
        throw BadInput("support: unknown support \"" + supportField->get<std::string>() +
                       "\" (SimpleSimple, CantFree, CantSimple or CantCant)");
    }

    CheckedCase checked;
    checked.support = *support;
    checked.E = RequiredNumber(caseObject, "E", "");
    // The section comes either as Ix and Zx or as a "section" object, never both.
    SectionValues section;
    if (const auto it = caseObject.find("section"); it != caseObject.end()) {
        // A "section" key with either Ix or Zx beside it is refused before the section is read.
        if (caseObject.contains("Ix") || caseObject.contains("Zx")) {
            throw BadInput("section: give either \"section\" or \"Ix\" and \"Zx\", not both");
        }
        section = ReadSection(*it);
    } else {
        section.Ix = RequiredNumber(caseObject, "Ix", "");
        section.Zx = RequiredNumber(caseObject, "Zx", "");
    }
    checked.Ix = section.Ix;
    checked.Zx = section.Zx;
    // A section that cannot carry a calculation does not throw. Its message is kept so the case is
    // still answered, with "ok": false.
    checked.invalidSection = std::move(section.invalidMessage);
    checked.L = RequiredNumber(caseObject, "L", "");
    checked.Y = OptionalNumber(caseObject, "Y", "");

    const auto loads = caseObject.find("loads");
    if (loads == caseObject.end()) {
        throw BadInput("loads: missing");
    }
    if (!loads->is_array()) {
        throw BadInput("loads: must be an array");
    }
    // Fewer loads than kSlotCount leave the remaining slots at their default code 0, which means
    // empty.
    if (loads->size() > kSlotCount) {
        throw BadInput("loads: at most 3 loads, got " + std::to_string(loads->size()));
    }
    for (std::size_t s = 0; s < loads->size(); ++s) {
        // Element s fills slot s and is checked against the support resolved above.
        checked.loads[s] = ReadLoad((*loads)[s], *support, static_cast<int>(s));
    }
    // ReadCaseCheck is given the whole object, not one field.
    checked.check = ReadCaseCheck(caseObject);
    return checked;
}

}  // namespace karvela::cli
