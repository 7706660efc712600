#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/beam_case.h"
#include "analysis/beam_scan.h"
#include "output/report_text.h"
#include "window_logic/diagram_model.h"
#include "window_logic/report_document.h"

namespace karvela {

// The report of a case, made from the case itself: the clipboard's snapshot, the printed
// report's source and document, and what its drawings show. The texts are the ones the window
// shows for the same case (its boxes as typed, its labels as the results panel formats them), so
// the window, the clipboard, a PDF made without a window and paper all agree.

// What a report is made from besides the case.
struct ReportInputs {
    const BeamCase* input = nullptr;
    // The last scan of the case; its values are reported while `linesCurrent` says they belong
    // to the case, and otherwise the reason there are none.
    const ScanResults* results = nullptr;
    int languageOffset = 0;  // 0 English, 500 Dutch
    char decimalSeparator = '.';
    // The material list's entry of `input->material.entry`, as the list shows it.
    std::string materialName;
};

// The drawings beside the printed sections.
struct ReportDrawings {
    Support support = Support::None;
    std::vector<int> loadCases;  // the active slots' codes
    int sectionPicture = 0;      // a shape's large picture 101-122, a family's 1001-1005, 0 none
};

// One report, handed out whole: the source points into the diagrams model.
struct CaseReport {
    DiagramsModel diagrams;
    ReportSource source;
    ReportDrawings drawings;
    ReportDocument document;
};

// The clipboard report's snapshot of the case.
ReportSnapshot ReportSnapshotOf(const ReportInputs& inputs);

// The printed report of the case with this title block.
std::unique_ptr<CaseReport> BuildCaseReport(const ReportInputs& inputs,
                                            const ReportTitleBlock& title);

}  // namespace karvela
