/*
 * Appends JSON text to a string: doubles, integers and quoted strings. A double takes the shortest
 * form that to_chars gives, with ".0" added when that form has no '.' or 'e'. A non-finite double
 * becomes null.
 */
#include "cli/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace karvela::cli {

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Written in place at the end of `out`: a line is 2001 numbers and a batch millions of them.
    const std::size_t start = out.size();
    // Example: 3.0 comes out as "3" and gains ".0"; 1e300 keeps "1e+300"; 0.5 stays "0.5".
    out.resize(start + 32);
    char* const first = out.data() + start;
    char* const last = std::to_chars(first, first + 32, value).ptr;
    bool whole = true;
    for (const char* c = first; c != last; ++c) {
        whole = whole && *c != '.' && *c != 'e';
    }
    out.resize(start + static_cast<std::size_t>(last - first));
    if (whole) {
        out += ".0";
    }
}

void AppendInteger(std::string& out, std::int64_t value) {
    // 24 characters hold any int64 together with its sign.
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

}  // namespace karvela::cli
