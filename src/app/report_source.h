#pragma once

#include <memory>

#include "app/report_painter.h"
#include "window_logic/report_document.h"

namespace karvela {

class FrmKarvela;

// One report of the window as it stands: the document's source, the drawings, and the diagrams
// model both point into (so it is handed out whole and never copied).
struct WindowReport {
    DiagramsModel model;
    ReportSource source;
    ReportArtwork artwork;
    ReportDocument document;
};

// Gathers what the window shows: the clipboard's snapshot, the position box, the section's
// figures, the results or the reason there are none, the check as the check area makes it, and
// the pictures of supports, loads and section. Nothing is recalculated.
std::unique_ptr<WindowReport> GatherWindowReport(const FrmKarvela& window,
                                                 const ReportTitleBlock& title,
                                                 char decimalSeparator);

}  // namespace karvela
