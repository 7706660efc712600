/*
 * Reads a case's optional "check" object into a CaseCheck, and writes a calculated check back as
 * JSON members appended to an answer text. ReadCaseCheck refuses unknown keys first, then reads
 * each limit through PositiveNumber, and only when self-weight is asked looks up the profile size
 * that the case's section names. Every Append function starts with a comma, so it must follow at
 * least one member already written inside an open object. AppendCheckAnswer writes the checks
 * list, the utilisations, the ratios and the pass flags, in that order.
 */
#include "case_json/check_json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "case_json/bad_input.h"
#include "case_json/json_text.h"
#include "design/self_weight.h"
#include "sections/profile_tables.h"

namespace karvela::case_json {
namespace {

using json = nlohmann::ordered_json;

double PositiveNumber(const json& check, const char* key) {
    const json& value = check.at(key);
    const std::string field = std::string("check.") + key;
    if (!value.is_number()) {
        throw BadInput(field + ": must be a number");
    }
    const double number = value.get<double>();
    // The test is written as !(number > 0.0) so that a NaN, for which every comparison is false,
    // is refused along with 0 and negatives. isfinite then refuses infinity.
    if (!(number > 0.0) || !std::isfinite(number)) {
        throw BadInput(field + ": must be a number above 0, got " + value.dump());
    }
    return number;
}

// M g of the profile size the case's "section" names. The section has been read, so a family and
// size it names exist.
double ProfileSelfWeight(const json& caseObject) {
    const auto section = caseObject.find("section");
    // The section must be an object that has both "profile" and "size". Anything else falls
    // through to the throw below.
    if (section != caseObject.end() && section->is_object() && section->contains("profile") &&
        section->contains("size")) {
        const ProfileFamily* family =
            FindProfileFamily(section->at("profile").get_ref<const std::string&>());
        const ProfileSize* size =
            family != nullptr
                ? FindProfileSize(*family, section->at("size").get_ref<const std::string&>())
                : nullptr;
        if (size != nullptr) {
            // A size for which SelfWeightOf gives nothing also ends at the throw, the same as an
            // unknown family or size.
            if (const auto weight = SelfWeightOf(*size)) {
                return *weight;
            }
        }
    }
    throw BadInput(
        "check.selfWeight: needs a \"section\" that names a profile size (only a size has a "
        "mass per metre)");
}

void AppendName(std::string& out, std::string_view name) {
    out += ",\"";
    out += name;
    out += "\":";
}

void AppendBool(std::string& out, std::string_view name, bool value) {
    AppendName(out, name);
    out += value ? "true" : "false";
}

}  // namespace

std::optional<CaseCheck> ReadCaseCheck(const json& caseObject) {
    const auto it = caseObject.find("check");
    if (it == caseObject.end()) {
        return std::nullopt;
    }
    const json& check = *it;
    if (!check.is_object()) {
        throw BadInput("check: must be an object");
    }
    // Keys are checked before any value is read, so a misspelt key is named even when another
    // field is also wrong.
    for (const auto& [key, value] : check.items()) {
        if (key != "deflectionLimit" && key != "sigmaAllow" && key != "selfWeight") {
            throw BadInput("check." + Excerpt(key) + ": unknown field");
        }
    }
    CaseCheck result;
    if (check.contains("deflectionLimit")) {
        result.limits.deflectionLimit = PositiveNumber(check, "deflectionLimit");
    }
    if (check.contains("sigmaAllow")) {
        result.limits.sigmaAllow = PositiveNumber(check, "sigmaAllow");
    }
    if (const auto selfWeight = check.find("selfWeight"); selfWeight != check.end()) {
        if (!selfWeight->is_boolean()) {
            throw BadInput("check.selfWeight: must be true or false");
        }
        result.selfWeight = selfWeight->get<bool>();
    }
    // The load is looked up only after every field is read, and only when selfWeight is true. With
    // false or no selfWeight, selfWeightLoad stays 0.
    if (result.selfWeight) {
        result.selfWeightLoad = ProfileSelfWeight(caseObject);
    }
    return result;
}

std::vector<const char*> ChecksOf(const DesignLimits& limits) {
    std::vector<const char*> checks;
    if (ChecksStress(limits)) {
        checks.push_back("stress");
    }
    if (ChecksDeflection(limits)) {
        checks.push_back("deflection");
    }
    return checks;
}

// With both limits this writes ,"checks":["stress","deflection"], and with neither it writes
// ,"checks":[].
void AppendChecks(std::string& out, const DesignLimits& limits) {
    AppendName(out, "checks");
    out += '[';
    const char* separator = "";
    for (const char* name : ChecksOf(limits)) {
        out += separator;
        AppendString(out, name);
        separator = ",";
    }
    out += ']';
}

void AppendCheckAnswer(std::string& out, const CaseCheck& check, const DesignCheck& result) {
    AppendChecks(out, check.limits);
    AppendName(out, "utilisation");
    out += '{';
    // `first` decides whether a comma is needed. A utilisation left empty is skipped, so with no
    // check this writes "utilisation":{}.
    bool first = true;
    for (const auto& [name, value] : {std::pair{"stress", result.stressUtilisation},
                                      std::pair{"deflection", result.deflectionUtilisation}}) {
        if (value) {
            out += first ? "\"" : ",\"";
            out += name;
            out += "\":";
            AppendNumber(out, *value);
            first = false;
        }
    }
    out += '}';
    // A ratio that is not finite is left out rather than written.
    if (std::isfinite(result.deflectionRatio)) {
        AppendName(out, "deflectionRatio");
        AppendNumber(out, result.deflectionRatio);
    }
    if (result.deflectionUtilisation) {
        AppendName(out, "limitRatio");
        AppendNumber(out, result.limitRatio);
    }
    if (result.stressUtilisation) {
        // A utilisation of exactly 1.0 still passes.
        AppendBool(out, "stressPasses", *result.stressUtilisation <= 1.0);
    }
    if (result.deflectionUtilisation) {
        AppendBool(out, "deflectionPasses", *result.deflectionUtilisation <= 1.0);
    }
    AppendBool(out, "passes", result.passes());
    if (check.selfWeight) {
        AppendName(out, "selfWeight");
        AppendNumber(out, check.selfWeightLoad);
    }
}

}  // namespace karvela::case_json
