#include "cli/plain_case_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "case_json/bad_input.h"
#include "cli/batch_reader.h"

namespace karvela::cli {

using case_json::BadInput;
using case_json::CheckedCase;
namespace {

// What the full reader makes of a case's text: the case, or nothing when it refuses it.
std::optional<CheckedCase> FullRead(const std::string& text) {
    try {
        return ReadCaseText(text, 0, 0);
    } catch (const BadInput&) {
        return std::nullopt;
    }
}

void ExpectSameCase(const CheckedCase& plain, const CheckedCase& full, const std::string& text) {
    EXPECT_EQ(plain.input, full.input) << text;
    EXPECT_EQ(plain.invalidSection, full.invalidSection) << text;
    ASSERT_EQ(plain.check.has_value(), full.check.has_value()) << text;
    if (plain.check) {
        EXPECT_EQ(plain.check->limits.deflectionLimit, full.check->limits.deflectionLimit) << text;
        EXPECT_EQ(plain.check->limits.sigmaAllow, full.check->limits.sigmaAllow) << text;
        EXPECT_EQ(plain.check->selfWeight, full.check->selfWeight) << text;
        EXPECT_EQ(plain.check->selfWeightLoad, full.check->selfWeightLoad) << text;
    }
}

// A case whose L is the given number text, and the rest fixed.
std::string CaseWithLength(const std::string& number) {
    return R"({"support":"SimpleSimple","E":2.1e11,"Ix":8.356e-6,"Zx":8.36e-5,"L":)" + number +
           R"(,"loads":[{"case":901,"a1":1,"F1":)" + number + "}]}";
}

// The quick reader takes the common case and reads each number as the JSON parser does, down to
// the sign of a zero and the rounding of integers beyond 2^53; what it is unsure of it leaves to
// the full reader, which then reads or refuses it.
TEST(PlainCaseReader, NumbersReadAsTheJsonParserReadsThem) {
    struct Row {
        const char* number;
        bool taken;  // read by the quick reader (else left to the full one)
    };
    const Row rows[] = {
        {"3", true},
        {"0", true},
        {"-0", true},  // an integer: plus zero, as the parser gives it
        {"-0.0", true},
        {"0.0e5", true},
        {"-0e-3", true},
        {"1E+2", true},
        {"2.5e-3", true},
        {"0.1", true},
        {"3.14159265358979323846264338327950288", true},
        {"9007199254740993", true},      // 2^53 + 1: rounds to even
        {"18446744073709551615", true},  // the largest unsigned 64-bit integer
        {"18446744073709551616", true},  // one more: read as a double
        {"-9223372036854775808", true},
        {"-9223372036854775809", true},
        {"123456789012345678901234567890", true},
        {"1.7976931348623157e308", true},
        {"2.2250738585072014e-308", true},
        {"4.9e-324", false},  // subnormal
        {"1e-400", false},    // underflows to zero
        {"1e309", false},     // beyond a double: the parser's message
        {"01", false},        // not JSON
        {"1.", false},        // not JSON
        {".5", false},        // not JSON
        {"+1", false},        // not JSON
        {"1e", false},        // not JSON
        {"\"1\"", false},     // a text: the full reader words it
        {"1 2", false},       // not JSON
    };
    for (const Row& row : rows) {
        const std::string text = CaseWithLength(row.number);
        const std::optional<CheckedCase> plain = ReadPlainCase(text);
        EXPECT_EQ(plain.has_value(), row.taken) << text;
        EXPECT_EQ(IsPlainCase(text), row.taken) << text;
        if (plain) {
            const std::optional<CheckedCase> full = FullRead(text);
            ASSERT_TRUE(full.has_value()) << text;
            ExpectSameCase(*plain, *full, text);
        }
    }
}

// What the quick reader does not take is left whole to the full reader; nothing it takes is
// something the full reader refuses.
TEST(PlainCaseReader, LeavesEveryOtherFormToTheFullReader) {
    struct Row {
        const char* text;
        bool taken;
    };
    const Row rows[] = {
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[]})", true},
        {R"( { "L" : 2 , "loads" : [ { "F1" : 5 , "case" : 701 } ] , "support" : "CantFree" ,)"
         R"( "E" : 1 , "Zx" : 1 , "Ix" : 1 , "Y" : 1 } )",
         true},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"case":0},{"case":0}]})",
         true},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[],)"
         R"("check":{"deflectionLimit":300,"sigmaAllow":2.35e8,"selfWeight":false}})",
         true},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[],"check":{}})", true},
        // Refused by the full reader too.
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"case":901}]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"case":7010}]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"case":701.0}]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"case":-701}]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"a1":1}]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"case":0},{"case":0},)"
         R"({"case":0},{"case":0}]})",
         false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"L":2,"loads":[]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"loads":[]})", false},
        {R"({"support":"Cantfree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[],"X":1})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[],)"
         R"("check":{"deflectionLimit":0}})",
         false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[],)"
         R"("check":{"selfWeight":true}})",
         false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[],})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[]}x)", false},
        // Read by the full reader: the other forms.
        {R"({"supp\u006frt":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[]})", false},
        {R"({"support":"CantFree","E":1,"section":{"Ix":1,"e":0.1},"L":1,"loads":[]})", false},
        {R"({"format":1,"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[]})", false},
        {R"({"support":"CantFree","E":1,"Ix":1,"Zx":1,"L":1,"loads":[{"case":0,"a1":-0}]})", true},
    };
    for (const Row& row : rows) {
        const std::string text = row.text;
        const std::optional<CheckedCase> plain = ReadPlainCase(text);
        EXPECT_EQ(plain.has_value(), row.taken) << text;
        EXPECT_EQ(IsPlainCase(text), row.taken) << text;
        const std::optional<CheckedCase> full = FullRead(text);
        if (plain) {
            ASSERT_TRUE(full.has_value()) << text;
            ExpectSameCase(*plain, *full, text);
        }
    }
}

// Random cases in every spelling of their numbers and blanks: whatever the quick reader takes
// equals what the full reader reads, and it takes the plain ones.
TEST(PlainCaseReader, RandomCasesReadAsTheFullReaderReadsThem) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    const auto number = [&](double value) {
        char buffer[64];
        switch (pick(random) % 5) {
            case 0:
                std::snprintf(buffer, sizeof buffer, "%.17g", value);
                break;
            case 1:
                std::snprintf(buffer, sizeof buffer, "%.6e", value);
                break;
            case 2:
                std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
                break;
            case 3:
                std::snprintf(buffer, sizeof buffer, "%.3E", value);
                break;
            default:
                std::snprintf(buffer, sizeof buffer, "%g", value);
                break;
        }
        return std::string(buffer);
    };
    const char* supports[] = {"CantCant", "CantFree", "CantSimple", "SimpleSimple"};
    const int firstCodes[] = {601, 701, 801, 901};
    const int codeCounts[] = {6, 8, 8, 10};
    const char* blanks[] = {"", " ", "\n  ", "\t", "\r\n"};
    int taken = 0;
    constexpr int kCases = 3000;
    for (int k = 0; k < kCases; ++k) {
        const int s = pick(random) % 4;
        const std::string blank = blanks[pick(random) % 5];
        const double L = 0.5 + 20.0 * unit(random);
        std::vector<std::string> fields = {
            "\"support\":" + blank + "\"" + supports[s] + "\"",
            "\"E\":" + number(2.1e11 * unit(random)),
            "\"Ix\":" + number(1e-4 * unit(random)),
            "\"Zx\":" + number(1e-3 * unit(random)),
            "\"L\":" + blank + number(L),
        };
        if (pick(random) % 4 != 0) {
            fields.push_back("\"Y\":" + number(L * (1.2 * unit(random) - 0.1)));
        }
        std::string loads = "\"loads\":[";
        const int count = pick(random) % 4;
        for (int slot = 0; slot < count; ++slot) {
            const int code =
                pick(random) % 6 == 0 ? 0 : firstCodes[s] + pick(random) % codeCounts[s];
            loads += (slot > 0 ? "," + blank : "") + "{\"case\":" + std::to_string(code);
            for (const char* box : {"a1", "a2", "F1", "F2"}) {
                if (pick(random) % 5 != 0) {
                    loads += std::string(",\"") + box + "\":" + blank +
                             number((box[0] == 'a' ? L : 1e4) * (1.3 * unit(random) - 0.1));
                }
            }
            loads += "}";
        }
        fields.push_back(loads + "]");
        if (pick(random) % 3 == 0) {
            fields.push_back("\"check\":{\"deflectionLimit\":" + number(50 + 400 * unit(random)) +
                             ",\"sigmaAllow\":" + number(2.35e8) + "}");
        }
        std::shuffle(fields.begin(), fields.end(), random);
        std::string text = "{";
        for (std::size_t f = 0; f < fields.size(); ++f) {
            text += (f > 0 ? "," + blank : blank) + fields[f];
        }
        text += blank + "}";

        const std::optional<CheckedCase> plain = ReadPlainCase(text);
        const std::optional<CheckedCase> full = FullRead(text);
        EXPECT_EQ(IsPlainCase(text), plain.has_value()) << text;
        if (plain) {
            ++taken;
            ASSERT_TRUE(full.has_value()) << text;
            ExpectSameCase(*plain, *full, text);
        }
    }
    // Only zeros too small for a double's normal range are left (none here): all are taken.
    EXPECT_EQ(taken, kCases);
}

}  // namespace
}  // namespace karvela::cli
