#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvela {

// One size of a standard steel profile family, with the values published for it. Units are
// those of the tables: kg/m, mm, cm4, cm2, cm3. For angles h and b are the legs, s and t both the
// thickness, and x-x is the axis parallel to the horizontal leg b.
//
// Some sizes have no published values beyond their mass: every field but M is then empty, and the
// size must be shown as not available, never calculated with.
struct ProfileSize {
    std::string_view name;  // designation, exactly as the size list shows it
    // The stored row: twelve comma-separated fields, name first, numbers with a decimal point.
    // Shown dimensions in mm are this text, not a reformatted number.
    std::string_view row;
    std::optional<double> M;   // mass per metre, kg/m
    std::optional<double> h;   // overall depth, mm
    std::optional<double> b;   // flange width, mm
    std::optional<double> s;   // web thickness, mm
    std::optional<double> t;   // flange thickness, mm
    std::optional<double> r;   // root radius, mm
    std::optional<double> Ix;  // second moment of area about x-x (the bending axis), cm4
    std::optional<double> Iy;  // second moment of area about y-y, cm4
    std::optional<double> A;   // area, cm2
    std::optional<double> Zx;  // elastic section modulus about x-x, cm3
    std::optional<double> Zy;  // elastic section modulus about y-y, cm3
};

// Ix and Zx of a size in base units (m^4, m^3).
struct ProfileSectionValues {
    double Ix = 0.0;
    double Zx = 0.0;
};

// Nothing when the size has no published Ix or Zx.
std::optional<ProfileSectionValues> SectionValuesOf(const ProfileSize& size);

struct ProfileFamily {
    std::string_view key;    // "IPE", "HEA", ... as the family list shows it
    std::string_view title;  // first row of the table; nothing displays it
    int picture = 0;         // bitmap resource of the family drawing, 1001 to 1005
    std::span<const ProfileSize> sizes;
};

// The eleven families in the order of the family list. The settings file stores the chosen family
// by its position here, so this order is stored data and must never change.
std::span<const ProfileFamily> ProfileFamilies();

// Lookups by exact, case-sensitive text; nullptr when there is no such family or size.
const ProfileFamily* FindProfileFamily(std::string_view key);
const ProfileSize* FindProfileSize(const ProfileFamily& family, std::string_view name);

// A family as a text table: row 0 the title, rows 1 to 3 the column names, symbols and units,
// then one row per size, so that size position p is row p + 4. The last row index is the
// number of sizes + 3.
inline constexpr int kFirstSizeRow = 4;
std::vector<std::string> ProfileRows(const ProfileFamily& family);

// One procedure per family: replaces rows with the family's text table and sets last to its last
// row index.
void ProfilesIPE(std::vector<std::string>& rows, int& last);
void ProfilesHEA(std::vector<std::string>& rows, int& last);
void ProfilesHEB(std::vector<std::string>& rows, int& last);
void ProfilesHEM(std::vector<std::string>& rows, int& last);
void ProfilesUBP(std::vector<std::string>& rows, int& last);
void ProfilesUB(std::vector<std::string>& rows, int& last);
void ProfilesASTM(std::vector<std::string>& rows, int& last);
void ProfilesUC(std::vector<std::string>& rows, int& last);
void ProfilesPFC(std::vector<std::string>& rows, int& last);
void ProfilesEA(std::vector<std::string>& rows, int& last);
void ProfilesUA(std::vector<std::string>& rows, int& last);

// Text of field `index` (0-based) of a stored row; nothing when the row has fewer fields.
std::optional<std::string_view> ProfileField(std::string_view row, int index);

// Number in field `index` of a stored row. Only the decimal point is accepted, whatever the
// user's locale: "16.7" is always sixteen point seven. Nothing for an empty or unreadable field.
std::optional<double> ReadProfileNumber(std::string_view row, int index);

// Generated from the published tables (profile_tables_generated.cpp): the sizes of the family
// with the given key, in table order; empty for an unknown key.
std::span<const ProfileSize> GeneratedProfileSizes(std::string_view key);

}  // namespace karvela
