/*
 * Holds the eleven steel profile families and turns them into the text tables, lookups and numbers
 * the rest of the program reads. The family list is built once, on the first call to
 * ProfileFamilies, by pairing each fixed heading with the generated sizes for its key. Every
 * lookup and table then walks that static array, so pointers to families stay valid for the
 * program's life. Each per-family procedure rebuilds its table through ProfileRows. ProfileField
 * and ReadProfileNumber split and parse single fields of a stored row.
 */
#include "sections/profile_tables.h"

#include <array>
#include <charconv>
#include <cmath>

#include "units/units.h"

namespace karvela {
namespace {

// One entry of kHeadings: the key that lookups match, the table title and the family drawing
// number.
struct FamilyHeading {
    std::string_view key;
    std::string_view title;
    int picture;
};

// Family list order, titles and drawings (1001 narrow I, 1002 wide H, 1003 channel, 1004 equal
// angle, 1005 unequal angle).
constexpr std::array<FamilyHeading, 11> kHeadings{{
    {"IPE", "IPE", 1001},
    {"HEA", "European Wide Flange Beams in Accordance with Euronorm 53-62", 1002},
    {"HEB", "European Wide Flange Beam", 1002},
    {"HEM", "European Wide Flange Beam", 1002},
    {"UBP", "Universal Bearing Piles BS4", 1002},
    {"UB", "Universal Beams BS4", 1001},
    {"ASTM", "American W Shapes", 1001},
    {"UC", "Universal Columns BS4", 1002},
    {"PFC", "Parallel Flange Channels", 1003},
    {"EA", "Equal Leg Angles", 1004},
    {"UA", "Unequal Angles", 1005},
}};

// The three header rows follow the twelve-column layout of the stored size rows. The name column
// has no symbol or unit, so those two rows start with a comma.
constexpr std::string_view kColumnNames =
    "Name,Mass/m,Depth,Width,Web thickness,Flange thickness,Radius,Axis x-x,Axis y-y,Area,"
    "Axis x-x,Axis y-y";
constexpr std::string_view kColumnSymbols = ",M,h,b,s,t,r,Ix,Iy,A,Zx,Zy";
constexpr std::string_view kColumnUnits = ",kg/m,mm,mm,mm,mm,mm,cm4,cm4,cm2,cm3,cm3";

// The lookup result is dereferenced without a check, so the key must be one of kHeadings. last is
// the row count minus one: a family of 10 sizes gives 4 + 10 rows and last 13.
void FillRows(std::string_view key, std::vector<std::string>& rows, int& last) {
    rows = ProfileRows(*FindProfileFamily(key));
    last = static_cast<int>(rows.size()) - 1;
}

}  // namespace

// Converts only when both Ix and Zx are published; a size with only its mass gives nothing. Each
// value is scaled from its table unit to base units by the matching units constant.
std::optional<ProfileSectionValues> SectionValuesOf(const ProfileSize& size) {
    if (!size.Ix || !size.Zx) {
        return std::nullopt;
    }
    return ProfileSectionValues{*size.Ix * units::kCm4, *size.Zx * units::kCm3};
}

std::span<const ProfileFamily> ProfileFamilies() {
    // The lambda runs on the first call only, and the static initialisation of a local variable is
    // thread-safe since C++11. Family i takes heading i, so the list order is exactly the order of
    // kHeadings.
    static const std::array<ProfileFamily, 11> families = [] {
        std::array<ProfileFamily, 11> built{};
        for (std::size_t i = 0; i < kHeadings.size(); ++i) {
            const auto& heading = kHeadings[i];
            built[i] = {heading.key, heading.title, heading.picture,
                        GeneratedProfileSizes(heading.key)};
        }
        return built;
    }();
    return families;
}

// Linear scan that returns the first match. The pointer refers to the static array and does not
// dangle.
const ProfileFamily* FindProfileFamily(std::string_view key) {
    for (const auto& family : ProfileFamilies()) {
        if (family.key == key) {
            return &family;
        }
    }
    return nullptr;
}

const ProfileSize* FindProfileSize(const ProfileFamily& family, std::string_view name) {
    for (const auto& size : family.sizes) {
        if (size.name == name) {
            return &size;
        }
    }
    return nullptr;
}

// The reservation counts the four header rows plus one row per size. Pushing the title first puts
// size p at row p + kFirstSizeRow.
std::vector<std::string> ProfileRows(const ProfileFamily& family) {
    std::vector<std::string> rows;
    rows.reserve(family.sizes.size() + kFirstSizeRow);
    rows.emplace_back(family.title);
    rows.emplace_back(kColumnNames);
    rows.emplace_back(kColumnSymbols);
    rows.emplace_back(kColumnUnits);
    for (const auto& size : family.sizes) {
        rows.emplace_back(size.row);
    }
    return rows;
}

void ProfilesIPE(std::vector<std::string>& rows, int& last) {
    FillRows("IPE", rows, last);
}
void ProfilesHEA(std::vector<std::string>& rows, int& last) {
    FillRows("HEA", rows, last);
}
void ProfilesHEB(std::vector<std::string>& rows, int& last) {
    FillRows("HEB", rows, last);
}
void ProfilesHEM(std::vector<std::string>& rows, int& last) {
    FillRows("HEM", rows, last);
}
void ProfilesUBP(std::vector<std::string>& rows, int& last) {
    FillRows("UBP", rows, last);
}
void ProfilesUB(std::vector<std::string>& rows, int& last) {
    FillRows("UB", rows, last);
}
void ProfilesASTM(std::vector<std::string>& rows, int& last) {
    FillRows("ASTM", rows, last);
}
void ProfilesUC(std::vector<std::string>& rows, int& last) {
    FillRows("UC", rows, last);
}
void ProfilesPFC(std::vector<std::string>& rows, int& last) {
    FillRows("PFC", rows, last);
}
void ProfilesEA(std::vector<std::string>& rows, int& last) {
    FillRows("EA", rows, last);
}
void ProfilesUA(std::vector<std::string>& rows, int& last) {
    FillRows("UA", rows, last);
}

// Skips index fields by counting commas, then takes the text up to the next comma or the row's
// end. For "IPE 80,6.0,80", index 2 gives "80" and index 3 gives nothing. Two adjacent commas give
// an empty view, not nothing.
std::optional<std::string_view> ProfileField(std::string_view row, int index) {
    if (index < 0) {
        return std::nullopt;
    }
    std::size_t start = 0;
    for (int field = 0; field < index; ++field) {
        const std::size_t comma = row.find(',', start);
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        start = comma + 1;
    }
    const std::size_t end = row.find(',', start);
    return row.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The fixed format rejects exponent forms such as "1e3". The end check rejects trailing text such
// as "16.7 ". A leading space or plus sign fails too, because from_chars accepts neither. The
// finiteness test drops "inf" and "nan", which from_chars still parses.
std::optional<double> ReadProfileNumber(std::string_view row, int index) {
    const auto field = ProfileField(row, index);
    if (!field || field->empty()) {
        return std::nullopt;
    }
    // from_chars never consults the locale, unlike strtod and stream extraction.
    double value = 0.0;
    const char* first = field->data();
    const char* last = first + field->size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace karvela
