#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace karvela::cli {

// The message with every control character written as a JSON escape, so that a name or key from
// the input ("C\ntFree") cannot break the one line the message must stay.
inline std::string OneLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            line += "\\n";
        } else if (byte == '\r') {
            line += "\\r";
        } else if (byte == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

// Input the tool cannot run: unreadable JSON, a missing or mistyped field, an unknown name. The
// message names the field ("loads[1].case: unknown load code 612"); the caller adds the case index
// and exits with status 2 before anything is written to standard output.
class BadInput : public std::runtime_error {
public:
    explicit BadInput(std::string_view message) : std::runtime_error(OneLine(message)) {}
};

}  // namespace karvela::cli
