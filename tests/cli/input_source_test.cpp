#include "cli/input_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "case_json/bad_input.h"

namespace karvela::cli {

using case_json::BadInput;
namespace {

// Standard input as a real pipe, fed by a thread; the bound is small so the test is quick.
class PipeOnStandardInput {
public:
    explicit PipeOnStandardInput(std::string text) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        savedStdin_ = ::dup(STDIN_FILENO);
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
        writer_ = std::thread([fd = ends[1], text = std::move(text)] {
            std::size_t at = 0;
            while (at < text.size()) {
                const ssize_t count = ::write(fd, text.data() + at, text.size() - at);
                if (count <= 0) {
                    break;
                }
                at += static_cast<std::size_t>(count);
            }
            ::close(fd);
        });
    }
    ~PipeOnStandardInput() {
        // Whatever the reader left unread is drained so the writer can finish.
        char sink[4096];
        while (::read(STDIN_FILENO, sink, sizeof sink) > 0) {
        }
        writer_.join();
        ::dup2(savedStdin_, STDIN_FILENO);
        ::close(savedStdin_);
    }

private:
    int savedStdin_ = -1;
    std::thread writer_;
};

std::string Replay(ReplayableSource& source, std::size_t maxBytes) {
    source.Rewind();
    return ReadAll(source, maxBytes);
}

TEST(InputSource, AnEndlessPipeEndsAtTheBound) {
    const PipeOnStandardInput pipe(std::string(100000, ' '));
    FileSource source("");
    EXPECT_FALSE(source.CanRewind());
    try {
        ReadAll(source, 1000);
        FAIL() << "read past the bound";
    } catch (const BadInput& error) {
        EXPECT_STREQ(error.what(), "input: larger than the maximum of 1000 bytes");
    }
}

TEST(InputSource, AnInputOfExactlyTheBoundPasses) {
    const PipeOnStandardInput pipe(std::string(1000, ' '));
    FileSource source("-");
    EXPECT_EQ(ReadAll(source, 1000).size(), 1000u);
}

// A pipe cannot be read twice: the first reading keeps it, over several blocks.
TEST(InputSource, APipeIsReadAgainFromWhatWasKept) {
    std::string text;
    for (int line = 0; line < 100000; ++line) {
        text += std::to_string(line) + '\n';
    }
    const PipeOnStandardInput pipe(text);
    FileSource file("");
    ReplayableSource source(file);
    EXPECT_EQ(ReadAll(source, text.size()), text);
    EXPECT_EQ(Replay(source, text.size()), text);
    EXPECT_EQ(Replay(source, text.size()), text);
}

TEST(InputSource, AFileIsReadAgainFromItsStart) {
    const std::string text = "[1, 2, 3]";
    char path[] = "/tmp/karvela-input-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
    {
        FileSource file(path);
        EXPECT_TRUE(file.CanRewind());
        ReplayableSource source(file);
        EXPECT_EQ(ReadAll(source), text);
        EXPECT_EQ(Replay(source, kMaxInputBytes), text);
    }
    ::unlink(path);
}

// The JSON parser keeps every byte it is handed since its last token, so it is handed one blank of
// each run between tokens: a gigabyte of blank lines is not held a second time. Blanks inside a
// text are the text's own and pass unchanged, after escaped quotes and backslashes alike.
TEST(InputSource, TheParserIsHandedOneBlankOfEachRunBetweenTokens) {
    struct Row {
        const char* name;
        std::string input;
        std::string handed;
    };
    const Row rows[] = {
        {"runs between tokens", "\n\n  {\"a\" :\t\t[1 ,\r\n 2]  }\n\n", "\n{\"a\" :\t[1 ,\r2] }\n"},
        {"blanks inside texts", R"([ "  a  ",   "b\"  c",   "d\\"   ,   "e  " ])",
         R"([ "  a  ", "b\"  c", "d\\" , "e  " ])"},
        {"a mebibyte of blank lines", std::string(std::size_t{1} << 20, '\n') + "[]", "\n[]"},
        {"no blanks", R"({"a":[1,2]})", R"({"a":[1,2]})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemorySource source(row.input);
        InputReader reader(source);
        std::string handed;
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            handed += *it;
        }
        EXPECT_EQ(handed, row.handed);
        EXPECT_EQ(reader.Offset(), row.input.size()) << "every byte read and counted";
    }
}

}  // namespace
}  // namespace karvela::cli
