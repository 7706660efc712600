#include "cli/stderr_reporter.h"

#include <iostream>

namespace karvela::cli {

void StderrReporter::Report(const ErrorRecord& record) {
    std::cerr << "karvela-calc: " << record.procedure << ": error " << record.number << " "
              << record.description;
    if (record.position) {
        std::cerr << " (position " << *record.position << ")";
    }
    for (const auto& [label, value] : record.variables) {
        std::cerr << ' ' << label << value;
    }
    std::cerr << '\n';
}

}  // namespace karvela::cli
