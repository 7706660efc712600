#include "materials/string_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace karvela {
namespace {

bool SortedIgnoringCase(const std::vector<std::string>& items) {
    return std::is_sorted(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return CompareIgnoringCase(a, b) < 0;
    });
}

std::vector<std::string> Lowered(std::vector<std::string> items) {
    for (std::string& item : items) {
        std::transform(item.begin(), item.end(), item.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return items;
}

TEST(StringSort, ComparesBytesWithAsciiCaseIgnored) {
    struct Row {
        const char* a;
        const char* b;
        int sign;
    };
    // clang-format off
    const Row rows[] = {
        {"abc", "ABC", 0},
        {"Aluminum", "aluminum, x", -1},
        {"b", "A", 1},
        {" , code", " Select material", -1},  // a comma sorts before letters
        {"Z", "[", 1},                        // folded 'z' is above '['
        {"\xC3\x98", "Z", 1},                 // bytes above ASCII come after it
        {"", "", 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        const int result = CompareIgnoringCase(row.a, row.b);
        EXPECT_EQ((result > 0) - (result < 0), row.sign) << row.a << " | " << row.b;
    }
}

// Both paths, insertion sort (up to 51 items) and quicksort, on inputs that trouble quicksorts.
TEST(StringSort, SortsAnyInputAscendingIgnoringCase) {
    std::mt19937 random(7);
    const auto word = [&random](int alphabet) {
        std::string text;
        const int length = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < length; ++k) {
            const char base = random() % 2 == 0 ? 'a' : 'A';
            text += static_cast<char>(base + random() % alphabet);
        }
        return text;
    };
    for (const int size : {0, 1, 2, 50, 51, 52, 53, 200, 2000}) {
        std::vector<std::vector<std::string>> inputs(5);
        for (int k = 0; k < size; ++k) {
            inputs[0].push_back(word(26));                        // random
            inputs[1].push_back(word(2));                         // many duplicates
            inputs[2].push_back(std::string(k % 2 ? "a" : "A"));  // all equal
        }
        inputs[3] = inputs[0];
        std::sort(inputs[3].begin(), inputs[3].end());  // sorted by byte, not by case
        inputs[4] = inputs[3];
        std::reverse(inputs[4].begin(), inputs[4].end());
        for (std::vector<std::string>& items : inputs) {
            std::vector<std::string> expected = Lowered(items);
            std::sort(expected.begin(), expected.end());
            SortStrings(items, 0, static_cast<long>(items.size()) - 1);
            EXPECT_TRUE(SortedIgnoringCase(items)) << size;
            EXPECT_EQ(Lowered(items), expected) << "not a permutation, size " << size;
        }
    }
}

TEST(StringSort, SortsOnlyTheGivenRange) {
    std::vector<std::string> items;
    for (int k = 99; k >= 0; --k) {
        items.push_back("line " + std::to_string(1000 + k));
    }
    const std::vector<std::string> before = items;
    SortStrings(items, 10, 89);
    EXPECT_TRUE(std::equal(items.begin(), items.begin() + 10, before.begin()));
    EXPECT_TRUE(std::equal(items.begin() + 90, items.end(), before.begin() + 90));
    EXPECT_TRUE(std::is_sorted(items.begin() + 10, items.begin() + 90));
    EXPECT_EQ(items[10], "line 1010");

    SortStrings(items, -5, 500);  // clipped to the vector
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
}

}  // namespace
}  // namespace karvela
