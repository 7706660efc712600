#include "run_cli.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace karvela::testing {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Quotes for /bin/sh: the arguments come from the tests themselves.
std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input) {
    static std::atomic<int> runCount{0};
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("karvela-cli-" + std::to_string(::getpid()) + "-" + std::to_string(runCount++));
    std::filesystem::create_directories(folder);
    const auto inPath = folder / "in.json";
    const auto outPath = folder / "out.txt";
    const auto errPath = folder / "err.txt";
    std::ofstream(inPath, std::ios::binary) << input;

    std::string command = ShellQuote(KARVELA_CALC_PATH);
    for (const auto& argument : arguments) {
        command.append(" ").append(ShellQuote(argument));
    }
    command.append(" < ").append(ShellQuote(inPath.string()));
    command.append(" > ").append(ShellQuote(outPath.string()));
    command.append(" 2> ").append(ShellQuote(errPath.string()));

    CliRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadWhole(outPath);
    run.err = ReadWhole(errPath);
    std::filesystem::remove_all(folder);
    return run;
}

}  // namespace karvela::testing
