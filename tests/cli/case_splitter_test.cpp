#include "cli/case_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvela::cli {
namespace {

std::vector<std::string> Split(const std::string& input) {
    MemorySource source(input);
    CaseSplitter splitter(source);
    std::vector<std::string> texts;
    while (const auto text = splitter.Next()) {
        texts.emplace_back(*text);
    }
    return texts;
}

// A case's text is whatever its braces enclose: brackets, braces and escaped quotes inside texts
// do not count, nested objects and arrays do, and blanks between the cases are skipped.
TEST(CaseSplitter, CutsAtTheBracesOutsideTexts) {
    struct Row {
        const char* input;
        std::vector<std::string> cases;
    };
    const Row rows[] = {
        {"[]", {}},
        {" [ ] \n", {}},
        {R"([{"a":1}])", {R"({"a":1})"}},
        {"[ {\"a\":1} ,\n\t{\"b\":[1,{\"c\":2}]} ]", {R"({"a":1})", R"({"b":[1,{"c":2}]})"}},
        {R"([{"name":"}]{["},{"name":"\"}"}])", {R"({"name":"}]{["})", R"({"name":"\"}"})"}},
        {R"([{"name":"\\"},{"x":"\\\""}])", {R"({"name":"\\"})", R"({"x":"\\\""})"}},
        {R"([{"a":{"b":{"c":{}}}}])", {R"({"a":{"b":{"c":{}}}})"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Split(row.input), row.cases);
    }
}

// What is not plainly an array of objects is left to the JSON reader, which words the fault.
TEST(CaseSplitter, RefusesWhatIsNotPlainlyABatch) {
    for (const char* input : {"", "{}", "[1]", "[{}", "[{},]", "[{}]x", "[{\"a\":\"}]", "[{}{}]",
                              "[{\"a\":1}", "[{]}"}) {
        SCOPED_TRACE(input);
        EXPECT_THROW(Split(input), NotPlainBatch);
    }
}

// The input is read in blocks of 64 KiB: a text, an escape or a brace that straddles a block's
// end is still followed.
TEST(CaseSplitter, FollowsTextsAcrossTheBlocksOfItsReading) {
    for (const std::size_t straddle : {65530u, 65533u, 65534u, 65535u, 65536u}) {
        SCOPED_TRACE(straddle);
        const std::string head = R"([{"a":1},{"name":")";
        std::string name(straddle - head.size(), 'x');
        name += R"(\"}{[]\\)";
        const std::string second = R"({"name":")" + name + R"("})";
        const std::string input = R"([{"a":1},)" + second + R"(,{"b":2}])";
        EXPECT_EQ(Split(input), (std::vector<std::string>{R"({"a":1})", second, R"({"b":2})"}));
    }
}

}  // namespace
}  // namespace karvela::cli
