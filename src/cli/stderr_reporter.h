#pragma once

#include "errors/error_report.h"

namespace karvela::cli {

// The command-line tool keeps no log file: a trapped failure goes to standard error, one record
// per line group, and the result says what the user must know.
class StderrReporter : public ErrorReporter {
public:
    void Report(const ErrorRecord& record) override;
};

}  // namespace karvela::cli
