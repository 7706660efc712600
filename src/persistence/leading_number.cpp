#include "persistence/leading_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace karvela {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }

    // The prefix is copied in a form from_chars takes (it refuses a leading '+'), while the
    // decimal position of the first significant digit is tracked, to tell an exponent that is too
    // large from one that is merely too small.
    std::string plain;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') {
            plain += '-';
        }
        ++at;
    }
    bool digits = false;
    long long significantPosition = 0;  // 10^position of the first non-zero digit, roughly
    bool significantFound = false;
    while (at < text.size() && IsDigit(text[at])) {
        if (significantFound) {
            ++significantPosition;
        } else if (text[at] != '0') {
            significantFound = true;
        }
        plain += text[at++];
        digits = true;
    }
    if (at < text.size() && text[at] == '.') {
        plain += '.';
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            if (!significantFound) {
                --significantPosition;
                significantFound = text[at] != '0';
            }
            plain += text[at++];
            digits = true;
        }
    }
    if (!digits) {
        return 0.0;
    }
    // An exponent counts only when digits follow it: "5e" and "5e+" read as 5.
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        std::size_t exponentAt = at + 1;
        bool negative = false;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
            negative = text[exponentAt++] == '-';
        }
        if (exponentAt < text.size() && IsDigit(text[exponentAt])) {
            plain += negative ? "e-" : "e";
            long long exponent = 0;
            while (exponentAt < text.size() && IsDigit(text[exponentAt])) {
                if (exponent < 1'000'000) {
                    exponent = exponent * 10 + (text[exponentAt] - '0');
                }
                plain += text[exponentAt++];
            }
            significantPosition += negative ? -exponent : exponent;
        }
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small is an ordinary zero; too large has no value to give.
        return significantPosition < 0 ? std::optional<double>(0.0) : std::nullopt;
    }
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value == 0.0 ? 0.0 : value;  // no "-0" in a field
}

}  // namespace karvela
