#include "run_cli.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/file_bytes.h"

namespace karvela::testing {
namespace {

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
    return RunCli(arguments, input, CliStreams{});
}

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
              const CliStreams& streams) {
    static std::atomic<int> runCount{0};
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("karvela-cli-" + std::to_string(::getpid()) + "-" + std::to_string(runCount++));
    std::filesystem::create_directories(folder);
    const std::filesystem::path inPath =
        streams.stdinPath.empty() ? folder / "in.json" : std::filesystem::path(streams.stdinPath);
    const std::filesystem::path outPath =
        streams.stdoutPath.empty() ? folder / "out.txt" : std::filesystem::path(streams.stdoutPath);
    const auto errPath = folder / "err.txt";
    if (streams.stdinPath.empty()) {
        std::ofstream(inPath, std::ios::binary) << input;
    }

    std::string command = streams.addressSpaceKiB == 0
                              ? ""
                              : "ulimit -v " + std::to_string(streams.addressSpaceKiB) + " && ";
    command += streams.throughPipe ? "cat " + ShellQuote(inPath.string()) + " | " : "";
    command.append(ShellQuote(KARVELA_CALC_PATH));
    for (const auto& argument : arguments) {
        command.append(" ").append(ShellQuote(argument));
    }
    if (!streams.throughPipe) {
        command.append(" < ").append(ShellQuote(inPath.string()));
    }
    command.append(" > ").append(ShellQuote(outPath.string()));
    command.append(" 2> ").append(ShellQuote(errPath.string()));

    CliRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (streams.stdoutPath.empty()) {
        run.out = ReadBytes(outPath);
    }
    run.err = ReadBytes(errPath);
    std::filesystem::remove_all(folder);
    return run;
}

CliRun RunCliOnTerminal(const std::vector<std::string>& arguments) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("karvela-cli-tty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto outPath = folder / "out.txt";
    const auto errPath = folder / "err.txt";

    CliRun run;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        return run;
    }
    const std::string terminal = ::ptsname(master);
    std::vector<std::string> argumentCopies(arguments);
    std::vector<char*> argv{const_cast<char*>(KARVELA_CALC_PATH)};
    for (auto& argument : argumentCopies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open(terminal.c_str(), O_RDWR);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    pid_t done = 0;
    for (int tick = 0; tick < 100 && done == 0; ++tick) {
        done = ::waitpid(child, &status, WNOHANG);
        if (done == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        run.exitCode = -2;
    } else {
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(master);
    run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    std::filesystem::remove_all(folder);
    return run;
}

}  // namespace karvela::testing
