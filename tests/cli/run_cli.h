#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace karvela::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs karvela-calc with the arguments, feeding `input` on standard input.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = {});

// Runs karvela-calc with a pseudo-terminal as its standard input, as from a prompt, typing
// nothing. A run still going after a few seconds is waiting on the terminal: it is killed and
// reported with exit code -2.
CliRun RunCliOnTerminal(const std::vector<std::string>& arguments);

// Where a run reads and writes when it is not the plain text of RunCli: an empty path keeps
// RunCli's choice (a scratch file of `input`, a scratch file read back into `out`).
struct CliStreams {
    std::string stdinPath;            // e.g. /dev/zero
    std::string stdoutPath;           // e.g. /dev/full; `out` then stays empty
    bool throughPipe = false;         // standard input is a pipe (read once), not the file itself
    std::size_t addressSpaceKiB = 0;  // when not 0, the run's memory bound (ulimit -v)
};
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
              const CliStreams& streams);

}  // namespace karvela::testing
