#pragma once

#include <QString>

#include "app/window_environment.h"

namespace karvela {

// `karvela --export-pdf CASE OUT`: the window is built without being shown, with the user's
// stored settings (language, title block, units of the boxes) but writing none of them, opens the
// case file and writes its report as a PDF. Every message the window would show goes to standard
// error instead. The exit status: 0 when the PDF was written, 1 otherwise.
int ExportReportFromCommandLine(const QString& casePath, const QString& pdfPath,
                                WindowEnvironment environment);

}  // namespace karvela
