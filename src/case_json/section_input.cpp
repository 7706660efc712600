/*
 * Turns a case's "section" object into the window's cross-section input, and prints the profile
 * catalogue as aligned text. ReadSection picks the form from which keys are present and hands the
 * object to one of three readers. Each reader checks its fields in a fixed order and throws
 * BadInput for malformed input. It fills invalidMessage only when the input is well formed but
 * gives no usable section. Dimensions and typed values are stored as text via NumberText, and
 * profile choices as indices into the family and size tables.
 */
#include "case_json/section_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>
#include <vector>

#include "analysis/stiffness_inputs.h"
#include "case_json/bad_input.h"
#include "case_json/json_fields.h"
#include "case_json/shortest_number.h"
#include "sections/profile_tables.h"
#include "sections/shape_catalogue.h"

namespace karvela::case_json {
namespace {

using json = nlohmann::ordered_json;

// Looks up a key of the section object. A missing key throws with the "section." prefix, as in
// "section.dims: missing".
const json& Required(const json& section, const std::string& key) {
    const auto it = section.find(key);
    if (it == section.end()) {
        throw BadInput("section." + key + ": missing");
    }
    return *it;
}

std::string Text(const json& value, const std::string& field) {
    if (!value.is_string()) {
        throw BadInput(field + ": must be a text");
    }
    return value.get<std::string>();
}

// Joins the shape's first fieldCount field letters with ", " for the message about too few
// dimensions.
std::string LetterList(const ShapeInfo& shape) {
    std::string letters;
    for (int field = 0; field < shape.fieldCount; ++field) {
        letters += (field > 0 ? ", " : "");
        letters += shape.fieldLetters[static_cast<std::size_t>(field)];
    }
    return letters;
}

// The parsed input is returned together with the message, so the case still carries the section it
// asked for.
SectionRead InvalidSection(SectionInput section, std::string message) {
    return {std::move(section), "invalid section: " + std::move(message)};
}

SectionRead ReadShapeSection(const json& section) {
    RejectUnknownKeys(section, "section.", {"shape", "dims"});
    const json& shapeField = Required(section, "shape");
    if (!shapeField.is_number_integer()) {
        throw BadInput("section.shape: must be a whole number");
    }
    const ShapeInfo* shape = nullptr;
    // Negative numbers skip the lookup. The bound is checked on the unsigned value before
    // narrowing to int, so a huge number cannot wrap into a valid shape. Any number FindShape does
    // not know also ends in the unknown-shape error.
    if (shapeField.is_number_unsigned() || shapeField.get<long long>() >= 0) {
        const auto number = shapeField.get<unsigned long long>();
        if (number <= static_cast<unsigned long long>(kLastShape)) {
            shape = FindShape(static_cast<int>(number));
        }
    }
    if (shape == nullptr) {
        throw BadInput("section.shape: unknown shape " + shapeField.dump() + " (shapes are " +
                       std::to_string(kFirstShape) + " to " + std::to_string(kLastShape) + ")");
    }

    const json& dimsField = Required(section, "dims");
    if (!dimsField.is_array()) {
        throw BadInput("section.dims: must be an array of numbers");
    }
    // Up to four dimensions are accepted even when the shape uses fewer. Fewer than the shape's
    // fieldCount is an error.
    if (dimsField.size() > 4) {
        throw BadInput("section.dims: at most 4 dimensions, got " +
                       std::to_string(dimsField.size()));
    }
    if (dimsField.size() < static_cast<std::size_t>(shape->fieldCount)) {
        throw BadInput("section.dims: shape " + std::to_string(shape->number) + " (" +
                       std::string(shape->englishName) + ") needs " +
                       std::to_string(shape->fieldCount) + " dimensions (" + LetterList(*shape) +
                       "), got " + std::to_string(dimsField.size()));
    }
    // Zero-initialised, so left-out dimensions reach UserDefinedSection as 0. Every given entry,
    // used or not, must be a finite number.
    std::array<double, 4> dims{};
    for (std::size_t i = 0; i < dimsField.size(); ++i) {
        dims[i] = FiniteNumber(dimsField[i], "section.dims[" + std::to_string(i) + "]");
    }

    SectionInput input;
    input.mode = CrossSectionChoice::UserDefined;
    input.shape = shape->number;
    for (std::size_t i = 0; i < dimsField.size(); ++i) {
        input.dims[i] = NumberText(dims[i]);
    }
    // On failure, the message echoes only the fieldCount used dimensions, each as letter = value.
    // The shape's own conditions go in front when it has any.
    if (UserDefinedSection(shape->number, dims)) {
        return {std::move(input), {}};
    }
    std::string given;
    for (int field = 0; field < shape->fieldCount; ++field) {
        given += (field > 0 ? ", " : "");
        given += std::string(shape->fieldLetters[static_cast<std::size_t>(field)]) + " = " +
                 NumberText(dims[static_cast<std::size_t>(field)]);
    }
    std::string needs = shape->conditions.empty() ? "" : std::string(shape->conditions) + ", ";
    return InvalidSection(std::move(input),
                          std::string(shape->englishName) + " (shape " +
                              std::to_string(shape->number) + ") with " + given +
                              " m gives no section; it needs " + needs +
                              "a size greater than 0 and no negative dimension (Ix = 0)");
}

std::string FamilyKeys() {
    std::string keys;
    for (const auto& family : ProfileFamilies()) {
        keys += (keys.empty() ? "" : ", ");
        keys += family.key;
    }
    return keys;
}

const ProfileFamily& FamilyOrThrow(const std::string& key, const std::string& field) {
    const ProfileFamily* family = FindProfileFamily(key);
    if (family == nullptr) {
        throw BadInput(field + ": unknown family \"" + Excerpt(key) +
                       "\" (families: " + FamilyKeys() + ")");
    }
    return *family;
}

SectionRead ReadProfileSection(const json& section) {
    RejectUnknownKeys(section, "section.", {"profile", "size"});
    // Both fields must be text, and the family is resolved before the size is read. A wrong family
    // is therefore reported even when the size is also wrong.
    const std::string key = Text(Required(section, "profile"), "section.profile");
    const ProfileFamily& family = FamilyOrThrow(key, "section.profile");
    const std::string name = Text(Required(section, "size"), "section.size");
    const ProfileSize* size = FindProfileSize(family, name);
    if (size == nullptr) {
        throw BadInput("section.size: unknown size \"" + Excerpt(name) + "\" of family " + key +
                       " (see --list-profiles " + key + ")");
    }
    SectionInput input;
    input.mode = CrossSectionChoice::StandardProfile;
    // Family and size are stored as indices by pointer difference. This relies on the lookups
    // returning pointers into ProfileFamilies() and family.sizes.
    input.family = static_cast<int>(&family - ProfileFamilies().data());
    input.size = static_cast<int>(size - family.sizes.data());
    // A known size without published values is still a valid request: it comes back invalid
    // instead of throwing.
    if (!SectionValuesOf(*size)) {
        return InvalidSection(
            std::move(input),
            key + " size \"" + name + "\" has no published values: Ix and Zx are not available");
    }
    return {std::move(input), {}};
}

SectionRead ReadTypedSection(const json& section) {
    RejectUnknownKeys(section, "section.", {"Ix", "e"});
    // Both values are parsed and stored before the range checks. Type errors therefore throw
    // first, and an invalid e still leaves its text in the input.
    const double Ix = FiniteNumber(Required(section, "Ix"), "section.Ix");
    const double e = FiniteNumber(Required(section, "e"), "section.e");
    SectionInput input;
    input.mode = CrossSectionChoice::FixedValues;
    input.ixFixed = NumberText(Ix);
    input.eFixed = NumberText(e);
    // Zx = Ix / e exists only for a positive distance; the window keeps an older Zx instead,
    // which a single case does not have.
    if (!(e > 0.0)) {
        return InvalidSection(std::move(input),
                              "e = " + NumberText(e) +
                                  " m; the distance to the farthest fibre must be greater than 0");
    }
    // Even with e > 0 the quotient can overflow: Ix = 1e300 and e = 1e-10 would give 1e310. That
    // also makes the section invalid.
    if (!SectionModulus(Ix, e)) {
        return InvalidSection(std::move(input), "Zx = Ix / e is too large for a double");
    }
    return {std::move(input), {}};
}

// Column layout of the size list: the name, then the stored text of every value.
constexpr std::array<std::string_view, 12> kColumnHeads{
    "Name", "M kg/m", "h mm",   "b mm",  "s mm",   "t mm",
    "r mm", "Ix cm4", "Iy cm4", "A cm2", "Zx cm3", "Zy cm3",
};

// Pads every cell but the last to its column's width plus two spaces, so lines carry no trailing
// blanks. Each width must be at least its cell's length, or the unsigned subtraction wraps.
void WriteColumns(std::ostream& out, const std::vector<std::string_view>& cells,
                  const std::array<std::size_t, 12>& widths) {
    std::string line;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        line += cells[column];
        if (column + 1 < cells.size()) {
            line.append(widths[column] - cells[column].size() + 2, ' ');
        }
    }
    out << line << '\n';
}

void ListSizes(std::ostream& out, const ProfileFamily& family) {
    out << family.key << ": " << family.title << ", " << family.sizes.size() << " sizes\n";
    // Widths start at the heading lengths and grow to the longest cell. Rows are buffered so that
    // every line is padded with the final widths.
    std::array<std::size_t, 12> widths{};
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = kColumnHeads[column].size();
    }
    std::vector<std::vector<std::string_view>> rows;
    for (const auto& size : family.sizes) {
        std::vector<std::string_view> cells;
        for (int field = 0; field < 12; ++field) {
            // Fields a size lacks show as empty cells.
            cells.push_back(ProfileField(size.row, field).value_or(""));
        }
        // A size without values shows its name and mass and says so; that remark sits in the
        // depth column without widening it.
        const bool published = SectionValuesOf(size).has_value();
        if (!published) {
            cells.resize(2);
        }
        for (std::size_t column = 0; column < cells.size(); ++column) {
            widths[column] = std::max(widths[column], cells[column].size());
        }
        // Added only after the widths are updated, and as the row's last cell, so WriteColumns
        // never pads it.
        if (!published) {
            cells.push_back("values not available");
        }
        rows.push_back(std::move(cells));
    }
    WriteColumns(out, {kColumnHeads.begin(), kColumnHeads.end()}, widths);
    for (const auto& cells : rows) {
        WriteColumns(out, cells, widths);
    }
}

}  // namespace

// Unlike AppendNumber, nothing is added to whole numbers: 2.0 becomes "2".
std::string NumberText(double value) {
    std::array<char, 32> buffer{};
    return std::string(buffer.data(), WriteShortest(buffer.data(), value));
}

SectionRead ReadSection(const json& section) {
    if (!section.is_object()) {
        throw BadInput("section: must be an object");
    }
    // A form is chosen by any one of its keys. A partial form such as only "dims" goes to the
    // shape reader, which then reports the missing "shape". Keys from two forms are refused before
    // either is read.
    const bool shape = section.contains("shape") || section.contains("dims");
    const bool profile = section.contains("profile") || section.contains("size");
    const bool typed = section.contains("Ix") || section.contains("e");
    if (static_cast<int>(shape) + static_cast<int>(profile) + static_cast<int>(typed) > 1) {
        throw BadInput(
            "section: give one form only: \"shape\" and \"dims\", \"profile\" and \"size\", or "
            "\"Ix\" and \"e\"");
    }
    if (shape) {
        return ReadShapeSection(section);
    }
    if (profile) {
        return ReadProfileSection(section);
    }
    if (typed) {
        return ReadTypedSection(section);
    }
    // No form's keys are present. An object with other keys names its first key as unknown, and
    // only the empty object gets the list of forms.
    if (!section.empty()) {
        throw BadInput("section." + section.begin().key() + ": unknown field");
    }
    throw BadInput(
        "section: needs \"shape\" and \"dims\", \"profile\" and \"size\", or \"Ix\" "
        "and \"e\"");
}

void ListProfiles(std::ostream& out, const std::string& key) {
    if (!key.empty()) {
        // A non-empty key must name a family, otherwise BadInput is thrown under the
        // --list-profiles field.
        ListSizes(out, FamilyOrThrow(key, "--list-profiles"));
        return;
    }
    // The key column is at least as wide as the "Key" heading. Counts are right-aligned in five
    // characters, and a longer count is written unpadded.
    std::size_t keyWidth = 3;
    for (const auto& family : ProfileFamilies()) {
        keyWidth = std::max(keyWidth, family.key.size());
    }
    out << "Key" << std::string(keyWidth - 3 + 2, ' ') << "Sizes  Title\n";
    for (const auto& family : ProfileFamilies()) {
        const std::string count = std::to_string(family.sizes.size());
        out << family.key << std::string(keyWidth - family.key.size() + 2, ' ')
            << std::string(5 - std::min<std::size_t>(5, count.size()), ' ') << count << "  "
            << family.title << '\n';
    }
}

}  // namespace karvela::case_json
