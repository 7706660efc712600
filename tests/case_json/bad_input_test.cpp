#include "case_json/bad_input.h"

#include <gtest/gtest.h>

#include <string>

namespace karvela::case_json {
namespace {

// A long text is quoted by its first two thirds and last third of the characters around "...",
// never cut inside a UTF-8 character.
TEST(BadInput, AnExcerptKeepsTheStartAndTheEndOfWholeCharacters) {
    struct Row {
        const char* name;
        std::string text;
        std::size_t characters;
        std::string excerpt;
    };
    const Row rows[] = {
        {"short", "CantFree", 8, "CantFree"},
        {"one too long", "CantFree!", 8, "CantF...ee!"},
        {"empty", "", 8, ""},
        {"two-byte characters", "ääääääääää", 6, "ääää...ää"},
        {"four-byte characters", "𝔸𝔸𝔸𝔹𝔹𝔹ℂ", 3, "𝔸𝔸...ℂ"},
        {"megabytes", std::string(1 << 20, 'x') + "end", 9, "xxxxxx...end"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Excerpt(row.text, row.characters), row.excerpt);
    }
}

TEST(BadInput, AMessageStaysOneShortLine) {
    const BadInput error("name: unknown \"" + std::string(1 << 20, 'x') + "\n\" was given");
    const std::string message = error.what();
    EXPECT_LE(message.size(), kMaxMessageCharacters + 3);
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_EQ(message.substr(0, 16), "name: unknown \"x");
    EXPECT_TRUE(message.ends_with("xx\\n\" was given")) << message.substr(message.size() - 40);
}

}  // namespace
}  // namespace karvela::case_json
