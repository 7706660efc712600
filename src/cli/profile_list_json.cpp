/*
 * Builds the JSON text for --list-profiles --json by appending to one string, with the case_json
 * helpers writing strings and numbers. An empty key gives a summary array of every family with its
 * size count; a family key gives that family's object with each size in table order, built by
 * AppendSize and AppendOptional; an unknown key throws BadInput before anything is returned. Each
 * result ends with a newline.
 */
#include "cli/profile_list_json.h"

#include <optional>
#include <utility>

#include "case_json/bad_input.h"
#include "case_json/json_text.h"
#include "sections/profile_tables.h"

namespace karvela::cli {

using case_json::AppendInteger;
using case_json::AppendNumber;
using case_json::AppendString;
using case_json::BadInput;
namespace {

// Writes the member with its leading comma, so it may only follow another member; an absent value
// becomes null.
void AppendOptional(std::string& out, const char* name, const std::optional<double>& value) {
    out += ",\"";
    out += name;
    out += "\":";
    if (value) {
        AppendNumber(out, *value);
    } else {
        out += "null";
    }
}

void AppendSize(std::string& out, const ProfileSize& size) {
    out += "{\"name\":";
    AppendString(out, size.name);
    out += ",\"available\":";
    // available is true when SectionValuesOf gives values for the size.
    out += SectionValuesOf(size) ? "true" : "false";
    const std::pair<const char*, const std::optional<double>*> fields[] = {
        {"M", &size.M}, {"h", &size.h},   {"b", &size.b},   {"s", &size.s},
        {"t", &size.t}, {"r", &size.r},   {"Ix", &size.Ix}, {"Iy", &size.Iy},
        {"A", &size.A}, {"Zx", &size.Zx}, {"Zy", &size.Zy},
    };
    for (const auto& [name, value] : fields) {
        AppendOptional(out, name, *value);
    }
    out += '}';
}

}  // namespace

std::string ProfileListJson(const std::string& key) {
    std::string out;
    if (key.empty()) {
        out += '[';
        bool first = true;
        for (const ProfileFamily& family : ProfileFamilies()) {
            // The comma goes before each family but the first.
            out += first ? "{\"key\":" : ",{\"key\":";
            first = false;
            AppendString(out, family.key);
            out += ",\"title\":";
            AppendString(out, family.title);
            out += ",\"sizes\":";
            AppendInteger(out, static_cast<std::int64_t>(family.sizes.size()));
            out += '}';
        }
        out += "]\n";
        return out;
    }
    const ProfileFamily* family = FindProfileFamily(key);
    if (family == nullptr) {
        throw BadInput("--list-profiles: unknown family \"" + key + "\"");
    }
    out += "{\"key\":";
    AppendString(out, family->key);
    out += ",\"title\":";
    AppendString(out, family->title);
    out += ",\"sizes\":[";
    for (std::size_t k = 0; k < family->sizes.size(); ++k) {
        if (k > 0) {
            out += ',';
        }
        AppendSize(out, family->sizes[k]);
    }
    out += "]}\n";
    return out;
}

}  // namespace karvela::cli
