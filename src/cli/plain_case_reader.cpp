#include "cli/plain_case_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "analysis/beam_state.h"
#include "analysis/load_cases.h"
#include "case_json/section_input.h"

namespace karvela::cli {

using case_json::CaseCheck;
using case_json::CheckedCase;
using case_json::NumberText;
namespace {

// The reader gives up on the case at the first thing it does not take.
struct GiveUp {};

// A number as the JSON parser gives it and the case reader takes it as a double: a whole number
// without sign is read as an unsigned 64-bit integer, one with a minus as a signed one ("-0" is
// 0, no minus zero), each converted to the nearest double; one beyond their range and every
// other number is the nearest double to the decimal text. Both conversions round to nearest, as
// the C library does. A result that overflows, underflows or lands among the subnormals is given
// up (the parser words the first, and the others are not worth a second way).
struct Number {
    double value = 0.0;
    bool whole = false;  // digits only: the parser's integer
    std::uint64_t unsignedValue = 0;
    bool isUnsigned = false;  // whole, without a minus, and within 64 bits
};

class Cursor {
public:
    explicit Cursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool AtEnd() const { return at_ == end_; }

    void SkipBlanks() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) {
            ++at_;
        }
    }
    char Peek() {
        SkipBlanks();
        if (at_ == end_) {
            throw GiveUp{};
        }
        return *at_;
    }
    void Expect(char c) {
        if (Peek() != c) {
            throw GiveUp{};
        }
        ++at_;
    }
    // ',' before the next member or element, or the closing bracket: true for another one.
    bool More(char closing) {
        const char c = Peek();
        ++at_;
        if (c == ',') {
            return true;
        }
        if (c != closing) {
            throw GiveUp{};
        }
        return false;
    }

    // A text of printable ASCII without escapes.
    std::string_view Text() {
        Expect('"');
        const char* start = at_;
        while (at_ != end_ && *at_ != '"') {
            const auto c = static_cast<unsigned char>(*at_);
            if (c < 0x20 || c >= 0x80 || c == '\\') {
                throw GiveUp{};
            }
            ++at_;
        }
        if (at_ == end_) {
            throw GiveUp{};
        }
        return {start, static_cast<std::size_t>(at_++ - start)};
    }

    // Reads "name": and gives the name.
    std::string_view Key() {
        const std::string_view name = Text();
        Expect(':');
        return name;
    }

    bool False() {
        SkipBlanks();
        if (end_ - at_ >= 5 && std::string_view(at_, 5) == "false") {
            at_ += 5;
            return true;
        }
        return false;
    }

    Number ReadNumber() {
        SkipBlanks();
        const char* start = at_;
        const bool negative = at_ != end_ && *at_ == '-';
        at_ += negative ? 1 : 0;
        const char* digits = at_;
        if (at_ == end_ || !IsDigit(*at_)) {
            throw GiveUp{};
        }
        if (*at_ == '0') {
            ++at_;
        } else {
            SkipDigits();
        }
        bool allZero = true;
        for (const char* c = digits; c != at_; ++c) {
            allZero = allZero && *c == '0';
        }
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            ++at_;
            const char* fraction = at_;
            if (at_ == end_ || !IsDigit(*at_)) {
                throw GiveUp{};
            }
            SkipDigits();
            for (const char* c = fraction; c != at_; ++c) {
                allZero = allZero && *c == '0';
            }
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) {
                ++at_;
            }
            if (at_ == end_ || !IsDigit(*at_)) {
                throw GiveUp{};
            }
            SkipDigits();
        }
        // What follows a number in a case: a blank, a comma or a closing bracket.
        if (at_ == end_ || !(*at_ == ',' || *at_ == '}' || *at_ == ']' || *at_ == ' ' ||
                             *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) {
            throw GiveUp{};
        }
        Number number;
        number.whole = whole;
        if (whole && !negative) {
            std::uint64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) {
                number.value = static_cast<double>(value);
                number.unsignedValue = value;
                number.isUnsigned = true;
                return number;
            }
        } else if (whole) {
            std::int64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) {
                number.value = static_cast<double>(value);
                return number;
            }
        }
        double value = 0.0;
        const auto result = std::from_chars(start, at_, value);
        if (result.ec != std::errc() || result.ptr != at_ || !std::isfinite(value)) {
            throw GiveUp{};
        }
        if (value == 0.0 ? !allZero : std::fabs(value) < std::numeric_limits<double>::min()) {
            throw GiveUp{};
        }
        number.value = value;
        return number;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    void SkipDigits() {
        while (at_ != end_ && IsDigit(*at_)) {
            ++at_;
        }
    }

    const char* at_;
    const char* end_;
};

// Marks a field as read; a field given twice is given up.
void Once(unsigned& seen, unsigned bit) {
    if ((seen & bit) != 0) {
        throw GiveUp{};
    }
    seen |= bit;
}

// A load as written: its code is checked against the support once the case is read.
struct PlainLoad {
    std::uint64_t code = 0;
    std::array<double, 4> boxes{};
};

PlainLoad ReadLoad(Cursor& cursor) {
    PlainLoad load;
    unsigned seen = 0;
    cursor.Expect('{');
    if (cursor.Peek() == '}') {
        throw GiveUp{};  // no "case"
    }
    do {
        const std::string_view key = cursor.Key();
        if (key == "case") {
            Once(seen, 1u);
            const Number code = cursor.ReadNumber();
            if (!code.isUnsigned) {
                throw GiveUp{};
            }
            load.code = code.unsignedValue;
            continue;
        }
        static constexpr std::array<std::string_view, 4> kBoxes = {"a1", "a2", "F1", "F2"};
        std::size_t box = 0;
        while (box < kBoxes.size() && kBoxes[box] != key) {
            ++box;
        }
        if (box == kBoxes.size()) {
            throw GiveUp{};
        }
        Once(seen, 2u << box);
        load.boxes[box] = cursor.ReadNumber().value;
    } while (cursor.More('}'));
    if ((seen & 1u) == 0) {
        throw GiveUp{};
    }
    return load;
}

// The load case a load's code names for the support: nothing for an empty slot (code 0).
const LoadCaseInfo* LoadCaseOf(const PlainLoad& load, Support support) {
    if (load.code == 0) {
        return nullptr;
    }
    const LoadCaseInfo* info =
        load.code <= 9999 ? FindLoadCase(static_cast<int>(load.code)) : nullptr;
    if (info == nullptr || info->support != support) {
        throw GiveUp{};
    }
    return info;
}

LoadSlotInput SlotOf(const PlainLoad& load, const LoadCaseInfo* info) {
    LoadSlotInput input;
    if (info != nullptr) {
        input.code = info->code;
        input.ticked = true;
    }
    for (std::size_t box = 0; box < load.boxes.size(); ++box) {
        input.boxes[box] = NumberText(load.boxes[box]);
    }
    return input;
}

double PositiveLimit(Cursor& cursor) {
    const double value = cursor.ReadNumber().value;
    if (!(value > 0.0)) {
        throw GiveUp{};
    }
    return value;
}

CaseCheck ReadCheck(Cursor& cursor) {
    CaseCheck check;
    unsigned seen = 0;
    cursor.Expect('{');
    if (cursor.Peek() == '}') {
        cursor.Expect('}');
        return check;
    }
    do {
        const std::string_view key = cursor.Key();
        if (key == "deflectionLimit") {
            Once(seen, 1u);
            check.limits.deflectionLimit = PositiveLimit(cursor);
        } else if (key == "sigmaAllow") {
            Once(seen, 2u);
            check.limits.sigmaAllow = PositiveLimit(cursor);
        } else if (key == "selfWeight") {
            Once(seen, 4u);
            // The self-weight needs a profile size, which this reader never sees.
            if (!cursor.False()) {
                throw GiveUp{};
            }
        } else {
            throw GiveUp{};
        }
    } while (cursor.More('}'));
    return check;
}

// Reads a case's fields; fills `checked` when given, else only checks them.
void ReadCaseFields(Cursor& cursor, CheckedCase* checked) {
    enum : unsigned { kSupport = 1, kE = 2, kIx = 4, kZx = 8, kL = 16, kY = 32, kLoads = 64 };
    enum : unsigned { kCheck = 128 };
    unsigned seen = 0;
    double E = 0.0, Ix = 0.0, Zx = 0.0, L = 0.0, Y = 0.0;
    std::optional<Support> support;
    std::array<PlainLoad, kSlotCount> loads;
    std::size_t loadCount = 0;
    std::optional<CaseCheck> check;
    cursor.Expect('{');
    if (cursor.Peek() == '}') {
        throw GiveUp{};
    }
    do {
        const std::string_view key = cursor.Key();
        if (key == "support") {
            Once(seen, kSupport);
            support = SupportTypeFromName(cursor.Text());
            if (!support) {
                throw GiveUp{};
            }
        } else if (key == "E") {
            Once(seen, kE);
            E = cursor.ReadNumber().value;
        } else if (key == "Ix") {
            Once(seen, kIx);
            Ix = cursor.ReadNumber().value;
        } else if (key == "Zx") {
            Once(seen, kZx);
            Zx = cursor.ReadNumber().value;
        } else if (key == "L") {
            Once(seen, kL);
            L = cursor.ReadNumber().value;
        } else if (key == "Y") {
            Once(seen, kY);
            Y = cursor.ReadNumber().value;
        } else if (key == "loads") {
            Once(seen, kLoads);
            cursor.Expect('[');
            if (cursor.Peek() == ']') {
                cursor.Expect(']');
                continue;
            }
            do {
                if (loadCount == kSlotCount) {
                    throw GiveUp{};
                }
                loads[loadCount++] = ReadLoad(cursor);
            } while (cursor.More(']'));
        } else if (key == "check") {
            Once(seen, kCheck);
            check = ReadCheck(cursor);
        } else {
            throw GiveUp{};
        }
    } while (cursor.More('}'));
    constexpr unsigned kRequired = kSupport | kE | kIx | kZx | kL | kLoads;
    if ((seen & kRequired) != kRequired) {
        throw GiveUp{};
    }

    std::array<const LoadCaseInfo*, kSlotCount> infos{};
    for (std::size_t slot = 0; slot < loadCount; ++slot) {
        infos[slot] = LoadCaseOf(loads[slot], *support);
    }
    if (checked == nullptr) {
        return;
    }
    checked->check = check;
    BeamCase& input = checked->input;
    input.baseUnits = true;
    input.support = *support;
    input.material.youngsModulus = NumberText(E);
    input.section.mode = CrossSectionChoice::FixedValues;
    input.section.ixFixed = NumberText(Ix);
    input.section.zxFixed = NumberText(Zx);
    input.length = NumberText(L);
    input.position = NumberText(Y);
    for (std::size_t slot = 0; slot < loadCount; ++slot) {
        input.loads[slot] = SlotOf(loads[slot], infos[slot]);
    }
}

// Reads the whole text as one case; false when it is given up.
bool ReadWhole(std::string_view text, CheckedCase* checked) {
    try {
        Cursor cursor(text);
        ReadCaseFields(cursor, checked);
        cursor.SkipBlanks();
        return cursor.AtEnd();
    } catch (const GiveUp&) {
        return false;
    }
}

}  // namespace

std::optional<CheckedCase> ReadPlainCase(std::string_view text) {
    CheckedCase checked;
    if (!ReadWhole(text, &checked)) {
        return std::nullopt;
    }
    return checked;
}

bool IsPlainCase(std::string_view text) {
    return ReadWhole(text, nullptr);
}

}  // namespace karvela::cli
