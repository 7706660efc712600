#pragma once

#include <stdexcept>
#include <string>

namespace karvela::cli {

// Input the tool cannot run: unreadable JSON, a missing or mistyped field, an unknown name. The
// message names the field ("loads[1].case: unknown load code 612"); the caller adds the case index
// and exits with status 2 before anything is written to standard output.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace karvela::cli
