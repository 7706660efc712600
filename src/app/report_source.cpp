#include "app/report_source.h"

#include "analysis/stiffness_inputs.h"
#include "app/check_panel.h"
#include "app/cross_section_panel.h"
#include "app/frm_karvela.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/results_panel.h"
#include "app/ui_text.h"
#include "units/units.h"
#include "window_logic/cross_section_texts.h"

namespace karvela {

std::unique_ptr<WindowReport> GatherWindowReport(const FrmKarvela& window,
                                                 const ReportTitleBlock& title,
                                                 char decimalSeparator) {
    auto report = std::make_unique<WindowReport>();
    const BeamState& state = window.beamState();
    const ScanResults& results = window.scanResults();
    const int language = window.languageOffset();
    ReportSource& source = report->source;
    source.shown = window.reportSnapshot();
    source.title = title;
    source.positionText = ToStdString(window.loadsPanel()->readPosition());
    source.system = window.unitSystem();
    source.force = window.beamCase().force;
    source.decimalSeparator = decimalSeparator;
    source.Ix = state.Ix;
    source.Zx = state.Zx;
    source.selfWeight = state.selfWeight;

    const CrossSectionPanel& section = *window.crossSectionPanel();
    const CrossSectionValues& values = window.crossSectionValues();
    ReportArtwork& artwork = report->artwork;
    switch (section.readMode()) {
        case CrossSectionChoice::StandardProfile: {
            if (const ProfileSize* size = ProfileSizeAt(values.iProfileFamily, section.sizeRow())) {
                source.massPerMetre = size->M;
            }
            const std::size_t row = static_cast<std::size_t>(section.sizeRow() + kFirstSizeRow);
            if (section.sizeRow() >= 0 && row < values.strProfileRows.size()) {
                const ProfileDimension shown[] = {ProfileDimension::Width, ProfileDimension::Depth,
                                                  ProfileDimension::WebThickness,
                                                  ProfileDimension::FlangeThickness};
                const char* unit = source.system == units::UnitSystem::SI ? " mm" : " in";
                for (std::size_t k = 0; k < std::size(shown); ++k) {
                    const QString text =
                        ToQString(ProfileDimensionText(values.strProfileRows[row], shown[k],
                                                       source.system, decimalSeparator))
                            .trimmed();
                    if (!text.isEmpty()) {
                        source.profileDimensions[k] = ToStdString(text) + unit;
                    }
                }
            }
            const auto families = ProfileFamilies();
            if (values.iProfileFamily >= 0 &&
                values.iProfileFamily < static_cast<int>(families.size())) {
                artwork.sectionPicture =
                    families[static_cast<std::size_t>(values.iProfileFamily)].picture;
            }
            break;
        }
        case CrossSectionChoice::UserDefined:
            if (values.iUserCrossSection > 0) {
                artwork.sectionPicture = 100 + values.iUserCrossSection;
            }
            break;
        default:
            break;
    }

    const ResultsPanel& shown = *window.resultsPanel();
    source.resultsShown = shown.resultsShown() && results.linesCurrent;
    // Blank results (a modulus or Ix emptied or 0) give no reason line in the window; the report
    // names one rather than an older reason.
    source.noResultsText = ToStdString(
        shown.resultsShown() ? UiText(kStringNothingToCalculate, language) : shown.readNoResults());
    if (source.resultsShown) {
        report->model = BuildDiagramsModel(state, results);
        source.diagrams = &report->model;
        const DesignLimits limits = window.designLimits();
        source.deflectionLimit = limits.deflectionLimit;
        source.check = CheckDesign(state.SupportType, state.slot[0].L, results, limits);
    }

    artwork.support = state.SupportType;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const int code = state.loadCase(slot); code != 0) {
            artwork.loadCases.push_back(code);
        }
    }
    artwork.diagrams.model = source.diagrams;
    artwork.diagrams.units = DiagramUnitsFor(source.system, source.force);
    artwork.diagrams.languageOffset = language;
    artwork.diagrams.decimalSeparator = decimalSeparator;
    report->document = BuildReportDocument(source);
    return report;
}

}  // namespace karvela
