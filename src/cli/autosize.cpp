/*
 * Serves --autosize: one case or an array of cases is read, each is made a classic case whose
 * section is a size of the chosen family, and FindLightestSize ranks the family's sizes against
 * the case's limits. Every case is read and checked before any output, so bad input writes
 * nothing. Answers are then built as JSON text one case at a time and written as each is done,
 * giving the chosen size and every ranked size with its mass, availability, utilisations and pass.
 */
#include "cli/autosize.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "case_json/bad_input.h"
#include "case_json/case_input.h"
#include "case_json/check_json.h"
#include "case_json/json_fields.h"
#include "case_json/json_text.h"
#include "cli/case_runner.h"
#include "design/size_search.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"
#include "sections/profile_tables.h"

namespace karvela::cli {

using case_json::AppendChecks;
using case_json::AppendNumber;
using case_json::AppendString;
using case_json::BadInput;
using case_json::CaseCheck;
using case_json::CheckedCase;
using case_json::ParseCaseText;
using case_json::ReadCase;
namespace {

using json = nlohmann::ordered_json;

const ProfileFamily& FamilyOrThrow(const std::string& key) {
    const ProfileFamily* family = FindProfileFamily(key);
    if (family == nullptr) {
        std::string keys;
        // The message lists every family key, comma-separated: families A and B give "(families:
        // A, B)".
        for (const ProfileFamily& f : ProfileFamilies()) {
            keys += (keys.empty() ? "" : ", ") + std::string(f.key);
        }
        throw BadInput("--autosize: unknown family \"" + key + "\" (families: " + keys + ")");
    }
    return *family;
}

// The case as ReadCase takes it, with a size of the family standing in for its section (the
// search sets every size's own values).
CheckedCase ReadAutosizeCase(json caseObject, const ProfileFamily& family) {
    if (!caseObject.is_object()) {
        throw BadInput("case: must be an object");
    }
    // The sizes are ranked by the classic calculation's check; a beam has no check to pass.
    if (caseObject.contains("beam")) {
        throw BadInput("beam: --autosize sizes a classic case, not a general beam");
    }
    if (!caseObject.contains("check")) {
        throw BadInput("check: missing (--autosize needs the limits to size against)");
    }
    const auto standIn = std::find_if(family.sizes.begin(), family.sizes.end(),
                                      [](const ProfileSize& s) { return SectionValuesOf(s); });
    if (standIn == family.sizes.end()) {
        throw BadInput("--autosize: the family has no size with published values");
    }
    // Typed section values are dropped, so the case's section is the family's size alone.
    caseObject.erase("Ix");
    caseObject.erase("Zx");
    caseObject["section"] = {{"profile", std::string(family.key)},
                             {"size", std::string(standIn->name)}};
    CheckedCase checked = ReadCase(caseObject);
    // Without a limit every size passes and the lightest would be "chosen" for nothing.
    if (!HasACheck(checked.check->limits)) {
        throw BadInput(
            "check: gives no limit (--autosize needs \"sigmaAllow\" or \"deflectionLimit\" to "
            "size against)");
    }
    return checked;
}

// Starts with a comma, so it is only used after an object's first member.
void AppendMember(std::string& out, const char* name) {
    out += ",\"";
    out += name;
    out += "\":";
}

void AppendCandidate(std::string& out, const SizeCandidate& c) {
    out += "{\"size\":";
    AppendString(out, c.size->name);
    AppendMember(out, "mass");
    // A size without a mass is written with "mass":null.
    if (c.size->M) {
        AppendNumber(out, *c.size->M);
    } else {
        out += "null";
    }
    AppendMember(out, "available");
    out += c.available ? "true" : "false";
    // Utilisation is written only for a size that was calculated. The separator keeps a lone
    // deflection entry from getting a leading comma, and with neither entry it is "{}".
    if (c.calculated) {
        AppendMember(out, "utilisation");
        out += '{';
        const char* separator = "";
        if (c.check.stressUtilisation) {
            out += "\"stress\":";
            AppendNumber(out, *c.check.stressUtilisation);
            separator = ",";
        }
        if (c.check.deflectionUtilisation) {
            out += separator;
            out += "\"deflection\":";
            AppendNumber(out, *c.check.deflectionUtilisation);
        }
        out += '}';
        // A ratio that is not finite is left out, since JSON has no infinity.
        if (std::isfinite(c.check.deflectionRatio)) {
            AppendMember(out, "deflectionRatio");
            AppendNumber(out, c.check.deflectionRatio);
        }
    }
    AppendMember(out, "passes");
    out += c.passes ? "true" : "false";
    out += '}';
}

void AppendAnswer(std::string& out, const ProfileFamily& family, const DesignLimits& limits,
                  const SizeSearchResult& result) {
    // A scan failure becomes "ok":false only when nothing was chosen and no size was calculated.
    // If any size has a result, the ranked list is still written.
    if (result.scanFailure.failed() && result.chosen < 0) {
        bool anyCalculated = false;
        for (const SizeCandidate& c : result.ranked) {
            anyCalculated = anyCalculated || c.calculated;
        }
        if (!anyCalculated) {
            out += "{\"ok\":false,\"message\":";
            AppendString(out, ScanMessage(result.scanFailure, kLanguageOffsetEnglish));
            out += '}';
            return;
        }
    }
    out += "{\"ok\":true,\"family\":";
    AppendString(out, family.key);
    AppendChecks(out, limits);
    AppendMember(out, "size");
    const SizeCandidate* chosen = result.lightestPassing();
    if (chosen != nullptr) {
        AppendString(out, chosen->size->name);
        AppendMember(out, "mass");
        AppendNumber(out, *chosen->size->M);
    } else {
        out += "null";
        AppendMember(out, "message");
        AppendString(out, "No size of " + std::string(family.key) + " passes the check");
    }
    AppendMember(out, "ranked");
    out += '[';
    for (std::size_t k = 0; k < result.ranked.size(); ++k) {
        if (k > 0) {
            out += ',';
        }
        AppendCandidate(out, result.ranked[k]);
    }
    out += "]}";
}

}  // namespace

void RunAutosize(ByteSource& source, const std::string& familyKey, OutputSink& sink) {
    const ProfileFamily& family = FamilyOrThrow(familyKey);
    json input;
    try {
        input = ParseCaseText(ReadAll(source), true);
    } catch (const json::exception& error) {
        throw BadInput(std::string("input is not valid JSON: ") + error.what());
    }
    // A top-level array is a batch; anything else is one case, and ReadAutosizeCase refuses one
    // that is not an object.
    const bool isArray = input.is_array();
    std::vector<json> cases;
    if (isArray) {
        cases.assign(input.begin(), input.end());
    } else {
        cases.push_back(std::move(input));
    }
    std::vector<CheckedCase> checked;
    checked.reserve(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        try {
            checked.push_back(ReadAutosizeCase(std::move(cases[k]), family));
        } catch (const BadInput& error) {
            // The case's index is put before the field's message: "case 0: check: missing ...".
            throw BadInput("case " + std::to_string(k) + ": " + error.what());
        }
    }
    std::string out = isArray ? "[" : "";
    // One scratch result set is handed to every search rather than made anew for each case.
    ScanResults scratch;
    for (std::size_t k = 0; k < checked.size(); ++k) {
        if (k > 0) {
            out += ',';
        }
        const CaseCheck& check = *checked[k].check;
        const SizeSearchResult result = FindLightestSize(CaseState(checked[k]), family,
                                                         check.limits, check.selfWeight, scratch);
        AppendAnswer(out, family, check.limits, result);
        // Each answer goes to the sink when it is done, and the buffer is cleared, so it holds one
        // case at a time.
        sink.Write(out);
        out.clear();
    }
    // The array's closing bracket, or nothing for a single case, then the final line break.
    out += isArray ? "]\n" : "\n";
    sink.Write(out);
    sink.Flush();
}

}  // namespace karvela::cli
