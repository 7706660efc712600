/*
 * Turns a window's beam case into case-file text and back. CaseFileText writes "format", the
 * calculation fields from CaseToJson, a "check" object and the "window" object, and replaces the
 * section with a zero placeholder when the window's mode has no choice made. ReadCaseFile refuses
 * blank, malformed, non-case, newer or invalid files with a CaseFileRefusal, then hands the parsed
 * object to CaseOpener. CaseOpener reads the window fields, converts their texts to the shown
 * decimal separator, and reconciles each box with the case's numbers: a box keeps its typed text
 * when that text reads back to the same number, and otherwise shows the case's number. A profile
 * or material this installation lacks is reported as a note, not a refusal.
 */
#include "casefile/case_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "analysis/case_state.h"
#include "analysis/load_cases.h"
#include "analysis/load_inputs.h"
#include "analysis/stiffness_inputs.h"
#include "case_json/bad_input.h"
#include "case_json/case_input.h"
#include "case_json/json_fields.h"
#include "case_json/window_fields.h"
#include "design/design_check.h"
#include "design/self_weight.h"
#include "sections/profile_tables.h"
#include "sections/shape_catalogue.h"
#include "units/number_format.h"
#include "window_logic/case_editor.h"
#include "window_logic/key_filter.h"

namespace karvela {
namespace {

using json = nlohmann::ordered_json;

// A box's text into base units exactly as the case's numbers were made from it.
double InBase(const std::string& text, char decimalSeparator, double factor) {
    double value = 0.0;
    EnterQuantity(value, units::ReadLocaleNumber(text, decimalSeparator), factor);
    return value;
}

bool SameNumber(double a, double b) {
    // Relative tolerance of 1e-12 of the larger magnitude, so 2.0 and 2.0 + 1e-13 match. The exact
    // test comes first because equal infinities give NaN for a - b.
    return a == b || std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

// A number as a box can hold it: the general format, with fewer digits when that is too long.
std::string BoxNumber(double value, char decimalSeparator) {
    // Digits drop from 14 down to 1 only while the text is longer than a box holds. Each try swaps
    // '.' for the separator and 'e' for 'E', as FormatGeneral's text does.
    std::string text = FormatGeneral(value, decimalSeparator);
    for (int precision = 14; precision > 0 && CharacterCount(text) > kMaxBoxCharacters;
         --precision) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::general, precision)
                             .ptr;
        text.assign(buffer, end);
        for (char& c : text) {
            c = c == '.' ? decimalSeparator : (c == 'e' ? 'E' : c);
        }
    }
    return text;
}

// A text typed with one decimal separator as typed with the other.
std::string WithSeparator(std::string text, char from, char to) {
    // Both separators are swapped, so "1.234,5" from '.' to ',' becomes "1,234.5". With the same
    // separator on both sides the text is returned unchanged.
    if (from != to) {
        for (char& c : text) {
            c = c == from ? to : (c == to ? from : c);
        }
    }
    return text;
}

// Where the case's numbers and the window's texts meet: a box keeps its text while the text
// gives the case's number, else shows the number in the case's units.
class BoxReconciler {
public:
    explicit BoxReconciler(char decimalSeparator) : separator_(decimalSeparator) {}

    // factor: base units per typed unit. Throws BadInput when the number cannot be shown in them.
    void Reconcile(std::string& text, double number, double factor, const std::string& field) {
        // The typed text wins when it gives the same base number. Otherwise the number is divided
        // back into typed units: 2.5 with a factor of 0.001 shows as 2500.
        if (SameNumber(InBase(text, separator_, factor), number)) {
            return;
        }
        const double shown = number / factor;
        // A tiny factor can overflow the division; that case is refused rather than shown as an
        // infinite box.
        if (!std::isfinite(shown)) {
            throw case_json::BadInput(field + ": " + FormatGeneral(number, '.') +
                                      " is out of range in the window's units");
        }
        text = BoxNumber(shown, separator_);
    }

private:
    char separator_;
};

const json* Find(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A missing key reads as 0.0.
double Number(const json& object, const char* key) {
    const json* value = Find(object, key);
    return value != nullptr ? value->get<double>() : 0.0;
}

// -1 means not found; a known family with an unknown size gives a family index and size -1.
struct ProfilePosition {
    int family = -1;
    int size = -1;
};

ProfilePosition FindProfile(const std::string& familyKey, const std::string& sizeName) {
    ProfilePosition position;
    const ProfileFamily* family = FindProfileFamily(familyKey);
    if (family == nullptr) {
        return position;
    }
    // The index comes from the position of the found entry within ProfileFamilies(), and the size
    // index likewise within family->sizes.
    position.family = static_cast<int>(family - ProfileFamilies().data());
    if (const ProfileSize* size = FindProfileSize(*family, sizeName)) {
        position.size = static_cast<int>(size - family->sizes.data());
    }
    return position;
}

// "shape" is tested before "profile". A case without a section, or with a section holding only
// numbers, counts as fixed values.
CrossSectionChoice ModeOfSection(const json& caseObject) {
    const json* section = Find(caseObject, "section");
    if (section == nullptr) {
        return CrossSectionChoice::FixedValues;
    }
    if (section->contains("shape")) {
        return CrossSectionChoice::UserDefined;
    }
    if (section->contains("profile")) {
        return CrossSectionChoice::StandardProfile;
    }
    return CrossSectionChoice::FixedValues;
}

// A mode whose choice is not made calculates nothing; its file holds a section of Ix 0 and e 0,
// which stands for the mode as it was.
bool ChoiceMissing(const case_json::WindowFields& fields) {
    switch (fields.mode) {
        case CrossSectionChoice::UserDefined:
            return fields.shape == 0;
        case CrossSectionChoice::StandardProfile:
            // A profile choice counts as missing only when the size is not in the tables and the
            // window saved no Ix for it either.
            return FindProfile(fields.profile, fields.size).size < 0 && !fields.profileIx;
        case CrossSectionChoice::FixedValues:
            break;
    }
    return false;
}

// The "check" object: what the window's design check uses, as karvela-calc takes it.
json CheckOf(const BeamCase& input, char decimalSeparator) {
    // Each key is added only when its limit is one that is checked, so a case with no checks gives
    // an empty object.
    json check = json::object();
    const DesignLimits limits = DesignLimitsOf(input, decimalSeparator);
    if (ChecksStress(limits)) {
        check["sigmaAllow"] = limits.sigmaAllow;
    }
    if (ChecksDeflection(limits)) {
        check["deflectionLimit"] = limits.deflectionLimit;
    }
    // The window adds the weight only of a profile size that has a mass; karvela-calc refuses it
    // for anything else.
    if (input.selfWeight && input.section.mode == CrossSectionChoice::StandardProfile) {
        const ProfileSize* size = ProfileSizeAt(input.section.family, input.section.size);
        if (size != nullptr && SelfWeightOf(*size)) {
            check["selfWeight"] = true;
        }
    }
    return check;
}

case_json::WindowFields FieldsOf(const BeamCase& input, const CaseFileContext& context) {
    case_json::WindowFields fields;
    fields.system = input.system;
    fields.force = input.force;
    fields.decimalSeparator = context.decimalSeparator;
    fields.length = input.length;
    fields.position = input.position;
    for (std::size_t s = 0; s < fields.loads.size(); ++s) {
        fields.loads[s].ticked = input.loads[s].ticked;
        fields.loads[s].boxes = input.loads[s].boxes;
    }
    const SectionInput& section = input.section;
    fields.mode = section.mode;
    // A shape outside the catalogue's range is written as 0, the "none" of the window object.
    fields.shape = section.shape >= kFirstShape && section.shape <= kLastShape ? section.shape : 0;
    fields.dims = section.dims;
    fields.ix = section.ixFixed;
    fields.e = section.eFixed;
    const auto families = ProfileFamilies();
    // A family index outside the tables leaves the profile name empty.
    if (section.family >= 0 && static_cast<std::size_t>(section.family) < families.size()) {
        fields.profile = families[static_cast<std::size_t>(section.family)].key;
    }
    if (const ProfileSize* size = ProfileSizeAt(section.family, section.size)) {
        fields.size = size->name;
        if (const auto values = SectionValuesOf(*size)) {
            fields.profileIx = values->Ix;
            fields.profileZx = values->Zx;
        }
    }
    const MaterialInput& material = input.material;
    // The material is written by name from the context's list; an entry index outside that list
    // leaves it empty.
    if (material.entry >= 0 &&
        static_cast<std::size_t>(material.entry) < context.materialEntries.size()) {
        fields.material = context.materialEntries[static_cast<std::size_t>(material.entry)];
    }
    fields.youngsModulus = material.youngsModulus;
    fields.maxStress = material.maxStress;
    fields.selfWeight = input.selfWeight;
    return fields;
}

// The karvela-calc section of a window whose mode has no choice made: Ix 0, which it refuses
// to calculate with, as the window does.
json EmptySection() {
    return {{"Ix", 0}, {"e", 0}};
}

// The detail is empty unless a message or value is given.
CaseFileRead Refused(CaseFileRefusal refusal, std::string detail = {}) {
    CaseFileRead read;
    read.refusal = refusal;
    read.detail = std::move(detail);
    return read;
}

bool OnlyBlanks(std::string_view text) {
    // An empty text also counts as blank, since all_of over no characters is true.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The window's inputs from a checked case and its window fields.
class CaseOpener {
public:
    // The context is held by reference, so it must outlive the opener; ReadCaseFile uses the
    // opener only within one expression.
    CaseOpener(json caseObject, const CaseFileContext& context)
        : caseObject_(std::move(caseObject)), context_(context) {}

    CaseFileRead Open();

private:
    void SubstituteMissingProfile();
    void ShowSection(const case_json::CheckedCase& checked, BeamCase& input);
    void ShowNumbers(BeamCase& input);
    void ShowMaterial(BeamCase& input);

    json caseObject_;
    const CaseFileContext& context_;
    case_json::WindowFields fields_;
    // Decides whether ticks and the self-weight tick come from the window fields or from the
    // calculated case.
    bool hasWindow_ = false;
    std::vector<CaseFileNote> notes_;
};

// A profile this installation lacks opens as its saved Ix and e, when the file has them.
void CaseOpener::SubstituteMissingProfile() {
    json* section = nullptr;
    if (auto it = caseObject_.find("section"); it != caseObject_.end() && it->is_object()) {
        section = &*it;
    }
    // The substitution needs a section object whose "profile" and "size" are both strings.
    if (section == nullptr || !section->contains("profile") || !section->contains("size") ||
        !(*section)["profile"].is_string() || !(*section)["size"].is_string()) {
        return;
    }
    const std::string family = (*section)["profile"].get<std::string>();
    const std::string size = (*section)["size"].get<std::string>();
    // It also needs a profile that is not in the tables, saved Ix and Zx, and window names equal
    // to the section's names, so the saved values belong to this very size.
    if (FindProfile(family, size).size >= 0 || !fields_.profileIx || !fields_.profileZx ||
        family != fields_.profile || size != fields_.size) {
        return;
    }
    const double Ix = *fields_.profileIx;
    const double Zx = *fields_.profileZx;
    *section = {{"Ix", Ix}, {"e", Zx != 0.0 ? Ix / Zx : 0.0}};
    // Without the size there is no mass per metre to add; the tick itself stays.
    if (auto check = caseObject_.find("check"); check != caseObject_.end() && check->is_object()) {
        check->erase("selfWeight");
    }
    // Switching the mode and clearing the boxes lets ShowSection fill them from the rewritten
    // section through the reconciler.
    fields_.mode = CrossSectionChoice::FixedValues;
    fields_.ix.clear();
    fields_.e.clear();
    notes_.push_back({CaseFileNoteKind::MissingProfile, family + " " + size});
}

void CaseOpener::ShowSection(const case_json::CheckedCase& checked, BeamCase& input) {
    SectionInput& section = input.section;
    // Starts from the window's remembered boxes and choice, so the texts of the modes not in use
    // survive reopening.
    section.shape = fields_.shape;
    section.dims = fields_.dims;
    section.ixFixed = fields_.ix;
    section.eFixed = fields_.e;
    const ProfilePosition remembered = FindProfile(fields_.profile, fields_.size);
    section.family = remembered.family;
    section.size = remembered.size;
    section.mode = fields_.mode;

    // The case's section decides the mode, unless it stands for a mode without a choice.
    const CrossSectionChoice calculated = ModeOfSection(caseObject_);
    // A placeholder is a window file whose case section holds fixed values that read as Ix "0",
    // while the window's mode has no choice made. Then the window's own mode and boxes are kept as
    // saved.
    const bool placeholder = hasWindow_ && calculated == CrossSectionChoice::FixedValues &&
                             ChoiceMissing(fields_) && checked.input.section.ixFixed == "0";
    if (placeholder) {
        return;
    }
    section.mode = calculated;
    const SectionInput& read = checked.input.section;
    const CaseUnits caseUnits = UnitsOf(input);
    BoxReconciler boxes(context_.decimalSeparator);
    const json& sectionObject = caseObject_.contains("section") ? caseObject_["section"] : json{};
    switch (calculated) {
        case CrossSectionChoice::UserDefined: {
            // Dims typed for another shape mean nothing for this one, so they are dropped before
            // the case's numbers fill them.
            if (section.shape != read.shape) {
                section.shape = read.shape;
                section.dims = {};
            }
            const json& dims = sectionObject["dims"];
            for (std::size_t k = 0; k < dims.size(); ++k) {
                boxes.Reconcile(section.dims[k], dims[k].get<double>(), caseUnits.entry.length,
                                "section.dims[" + std::to_string(k) + "]");
            }
            break;
        }
        case CrossSectionChoice::StandardProfile:
            section.family = read.family;
            section.size = read.size;
            break;
        case CrossSectionChoice::FixedValues: {
            double Ix = 0.0;
            double e = 0.0;
            // A section with Ix gives Ix and e directly; otherwise the top-level Ix and Zx are
            // used, with e derived as in SubstituteMissingProfile.
            if (const json* given = Find(sectionObject, "Ix"); given != nullptr) {
                Ix = given->get<double>();
                e = Number(sectionObject, "e");
            } else {
                // Ix and Zx at the top: the window's box is e = Ix / Zx.
                Ix = Number(caseObject_, "Ix");
                const double Zx = Number(caseObject_, "Zx");
                e = Zx != 0.0 ? Ix / Zx : 0.0;
            }
            boxes.Reconcile(section.ixFixed, Ix, caseUnits.secondMoment, "Ix");
            boxes.Reconcile(section.eFixed, e, caseUnits.entry.length, "e");
            break;
        }
    }
}

void CaseOpener::ShowNumbers(BeamCase& input) {
    const CaseUnits caseUnits = UnitsOf(input);
    BoxReconciler boxes(context_.decimalSeparator);
    boxes.Reconcile(input.length, Number(caseObject_, "L"), caseUnits.entry.length, "L");
    boxes.Reconcile(input.position, Number(caseObject_, "Y"), caseUnits.entry.length, "Y");
    boxes.Reconcile(input.material.youngsModulus, Number(caseObject_, "E"), caseUnits.modulus, "E");
    const json* check = Find(caseObject_, "check");
    // An allowable stress in the case is reconciled like any other box.
    if (const json* stress = check != nullptr ? Find(*check, "sigmaAllow") : nullptr) {
        boxes.Reconcile(input.material.maxStress, stress->get<double>(), caseUnits.stress,
                        "check.sigmaAllow");
    } else if (const auto typed =
                   units::ReadLocaleNumber(input.material.maxStress, context_.decimalSeparator);
               typed && *typed > 0.0) {
        // No allowable stress in the case: the stress is not checked, here as in karvela-calc.
        input.material.maxStress.clear();
    }
    const json& loads = caseObject_["loads"];
    static constexpr std::array<const char*, 4> kNames = {"a1", "a2", "F1", "F2"};
    for (std::size_t s = 0; s < loads.size(); ++s) {
        LoadSlotInput& slot = input.loads[s];
        // Code 0 means no load case, which gives LoadType::None.
        const LoadCaseInfo* info = slot.code != 0 ? FindLoadCase(slot.code) : nullptr;
        const LoadType kind = info != nullptr ? info->kind : LoadType::None;
        // The base value of one typed unit for this load kind, used when a box has to show the
        // case's number.
        const double forceFactor = LoadValueInBase(kind, 1.0, caseUnits.entry.load);
        for (std::size_t box = 0; box < kNames.size(); ++box) {
            const std::string field = "loads[" + std::to_string(s) + "]." + kNames[box];
            const double number = Number(loads[s], kNames[box]);
            // a1 and a2 are positions, so they convert as lengths.
            if (box < 2) {
                boxes.Reconcile(slot.boxes[box], number, caseUnits.entry.length, field);
                continue;
            }
            // The case's load is the typed value times the kind's factor.
            double typed = 0.0;
            EnterQuantity(typed,
                          units::ReadLocaleNumber(slot.boxes[box], context_.decimalSeparator), 1.0);
            // The text is kept when it gives the case's number through the kind's own conversion;
            // only otherwise does Reconcile rewrite it.
            if (!SameNumber(LoadValueInBase(kind, typed, caseUnits.entry.load), number)) {
                boxes.Reconcile(slot.boxes[box], number, forceFactor, field);
            }
        }
    }
}

void CaseOpener::ShowMaterial(BeamCase& input) {
    const auto& entries = context_.materialEntries;
    const auto position = [&](const std::string& name) {
        return static_cast<int>(std::find(entries.begin(), entries.end(), name) - entries.begin());
    };
    // The selection defaults to the empty entry, the list's prompt, or to 0 when the list has no
    // empty entry.
    const int prompt = position("");
    input.material.entry = prompt < static_cast<int>(entries.size()) ? prompt : 0;
    if (fields_.material.empty()) {
        return;
    }
    const int found = position(fields_.material);
    if (found < static_cast<int>(entries.size())) {
        input.material.entry = found;
    } else {
        // An unknown material leaves the prompt selected and adds a note naming the missing entry.
        notes_.push_back({CaseFileNoteKind::MissingMaterial, fields_.material});
    }
}

CaseFileRead CaseOpener::Open() {
    hasWindow_ = caseObject_.contains("window");
    // The window fields are read first, so SubstituteMissingProfile can rewrite the section before
    // ReadCase checks it.
    if (hasWindow_) {
        fields_ = case_json::ReadWindowFields(caseObject_["window"]);
        SubstituteMissingProfile();
    }
    // ReadCase throws BadInput for an invalid case, which ReadCaseFile turns into a BadField
    // refusal.
    const case_json::CheckedCase checked = case_json::ReadCase(caseObject_);

    CaseFileRead read;
    BeamCase& input = read.input;
    input.support = checked.input.support;
    input.system = fields_.system;
    input.force = fields_.force;
    // Texts were saved with the file's separator; swapping them to the shown one lets the
    // reconciler read them as the window would.
    const char saved = fields_.decimalSeparator;
    const char shown = context_.decimalSeparator;
    input.length = WithSeparator(fields_.length, saved, shown);
    input.position = WithSeparator(fields_.position, saved, shown);
    for (std::size_t s = 0; s < input.loads.size(); ++s) {
        LoadSlotInput& slot = input.loads[s];
        slot.code = checked.input.loads[s].code;
        slot.ticked = hasWindow_ ? fields_.loads[s].ticked : checked.input.loads[s].ticked;
        for (std::size_t box = 0; box < slot.boxes.size(); ++box) {
            slot.boxes[box] = WithSeparator(fields_.loads[s].boxes[box], saved, shown);
        }
    }
    // The section texts are converted inside fields_ because ShowSection copies them from there.
    for (std::string& dim : fields_.dims) {
        dim = WithSeparator(dim, saved, shown);
    }
    fields_.ix = WithSeparator(fields_.ix, saved, shown);
    fields_.e = WithSeparator(fields_.e, saved, shown);
    input.material.youngsModulus = WithSeparator(fields_.youngsModulus, saved, shown);
    input.material.maxStress = WithSeparator(fields_.maxStress, saved, shown);

    // The system and force must already be set, because ShowSection and ShowNumbers take their
    // units from UnitsOf(input).
    ShowSection(checked, input);
    ShowNumbers(input);
    ShowMaterial(input);
    // A limit the file leaves out is not checked, as karvela-calc reads the same file: n = 0.
    // The window has written every limit it checked since it first saved a case.
    input.deflectionLimit = checked.check ? checked.check->limits.deflectionLimit : 0.0;
    // Without a window object, the tick is on only when the case's check asks for self-weight.
    input.selfWeight = hasWindow_ ? fields_.selfWeight : checked.check && checked.check->selfWeight;
    read.notes = std::move(notes_);
    return read;
}

}  // namespace

std::string CaseFileText(const BeamCase& input, const CaseFileContext& context) {
    // A copy with baseUnits off makes the case's numbers come from the typed boxes in the window's
    // units.
    BeamCase windowCase = input;
    windowCase.baseUnits = false;
    const char separator = context.decimalSeparator;
    json calculated = case_json::CaseToJson(windowCase, separator);
    const case_json::WindowFields fields = FieldsOf(windowCase, context);
    // Fixed values always write their own numbers, even empty ones, so only the shape and profile
    // modes get the placeholder.
    if (ChoiceMissing(fields) && fields.mode != CrossSectionChoice::FixedValues) {
        // The top-level Ix and Zx are removed so the placeholder section is the only section data
        // in the file.
        calculated.erase("Ix");
        calculated.erase("Zx");
        calculated["section"] = EmptySection();
    }

    json file;
    // ordered_json keeps insertion order, so "format" is the first key of the text, ahead of the
    // copied case fields.
    file["format"] = case_json::kCaseFileFormat;
    for (auto& [key, value] : calculated.items()) {
        file[key] = value;
    }
    // An empty check is left out, which reads back as no limits checked.
    if (json check = CheckOf(windowCase, separator); !check.empty()) {
        file["check"] = std::move(check);
    }
    file["window"] = case_json::WindowFieldsToJson(fields);
    // Indented by two spaces and ended with a newline.
    return file.dump(2) + "\n";
}

CaseFileRead ReadCaseFile(std::string_view text, const CaseFileContext& context) {
    if (OnlyBlanks(text)) {
        return Refused(CaseFileRefusal::Empty);
    }
    json caseObject;
    try {
        caseObject = case_json::ParseCaseText(text);
    } catch (const json::parse_error& error) {
        // The parser reads to the end before it finds what is missing.
        const bool atEnd = error.byte >= text.size();
        return Refused(atEnd ? CaseFileRefusal::Truncated : CaseFileRefusal::NotJson);
    } catch (const json::out_of_range& error) {
        // A number beyond a double's range: "number overflow parsing '1e999'".
        const std::string_view what = error.what();
        // The part of the message after the first "] " is kept, and the excerpt is capped at twice
        // kExcerptCharacters.
        const auto start = what.find("] ");
        return Refused(
            CaseFileRefusal::BadField,
            case_json::Excerpt(start == std::string_view::npos ? what : what.substr(start + 2),
                               2 * case_json::kExcerptCharacters));
    } catch (const case_json::BadInput& error) {
        return Refused(CaseFileRefusal::BadField, error.what());
    }
    // The text must be a JSON object carrying "format" or "support" to count as a case at all.
    if (!caseObject.is_object() ||
        (!caseObject.contains("format") && !caseObject.contains("support"))) {
        return Refused(CaseFileRefusal::NotACase);
    }
    try {
        case_json::CheckCaseFormat(caseObject);
    } catch (const case_json::BadInput& error) {
        const json& format = caseObject["format"];
        // Only a positive integer above kCaseFileFormat is reported as newer, with the number as
        // its detail, e.g. "2". A 0, a negative value or text gets a BadField refusal with the
        // message.
        if (format.is_number_unsigned() &&
            format.get<unsigned long long>() >
                static_cast<unsigned long long>(case_json::kCaseFileFormat)) {
            return Refused(CaseFileRefusal::Newer, format.dump());
        }
        return Refused(CaseFileRefusal::BadField, error.what());
    }
    try {
        // Any BadInput from the window fields, ReadCase or the reconciler becomes a BadField
        // refusal carrying its message.
        return CaseOpener(std::move(caseObject), context).Open();
    } catch (const case_json::BadInput& error) {
        return Refused(CaseFileRefusal::BadField, error.what());
    }
}

}  // namespace karvela
