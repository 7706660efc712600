#pragma once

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

}  // namespace karvela::testing
