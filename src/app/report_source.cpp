#include "app/report_source.h"

#include "app/frm_karvela.h"
#include "casefile/case_file.h"

namespace karvela {

std::unique_ptr<WindowReport> MakeReport(const ReportInputs& inputs,
                                         const ReportTitleBlock& title) {
    std::unique_ptr<CaseReport> made = BuildCaseReport(inputs, title);
    auto report = std::make_unique<WindowReport>();
    report->model = std::move(made->diagrams);
    report->source = std::move(made->source);
    report->document = std::move(made->document);
    // The source pointed into the case report's model, which now lives here.
    if (report->source.diagrams != nullptr) {
        report->source.diagrams = &report->model;
    }
    ReportArtwork& artwork = report->artwork;
    artwork.support = made->drawings.support;
    artwork.loadCases = std::move(made->drawings.loadCases);
    artwork.sectionPicture = made->drawings.sectionPicture;
    artwork.diagrams.model = report->source.diagrams;
    artwork.diagrams.units = DiagramUnitsFor(report->source.system, report->source.force);
    artwork.diagrams.languageOffset = inputs.languageOffset;
    artwork.diagrams.decimalSeparator = inputs.decimalSeparator;
    return report;
}

ReportInputs WindowReportInputs(const FrmKarvela& window, const BeamCase& input,
                                char decimalSeparator) {
    ReportInputs inputs;
    inputs.input = &input;
    inputs.results = &window.scanResults();
    inputs.languageOffset = window.languageOffset();
    inputs.decimalSeparator = decimalSeparator;
    const std::vector<std::string> entries = window.caseFileContext().materialEntries;
    if (input.material.entry >= 0 && input.material.entry < static_cast<int>(entries.size())) {
        inputs.materialName = entries[static_cast<std::size_t>(input.material.entry)];
    }
    return inputs;
}

std::unique_ptr<WindowReport> GatherWindowReport(const FrmKarvela& window,
                                                 const ReportTitleBlock& title,
                                                 char decimalSeparator) {
    const BeamCase input = window.beamCase();
    return MakeReport(WindowReportInputs(window, input, decimalSeparator), title);
}

}  // namespace karvela
