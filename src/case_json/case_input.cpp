/*
 * Reads one case object. A case with a "beam" key is handed to ReadBeamCase and ReadCombinations
 * and returned at once. Any other case is the fixed-support form: its format is checked, then its
 * support name, E, section, L, Y and up to kSlotCount coded loads are read into a BeamCase whose
 * fields hold numbers as text made by NumberText. CaseToJson goes the other way: it reads that
 * text with a given decimal separator, converts each quantity with the case's unit factors, and
 * writes the JSON the non-beam path reads.
 */
#include "case_json/case_input.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/case_state.h"
#include "analysis/load_cases.h"
#include "case_json/bad_input.h"
#include "case_json/json_fields.h"
#include "case_json/section_input.h"
#include "case_json/window_fields.h"
#include "sections/profile_tables.h"
#include "sections/shape_catalogue.h"

namespace karvela::case_json {
namespace {

using json = nlohmann::ordered_json;

// Checks only that the value is a JSON number; an integer is returned converted to double.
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
    // An absent key reads as 0.0, so a missing Y or load box becomes "0" in the form.
    return object.contains(key) ? RequiredNumber(object, key, where) : 0.0;
}

// Above every load code of every support.
constexpr std::uint64_t kLargestLoadCode = 9999;

// Code 0 marks an empty slot: it stays unticked with no code, but its four boxes are still read.
LoadSlotInput ReadLoad(const json& load, Support support, int index) {
    const std::string where = "loads[" + std::to_string(index) + "].";
    if (!load.is_object()) {
        throw BadInput("loads[" + std::to_string(index) + "]: must be an object");
    }
    RejectUnknownKeys(load, where, {"case", "a1", "a2", "F1", "F2"});
    LoadSlotInput input;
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
        // A parsed text gives an unsigned number; a case built in memory may hold a signed one.
        const bool nonNegative = code->is_number_unsigned() || code->get<std::int64_t>() >= 0;
        // A code above kLargestLoadCode is never looked up and leaves info null, so it is refused
        // with the full number as the JSON holds it.
        if (nonNegative && code->get<std::uint64_t>() <= kLargestLoadCode) {
            info = FindLoadCase(static_cast<int>(code->get<std::uint64_t>()));
        }
        if (info == nullptr) {
            throw BadInput(where + "case: unknown load code " + code->dump());
        }
        // A known code for another support is refused by name, not just as unknown.
        if (info->support != support) {
            throw BadInput(where + "case: load code " + code->dump() +
                           " does not belong to support " + std::string(SupportTypeName(support)));
        }
        input.code = info->code;
        input.ticked = true;
    }
    // The boxes fill in a fixed order, a1, a2, F1, F2, and each absent one becomes 0.
    const std::array<const char*, 4> names = {"a1", "a2", "F1", "F2"};
    for (std::size_t box = 0; box < names.size(); ++box) {
        input.boxes[box] = NumberText(OptionalNumber(load, names[box], where));
    }
    return input;
}

}  // namespace

CheckedCase ReadCase(const json& caseObject) {
    if (!caseObject.is_object()) {
        throw BadInput("case: must be an object");
    }
    // The beam path returns before CheckCaseFormat is called, so "format" is not among its allowed
    // keys.
    if (const auto beam = caseObject.find("beam"); beam != caseObject.end()) {
        RejectUnknownKeys(caseObject, "",
                          {"beam", "combinations", "groups", "factors", "deflectionCombination"});
        CheckedCase checked;
        BeamCaseInput input = ReadBeamCase(*beam);
        ReadCombinations(caseObject, input);
        // The input is moved into a shared, const object so that later copies of CheckedCase share
        // one read beam.
        checked.beam = std::make_shared<const BeamCaseInput>(std::move(input));
        return checked;
    }
    // The version first: a newer case's new fields are answered with its version.
    CheckCaseFormat(caseObject);
    RejectUnknownKeys(
        caseObject, "",
        {"support", "E", "Ix", "Zx", "section", "L", "Y", "loads", "check", "format", "window"});
    // The window's own fields are checked as the window reads them, then left to it.
    if (const auto window = caseObject.find("window"); window != caseObject.end()) {
        ReadWindowFields(*window);
    }

    const auto supportField = caseObject.find("support");
    if (supportField == caseObject.end()) {
        throw BadInput("support: missing");
    }
    if (!supportField->is_string()) {
        throw BadInput("support: must be a text");
    }
    const auto support = SupportTypeFromName(supportField->get<std::string>());
    if (!support) {
        // The name is quoted only as an Excerpt, so a long or multi-line value cannot swell the
        // message.
        throw BadInput("support: unknown support \"" + Excerpt(supportField->get<std::string>()) +
                       "\" (SimpleSimple, CantFree, CantSimple or CantCant)");
    }

    CheckedCase checked;
    BeamCase& input = checked.input;
    input.baseUnits = true;
    input.support = *support;
    input.material.youngsModulus = NumberText(RequiredNumber(caseObject, "E", ""));
    // The section comes either as Ix and Zx or as a "section" object, never both.
    if (const auto it = caseObject.find("section"); it != caseObject.end()) {
        // A section object together with either Ix or Zx is refused, rather than one of them being
        // picked.
        if (caseObject.contains("Ix") || caseObject.contains("Zx")) {
            throw BadInput("section: give either \"section\" or \"Ix\" and \"Zx\", not both");
        }
        SectionRead section = ReadSection(*it);
        input.section = std::move(section.section);
        // The section reader's message is carried on in checked instead of thrown, so the rest of
        // the case is still read.
        checked.invalidSection = std::move(section.invalidMessage);
    } else {
        input.section.mode = CrossSectionChoice::FixedValues;
        input.section.ixFixed = NumberText(RequiredNumber(caseObject, "Ix", ""));
        input.section.zxFixed = NumberText(RequiredNumber(caseObject, "Zx", ""));
    }
    input.length = NumberText(RequiredNumber(caseObject, "L", ""));
    input.position = NumberText(OptionalNumber(caseObject, "Y", ""));

    const auto loads = caseObject.find("loads");
    if (loads == caseObject.end()) {
        throw BadInput("loads: missing");
    }
    if (!loads->is_array()) {
        throw BadInput("loads: must be an array");
    }
    // The count is checked before any slot is read, so an input with too many loads fails without
    // reading any of them.
    if (loads->size() > kSlotCount) {
        throw BadInput("loads: at most 3 loads, got " + std::to_string(loads->size()));
    }
    for (std::size_t s = 0; s < loads->size(); ++s) {
        // Slots past the given loads keep their default LoadSlotInput.
        input.loads[s] = ReadLoad((*loads)[s], *support, static_cast<int>(s));
    }
    checked.check = ReadCaseCheck(caseObject);
    return checked;
}

json CaseToJson(const BeamCase& input, char decimalSeparator) {
    const CaseUnits caseUnits = UnitsOf(input);
    // value starts at 0.0 and is whatever EnterQuantity leaves after reading the text with the
    // given separator and the unit factor.
    const auto inBase = [decimalSeparator](const std::string& text, double factor) {
        double value = 0.0;
        EnterQuantity(value, units::ReadLocaleNumber(text, decimalSeparator), factor);
        return value;
    };
    const double lengthFactor = caseUnits.entry.length;
    json object;
    object["support"] = std::string(SupportTypeName(input.support));
    object["E"] = inBase(input.material.youngsModulus, caseUnits.modulus);
    const SectionInput& section = input.section;
    json sectionObject;
    switch (section.mode) {
        case CrossSectionChoice::UserDefined: {
            sectionObject["shape"] = section.shape;
            json dims = json::array();
            const ShapeInfo* shape = FindShape(section.shape);
            // A shape that FindShape does not know writes four dimensions.
            const int count = shape != nullptr ? shape->fieldCount : 4;
            for (int k = 0; k < count; ++k) {
                dims.push_back(inBase(section.dims[static_cast<std::size_t>(k)], lengthFactor));
            }
            sectionObject["dims"] = std::move(dims);
            break;
        }
        case CrossSectionChoice::StandardProfile: {
            const auto families = ProfileFamilies();
            const ProfileSize* size = ProfileSizeAt(section.family, section.size);
            // A family and size that ProfileSizeAt does not find write empty texts for both
            // "profile" and "size".
            sectionObject["profile"] =
                size != nullptr
                    ? std::string(families[static_cast<std::size_t>(section.family)].key)
                    : std::string();
            sectionObject["size"] = size != nullptr ? std::string(size->name) : std::string();
            break;
        }
        case CrossSectionChoice::FixedValues:
            sectionObject["Ix"] = inBase(section.ixFixed, caseUnits.secondMoment);
            // When no Zx text is given, the section goes out as Ix with "e"; otherwise Ix and Zx
            // go at the top level, the form the non-beam reader accepts.
            if (section.zxFixed.empty()) {
                sectionObject["e"] = inBase(section.eFixed, lengthFactor);
            }
            break;
    }
    if (section.mode == CrossSectionChoice::FixedValues && !section.zxFixed.empty()) {
        object["Ix"] = std::move(sectionObject["Ix"]);
        object["Zx"] = inBase(section.zxFixed, caseUnits.sectionModulus);
    } else {
        object["section"] = std::move(sectionObject);
    }
    object["L"] = inBase(input.length, lengthFactor);
    object["Y"] = inBase(input.position, lengthFactor);
    json loads = json::array();
    for (const LoadSlotInput& slot : input.loads) {
        // A slot whose code is 0 or not found is written with case 0 and kind None.
        const LoadCaseInfo* info = slot.code != 0 ? FindLoadCase(slot.code) : nullptr;
        const LoadType kind = info != nullptr ? info->kind : LoadType::None;
        json load;
        load["case"] = info != nullptr ? static_cast<std::uint64_t>(slot.code) : std::uint64_t{0};
        load["a1"] = inBase(slot.boxes[0], lengthFactor);
        load["a2"] = inBase(slot.boxes[1], lengthFactor);
        for (std::size_t box = 2; box < 4; ++box) {
            double typed = 0.0;
            // F1 and F2 are read with factor 1.0, and LoadValueInBase converts them according to
            // the load's kind and the entry load unit, since their unit depends on the kind.
            EnterQuantity(typed, units::ReadLocaleNumber(slot.boxes[box], decimalSeparator), 1.0);
            load[box == 2 ? "F1" : "F2"] = LoadValueInBase(kind, typed, caseUnits.entry.load);
        }
        loads.push_back(std::move(load));
    }
    object["loads"] = std::move(loads);
    return object;
}

}  // namespace karvela::case_json
