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

}  // namespace karvela::testing
