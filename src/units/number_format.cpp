#include "units/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace karvela {

namespace {

// Every number is first taken to 15 significant digits, correctly rounded from the double. Only
// then do the pictures round further, so that 2.675 (stored as 2.67499999999999982) is 2.68.
constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kLowest15 = 100'000'000'000'000;   // 10^14
constexpr std::uint64_t kAbove15 = 1'000'000'000'000'000;  // 10^15

// |value| as significand * 10^(exponent - 14), significand in [10^14, 10^15); 0 for zero.
struct Decimal15 {
    std::uint64_t significand = 0;
    int exponent = 0;
};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` digits of n so that they end just before `end`, two at a time.
inline void WriteDigits(std::uint64_t n, int count, char* end) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (count == 1) {
        end[-1] = static_cast<char>('0' + n % 10);
    }
}

// Eight digits of v (< 10^8) as characters in one word, first digit in the lowest byte: the
// quotients by 10^4, 10^2 and 10 are taken in all lanes at once with multiply-and-shift
// reciprocals that are exact in these ranges.
inline std::uint64_t EightDigitsLittleEndian(std::uint32_t v) {
    const std::uint64_t abcd_efgh = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    std::uint64_t ab_cd_ef_gh = ((abcd_efgh * 10486) >> 20) & ((0x7FULL << 32) | 0x7FULL);
    ab_cd_ef_gh |= (abcd_efgh - ab_cd_ef_gh * 100) << 16;
    std::uint64_t a_b_c_d_e_f_g_h = ((ab_cd_ef_gh * 103) >> 10) & 0x000F'000F'000F'000FULL;
    a_b_c_d_e_f_g_h |= (ab_cd_ef_gh - a_b_c_d_e_f_g_h * 10) << 8;
    return a_b_c_d_e_f_g_h | 0x3030'3030'3030'3030ULL;
}

// Writes '0' and the 15 digits of n (10^14 <= n < 10^15) into out[0..15] and returns how many
// of the 15 digits remain without trailing zeros. Two fixed-width stores and no loop: this is
// the hot path of the deflection text, and the caller moves the digits into place.
inline int WriteSixteenDigits(std::uint64_t n, char* out) {
    const auto high = static_cast<std::uint32_t>(n / 100'000'000);
    const auto low = static_cast<std::uint32_t>(n % 100'000'000);
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kZeros = 0x3030'3030'3030'3030ULL;
        const std::uint64_t first = EightDigitsLittleEndian(high);
        const std::uint64_t second = EightDigitsLittleEndian(low);
        std::memcpy(out, &first, 8);
        std::memcpy(out + 8, &second, 8);
        // A '0' digit is a zero byte after the xor; trailing digits are the high bytes.
        if (second != kZeros) {
            return 15 - std::countl_zero(second ^ kZeros) / 8;
        }
        return 7 - std::countl_zero(first ^ kZeros) / 8;
    } else {
        WriteDigits(high, 8, out + 8);
        WriteDigits(low, 8, out + 16);
        int count = 15;
        while (out[count] == '0') {
            --count;
        }
        return count;
    }
}

// The exact way: the library's correctly rounded conversion with 14 decimals in exponent form
// ("d.dddddddddddddde-07"). It costs several times the fast way, so it is the fallback.
Decimal15 SlowDecimal15(double magnitude) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    Decimal15 result;
    result.significand = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i <= kSignificantDigits; ++i) {
        result.significand = result.significand * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    }
    const char* exponentText = buffer + kSignificantDigits + 2;  // past "d.", 14 digits, 'e'
    if (*exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, written.ptr, result.exponent);
    return result;
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 UInt128;

// 5^k for 0 <= k <= 27; 5^27 < 2^63, so a 53-bit mantissa times any of them fits in 128 bits.
constexpr int kLargestPowerOfFive = 27;
constexpr std::array<std::uint64_t, kLargestPowerOfFive + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kLargestPowerOfFive + 1> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

// mantissa * 2^binaryExponent * 10^k, split into its whole part and whether rounding that to the
// nearest integer goes up (an exact half goes to even, as the library does). Computed as
// mantissa * 5^k * 2^(binaryExponent + k) in integers, so it is exact; k is limited to 0..27.
inline bool ScaleExactly(std::uint64_t mantissa, int binaryExponent, int k, std::uint64_t& whole,
                         bool& roundUp) {
    if (k < 0 || k > kLargestPowerOfFive) {
        return false;
    }
    const UInt128 product = static_cast<UInt128>(mantissa) * kPowersOfFive[k];
    const int shift = -(binaryExponent + k);
    if (shift <= 0 || shift >= 120) {
        return false;  // not a 15-digit result; does not happen for the k we are given
    }
    whole = static_cast<std::uint64_t>(product >> shift);
    const UInt128 remainder = product & ((static_cast<UInt128>(1) << shift) - 1);
    const UInt128 half = static_cast<UInt128>(1) << (shift - 1);
    roundUp = remainder > half || (remainder == half && (whole & 1) != 0);
    return true;
}

// The fast way for values from 1e-13 to 1e15, which holds every deflection the program shows.
inline bool FastDecimal15(double magnitude, Decimal15& result) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    if (biasedExponent == 0) {
        return false;  // subnormal
    }
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = biasedExponent - 1075;  // magnitude = mantissa * 2^binaryExponent
    // floor(E log10 2) of the power of two below the value: its decimal exponent or one less.
    int exponent = ((biasedExponent - 1023) * 78913) >> 18;
    std::uint64_t whole = 0;
    bool roundUp = false;
    if (!ScaleExactly(mantissa, binaryExponent, kSignificantDigits - 1 - exponent, whole,
                      roundUp)) {
        return false;
    }
    if (whole >= kAbove15) {
        ++exponent;
        if (!ScaleExactly(mantissa, binaryExponent, kSignificantDigits - 1 - exponent, whole,
                          roundUp)) {
            return false;
        }
    }
    if (roundUp) {
        ++whole;
    }
    if (whole == kAbove15) {  // 999999999999999.7 carries into the next decade
        whole = kLowest15;
        ++exponent;
    }
    if (whole < kLowest15 || whole >= kAbove15) {
        return false;
    }
    result.significand = whole;
    result.exponent = exponent;
    return true;
}
#else
inline bool FastDecimal15(double, Decimal15&) {
    return false;
}
#endif

// |value| to 15 significant digits; value must be finite.
inline Decimal15 ToDecimal15(double value) {
    const double magnitude = std::fabs(value);
    Decimal15 result;
    if (magnitude != 0.0 && !FastDecimal15(magnitude, result)) {
        result = SlowDecimal15(magnitude);
    }
    return result;
}

// Appends the exponent with its sign and at least minDigits digits: "E-3", "E+04", "E-308".
inline char* WriteExponent(char* out, int exponent, int minDigits) {
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int digits = magnitude >= 100 ? 3 : (magnitude >= 10 || minDigits >= 2 ? 2 : 1);
    WriteDigits(static_cast<std::uint64_t>(magnitude), digits, out + digits);
    return out + digits;
}

// The 15 digits as characters, for the pictures, which round them further.
struct DigitForm {
    std::array<char, kSignificantDigits> digits;  // digits[0] stands at 10^exponent
    int exponent;
};

DigitForm ToDigitForm(double value) {
    const Decimal15 decimal = ToDecimal15(value);
    DigitForm form{};
    form.digits.fill('0');
    if (decimal.significand != 0) {
        WriteDigits(decimal.significand, kSignificantDigits,
                    form.digits.data() + kSignificantDigits);
    }
    form.exponent = decimal.exponent;
    return form;
}

// Keeps the first `count` digits (0 <= count) rounded half away from zero on the next digit. A
// carry past the first digit gives "1" one decade up. Returns how many digits are kept: count, or
// 1 after a carry from nothing (count 0).
int RoundToDigits(DigitForm& d, int count) {
    if (count >= kSignificantDigits) {
        return kSignificantDigits;
    }
    const bool roundUp = d.digits[count] >= '5';
    std::fill(d.digits.begin() + count, d.digits.end(), '0');
    if (!roundUp) {
        return count;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return count;
        }
        d.digits[i] = '0';
    }
    d.digits[0] = '1';
    ++d.exponent;
    return std::max(count, 1);
}

bool AllZero(const DigitForm& d, int kept) {
    return std::all_of(d.digits.begin(), d.digits.begin() + kept, [](char c) { return c == '0'; });
}

// The digit at decimal position 10^position, or '0' outside the kept digits.
char DigitAt(const DigitForm& d, int kept, int position) {
    const int index = d.exponent - position;
    return index >= 0 && index < kept ? d.digits[index] : '0';
}

struct Picture {
    int decimals = 0;
    int exponentDigits = 0;  // 0: fixed point; 1 or 2: the least number of exponent digits
};

// [#]0[.0...][E+0|E+00]; anything else is not a picture this program uses.
bool ParsePicture(std::string_view text, Picture& picture) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() != '0') {
        return false;
    }
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        while (!text.empty() && text.front() == '0') {
            ++picture.decimals;
            text.remove_prefix(1);
        }
        if (picture.decimals == 0) {
            return false;
        }
    }
    if (text.empty()) {
        return true;
    }
    if (text == "E+0") {
        picture.exponentDigits = 1;
        return true;
    }
    if (text == "E+00") {
        picture.exponentDigits = 2;
        return true;
    }
    return false;
}

std::string FormatFixed(double value, int decimals, char decimalSeparator) {
    DigitForm d = ToDigitForm(value);
    // A value below half the last decimal keeps no digit at all and reads as 0.
    const int wanted = d.exponent + 1 + decimals;
    const int kept = wanted < 0 ? 0 : RoundToDigits(d, wanted);
    std::string text;
    if (value < 0.0 && !AllZero(d, kept)) {
        text.push_back('-');
    }
    for (int position = std::max(d.exponent, 0); position >= 0; --position) {
        text.push_back(DigitAt(d, kept, position));
    }
    if (decimals > 0) {
        text.push_back(decimalSeparator);
        for (int position = -1; position >= -decimals; --position) {
            text.push_back(DigitAt(d, kept, position));
        }
    }
    return text;
}

std::string FormatScientific(double value, int decimals, int exponentDigits,
                             char decimalSeparator) {
    DigitForm d = ToDigitForm(value);
    const int kept = RoundToDigits(d, 1 + decimals);
    std::string text;
    if (value < 0.0 && !AllZero(d, kept)) {
        text.push_back('-');
    }
    text.push_back(d.digits[0]);
    if (decimals > 0) {
        text.push_back(decimalSeparator);
        for (int i = 1; i <= decimals; ++i) {
            text.push_back(i < kept ? d.digits[i] : '0');
        }
    }
    char exponent[8];
    text.append(exponent, WriteExponent(exponent, d.exponent, exponentDigits));
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view picture, char decimalSeparator) {
    Picture parsed;
    if (!std::isfinite(value) || !ParsePicture(picture, parsed)) {
        return {};
    }
    if (parsed.exponentDigits == 0) {
        return FormatFixed(value, parsed.decimals, decimalSeparator);
    }
    return FormatScientific(value, parsed.decimals, parsed.exponentDigits, decimalSeparator);
}

std::string FormatGeneral(double value, char decimalSeparator) {
    std::string text;
    AppendGeneral(text, value, decimalSeparator);
    return text;
}

void AppendGeneral(std::string& out, double value, char decimalSeparator) {
    if (!std::isfinite(value)) {
        return;
    }
    if (value == 0.0) {
        out.push_back('0');  // -0 too: a deflection of nothing has no side
        return;
    }
    // Longest text: "-0.0000" and 15 digits, or "-d." 14 digits and "E-308". The digits are
    // written 16 bytes at a time, one byte early, so there is room on both sides.
    char buffer[48];
    char* const start = buffer + 1;
    // The sign goes in last: the digits may be written over its place.
    const bool negative = value < 0.0;
    char* p = negative ? start + 1 : start;
    const Decimal15 d = ToDecimal15(value);
    const int exponent = d.exponent;
    if (exponent < -4 || exponent >= kSignificantDigits) {
        // The padding byte takes the first digit, whose place takes the separator.
        const int count = WriteSixteenDigits(d.significand, p);
        p[0] = p[1];
        if (count > 1) {
            p[1] = decimalSeparator;
            p += count + 1;
        } else {
            p += 1;
        }
        p = WriteExponent(p, exponent, 2);
    } else if (exponent >= 0) {
        const int wholeDigits = exponent + 1;
        const int count = WriteSixteenDigits(d.significand, p - 1);
        if (count <= wholeDigits) {
            p = std::fill_n(p + count, wholeDigits - count, '0');
        } else {
            // Move the fraction digits one place on to make room for the separator.
            for (int i = count; i > wholeDigits; --i) {
                p[i] = p[i - 1];
            }
            p[wholeDigits] = decimalSeparator;
            p += count + 1;
        }
    } else {
        char* const digits = p + 2 - exponent - 1;  // after "0", the separator and the zeros
        const int count = WriteSixteenDigits(d.significand, digits - 1);
        *p++ = '0';
        *p++ = decimalSeparator;
        p = std::fill_n(p, -exponent - 1, '0');
        p = digits + count;
    }
    if (negative) {
        *start = '-';
    }
    out.append(start, static_cast<std::size_t>(p - start));
}

}  // namespace karvela
