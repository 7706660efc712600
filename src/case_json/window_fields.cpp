/*
 * Reads and writes the "window" object of a case file and checks the file's "format" version.
 * ReadWindowFields starts from a WindowFields whose defaults stand for every missing key. It
 * rejects unknown keys, then passes each present key to a small reader (Name, BoxText, Flag, a
 * mode or shape check) that throws BadInput with the field's dotted path. Keys are looked up with
 * find, not walked in file order, so "units" is always settled before "force" is matched against
 * its system. WindowFieldsToJson writes every field back in one fixed key order, empty texts
 * included.
 */
#include "case_json/window_fields.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "case_json/bad_input.h"
#include "case_json/json_fields.h"
#include "sections/shape_catalogue.h"
#include "units/box_text.h"

namespace karvela::case_json {
namespace {

using json = nlohmann::ordered_json;

// Longer than any material entry or profile name the program shows; a longer one is no name.
constexpr std::size_t kMaxNameCharacters = 200;

// Returns the same value so a call can sit inside an expression; it only adds the object check and
// the path of the field to the error.
const json& ObjectField(const json& value, const std::string& field) {
    if (!value.is_object()) {
        throw BadInput(field + ": must be an object");
    }
    return value;
}

// Bytes below 0x20 (newline and tab among them) and DEL count as control characters; bytes from
// 0x80 up pass, so the bytes of UTF-8 letters are kept.
bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return true;
        }
    }
    return false;
}

// Length is measured with CharacterCount and capped at kMaxNameCharacters; a name must also fit on
// one line.
std::string Name(const json& value, const std::string& field) {
    if (!value.is_string()) {
        throw BadInput(field + ": must be a text");
    }
    std::string text = value.get<std::string>();
    if (CharacterCount(text) > kMaxNameCharacters || HasControlCharacter(text)) {
        throw BadInput(field + ": must be a name of at most " + std::to_string(kMaxNameCharacters) +
                       " characters on one line");
    }
    return text;
}

// The length rule here is CheckTextLength's, the same one the window's boxes keep;
// kMaxBoxCharacters appears only in the message.
std::string BoxText(const json& value, const std::string& field) {
    if (!value.is_string()) {
        throw BadInput(field + ": must be a text");
    }
    std::string text = value.get<std::string>();
    if (!CheckTextLength(text) || HasControlCharacter(text)) {
        throw BadInput(field + ": a box holds at most " + std::to_string(kMaxBoxCharacters) +
                       " characters on one line");
    }
    return text;
}

// Only JSON true or false is accepted; 1 or "true" is refused.
bool Flag(const json& value, const std::string& field) {
    if (!value.is_boolean()) {
        throw BadInput(field + ": must be true or false");
    }
    return value.get<bool>();
}

// Calls read(value, field) for a present key.
template <typename Read>
void IfPresent(const json& object, const char* key, const std::string& where, Read read) {
    // An absent key leaves the default untouched; the path is prefix plus key, e.g.
    // "window.section." + "Ix" gives "window.section.Ix".
    if (const auto it = object.find(key); it != object.end()) {
        read(*it, where + key);
    }
}

// The order matches the indices of WindowLoad::boxes, so boxes[2] is always F1 on both reading and
// writing.
constexpr std::array<const char*, 4> kLoadBoxNames = {"a1", "a2", "F1", "F2"};

struct ModeName {
    CrossSectionChoice mode;
    const char* name;
};
// Used in both directions: name to mode when reading, mode to name when writing.
constexpr std::array<ModeName, 3> kModeNames = {{
    {CrossSectionChoice::UserDefined, "shape"},
    {CrossSectionChoice::StandardProfile, "profile"},
    {CrossSectionChoice::FixedValues, "values"},
}};

// One ForceUnit has a different name in each system: Small is "N" in SI and "lbf" in Imperial.
const char* ForceName(units::UnitSystem system, units::ForceUnit force) {
    const bool small = force == units::ForceUnit::Small;
    if (system == units::UnitSystem::SI) {
        return small ? "N" : "kN";
    }
    return small ? "lbf" : "klbf";
}

void ReadSectionFields(const json& section, WindowFields& fields) {
    const std::string where = "window.section.";
    RejectUnknownKeys(
        section, where,
        {"mode", "shape", "dims", "Ix", "e", "profile", "size", "profileIx", "profileZx"});
    IfPresent(section, "mode", where, [&](const json& value, const std::string& field) {
        if (!value.is_string()) {
            throw BadInput(field + ": must be a text");
        }
        for (const ModeName& mode : kModeNames) {
            if (value.get_ref<const std::string&>() == mode.name) {
                fields.mode = mode.mode;
                return;
            }
        }
        throw BadInput(field + ": unknown mode " + ValueExcerpt(value) +
                       " (shape, profile or values)");
    });
    IfPresent(section, "shape", where, [&](const json& value, const std::string& field) {
        // Only a JSON integer passes: 2.0 is a float and fails the first test, and -1 fails the
        // second. An unsigned value skips get<long long>, so one beyond a long long's range is
        // never read signed. The last test caps it at kLastShape.
        const bool inRange = value.is_number_integer() &&
                             (value.is_number_unsigned() || value.get<long long>() >= 0) &&
                             value.get<unsigned long long>() <= kLastShape;
        if (!inRange) {
            throw BadInput(field + ": must be a whole number from 0 (none) to " +
                           std::to_string(kLastShape));
        }
        fields.shape = static_cast<int>(value.get<unsigned long long>());
    });
    IfPresent(section, "dims", where, [&](const json& value, const std::string& field) {
        // More entries than dims holds are refused; fewer fill only the first boxes and leave the
        // rest empty.
        if (!value.is_array() || value.size() > fields.dims.size()) {
            throw BadInput(field + ": must be an array of at most 4 texts");
        }
        for (std::size_t k = 0; k < value.size(); ++k) {
            fields.dims[k] = BoxText(value[k], field + "[" + std::to_string(k) + "]");
        }
    });
    IfPresent(section, "Ix", where, [&](const json& value, const std::string& field) {
        fields.ix = BoxText(value, field);
    });
    IfPresent(section, "e", where, [&](const json& value, const std::string& field) {
        fields.e = BoxText(value, field);
    });
    IfPresent(section, "profile", where, [&](const json& value, const std::string& field) {
        fields.profile = Name(value, field);
    });
    IfPresent(section, "size", where, [&](const json& value, const std::string& field) {
        fields.size = Name(value, field);
    });
    IfPresent(section, "profileIx", where, [&](const json& value, const std::string& field) {
        fields.profileIx = FiniteNumber(value, field);
    });
    IfPresent(section, "profileZx", where, [&](const json& value, const std::string& field) {
        fields.profileZx = FiniteNumber(value, field);
    });
}

void ReadLoadFields(const json& loads, WindowFields& fields) {
    // The bound is the number of slots in WindowFields::loads; a shorter array leaves the later
    // slots at their defaults.
    if (!loads.is_array() || loads.size() > fields.loads.size()) {
        throw BadInput("window.loads: must be an array of at most 3 objects");
    }
    for (std::size_t s = 0; s < loads.size(); ++s) {
        // Each slot gets its own path, e.g. "window.loads[1]", so an error names the slot it came
        // from.
        const std::string where = "window.loads[" + std::to_string(s) + "]";
        const json& load = ObjectField(loads[s], where);
        RejectUnknownKeys(load, where + ".", {"ticked", "a1", "a2", "F1", "F2"});
        WindowLoad& slot = fields.loads[s];
        IfPresent(load, "ticked", where + ".", [&](const json& value, const std::string& field) {
            slot.ticked = Flag(value, field);
        });
        // The four boxes are read independently; an absent one stays an empty text.
        for (std::size_t box = 0; box < kLoadBoxNames.size(); ++box) {
            IfPresent(load, kLoadBoxNames[box], where + ".",
                      [&](const json& value, const std::string& field) {
                          slot.boxes[box] = BoxText(value, field);
                      });
        }
    }
}

}  // namespace

// A case without "format" is accepted here as version 1.
void CheckCaseFormat(const json& caseObject) {
    const auto it = caseObject.find("format");
    if (it == caseObject.end()) {
        return;
    }
    // Only integer JSON values can set whole; 1.0, "1", 0 and -3 all leave it false and are
    // refused.
    bool whole = false;
    if (it->is_number_unsigned()) {
        whole = it->get<unsigned long long>() >= 1;
    } else if (it->is_number_integer()) {
        whole = it->get<long long>() >= 1;
    }
    if (!whole) {
        throw BadInput("format: must be a whole number from 1, got " + ValueExcerpt(*it));
    }
    // By here the value is an integer of at least 1, so reading it unsigned is exact; for example
    // 2 exceeds kCaseFileFormat 1 and is refused as newer.
    if (it->get<unsigned long long>() > static_cast<unsigned long long>(kCaseFileFormat)) {
        throw BadInput("format: version " + ValueExcerpt(*it) +
                       " is newer than this program reads (" + std::to_string(kCaseFileFormat) +
                       ")");
    }
}

WindowFields ReadWindowFields(const json& window) {
    // The result is not needed; the call only throws when "window" is not an object.
    ObjectField(window, "window");
    const std::string where = "window.";
    RejectUnknownKeys(window, where,
                      {"units", "force", "decimalSeparator", "length", "position", "loads",
                       "section", "material", "selfWeight"});
    WindowFields fields;
    IfPresent(window, "units", where, [&](const json& value, const std::string& field) {
        // Comparing a JSON value to a string literal is false for any non-string, so 5 or null
        // falls through to the error.
        if (value == "SI") {
            fields.system = units::UnitSystem::SI;
        } else if (value == "Imperial") {
            fields.system = units::UnitSystem::Imperial;
        } else {
            throw BadInput(field + ": must be \"SI\" or \"Imperial\", got " + ValueExcerpt(value));
        }
    });
    // The accepted names depend on fields.system as read just above, or on SI when "units" is
    // absent; "Imperial" with "kN" is refused.
    IfPresent(window, "force", where, [&](const json& value, const std::string& field) {
        for (const auto force : {units::ForceUnit::Small, units::ForceUnit::Large}) {
            if (value == ForceName(fields.system, force)) {
                fields.force = force;
                return;
            }
        }
        throw BadInput(field + ": must be \"" + ForceName(fields.system, units::ForceUnit::Small) +
                       "\" or \"" + ForceName(fields.system, units::ForceUnit::Large) + "\" in " +
                       (fields.system == units::UnitSystem::SI ? "SI" : "Imperial") +
                       " units, got " + ValueExcerpt(value));
    });
    IfPresent(window, "decimalSeparator", where, [&](const json& value, const std::string& field) {
        if (value != "." && value != ",") {
            throw BadInput(field + ": must be \".\" or \",\", got " + ValueExcerpt(value));
        }
        // The check above leaves exactly one character, which becomes the separator.
        fields.decimalSeparator = value.get_ref<const std::string&>()[0];
    });
    IfPresent(window, "length", where, [&](const json& value, const std::string& field) {
        fields.length = BoxText(value, field);
    });
    IfPresent(window, "position", where, [&](const json& value, const std::string& field) {
        fields.position = BoxText(value, field);
    });
    // ReadLoadFields builds its own paths from "window.loads", so the field passed in goes unused.
    IfPresent(window, "loads", where,
              [&](const json& value, const std::string&) { ReadLoadFields(value, fields); });
    IfPresent(window, "section", where, [&](const json& value, const std::string& field) {
        ReadSectionFields(ObjectField(value, field), fields);
    });
    // The material object has its own key check and path prefix, e.g. "window.material.E".
    IfPresent(window, "material", where, [&](const json& value, const std::string& field) {
        const json& material = ObjectField(value, field);
        const std::string inner = field + ".";
        RejectUnknownKeys(material, inner, {"name", "E", "maxStress"});
        IfPresent(material, "name", inner, [&](const json& name, const std::string& nameField) {
            fields.material = Name(name, nameField);
        });
        IfPresent(material, "E", inner, [&](const json& text, const std::string& textField) {
            fields.youngsModulus = BoxText(text, textField);
        });
        IfPresent(material, "maxStress", inner,
                  [&](const json& text, const std::string& textField) {
                      fields.maxStress = BoxText(text, textField);
                  });
    });
    IfPresent(window, "selfWeight", where, [&](const json& value, const std::string& field) {
        fields.selfWeight = Flag(value, field);
    });
    return fields;
}

// Every field is written, defaults and empty texts included, so a saved window lists all its
// boxes.
json WindowFieldsToJson(const WindowFields& fields) {
    json window;
    window["units"] = fields.system == units::UnitSystem::SI ? "SI" : "Imperial";
    window["force"] = ForceName(fields.system, fields.force);
    window["decimalSeparator"] = std::string(1, fields.decimalSeparator);
    window["length"] = fields.length;
    window["position"] = fields.position;
    // All slots are written, unticked and empty ones too, in slot order.
    json loads = json::array();
    for (const WindowLoad& slot : fields.loads) {
        json load;
        load["ticked"] = slot.ticked;
        for (std::size_t box = 0; box < kLoadBoxNames.size(); ++box) {
            load[kLoadBoxNames[box]] = slot.boxes[box];
        }
        loads.push_back(std::move(load));
    }
    window["loads"] = std::move(loads);
    json section;
    // Writes the name of the table entry whose mode matches fields.mode.
    for (const ModeName& mode : kModeNames) {
        if (mode.mode == fields.mode) {
            section["mode"] = mode.name;
        }
    }
    section["shape"] = fields.shape;
    section["dims"] = fields.dims;
    section["Ix"] = fields.ix;
    section["e"] = fields.e;
    section["profile"] = fields.profile;
    section["size"] = fields.size;
    // The profile values are written only when set, so a size without values leaves these keys
    // out.
    if (fields.profileIx) {
        section["profileIx"] = *fields.profileIx;
    }
    if (fields.profileZx) {
        section["profileZx"] = *fields.profileZx;
    }
    window["section"] = std::move(section);
    window["material"] = {
        {"name", fields.material}, {"E", fields.youngsModulus}, {"maxStress", fields.maxStress}};
    window["selfWeight"] = fields.selfWeight;
    return window;
}

}  // namespace karvela::case_json
