#include "units/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The eight digits of v (< 10^8) in the eight 16-bit lanes, first digit in lane 0. v is split
// into abcd and efgh, each copied to four lanes and divided there by 1000, 100, 10 and 1 with
// multiply-high reciprocals (exact below 10^4); subtracting ten times the lane before leaves one
// digit per lane.
inline __m128i EightDigitLanes(std::uint32_t v) {
    const __m128i value = _mm_cvtsi32_si128(static_cast<int>(v));
    const __m128i reciprocal10000 = _mm_set1_epi32(static_cast<int>(0xD1B7'1759u));  // 2^45/10^4
    const __m128i abcd = _mm_srli_epi64(_mm_mul_epu32(value, reciprocal10000), 45);
    const __m128i efgh = _mm_sub_epi32(value, _mm_mul_epu32(abcd, _mm_set1_epi32(10000)));
    const __m128i both = _mm_slli_epi64(_mm_unpacklo_epi16(abcd, efgh), 2);
    __m128i spread = _mm_unpacklo_epi16(both, both);
    spread = _mm_unpacklo_epi32(spread, spread);
    // x * 4 * c / 2^16 * 2^j / 2^16 = x / 10^(3, 2, 1, 0) for c = 8389, 5243, 13108, 32768.
    const __m128i divided = _mm_mulhi_epu16(
        _mm_mulhi_epu16(spread,
                        _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768)),
        _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768));
    const __m128i tensBefore = _mm_slli_epi64(_mm_mullo_epi16(divided, _mm_set1_epi16(10)), 16);
    return _mm_sub_epi16(divided, tensBefore);
}
#endif

// Writes '0' and the 15 digits of n (10^14 <= n < 10^15) into out[0..15] and returns how many
// of the 15 digits remain without trailing zeros. One 16-byte store and no loop: this is the hot
// path of the deflection text, and the caller moves the digits into place.
inline int WriteSixteenDigits(std::uint64_t n, char* out) {
    const auto high = static_cast<std::uint32_t>(n / 100'000'000);
    const auto low = static_cast<std::uint32_t>(n % 100'000'000);
#if defined(__SSE2__)
    const __m128i zeros = _mm_set1_epi8('0');
    const __m128i digits =
        _mm_add_epi8(_mm_packus_epi16(EightDigitLanes(high), EightDigitLanes(low)), zeros);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), digits);
    const auto zeroBytes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(digits, zeros)));
    return 31 - std::countl_zero(~zeroBytes & 0xFFFFu);  // index of the last non-zero digit
#else
    WriteDigits(high, 8, out + 8);
    WriteDigits(low, 8, out + 16);
    int count = 15;
    while (out[count] == '0') {
        --count;
    }
    return count;
#endif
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

// 5^k for 0 <= k <= 27 (5^27 < 2^63), shifted left until its top bit is set. With the mantissa
// also shifted to the top, every product has its leading bit at 127 or 126, so the 15-digit
// integer always lies in the upper word and no 128-bit shift is needed.
struct NormalizedPowerOfFive {
    std::uint64_t bits;
    int shift;  // bits = 5^k * 2^shift
};
constexpr int kLargestPowerOfFive = 27;
constexpr std::array<NormalizedPowerOfFive, kLargestPowerOfFive + 1> kPowersOfFive = [] {
    std::array<NormalizedPowerOfFive, kLargestPowerOfFive + 1> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry.shift = std::countl_zero(power);
        entry.bits = power << entry.shift;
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
    const NormalizedPowerOfFive power = kPowersOfFive[k];
    const UInt128 product = static_cast<UInt128>(mantissa << 11) * power.bits;
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const auto low = static_cast<std::uint64_t>(product);
    // product = mantissa * 5^k * 2^(11 + power.shift); the binary point lies `shift` bits up in
    // the high word.
    const int shift = 11 + power.shift - binaryExponent - k - 64;
    if (shift < 1 || shift > 63) {
        return false;  // not a 15-digit result; does not happen for the k we are given
    }
    whole = high >> shift;
    const std::uint64_t below = high & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    roundUp = below > half || (below == half && (low != 0 || (whole & 1) != 0));
    return true;
}

// The doubles nearest 10^-13 .. 10^15, the decimal exponents the fast way handles (and one
// more): with them the exponent comes out right the first time for nearly every value.
constexpr int kLowestFastExponent = kSignificantDigits - 1 - kLargestPowerOfFive;  // -13
constexpr std::array<double, kLargestPowerOfFive + 2> kPowersOfTen = {
    1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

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
    // floor(E log10 2) of the power of two below the value is its decimal exponent or one less;
    // the next power of ten decides.
    int exponent = ((biasedExponent - 1023) * 78913) >> 18;
    const int next = exponent + 1 - kLowestFastExponent;
    if (next >= 0 && next < static_cast<int>(kPowersOfTen.size()) &&
        magnitude >= kPowersOfTen[next]) {
        ++exponent;
    }
    std::uint64_t whole = 0;
    bool roundUp = false;
    if (!ScaleExactly(mantissa, binaryExponent, kSignificantDigits - 1 - exponent, whole,
                      roundUp)) {
        return false;
    }
    // The double nearest a power of ten may lie just below it: then the exponent is one too
    // high. (A result that rounds up to 10^14 is right as it is.)
    if (whole < kLowest15 - 1 || (whole == kLowest15 - 1 && !roundUp)) {
        --exponent;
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
    // A '0', then the 15 digits, so that the 16-byte writer fills it in one store.
    std::array<char, kSignificantDigits + 1> withLead;
    int exponent;

    char* digits() { return withLead.data() + 1; }  // digits()[0] stands at 10^exponent
    const char* digits() const { return withLead.data() + 1; }
};

DigitForm ToDigitForm(double value) {
    const Decimal15 decimal = ToDecimal15(value);
    DigitForm form;
    if (decimal.significand != 0) {
        WriteSixteenDigits(decimal.significand, form.withLead.data());
    } else {
        form.withLead.fill('0');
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
    const bool roundUp = d.digits()[count] >= '5';
    std::fill(d.digits() + count, d.digits() + kSignificantDigits, '0');
    if (!roundUp) {
        return count;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (d.digits()[i] != '9') {
            ++d.digits()[i];
            return count;
        }
        d.digits()[i] = '0';
    }
    d.digits()[0] = '1';
    ++d.exponent;
    return std::max(count, 1);
}

bool AllZero(const DigitForm& d, int kept) {
    return std::all_of(d.digits(), d.digits() + kept, [](char c) { return c == '0'; });
}

// The digit at decimal position 10^position, or '0' outside the kept digits.
char DigitAt(const DigitForm& d, int kept, int position) {
    const int index = d.exponent - position;
    return index >= 0 && index < kept ? d.digits()[index] : '0';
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

// The writers append to `out` after sizing it once: a label is written on every recalculation.
void AppendFixed(std::string& out, double value, DigitForm d, int decimals, char decimalSeparator) {
    // A value below half the last decimal keeps no digit at all and reads as 0.
    const int wanted = d.exponent + 1 + decimals;
    const int kept = wanted < 0 ? 0 : RoundToDigits(d, wanted);
    const bool minus = value < 0.0 && !AllZero(d, kept);
    const int whole = std::max(d.exponent, 0) + 1;
    // The digits past `kept` are zeros after rounding; with zeros on both sides in a buffer, the
    // text for a label's range of exponents is one copy.
    constexpr int kPad = 24;
    if (d.exponent > -kPad + 1 && d.exponent < kPad - 1 && decimals < kPad - 2) {
        char padded[kPad + kSignificantDigits + kPad];
        std::memset(padded, '0', sizeof padded);
        std::memcpy(padded + kPad, d.digits(), static_cast<std::size_t>(kept));
        // padded[kPad + i] holds the digit at 10^(exponent - i).
        const char* first = padded + kPad + d.exponent - (whole - 1);
        char text[2 * kPad + 2];
        char* p = text;
        if (minus) {
            *p++ = '-';
        }
        std::memcpy(p, first, static_cast<std::size_t>(whole));
        p += whole;
        if (decimals > 0) {
            *p++ = decimalSeparator;
            std::memcpy(p, first + whole, static_cast<std::size_t>(decimals));
            p += decimals;
        }
        out.append(text, p);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + (minus ? 1 : 0) + static_cast<std::size_t>(whole) +
               (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0));
    char* p = out.data() + start;
    if (minus) {
        *p++ = '-';
    }
    for (int position = whole - 1; position >= 0; --position) {
        *p++ = DigitAt(d, kept, position);
    }
    if (decimals > 0) {
        *p++ = decimalSeparator;
        for (int position = -1; position >= -decimals; --position) {
            *p++ = DigitAt(d, kept, position);
        }
    }
}

void AppendScientific(std::string& out, double value, DigitForm d, int decimals, int exponentDigits,
                      char decimalSeparator) {
    const int kept = RoundToDigits(d, 1 + decimals);
    // "-d." and the decimals, then the exponent of at most "E-308".
    char buffer[16];
    char* p = buffer;
    if (value < 0.0 && !AllZero(d, kept)) {
        *p++ = '-';
    }
    *p++ = d.digits()[0];
    out.append(buffer, p);
    if (decimals > 0) {
        out.push_back(decimalSeparator);
        for (int i = 1; i <= decimals; ++i) {
            out.push_back(i < kept ? d.digits()[i] : '0');
        }
    }
    out.append(buffer, WriteExponent(buffer, d.exponent, exponentDigits));
}

void AppendDigits(std::string& out, double value, const DigitForm& digits, const Picture& picture,
                  char decimalSeparator) {
    if (picture.exponentDigits == 0) {
        AppendFixed(out, value, digits, picture.decimals, decimalSeparator);
    } else {
        AppendScientific(out, value, digits, picture.decimals, picture.exponentDigits,
                         decimalSeparator);
    }
}

// Room WriteGeneral needs: at most 22 characters ("-d.", 14 digits, "E-308"), but the digits
// are stored 16 at a time past the text's end.
constexpr std::size_t kGeneralRoom = 32;

// Writes a finite value in the general format at p and returns the end of the text. Nothing
// before p is touched.
char* WriteGeneral(char* p, double value, char decimalSeparator) {
    if (value == 0.0) {
        *p = '0';  // -0 too: a deflection of nothing has no side
        return p + 1;
    }
    if (value < 0.0) {
        *p++ = '-';
    }
    const Decimal15 d = ToDecimal15(value);
    const int exponent = d.exponent;
    if (exponent < -4 || exponent >= kSignificantDigits) {
        // The padding byte takes the first digit, whose place takes the separator.
        const int count = WriteSixteenDigits(d.significand, p);
        p[0] = p[1];
        if (count == 1) {
            return WriteExponent(p + 1, exponent, 2);
        }
        p[1] = decimalSeparator;
        return WriteExponent(p + count + 1, exponent, 2);
    }
    if (exponent >= 0) {
        // The whole part moves back over the padding byte; the separator takes its last place.
        // Trailing zeros of a whole number are among the digits written.
        const int wholeDigits = exponent + 1;
        const int count = WriteSixteenDigits(d.significand, p);
        for (int i = 0; i < wholeDigits; ++i) {
            p[i] = p[i + 1];
        }
        if (count <= wholeDigits) {
            return p + wholeDigits;
        }
        p[wholeDigits] = decimalSeparator;
        return p + count + 1;
    }
    // "0", the separator and up to three zeros, in one store of eight zeros; the digits go after
    // them, their padding byte on the last zero or on the separator's place.
    std::memcpy(p, "00000000", 8);
    char* const digits = p + 1 - exponent;
    const int count = WriteSixteenDigits(d.significand, digits - 1);
    p[1] = decimalSeparator;
    return digits + count;
}

}  // namespace

std::string FormatNumber(double value, std::string_view picture, char decimalSeparator) {
    std::string text;
    Picture parsed;
    if (std::isfinite(value) && ParsePicture(picture, parsed)) {
        AppendDigits(text, value, ToDigitForm(value), parsed, decimalSeparator);
    }
    return text;
}

void AppendNumberTwice(double value, std::string_view firstPicture, std::string& first,
                       std::string_view secondPicture, std::string& second, char decimalSeparator) {
    Picture parsedFirst, parsedSecond;
    const bool firstKnown = ParsePicture(firstPicture, parsedFirst);
    const bool secondKnown = ParsePicture(secondPicture, parsedSecond);
    if (!std::isfinite(value) || !(firstKnown || secondKnown)) {
        return;
    }
    const DigitForm digits = ToDigitForm(value);
    if (firstKnown) {
        AppendDigits(first, value, digits, parsedFirst, decimalSeparator);
    }
    if (secondKnown) {
        AppendDigits(second, value, digits, parsedSecond, decimalSeparator);
    }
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
    char buffer[kGeneralRoom];
    out.append(buffer,
               static_cast<std::size_t>(WriteGeneral(buffer, value, decimalSeparator) - buffer));
}

void AppendGeneralLines(std::string& out, std::span<const double> values, char decimalSeparator) {
    // Lines are gathered in a stack buffer and appended a few kilobytes at a time, so a number
    // costs no call into the string.
    constexpr std::size_t kLineRoom = kGeneralRoom + 2;
    char chunk[4096];
    char* p = chunk;
    for (const double value : values) {
        if (static_cast<std::size_t>(chunk + sizeof chunk - p) < kLineRoom) {
            out.append(chunk, static_cast<std::size_t>(p - chunk));
            p = chunk;
        }
        if (std::isfinite(value)) {
            p = WriteGeneral(p, value, decimalSeparator);
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    out.append(chunk, static_cast<std::size_t>(p - chunk));
}

}  // namespace karvela
