#include "persistence/leading_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace karvela {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

struct Scan {
    std::size_t end = 0;  // where the number ends in the text
    bool digits = false;  // false: the text does not begin with a number
    std::optional<double> value;
};

// Scans the number at the start of `text` after blanks. The prefix is copied in a form from_chars
// takes (it refuses a leading '+'), while the decimal position of the first significant digit is
// tracked, to tell an exponent that is too large from one that is merely too small. from_chars
// never looks at the C locale, which a GUI toolkit may have set to a decimal comma.
Scan ScanNumber(std::string_view text) {
    Scan scan;
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    std::string plain;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') {
            plain += '-';
        }
        ++at;
    }
    long long significantPosition = 0;  // 10^position of the first non-zero digit, roughly
    bool significantFound = false;
    while (at < text.size() && IsDigit(text[at])) {
        if (significantFound) {
            ++significantPosition;
        } else if (text[at] != '0') {
            significantFound = true;
        }
        plain += text[at++];
        scan.digits = true;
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
            scan.digits = true;
        }
    }
    if (!scan.digits) {
        return scan;
    }
    // An exponent counts only when digits follow it: "5e" and "5e+" end before the "e".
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
            at = exponentAt;
        }
    }
    scan.end = at;

    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small is an ordinary zero; too large has no value to give.
        if (significantPosition < 0) {
            scan.value = 0.0;
        }
    } else if (error == std::errc() && std::isfinite(value)) {
        scan.value = value == 0.0 ? 0.0 : value;  // no "-0" in a field
    }
    return scan;
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    const Scan scan = ScanNumber(text);
    return scan.digits ? scan.value : 0.0;
}

std::optional<double> ReadStoredNumber(std::string_view text) {
    const Scan scan = ScanNumber(text);
    std::size_t at = scan.end;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    if (!scan.digits || at != text.size()) {
        return std::nullopt;
    }
    return scan.value;
}

}  // namespace karvela
