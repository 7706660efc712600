#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace karvela::cli {

// Output that did not reach its file: a full disk, /dev/full, a file-size limit, a closed pipe
// with SIGPIPE ignored. The tool then exits with kWriteFailedExit and one line on standard error.
class WriteFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kWriteFailedExit = 3;

// Standard output written with plain write calls, each one checked: nothing is reported as done
// that did not reach the file. Text is gathered up to a block and then written.
class OutputSink {
public:
    explicit OutputSink(int fd) : fd_(fd) {}
    // Gathers everything into `capture` instead: for tests and fuzzers.
    explicit OutputSink(std::string& capture) : capture_(&capture) {}
    ~OutputSink() = default;
    OutputSink(const OutputSink&) = delete;
    OutputSink& operator=(const OutputSink&) = delete;

    // Throws WriteFailed.
    void Write(std::string_view text);
    // Writes what is gathered. Throws WriteFailed.
    void Flush();

private:
    void WriteNow(std::string_view text);

    int fd_ = -1;
    std::string* capture_ = nullptr;
    std::string pending_;
};

}  // namespace karvela::cli
