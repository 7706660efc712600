// What karvela-calc reads and writes beyond plain files: devices, folders, FIFOs, a full disk and
// inputs too large to hold. Every failure is one line on standard error and a status that says it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace karvela::testing {
namespace {

using nlohmann::json;

constexpr int kWriteFailed = 3;
constexpr int kBadInput = 2;

const std::string kCase = R"({"support":"CantFree","E":10000,"Ix":1,"Zx":1e-5,"L":1,"Y":1,)"
                          R"("loads":[{"case":701,"F1":1000}]})";

void ExpectOneLine(const CliRun& run, const std::string& part) {
    EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("karvela-cli-files-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct WriteRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string input = kCase;
};

std::string Batch(int count) {
    std::string batch = "[" + kCase;
    for (int at = 1; at < count; ++at) {
        batch += "," + kCase;
    }
    return batch + "]";
}

std::vector<WriteRow> EveryKindOfOutput() {
    return {
        {"a case", {}},
        {"a case with its lines", {"--lines"}},
        {"the help", {"--help"}},
        {"the version", {"--version"}},
        {"the profile families", {"--list-profiles"}},
        {"the sizes of a family", {"--list-profiles", "HEA"}},
        // The failure comes while the threads are still calculating.
        {"a long batch on one thread", {"--jobs", "1"}, Batch(2000)},
        {"a long batch on two threads", {"--jobs", "2"}, Batch(2000)},
        {"a batch with lines on two threads", {"--jobs", "2", "--lines"}, Batch(40)},
    };
}

// Output that never reached the file is never reported as success.
TEST(KarvelaCalcFiles, AFullDeviceIsAWriteFailure) {
    for (const WriteRow& row : EveryKindOfOutput()) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments, row.input, {"", "/dev/full"});
        EXPECT_EQ(run.exitCode, kWriteFailed);
        ExpectOneLine(run, "cannot write the output");
    }
}

// A disk that fills up part way, made by a file-size limit the tool inherits: the first blocks
// reach the file, the rest fails.
TEST(KarvelaCalcFiles, AFileSizeLimitIsAWriteFailure) {
    ScratchFolder scratch;
    const std::string output = (scratch.path() / "out.json").string();
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    // The inputs are written before the limit holds: it is for the tool's output alone.
    const auto rows = EveryKindOfOutput();
    std::vector<std::string> inputs;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        inputs.push_back((scratch.path() / ("in" + std::to_string(at) + ".json")).string());
        std::ofstream(inputs.back()) << rows[at].input;
    }
    std::vector<CliRun> runs;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        runs.push_back(RunCli(rows[at].arguments, "", {inputs[at], output}));
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        SCOPED_TRACE(rows[at].name);
        EXPECT_EQ(runs[at].exitCode, kWriteFailed);
        ExpectOneLine(runs[at], "cannot write the output");
    }
}

// Only a regular file is read by name; a FIFO is refused without waiting for a writer.
TEST(KarvelaCalcFiles, AnInputFileThatIsNoRegularFileIsRefused) {
    ScratchFolder scratch;
    const auto fifo = scratch.path() / "cases.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto link = scratch.path() / "zero.json";
    std::filesystem::create_symlink("/dev/zero", link);
    for (const std::string& path :
         {scratch.path().string(), std::string("/dev/zero"), fifo.string(), link.string()}) {
        SCOPED_TRACE(path);
        const CliRun run = RunCli({path}, "");
        EXPECT_EQ(run.exitCode, kBadInput);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLine(run, "not a regular file");
    }
}

// An endless standard input ends at its first NUL byte, an oversized file before it is read.
TEST(KarvelaCalcFiles, InputBeyondWhatAJsonTextHoldsIsRefused) {
    ScratchFolder scratch;
    const auto huge = scratch.path() / "huge.json";
    std::ofstream(huge).put(' ');
    std::filesystem::resize_file(huge, (std::uintmax_t{1} << 30) + 1);  // sparse: no disk used
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string stdinPath;
        const char* expected;
    };
    const Row rows[] = {
        {"endless zeros", {}, "/dev/zero", "NUL byte at byte offset 0"},
        {"a file over 1 GiB", {huge.string()}, "", "larger than the maximum of 1073741824 bytes"},
        {"the same on standard input", {}, huge.string(), "larger than the maximum"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments, "", {row.stdinPath, ""});
        EXPECT_EQ(run.exitCode, kBadInput);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLine(run, row.expected);
    }
}

// A run of blanks costs no memory: the JSON parser is handed one blank of it, so 128 MB of blank
// lines around a case run in 100 MB of address space. (The parser kept every blank since its last
// token a second time, and such an input ran out of memory; `yes '' | karvela-calc` took 2 GB.)
// A regular file is read again for the calculation, never kept.
TEST(KarvelaCalcFiles, ARunOfBlanksIsNotHeldInMemory) {
    ScratchFolder scratch;
    const auto path = scratch.path() / "blank-lines.json";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string blankLines(std::size_t{1} << 20, '\n');
        const std::size_t split = kCase.find(':') + 1;
        for (int mebibyte = 0; mebibyte < 64; ++mebibyte) {
            out << blankLines;
        }
        out << kCase.substr(0, split);
        for (int mebibyte = 0; mebibyte < 64; ++mebibyte) {
            out << blankLines;
        }
        out << kCase.substr(split) << blankLines;
    }
    CliStreams streams;
    streams.addressSpaceKiB = 100 * 1024;
    const CliRun run = RunCli({"--jobs", "1", path.string()}, "", streams);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(json::parse(run.out), json::parse(RunCli({}, kCase).out));
}

}  // namespace
}  // namespace karvela::testing
