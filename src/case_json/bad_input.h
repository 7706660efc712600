#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace karvela::case_json {

// The most of an input's text a message quotes: a name, key or number of megabytes is shown by
// its start and its end, so that the message stays a line a person reads.
inline constexpr std::size_t kExcerptCharacters = 40;

// A message never passes this, whatever it quotes; the limit is far above any the program writes.
inline constexpr std::size_t kMaxMessageCharacters = 1000;

// The text when it has at most `characters` characters, else its first two thirds and its last
// third of them around "...". Counted in UTF-8 characters, so a cut never splits one.
inline std::string Excerpt(std::string_view text, std::size_t characters = kExcerptCharacters) {
    const auto startsCharacter = [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    };
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && count <= characters; ++at) {
        count += startsCharacter(text[at]) ? 1 : 0;
    }
    if (count <= characters) {
        return std::string(text);
    }
    const std::size_t headCharacters = characters * 2 / 3;
    std::size_t head = 0;
    for (std::size_t seen = 0; head < text.size(); ++head) {
        if (startsCharacter(text[head]) && seen++ == headCharacters) {
            break;
        }
    }
    std::size_t tail = text.size();
    for (std::size_t seen = 0; tail > head && seen < characters - headCharacters;) {
        --tail;
        seen += startsCharacter(text[tail]) ? 1 : 0;
    }
    std::string excerpt(text.substr(0, head));
    excerpt += "...";
    excerpt += text.substr(tail);
    return excerpt;
}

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
// message names the field ("loads[1].case: unknown load code 612") and quotes the input only as an
// Excerpt; the caller adds the case index and exits with status 2 before anything is written to
// standard output. A message that still quotes too much is cut to kMaxMessageCharacters.
class BadInput : public std::runtime_error {
public:
    explicit BadInput(std::string_view message)
        : std::runtime_error(Excerpt(OneLine(message), kMaxMessageCharacters)) {}
};

}  // namespace karvela::case_json
