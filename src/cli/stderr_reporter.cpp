/*
 * Formats an error record into one line on standard error, with its procedure, number,
 * description, optional position and labelled variables.
 */
#include "cli/stderr_reporter.h"

#include <cstdio>
#include <mutex>
#include <sstream>
#include <string>

namespace karvela::cli {

void StderrReporter::Report(const ErrorRecord& record) {
    std::ostringstream line;
    line << "karvela-calc: " << record.procedure << ": error " << record.number << " "
         << record.description;
    if (record.position) {
        line << " (position " << *record.position << ")";
    }
    for (const auto& [label, value] : record.variables) {
        line << ' ' << label << value;
    }
    line << '\n';
    // Cases are calculated on several threads: each record goes out whole.
    static std::mutex writing;
    // The line is built before the lock is taken, so threads hold the mutex only for the single
    // fwrite.
    const std::string text = line.str();
    const std::lock_guard lock(writing);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace karvela::cli
