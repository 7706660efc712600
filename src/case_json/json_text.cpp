/*
 * Writes JSON fragments straight into a std::string: doubles as shortest round-trip text with a
 * forced ".0" on whole numbers, arrays of doubles, 64-bit integers and escaped strings. Each
 * number goes through WriteNumber, which calls WriteShortest into a fixed-size buffer.
 * AppendNumbers instead grows the string to a worst-case size, writes every element in place, then
 * shrinks it back.
 */
#include "case_json/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "case_json/shortest_number.h"

namespace karvela::case_json {

namespace {

// Room for the longest shortest text of a double ("-2.2250738585072014e-308") and ".0".
constexpr std::size_t kNumberRoom = 32;

// Writes at `at`, which has kNumberRoom bytes of room; returns the end.
char* WriteNumber(char* at, double value) {
    // Non-finite values take this path before WriteShortest is called, so its own inf/nan branch
    // is never reached from here.
    if (!std::isfinite(value)) {
        std::memcpy(at, "null", 4);
        return at + 4;
    }
    char* const last = WriteShortest(at, value);
    for (const char* c = at; c != last; ++c) {
        if (*c == '.' || *c == 'e') {
            return last;
        }
    }
    // No point and no exponent means an integer-looking text. For example, 3.0 comes back as "3"
    // and leaves as "3.0", while 1e20 comes back as "1e+20" and is kept as it is.
    last[0] = '.';
    last[1] = '0';
    return last + 2;
}

}  // namespace

void AppendNumber(std::string& out, double value) {
    std::array<char, kNumberRoom> buffer;
    out.append(buffer.data(), WriteNumber(buffer.data(), value));
}

void AppendNumbers(std::string& out, std::span<const double> values) {
    // Written in place at the end of `out`: a line is 2001 numbers and a batch millions of them.
    const std::size_t start = out.size();
    // The worst case is two brackets plus kNumberRoom and one comma per value, so no write below
    // passes the end. For 2001 values that is 2 + 2001 * 33 = 66035 bytes.
    out.resize(start + 2 + values.size() * (kNumberRoom + 1));
    char* at = out.data() + start;
    *at++ = '[';
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index > 0) {
            *at++ = ',';
        }
        at = WriteNumber(at, values[index]);
    }
    *at++ = ']';
    // Shrinks to the bytes actually written. The pointer `at` stays valid up to here because
    // nothing in the loop resizes the string.
    out.resize(static_cast<std::size_t>(at - out.data()));
}

void AppendInteger(std::string& out, std::int64_t value) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace karvela::case_json
