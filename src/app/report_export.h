#pragma once

#include <QString>

#include "app/window_environment.h"

namespace karvela {

// `karvela --export-pdf CASE OUT`: reads the case file, calculates it and writes its report as a
// PDF, as the window would report it, with no window at all. The user's stored settings give the
// language and the title block and are only read. Every message the window would show (a refused
// file, a material the list lacks) goes to standard error instead. The exit status: 0 when the
// PDF was written, 1 otherwise.
int ExportReportFromCommandLine(const QString& casePath, const QString& pdfPath,
                                WindowEnvironment environment);

}  // namespace karvela
