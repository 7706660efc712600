#include "case_json/shortest_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// The byte loops below move a few bytes; GCC would make them calls of memmove, which cost more.
// Clang leaves such loops alone and knows no such attribute.
#if defined(__GNUC__) && !defined(__clang__)
#define KARVELA_NO_LOOP_CALLS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define KARVELA_NO_LOOP_CALLS
#endif

namespace karvela::case_json {
namespace {

using std::uint64_t;
__extension__ typedef unsigned __int128 Wide;  // GCC and Clang have it on every 64-bit target

constexpr int kMinK = -324;  // the decimal exponents the method meets for a double
constexpr int kMaxK = 292;
constexpr int kMinQ = -1074;              // binary exponent of the subnormals
constexpr uint64_t kHidden = 1ull << 52;  // the implicit bit of a normal significand
constexpr uint64_t kLow63 = (1ull << 63) - 1;

// floor(q log10 2), floor(log10(3/4 2^q)) and floor(e log2 10), exact over the ranges used.
int FloorLog10Pow2(int q) {
    return static_cast<int>((q * 661'971'961'083LL) >> 41);
}
int FloorLog10ThreeQuartersPow2(int q) {
    return static_cast<int>((q * 661'971'961'083LL - 274'743'187'321LL) >> 41);
}
int FloorLog2Pow10(int e) {
    return static_cast<int>((e * 913'124'641'741LL) >> 38);
}

// A non-negative integer of any size, least significant 64 bits first: enough arithmetic to
// make the tables once, at the first number written (in well under a millisecond: every run of
// the tool pays it).
struct Big {
    std::vector<uint64_t> limbs{1};

    void Times10() {
        Wide carry = 0;
        for (uint64_t& limb : limbs) {
            const Wide product = Wide{limb} * 10 + carry;
            limb = static_cast<uint64_t>(product);
            carry = product >> 64;
        }
        if (carry != 0) {
            limbs.push_back(static_cast<uint64_t>(carry));
        }
    }
    void DivideBy10() {
        Wide remainder = 0;
        for (std::size_t i = limbs.size(); i-- > 0;) {
            const Wide current = (remainder << 64) | limbs[i];
            limbs[i] = static_cast<uint64_t>(current / 10);
            remainder = current % 10;
        }
        while (limbs.size() > 1 && limbs.back() == 0) {
            limbs.pop_back();
        }
    }
    static Big PowerOf2(int exponent) {
        Big power;
        power.limbs.assign(static_cast<std::size_t>(exponent / 64 + 1), 0);
        power.limbs.back() = uint64_t{1} << (exponent % 64);
        return power;
    }
    int BitLength() const {
        return static_cast<int>(64 * (limbs.size() - 1)) + (64 - __builtin_clzll(limbs.back()));
    }
    // The 64 bits from bit `from` on; bits below 0 read as zeros.
    uint64_t Bits64From(int from) const {
        if (from <= -64) {
            return 0;
        }
        if (from < 0) {
            return Bits64From(0) << -from;
        }
        const auto limb = [this](std::size_t index) {
            return index < limbs.size() ? limbs[index] : uint64_t{0};
        };
        const auto index = static_cast<std::size_t>(from / 64);
        const int shift = from % 64;
        return shift == 0 ? limb(index)
                          : (limb(index) >> shift) | (limb(index + 1) << (64 - shift));
    }
    // The 128 bits from bit `from` on.
    Wide BitsFrom(int from) const { return (Wide{Bits64From(from + 64)} << 64) | Bits64From(from); }
    bool AnyBitBelow(int bit) const {
        for (int at = 0; at < bit; at += 64) {
            const uint64_t word = limbs[static_cast<std::size_t>(at / 64)];
            if ((bit - at >= 64 ? word : word & ((uint64_t{1} << (bit - at)) - 1)) != 0) {
                return true;
            }
        }
        return false;
    }
};

// 2^kReciprocalBits / 10^n, rounded down, is floor(2^m / 10^n) for any m up to kReciprocalBits
// shifted down by the rest (rounding down twice is rounding down once): one division by ten per
// n gives every table entry below one, where a long division per entry took most of a short
// run's start. 10^326 has 1083 bits; the entries need 128 more.
constexpr int kReciprocalBits = 1280;

// g = floor(beta) + 1 for 10^-k = beta 2^r with 2^125 <= beta < 2^126, as two 63-bit halves.
struct Power {
    uint64_t high;
    uint64_t low;
};
using PowerTable = std::array<Power, kMaxK - kMinK + 1>;

PowerTable MakeTable() {
    PowerTable table{};
    Big power;                                        // 10^n
    Big reciprocal = Big::PowerOf2(kReciprocalBits);  // floor(2^kReciprocalBits / 10^n)
    for (int n = 0; n <= -kMinK; ++n) {
        if (n > 0) {
            power.Times10();
            reciprocal.DivideBy10();
        }
        const int bits = power.BitLength();
        if (-n >= kMinK && -n <= kMaxK) {
            // k = -n <= 0: beta = 10^n 2^-(bits - 126), its top 126 bits.
            const Wide g = power.BitsFrom(bits - 126) + 1;
            table[static_cast<std::size_t>(-n - kMinK)] = {static_cast<uint64_t>(g >> 63),
                                                           static_cast<uint64_t>(g) & kLow63};
        }
        if (n > 0 && n <= kMaxK) {
            // k = n > 0: beta = 2^(bits + 125) / 10^n, below 2^126.
            const Wide g = reciprocal.BitsFrom(kReciprocalBits - bits - 125) + 1;
            table[static_cast<std::size_t>(n - kMinK)] = {static_cast<uint64_t>(g >> 63),
                                                          static_cast<uint64_t>(g) & kLow63};
        }
    }
    return table;
}

const PowerTable& Powers() {
    static const PowerTable table = MakeTable();
    return table;
}

uint64_t MultiplyHigh(uint64_t a, uint64_t b) {
    return static_cast<uint64_t>((Wide{a} * b) >> 64);
}

// cp g / 2^(126 + ...) rounded to odd: the value bracketed as the method needs it.
uint64_t RoundToOdd(const Power& g, uint64_t cp) {
    const uint64_t x1 = MultiplyHigh(g.low, cp);
    const uint64_t y0 = g.high * cp;
    const uint64_t y1 = MultiplyHigh(g.high, cp);
    const uint64_t z = (y0 >> 1) + x1;
    const uint64_t vbp = y1 + (z >> 63);
    return vbp | (((z & kLow63) + kLow63) >> 63);
}

struct Decimal {
    uint64_t digits;
    int exponent;  // the value is digits 10^exponent
};

// The shortest decimal of c 2^q that rounds to it, the nearest of several.
Decimal ToDecimal(int q, uint64_t c) {
    constexpr int dk = 0;
    const uint64_t out = c & 1;
    const uint64_t cb = c << 2;
    const uint64_t cbr = cb + 2;
    uint64_t cbl = 0;
    int k = 0;
    if (c != kHidden || q == kMinQ) {
        cbl = cb - 2;
        k = FloorLog10Pow2(q);
    } else {
        cbl = cb - 1;
        k = FloorLog10ThreeQuartersPow2(q);
    }
    const int h = q + FloorLog2Pow10(-k) + 2;
    const Power& g = Powers()[static_cast<std::size_t>(k - kMinK)];
    const uint64_t vb = RoundToOdd(g, cb << h);
    const uint64_t vbl = RoundToOdd(g, cbl << h);
    const uint64_t vbr = RoundToOdd(g, cbr << h);
    const uint64_t s = vb >> 2;
    if (s >= 100) {
        const uint64_t sp10 = 10 * (s / 10);
        const uint64_t tp10 = sp10 + 10;
        const bool upin = vbl + out <= sp10 << 2;
        const bool wpin = (tp10 << 2) + out <= vbr;
        if (upin != wpin) {
            return {upin ? sp10 : tp10, k + dk};
        }
    }
    const uint64_t t = s + 1;
    const bool uin = vbl + out <= s << 2;
    const bool win = (t << 2) + out <= vbr;
    if (uin != win) {
        return {uin ? s : t, k + dk};
    }
    const auto cmp = static_cast<std::int64_t>(vb - ((s + t) << 1));
    return {cmp < 0 || (cmp == 0 && (s & 1) == 0) ? s : t, k + dk};
}

// The table of the common path: 10^k scaled into [2^127, 2^128) and rounded up,
// ceil(10^k 2^(127 - floor(k log2 10))), for the k it meets.
constexpr int kMinCacheK = -292;
constexpr int kMaxCacheK = 326;
struct Cache {
    uint64_t high;
    uint64_t low;
};
using CacheTable = std::array<Cache, kMaxCacheK - kMinCacheK + 1>;

CacheTable MakeCacheTable() {
    CacheTable table{};
    const auto store = [&table](int k, Wide value) {
        table[static_cast<std::size_t>(k - kMinCacheK)] = {static_cast<uint64_t>(value >> 64),
                                                           static_cast<uint64_t>(value)};
    };
    Big power;                                        // 10^n
    Big reciprocal = Big::PowerOf2(kReciprocalBits);  // floor(2^kReciprocalBits / 10^n)
    for (int n = 0; n <= kMaxCacheK; ++n) {
        if (n > 0) {
            power.Times10();
            reciprocal.DivideBy10();
        }
        const int bits = power.BitLength();
        // k = n: the top 128 bits of 10^n, up by one when any bit below them is set.
        store(n, power.BitsFrom(bits - 128) + (power.AnyBitBelow(bits - 128) ? 1 : 0));
        if (n > 0 && -n >= kMinCacheK) {
            // k = -n: 2^(127 + bits) / 10^n, which never divides evenly: rounded up.
            store(-n, reciprocal.BitsFrom(kReciprocalBits - 127 - bits) + 1);
        }
    }
    return table;
}

const CacheTable& Caches() {
    static const CacheTable table = MakeCacheTable();
    return table;
}

// The parity of the whole part of two_f 2^(beta - 128) cache and whether it is a whole number:
// from the low 128 bits of the 192-bit product. The bits below those checked hold only the
// table's rounding.
struct Parity {
    bool odd;
    bool whole;
};
Parity ParityOf(uint64_t twoF, const Cache& cache, int beta) {
    const Wide lowProduct = Wide{twoF} * cache.low;
    const uint64_t high = twoF * cache.high + static_cast<uint64_t>(lowProduct >> 64);
    const auto low = static_cast<uint64_t>(lowProduct);
    return {((high >> (64 - beta)) & 1) != 0, ((high << beta) | (low >> (64 - beta))) == 0};
}

// The shortest decimal of c 2^q that rounds to it, the nearest of several, for a c that is not
// the implicit bit alone (whose rounding interval is lopsided: ToDecimal takes those). This is
// the Dragonbox method (J. Jeon, "Dragonbox: A new floating-point binary-to-decimal conversion
// algorithm", 2020): one 128-bit product gives the interval's right end and width in units of
// 10^-(k + 1) of a three-digit window, and most numbers need nothing more; ToDecimal's three
// products made it most of the time a number takes.
Decimal NearestShortest(int q, uint64_t c) {
    constexpr int kappa = 2;
    constexpr uint32_t bigDivisor = 1000;   // 10^(kappa + 1)
    constexpr uint32_t smallDivisor = 100;  // 10^kappa
    const int minusK = FloorLog10Pow2(q) - kappa;
    const Cache& cache = Caches()[static_cast<std::size_t>(-minusK - kMinCacheK)];
    const int beta = q + FloorLog2Pow10(-minusK);  // 6 to 9 for a double
    const bool includesEnds = (c & 1) == 0;        // round half to even reads them back
    const uint64_t twoFc = c << 1;

    // z = the interval's right end times 10^k, and delta its width times 10^k (100 to 999).
    const uint64_t u = (twoFc | 1) << beta;
    const Wide upper = Wide{u} * cache.high + ((Wide{u} * cache.low) >> 64);
    const auto z = static_cast<uint64_t>(upper >> 64);
    const bool zWhole = static_cast<uint64_t>(upper) == 0;
    const auto delta = static_cast<uint32_t>(cache.high >> (63 - beta));

    uint64_t digits = z / bigDivisor;
    auto r = static_cast<uint32_t>(z - digits * bigDivisor);
    bool larger = true;  // the number with one digit less lies in the interval
    if (r < delta) {
        if (r == 0 && zWhole && !includesEnds) {
            // z itself is the excluded right end.
            --digits;
            r = bigDivisor;
            larger = false;
        }
    } else if (r > delta) {
        larger = false;
    } else {
        // r == delta: the left end decides; compare the fractional parts.
        const Parity x = ParityOf(twoFc - 1, cache, beta);
        larger = x.odd || (x.whole && includesEnds);
    }
    if (larger) {
        return {digits, minusK + kappa + 1};
    }

    // One digit more: the nearest to the value itself, found from r.
    digits *= 10;
    uint32_t distance = r - (delta / 2) + (smallDivisor / 2);
    const bool approximateParity = ((distance ^ (smallDivisor / 2)) & 1) != 0;
    const bool divisible = distance % smallDivisor == 0;
    distance /= smallDivisor;
    digits += distance;
    if (divisible) {
        const Parity y = ParityOf(twoFc, cache, beta);
        if (y.odd != approximateParity) {
            --digits;
        } else if (y.whole && (digits & 1) != 0) {
            --digits;  // halfway: to the even one
        }
    }
    return {digits, minusK + kappa};
}

// The eight digits of v < 10^8 as ASCII, the first in the lowest byte: halved into lanes of four,
// two and one digit within one 64-bit word, each step dividing every lane at once by a
// multiplication (x 10486 >> 20 is x / 100 below 10^4, x 103 >> 10 is x / 10 below 100).
uint64_t EightDigits(std::uint32_t v) {
    uint64_t x = v / 10000 | (uint64_t{v % 10000} << 32);
    uint64_t y = ((x * 10486) >> 20) & 0x0000007F0000007Full;
    x = y | ((x - y * 100) << 16);
    y = ((x * 103) >> 10) & 0x000F000F000F000Full;
    x = y | ((x - y * 10) << 8);
    return x + 0x3030303030303030ull;
}

// The `count` digits of `digits`, eight at a time.
KARVELA_NO_LOOP_CALLS char* WriteDigits(char* at, uint64_t digits, int count) {
    static_assert(std::endian::native == std::endian::little);
    char* const end = at + count;
    char* c = end;
    while (count >= 8) {
        const uint64_t upper = digits / 100'000'000;
        const uint64_t eight =
            EightDigits(static_cast<std::uint32_t>(digits - upper * 100'000'000));
        c -= 8;
        std::memcpy(c, &eight, 8);
        digits = upper;
        count -= 8;
    }
    if (count == 0) {
        return end;
    }
    // The last seven or fewer: eight made, the leading zeros left out.
    const uint64_t eight = EightDigits(static_cast<std::uint32_t>(digits));
    char last[8];
    std::memcpy(last, &eight, 8);
    for (int i = 0; i < count; ++i) {
        c[i - count] = last[8 - count + i];
    }
    return end;
}

constexpr std::array<uint64_t, 20> MakePowersOf10() {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}
constexpr std::array<uint64_t, 20> kPowersOf10 = MakePowersOf10();

int DigitCount(uint64_t value) {
    // log10 of 2^bits, which is at most one above the count of digits less one.
    const int bits = 64 - __builtin_clzll(value | 1);
    const int guess = bits * 1233 >> 12;
    return guess + (value >= kPowersOf10[static_cast<std::size_t>(guess)] ? 1 : 0);
}

}  // namespace

KARVELA_NO_LOOP_CALLS char* WriteShortest(char* at, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const uint64_t t = bits & (kHidden - 1);
    const int bq = static_cast<int>((bits >> 52) & 0x7ff);
    if (bq == 0x7ff) {
        return std::to_chars(at, at + kShortestRoom, value).ptr;  // never asked: inf or nan
    }
    if ((bits >> 63) != 0) {
        *at++ = '-';
    }
    Decimal decimal{};
    if (bq != 0) {
        const int mq = -kMinQ + 1 - bq;
        const uint64_t c = kHidden | t;
        if (mq > 0 && mq < 53 && ((c >> mq) << mq) == c) {
            decimal = {c >> mq, 0};  // a whole number below 2^53
        } else {
            decimal = t != 0 ? NearestShortest(-mq, c) : ToDecimal(-mq, c);
        }
    } else if (t != 0) {
        // Subnormals, which a result never is in practice, are left to the library.
        at -= (bits >> 63) != 0 ? 1 : 0;
        return std::to_chars(at, at + kShortestRoom, value).ptr;
    } else {
        *at = '0';
        return at + 1;
    }
    // The digits come with up to sixteen trailing zeros (a short number such as 0.0125 has
    // many): they go eight, four, two and one at a time. Most results have none, which one
    // test tells.
    if (decimal.digits % 10 == 0) {
        while (decimal.digits % 100'000'000 == 0) {
            decimal.digits /= 100'000'000;
            decimal.exponent += 8;
        }
        for (const auto& [power, count] :
             {std::pair{uint64_t{10'000}, 4}, std::pair{uint64_t{100}, 2},
              std::pair{uint64_t{10}, 1}}) {
            if (decimal.digits % power == 0) {
                decimal.digits /= power;
                decimal.exponent += count;
            }
        }
    }
    const int n = DigitCount(decimal.digits);
    const int e = decimal.exponent;
    const int scientificExponent = e + n - 1;
    const int magnitude = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    const int fixedLength = e >= 0 ? n + e : (n + e > 0 ? n + 1 : 2 - e);
    if (fixedLength <= scientificLength) {
        if (e > 0 && (bits & ~(uint64_t{1} << 63)) >= 0x4340000000000000ull) {
            // At 2^53 and beyond the fixed form writes the double's exact integer, not the
            // shortest digits padded with zeros.
            at -= (bits >> 63) != 0 ? 1 : 0;
            return std::to_chars(at, at + kShortestRoom, value).ptr;
        }
        if (e >= 0) {
            at = WriteDigits(at, decimal.digits, n);
            for (int zero = 0; zero < e; ++zero) {
                *at++ = '0';
            }
            return at;
        }
        if (n + e > 0) {
            // The digits one place on, then the whole part back in front of the point.
            WriteDigits(at + 1, decimal.digits, n);
            for (int i = 0; i < n + e; ++i) {
                at[i] = at[i + 1];
            }
            at[n + e] = '.';
            return at + n + 1;
        }
        *at++ = '0';
        *at++ = '.';
        for (int zero = 0; zero < -(n + e); ++zero) {
            *at++ = '0';
        }
        return WriteDigits(at, decimal.digits, n);
    }
    WriteDigits(at + 1, decimal.digits, n);
    at[0] = at[1];
    if (n > 1) {
        at[1] = '.';
        at += n + 1;
    } else {
        at += 1;
    }
    *at++ = 'e';
    *at++ = scientificExponent < 0 ? '-' : '+';
    if (magnitude >= 100) {
        *at++ = static_cast<char>('0' + magnitude / 100);
    }
    *at++ = static_cast<char>('0' + magnitude / 10 % 10);
    *at++ = static_cast<char>('0' + magnitude % 10);
    return at;
}

}  // namespace karvela::case_json
