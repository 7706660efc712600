/*
 * Tests the profile tables. It checks the order of the families, and for each family its size
 * count, first stored row, last designation and picture number. It checks that every stored row
 * has exactly twelve comma-separated fields agreeing with the parsed values, and that the Profiles
 * procedures fill a row vector with a title, header lines and one row per size. It also covers
 * exact lookups, number parsing that accepts only plain decimals, and parsing that does not change
 * under a decimal-comma locale.
 */
#include "sections/profile_tables.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <set>
#include <string>

#include "support/near_equal.h"

namespace karvela {
namespace {

TEST(ProfileTables, FamiliesKeepTheirStoredOrder) {
    // Vectors compare element by element, so both the order and the number of families must match.
    const std::vector<std::string_view> expected{"IPE",  "HEA", "HEB", "HEM", "UBP", "UB",
                                                 "ASTM", "UC",  "PFC", "EA",  "UA"};
    std::vector<std::string_view> keys;
    for (const auto& family : ProfileFamilies()) {
        keys.push_back(family.key);
    }
    EXPECT_EQ(keys, expected);
}

// firstRow is the exact stored text of a family's first size, compared character for character.
struct FamilyRow {
    const char* key;
    std::size_t sizeCount;
    const char* firstRow;  // the stored row of the first size
    const char* lastName;
    int picture;
};

// One row per family. Several families share a picture value, so the value is not unique to a
// family.
const FamilyRow kFamilies[] = {
    {"IPE", 75, "IPE 100A,6.89,98,55,3.6,4.7,7,141,13.1,8.78,28.8,4.77", "IPE 750 x 223", 1001},
    {"HEA", 24, "HE 100 A,16.7,96,100,5,8,12,349,134,21.2,72.8,26.8", "HE 1000 A", 1002},
    {"HEB", 24, "HE 100 B,20.4,100,100,6,10,12,450,167,26,89.9,33.5", "HE 1000 B", 1002},
    {"HEM", 24, "HE 100 M,42.6,120,106,12,20,12,1143,399,53.2,190,75", "HE 1000 M", 1002},
    {"UBP", 17, "203x203x45,44.9,200.2,205.9,9.5,9.5,10.2,4100,1384,57.2,410,134", "356x368x174",
     1002},
    {"UB", 72, "127x76x13,13,127,76,4,7.6,7.6,473,55.7,16.5,74.6,14.7", "914x419x388", 1001},
    {"ASTM", 233, "W6x6x15,23.2,152.1,152.1,5.8,6.6,12.7,1254,388,29.5,165,51", "W40x12x359", 1001},
    {"UC", 31, "152x152x23,23,152.4,152.2,5.8,6.8,7.6,1250,400,29.2,164,52.6", "356x406x634", 1002},
    {"PFC", 16, "100x50x10,10.2,100,50,5,8.5,9,208,32.3,13,41.5,9.89", "430x100x64", 1003},
    {"EA", 66, "20x20x3,0.88,20,20,3,3,3.5,0.39,0.39,1.12,0.28,0.28", "250x250x35", 1004},
    {"UA", 52, "30x20x3,1.12,30,20,3,3,4,1.25,0.44,1.43,0.62,0.29", "200x150x18", 1005},
};

TEST(ProfileTables, EachFamilyHasItsSizesFirstRowAndLastDesignation) {
    for (const auto& row : kFamilies) {
        SCOPED_TRACE(row.key);
        const ProfileFamily* family = FindProfileFamily(row.key);
        ASSERT_NE(family, nullptr);
        // ASSERT rather than EXPECT, so a wrong count stops before front() and back() are read.
        ASSERT_EQ(family->sizes.size(), row.sizeCount);
        EXPECT_EQ(family->sizes.front().row, row.firstRow);
        EXPECT_EQ(family->sizes.back().name, row.lastName);
        EXPECT_EQ(family->picture, row.picture);
    }
}

TEST(ProfileTables, DesignationsWrittenAgainstTheirFamilyPatternAreKept) {
    // Designations that break their family's usual spelling, such as a missing space or a missing
    // W, must still be found by their exact text.
    const std::pair<const char*, const char*> odd[] = {
        {"IPE", "IPE 100A"}, {"IPE", "IPE 300O"}, {"IPE", "IPE 750 x185"},
        {"ASTM", "10x4x15"}, {"ASTM", "10x4x17"}, {"ASTM", "10x4x19"},
    };
    for (const auto& [key, name] : odd) {
        EXPECT_NE(FindProfileSize(*FindProfileFamily(key), name), nullptr) << key << " " << name;
    }
}

TEST(ProfileTables, EveryRowHasTwelveFieldsThatMatchItsValues) {
    for (const auto& family : ProfileFamilies()) {
        // The set is per family, so a duplicate designation is caught within a family, while two
        // families may share a name.
        std::set<std::string_view> names;
        for (const auto& size : family.sizes) {
            SCOPED_TRACE(size.row);
            EXPECT_TRUE(names.insert(size.name).second) << "designation twice";
            EXPECT_EQ(ProfileField(size.row, 0), size.name);
            EXPECT_TRUE(ProfileField(size.row, 11).has_value());
            // Field 11 present and field 12 absent means exactly twelve fields, numbered 0 to 11.
            EXPECT_FALSE(ProfileField(size.row, 12).has_value());
            // Ordered as fields 1 to 11. Comparing optionals means an empty field must match a
            // missing value, not just a wrong number.
            const std::optional<double> values[] = {size.M, size.h,  size.b,  size.s,
                                                    size.t, size.r,  size.Ix, size.Iy,
                                                    size.A, size.Zx, size.Zy};
            for (int field = 1; field <= 11; ++field) {
                EXPECT_EQ(ReadProfileNumber(size.row, field), values[field - 1]) << field;
            }
        }
    }
}

TEST(ProfileTables, FamilyProceduresGiveTitleHeaderAndOneRowPerSize) {
    // The vector starts with a leftover entry and last is -1, so the check shows the procedure
    // replaces both rather than appending.
    std::vector<std::string> rows{"left over"};
    int last = -1;
    ProfilesPFC(rows, last);
    EXPECT_EQ(last, 19);
    // For 16 sizes: title at 0, headers at 2 and 3, sizes at 4 to 19, so last is 19, the size
    // count plus 3.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "Parallel Flange Channels");
    EXPECT_EQ(rows[2], ",M,h,b,s,t,r,Ix,Iy,A,Zx,Zy");
    EXPECT_EQ(rows[3], ",kg/m,mm,mm,mm,mm,mm,cm4,cm4,cm2,cm3,cm3");
    EXPECT_EQ(ProfileField(rows[kFirstSizeRow], 0), "100x50x10");

    // Reusing the PFC vector: if ASTM's rows were appended, rows[4] would still hold 100x50x10.
    // ASTM's 233 sizes give last = 236.
    ProfilesASTM(rows, last);
    EXPECT_EQ(last, 236);
    EXPECT_EQ(ProfileField(rows[4], 0), "W6x6x15");
    EXPECT_EQ(ProfileField(rows[236], 0), "W40x12x359");

    ProfilesHEA(rows, last);
    EXPECT_EQ(rows[0], "European Wide Flange Beams in Accordance with Euronorm 53-62");
    // Size position 0 is row 4; Ix and Zx are taken from fields 7 and 10 in cm4 and cm3.
    EXPECT_NEAR_REL(*ReadProfileNumber(rows[4], 7) * 1e-8, 3.49e-6, 1e-12);
    EXPECT_NEAR_REL(*ReadProfileNumber(rows[4], 10) * 1e-6, 7.28e-5, 1e-12);
}

TEST(ProfileTables, EveryFamilyProcedureFillsItsOwnFamily) {
    using Procedure = void (*)(std::vector<std::string>&, int&);
    const std::pair<const char*, Procedure> procedures[] = {
        {"IPE", ProfilesIPE}, {"HEA", ProfilesHEA}, {"HEB", ProfilesHEB},   {"HEM", ProfilesHEM},
        {"UBP", ProfilesUBP}, {"UB", ProfilesUB},   {"ASTM", ProfilesASTM}, {"UC", ProfilesUC},
        {"PFC", ProfilesPFC}, {"EA", ProfilesEA},   {"UA", ProfilesUA},
    };
    for (const auto& [key, procedure] : procedures) {
        std::vector<std::string> rows;
        int last = 0;
        procedure(rows, last);
        const ProfileFamily* family = FindProfileFamily(key);
        EXPECT_EQ(rows[0], family->title) << key;
        // last is the index of the final row; IPE's 75 sizes give 78.
        EXPECT_EQ(last, static_cast<int>(family->sizes.size()) + 3) << key;
        EXPECT_EQ(rows[static_cast<std::size_t>(last)], family->sizes.back().row) << key;
    }
}

TEST(ProfileTables, SectionValuesAreInBaseUnits) {
    const ProfileSize* size = FindProfileSize(*FindProfileFamily("HEA"), "HE 100 A");
    ASSERT_NE(size, nullptr);
    const auto values = SectionValuesOf(*size);
    ASSERT_TRUE(values.has_value());
    // The stored cm4 and cm3 come back in m4 and m3, e.g. 349 cm4 as 3.49e-6.
    EXPECT_NEAR_REL(values->Ix, 3.49e-6, 1e-12);
    EXPECT_NEAR_REL(values->Zx, 7.28e-5, 1e-12);
}

TEST(ProfileTables, UnpublishedAstmSizesAreListedWithoutValues) {
    const std::set<std::string_view> expected{
        "W24x9x114",      "W24x9x128",      "W24x9x146",      "W24x9x163",      "W24x9x181",
        "W24x9x198",      "W24x9x218",      "W24x9x239",      "W27x10x143",     "W27x10x159",
        "W27x10x182",     "W27x10x201",     "W27x10x221",     "W27x10x247",     "W27x10x271",
        "W27x10x302",     "W30x10_1/2x165", "W30x10_1/2x185", "W30x10_1/2x207", "W30x10_1/2x226",
        "W30x10_1/2x246", "W30x10_1/2x269", "W30x10_1/2x295", "W33x11_1/2x187", "W33x11_1/2x204",
        "W33x11_1/2x219", "W33x11_1/2x243", "W33x11_1/2x271", "W33x11_1/2x301", "W33x11_1/2x332",
        "W33x11_1/2x361", "W33x15_3/4x424", "W33x15_3/4x468", "W40x12x359",
    };
    // Guards the list itself, so a name dropped from it does not pass unnoticed.
    ASSERT_EQ(expected.size(), 34u);
    std::set<std::string_view> without;
    for (const auto& family : ProfileFamilies()) {
        for (const auto& size : family.sizes) {
            if (!SectionValuesOf(size)) {
                EXPECT_EQ(family.key, "ASTM") << size.name;
                without.insert(size.name);
                // Only the mass is known: nothing to show as B, H, b or h either.
                EXPECT_TRUE(size.M.has_value()) << size.name;
                EXPECT_FALSE(size.h || size.b || size.s || size.t || size.Ix) << size.name;
            }
        }
    }
    // Set equality catches both a size that lost its values and a listed size that gained them.
    EXPECT_EQ(without, expected);
}

TEST(ProfileTables, LookupsAreExact) {
    // Matching is case-sensitive and whole-string: no prefixes and no trimming, and a size from a
    // sibling family is not found.
    EXPECT_EQ(FindProfileFamily("hea"), nullptr);
    EXPECT_EQ(FindProfileFamily(""), nullptr);
    EXPECT_EQ(FindProfileFamily("HE"), nullptr);
    const ProfileFamily& hea = *FindProfileFamily("HEA");
    EXPECT_EQ(FindProfileSize(hea, "HE 999 A"), nullptr);
    EXPECT_EQ(FindProfileSize(hea, "HE 100 A "), nullptr);
    EXPECT_EQ(FindProfileSize(hea, "HE 100 B"), nullptr);
    EXPECT_NE(FindProfileSize(hea, "HE 100 A"), nullptr);
}

struct FieldRow {
    const char* row;
    int index;
    std::optional<double> number;
};

// Only plain decimal text is read. A field past the end, a negative index, an empty field,
// letters, an exponent, inf, nan, surrounding spaces and a semicolon all give no number.
const FieldRow kFields[] = {
    {"x,16.7,3", 1, 16.7},          {"x,16.7,3", 2, 3.0},         {"x,16.7,3", 3, std::nullopt},
    {"x,16.7,3", -1, std::nullopt}, {"x,,3", 1, std::nullopt},    {"x,abc", 1, std::nullopt},
    {"x,1e5", 1, std::nullopt},     {"x,inf", 1, std::nullopt},   {"x,nan", 1, std::nullopt},
    {"x, 16.7", 1, std::nullopt},   {"x,16.7 ", 1, std::nullopt}, {"x,16;7", 1, std::nullopt},
};

TEST(ProfileTables, NumbersAreReadOnlyAsPlainDecimals) {
    for (const auto& row : kFields) {
        SCOPED_TRACE(std::string(row.row) + " field " + std::to_string(row.index));
        EXPECT_EQ(ReadProfileNumber(row.row, row.index), row.number);
    }
}

// A decimal comma for every C++ stream made after it is installed.
class CommaDecimal : public std::numpunct<char> {
protected:
    // With these overrides, a comma is the decimal point and '.' is a grouping mark.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ProfileTables, NumbersReadTheSameInADecimalCommaLocale) {
    // A locale built from a facet has no name, so std::locale::global leaves the C library's
    // locale alone; setlocale below handles that side.
    const std::locale previous = std::locale::global(
        std::locale(std::locale::classic(), new CommaDecimal));  // the locale takes ownership
    // Copied into a string because the next setlocale call may overwrite the text it points to.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // The C library's locale too, where the machine has one with a decimal comma.
    for (const char* name : {"nl_NL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }

    // All reads happen while both locales are installed. The checks come after restoring, so a
    // failed ASSERT cannot leave the locales in place for later tests.
    std::vector<std::string> rows;
    int last = 0;
    ProfilesHEA(rows, last);
    const auto depth = ReadProfileNumber(rows[4], 2);
    const auto Zx = ReadProfileNumber(rows[4], 10);
    const ProfileSize* size = FindProfileSize(*FindProfileFamily("HEA"), "HE 100 A");

    // Restored in the reverse order of installation.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    // Exact equality: under a decimal comma, the text must still give exactly the doubles 96 and
    // 72.8.
    EXPECT_EQ(depth, 96.0);
    EXPECT_EQ(Zx, 72.8);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->h, 96.0);
    EXPECT_EQ(size->Zx, 72.8);
}

}  // namespace
}  // namespace karvela
