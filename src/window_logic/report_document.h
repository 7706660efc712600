#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_check.h"
#include "output/report_text.h"
#include "units/units.h"
#include "window_logic/diagram_model.h"

namespace karvela {

// The printed report's content without any page: headings and tables of texts in the window's
// language, for a painter to lay out. Inputs and the main results are the texts the window shows
// (the clipboard report's snapshot), so paper, clipboard and screen agree; the reactions, the
// extremes and the checks are formatted here as the diagrams window and the check area show them.

// The optional block at the top of the first page. All fields empty: no block.
struct ReportTitleBlock {
    std::string project;
    std::string part;
    std::string engineer;
    std::string date;

    bool isEmpty() const {
        return project.empty() && part.empty() && engineer.empty() && date.empty();
    }
    bool operator==(const ReportTitleBlock&) const = default;
};

// What the window hands over for one report.
struct ReportSource {
    ReportSnapshot shown;  // the boxes and labels, as for the clipboard
    ReportTitleBlock title;
    std::string positionText;  // the position-Y box as typed (the snapshot has the length)
    units::UnitSystem system = units::UnitSystem::SI;
    units::ForceUnit force = units::ForceUnit::Small;
    char decimalSeparator = '.';

    // The active cross section in base units; 0 where it is not known.
    double Ix = 0.0;                     // m^4
    double Zx = 0.0;                     // m^3
    std::optional<double> massPerMetre;  // kg/m, a standard profile that publishes it
    // A standard profile's B, H, b and h as the panel shows them, with their unit ("82 mm");
    // empty where the table has none.
    std::array<std::string, 4> profileDimensions;

    // Results show in the window; otherwise `noResultsText` is the window's reason.
    bool resultsShown = false;
    std::string noResultsText;
    // The beam's reactions and exact extremes; used while results show and it is valid.
    const DiagramsModel* diagrams = nullptr;
    std::optional<DesignCheck> check;  // none when the window has nothing checked
    double deflectionLimit = 300.0;    // n of L/n
    double selfWeight = 0.0;           // N/m included in the loads, 0 when not
};

// Which drawing goes with a section, beside its table.
enum class ReportPicture { None, SupportAndLoads, CrossSection, Diagrams };

// One section: a heading and a table. Without column captions the rows are label and value
// pairs; with them each row has one cell per column.
struct ReportSection {
    std::string heading;
    ReportPicture picture = ReportPicture::None;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // Printed in full width under the table: a reason, a verdict.
    std::string note;
};

struct ReportDocument {
    std::string title;
    // Label and value of each filled title-block field; empty for no title block.
    std::vector<std::pair<std::string, std::string>> titleBlock;
    std::vector<ReportSection> sections;
};

ReportDocument BuildReportDocument(const ReportSource& source);

// The footer of every page: "Karvela 1.4.0" on the left, "Page 2 of 3" on the right.
std::string ReportProgramText();
std::string ReportPageText(int page, int pages, int languageOffset);

// Every heading, cell and note in reading order, one line per row with cells separated by a tab:
// what a text search of the printed page finds.
std::string ReportDocumentText(const ReportDocument& document);

}  // namespace karvela
