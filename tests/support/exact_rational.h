/*
 * BigInt is a sign flag plus base-2^32 digits, least significant first, kept trimmed so that zero
 * has no digits and no sign. Rational pairs a signed BigInt numerator with a positive BigInt
 * denominator. A double enters through the implicit Rational constructor as a mantissa over a
 * power of two. The operators cross-multiply without reducing, and Compare and Matches decide
 * order and closeness from cross products alone.
 */
#pragma once

// Exact rational arithmetic for reference values: every double is a dyadic rational, so sums,
// products and quotients of inputs are computed without any rounding. Slow and simple: big
// integers as base-2^32 digits, fractions never reduced. Enough for a few dozen operations.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace karvela::testing {

class BigInt {
public:
    BigInt() = default;
    // Splits the 64-bit value into 32-bit digits, low digit first: 2^32 + 5 gives {5, 1}. Trim
    // then drops the sign of a zero.
    explicit BigInt(std::uint64_t magnitude, bool negative = false) : negative_(negative) {
        while (magnitude != 0) {
            digits_.push_back(static_cast<std::uint32_t>(magnitude));
            magnitude >>= 32;
        }
        Trim();
    }

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    BigInt Abs() const {
        BigInt result = *this;
        result.negative_ = false;
        return result;
    }
    BigInt operator-() const {
        BigInt result = *this;
        result.negative_ = !negative_ && !IsZero();
        return result;
    }

    // Shifts by whole digits first, adding bits / 32 zero digits at the low end, then by the
    // remaining bits, carrying each digit's top bits upward; 40 bits gives one zero digit and a
    // shift of 8. A shift of zero takes its own branch because shifting a 32-bit digit right by 32
    // is undefined. bits must not be negative.
    BigInt ShiftedLeft(int bits) const {
        BigInt result;
        result.negative_ = negative_;
        result.digits_.assign(static_cast<std::size_t>(bits / 32), 0u);
        const int shift = bits % 32;
        std::uint32_t carry = 0;
        for (std::uint32_t digit : digits_) {
            result.digits_.push_back(shift == 0 ? digit : (digit << shift) | carry);
            carry = shift == 0 ? 0 : digit >> (32 - shift);
        }
        if (carry != 0) {
            result.digits_.push_back(carry);
        }
        result.Trim();
        return result;
    }

    friend BigInt operator+(const BigInt& a, const BigInt& b) {
        if (a.negative_ == b.negative_) {
            BigInt sum = AddMagnitudes(a, b);
            sum.negative_ = a.negative_ && !sum.IsZero();
            return sum;
        }
        // Opposite signs: the larger magnitude keeps its sign.
        if (CompareMagnitudes(a, b) >= 0) {
            BigInt difference = SubtractMagnitudes(a, b);
            difference.negative_ = a.negative_ && !difference.IsZero();
            return difference;
        }
        // Here |b| > |a|: 5 + (-7) takes 7 - 5 = 2 with b's sign, giving -2.
        BigInt difference = SubtractMagnitudes(b, a);
        difference.negative_ = b.negative_ && !difference.IsZero();
        return difference;
    }
    friend BigInt operator-(const BigInt& a, const BigInt& b) { return a + (-b); }
    // Schoolbook multiplication into a buffer of len(a) + len(b) digits, which always holds the
    // product. Each cell fits in 64 bits: at most (2^32 - 1) + (2^32 - 1)^2 + (2^32 - 1) = 2^64 -
    // 1.
    friend BigInt operator*(const BigInt& a, const BigInt& b) {
        BigInt product;
        product.digits_.assign(a.digits_.size() + b.digits_.size(), 0u);
        for (std::size_t i = 0; i < a.digits_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.digits_.size(); ++j) {
                const std::uint64_t cell =
                    product.digits_[i + j] + std::uint64_t{a.digits_[i]} * b.digits_[j] + carry;
                product.digits_[i + j] = static_cast<std::uint32_t>(cell);
                carry = cell >> 32;
            }
            // Any leftover carry ripples into higher cells, which stay inside the buffer because
            // the full product fits.
            for (std::size_t k = i + b.digits_.size(); carry != 0; ++k) {
                const std::uint64_t cell = product.digits_[k] + carry;
                product.digits_[k] = static_cast<std::uint32_t>(cell);
                carry = cell >> 32;
            }
        }
        product.Trim();
        product.negative_ = (a.negative_ != b.negative_) && !product.IsZero();
        return product;
    }

    // -1, 0 or 1 as a < b, a == b, a > b.
    friend int Compare(const BigInt& a, const BigInt& b) {
        // Trim never leaves zero negative, so differing signs mean truly differing values. When
        // both are negative, the larger magnitude is the smaller number, hence the negation.
        if (a.negative_ != b.negative_) {
            return a.negative_ ? -1 : 1;
        }
        const int magnitude = CompareMagnitudes(a, b);
        return a.negative_ ? -magnitude : magnitude;
    }

    // For messages only: the value as a long double (its top 96 bits).
    long double Approximate() const {
        long double value = 0.0L;
        // Uses at most the top three digits and scales by 2^32 for each dropped digit: with five
        // digits, first = 2, digits 4 down to 2 are combined and the result is multiplied by 2^64.
        const std::size_t first = digits_.size() > 3 ? digits_.size() - 3 : 0;
        for (std::size_t i = digits_.size(); i-- > first;) {
            value = value * 4294967296.0L + digits_[i];
        }
        value = std::ldexp(value, static_cast<int>(32 * first));
        return negative_ ? -value : value;
    }

private:
    // Keeps the invariant every operation relies on: no top zero digit, so that digit count orders
    // magnitudes, and zero is empty and non-negative.
    void Trim() {
        while (!digits_.empty() && digits_.back() == 0) {
            digits_.pop_back();
        }
        negative_ = negative_ && !digits_.empty();
    }
    static int CompareMagnitudes(const BigInt& a, const BigInt& b) {
        if (a.digits_.size() != b.digits_.size()) {
            return a.digits_.size() < b.digits_.size() ? -1 : 1;
        }
        for (std::size_t i = a.digits_.size(); i-- > 0;) {
            if (a.digits_[i] != b.digits_[i]) {
                return a.digits_[i] < b.digits_[i] ? -1 : 1;
            }
        }
        return 0;
    }
    // A cell holds at most 2(2^32 - 1) + 1, so the carry out is 0 or 1.
    static BigInt AddMagnitudes(const BigInt& a, const BigInt& b) {
        BigInt sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.digits_.size(), b.digits_.size()); ++i) {
            const std::uint64_t cell = carry + (i < a.digits_.size() ? a.digits_[i] : 0u) +
                                       (i < b.digits_.size() ? b.digits_[i] : 0u);
            sum.digits_.push_back(static_cast<std::uint32_t>(cell));
            carry = cell >> 32;
        }
        if (carry != 0) {
            sum.digits_.push_back(static_cast<std::uint32_t>(carry));
        }
        sum.Trim();
        return sum;
    }
    // |a| - |b| for |a| >= |b|.
    static BigInt SubtractMagnitudes(const BigInt& a, const BigInt& b) {
        BigInt difference;
        // A negative cell borrows 2^32 from the next digit: 0 - 1 gives -1, borrow 1, digit 2^32 -
        // 1. With |a| >= |b| the final borrow is zero.
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.digits_.size(); ++i) {
            std::int64_t cell = std::int64_t{a.digits_[i]} - borrow -
                                (i < b.digits_.size() ? std::int64_t{b.digits_[i]} : 0);
            borrow = cell < 0 ? 1 : 0;
            cell += borrow * 4294967296LL;
            difference.digits_.push_back(static_cast<std::uint32_t>(cell));
        }
        difference.Trim();
        return difference;
    }

    bool negative_ = false;
    std::vector<std::uint32_t> digits_;  // least significant first
};

class Rational {
public:
    Rational() : numerator_(0), denominator_(1) {}
    // Exactly the double's value (finite doubles only).
    Rational(double value) : numerator_(0), denominator_(1) {  // NOLINT: implicit on purpose
        // frexp gives a fraction in [0.5, 1), and scaling it by 2^53 gives an integer mantissa
        // exactly. For example, 3.0 is 0.75 * 2^2, which becomes 3 * 2^51 over 2^51, left
        // unreduced.
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent);
        const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        exponent -= 53;
        // The sign is carried on the numerator, so the denominator stays positive.
        numerator_ = BigInt(mantissa, value < 0.0);
        if (exponent >= 0) {
            numerator_ = numerator_.ShiftedLeft(exponent);
        } else {
            denominator_ = BigInt(1).ShiftedLeft(-exponent);
        }
    }

    // a/b + c/d = (ad + cb)/bd. With positive denominators the new denominator is positive too.
    friend Rational operator+(const Rational& a, const Rational& b) {
        return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
                a.denominator_ * b.denominator_};
    }
    friend Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }
    friend Rational operator*(const Rational& a, const Rational& b) {
        return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
    }
    // The divisor's sign moves onto the numerator so that the denominator, a's denominator times
    // |b's numerator|, stays positive.
    friend Rational operator/(const Rational& a, const Rational& b) {
        const bool negative = b.numerator_.IsNegative();
        const BigInt numerator = a.numerator_ * b.denominator_;
        const BigInt denominator = a.denominator_ * b.numerator_.Abs();
        return {negative ? -numerator : numerator, denominator};
    }
    Rational operator-() const { return {-numerator_, denominator_}; }

    // Cross-multiplying preserves the order only because both denominators are positive.
    friend int Compare(const Rational& a, const Rational& b) {
        return Compare(a.numerator_ * b.denominator_, b.numerator_ * a.denominator_);
    }
    friend bool operator<(const Rational& a, const Rational& b) { return Compare(a, b) < 0; }

    bool IsZero() const { return numerator_.IsZero(); }

    // True when |value - *this| <= 2^-bits (|*this| + |scale|): the double has at least `bits`
    // bits right relative to itself, or to a scale where the exact value is (nearly) zero.
    bool Matches(double value, int bits, double scale = 0.0) const {
        // For an exact 1/3 and bits 52 the bound is 2^-52 / 3. When the exact value is zero, only
        // scale keeps the bound from being zero.
        const Rational difference = *this - Rational(value);
        const Rational bound =
            Rational(std::ldexp(1.0, -bits)) * (Magnitude() + Rational(std::fabs(scale)));
        // Written as "not less than", so a difference lying exactly on the bound still matches.
        return !(bound < difference.Magnitude());
    }

    Rational Magnitude() const { return {numerator_.Abs(), denominator_}; }

    double Approximate() const {
        return static_cast<double>(numerator_.Approximate() / denominator_.Approximate());
    }

private:
    // Takes both parts as given, so callers must pass a positive denominator.
    Rational(BigInt numerator, BigInt denominator)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

    BigInt numerator_;
    BigInt denominator_;  // always positive
};

}  // namespace karvela::testing
