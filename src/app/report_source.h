#pragma once

#include <memory>

#include "app/report_painter.h"
#include "window_logic/report_document.h"
#include "window_logic/report_model.h"

namespace karvela {

class FrmKarvela;

// One report with its drawings: the document's source, the drawings, and the diagrams model
// both point into (so it is handed out whole and never copied).
struct WindowReport {
    DiagramsModel model;
    ReportSource source;
    ReportArtwork artwork;
    ReportDocument document;
};

// The report of a case, its results and its language, made from them alone (no window needed).
std::unique_ptr<WindowReport> MakeReport(const ReportInputs& inputs, const ReportTitleBlock& title);

// The window's case, its last results and its language; `input` holds the case the inputs
// point to and must outlive them.
ReportInputs WindowReportInputs(const FrmKarvela& window, const BeamCase& input,
                                char decimalSeparator);

// The report of the case the window shows, with the results it shows or the reason there are
// none. Nothing is recalculated.
std::unique_ptr<WindowReport> GatherWindowReport(const FrmKarvela& window,
                                                 const ReportTitleBlock& title,
                                                 char decimalSeparator);

}  // namespace karvela
