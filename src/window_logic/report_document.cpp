/*
 * Turns a ReportSource into the printed report's sections of text rows. Inputs, cross section,
 * material and main results reuse the clipboard report: BuildReportText's output is split at its
 * separator lines into five blocks, and the sections copy those rows, adding only what the
 * clipboard leaves out. Reactions, extremes and checks are formatted here from the diagrams model
 * and the design check, but only when results are shown with a valid model; otherwise the document
 * ends with a results note giving the window's reason. ReportDocumentText flattens a finished
 * document into tab-separated lines.
 */
#include "window_logic/report_document.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/result_format.h"
#include "i18n/string_table.h"
#include "window_logic/check_area_texts.h"

namespace karvela {
namespace {

using Row = std::vector<std::string>;

// Copies the looked-up text into an owned string, so callers can append to it and store it in
// rows.
std::string Text(int englishId, int languageOffset) {
    return std::string(LoadString(englishId, languageOffset));
}

// Replaces only the first "%1", then the first "%2"; an absent marker is skipped silently.
// Example: "%1 of %2" with "2" and "3" gives "2 of 3".
std::string Fill(std::string pattern, std::string_view first, std::string_view second = {}) {
    if (const std::size_t at = pattern.find("%1"); at != std::string::npos) {
        pattern.replace(at, 2, first);
    }
    if (const std::size_t at = pattern.find("%2"); at != std::string::npos) {
        pattern.replace(at, 2, second);
    }
    return pattern;
}

// An empty unit yields the bare value without a trailing space; otherwise "12.5" and "kN" give
// "12.5 kN".
std::string WithUnit(std::string_view value, std::string_view unit) {
    std::string text(value);
    if (!unit.empty()) {
        text.append(" ").append(unit);
    }
    return text;
}

// The clipboard report's lines split into its blocks: support, cross section, material, loads and
// results. Reading the very text the clipboard gets keeps the printed inputs identical to it.
struct ClipboardBlocks {
    std::vector<Row> support, section, material, loads, results;
};

// Only the first tab splits: a line without one becomes a one-cell row, and any later tabs stay
// inside the second cell.
Row SplitLine(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return {std::string(line)};
    }
    return {std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
}

// Lines go into the current block in order and each separator moves on to the next block, so the
// blocks depend on the clipboard text keeping its separators in this order.
ClipboardBlocks SplitClipboard(const ReportSnapshot& snapshot) {
    const std::string text = BuildReportText(snapshot);
    ClipboardBlocks blocks;
    std::vector<Row>* order[] = {&blocks.support, &blocks.section, &blocks.material, &blocks.loads,
                                 &blocks.results};
    std::size_t block = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line(text.data() + start, end - start);
        // Skips the two-character CRLF; after the last line this passes the text's end and stops
        // the loop.
        start = end + 2;
        // The block index is capped at the last block: extra separators keep adding rows to
        // results rather than indexing past the five-entry array.
        if (line == "-----" || line.starts_with("= = =")) {
            block = std::min<std::size_t>(block + 1, std::size(order) - 1);
        } else if (!line.empty() && line != "-") {
            order[block]->push_back(SplitLine(line));
        }
    }
    return blocks;
}

// "cm^4" reads as the superscript on paper.
std::string PaperUnit(std::string text) {
    // Each marker is replaced once, "^4" before "^3": "cm^4" becomes "cm⁴", and a cell with
    // neither comes back unchanged.
    for (const auto& [plain, raised] :
         {std::pair<std::string_view, std::string_view>{"^4", "⁴"}, {"^3", "³"}}) {
        if (const std::size_t at = text.find(plain); at != std::string::npos) {
            text.replace(at, plain.size(), raised);
        }
    }
    return text;
}

// An infinite or NaN value prints as an empty cell instead of being handed to FormatDiagramValue.
std::string FormatShown(double value, double scale, char separator) {
    if (!std::isfinite(value)) {
        return {};
    }
    return FormatDiagramValue(value, scale, separator);
}

// Rows in print order: the clipboard's support lines, the span and position Y, both in the span
// box's length unit, the clipboard's load lines, then the self weight when positive.
ReportSection InputsSection(const ReportSource& source, const ClipboardBlocks& blocks) {
    const int language = source.shown.languageOffset;
    ReportSection section;
    section.heading = Text(kStringReportInputs, language);
    section.picture = ReportPicture::SupportAndLoads;
    section.rows = blocks.support;
    const ReportValue& length = source.shown.beamLength;
    section.rows.push_back({Text(kStringReportSpan, language), WithUnit(length.text, length.unit)});
    section.rows.push_back(
        {Text(kStringReportPositionY, language), WithUnit(source.positionText, length.unit)});
    for (const Row& row : blocks.loads) {
        section.rows.push_back(row);
    }
    if (source.selfWeight > 0.0) {
        const DiagramUnits shown = DiagramUnitsFor(source.system, source.force);
        // The size of one displayed force-per-length unit in N/m; e.g. with a 1000 N force unit
        // and a 1 m length unit, 2500 N/m shows as 2.5.
        const double perLength = shown.force / shown.length;
        section.rows.push_back(
            {Text(kStringReportSelfWeight, language),
             WithUnit(FormatShown(source.selfWeight / perLength, 0.0, source.decimalSeparator),
                      shown.distributedText)});
    }
    return section;
}

// Copies the clipboard's cross-section rows with paper units, inserting a standard profile's
// dimensions before its second moment, then adds Zx and the mass per metre when known.
ReportSection SectionOfBeam(const ReportSource& source, const ClipboardBlocks& blocks) {
    const int language = source.shown.languageOffset;
    const char separator = source.decimalSeparator;
    const bool si = source.system == units::UnitSystem::SI;
    ReportSection section;
    section.heading = Text(kStringReportSection, language);
    section.picture = ReportPicture::CrossSection;
    // Each row is taken by value, so renaming and unit changes leave the shared blocks untouched.
    for (Row row : blocks.section) {
        // The clipboard's line for the second moment keeps its historical "Iy"; the paper names
        // it as the window does.
        const bool inertia = !row.empty() && row[0] == "Iy:";
        if (inertia) {
            row[0] = "Ix:";
            // A profile's dimensions, which the clipboard leaves out, come before its Ix.
            if (source.shown.crossSectionMode == ReportCrossSectionMode::StandardProfile) {
                // The letters follow the order of profileDimensions: B, H, b, h; an empty entry
                // prints no row.
                static constexpr const char* kNames[] = {"B:", "H:", "b:", "h:"};
                for (std::size_t k = 0; k < source.profileDimensions.size(); ++k) {
                    if (!source.profileDimensions[k].empty()) {
                        section.rows.push_back({kNames[k], source.profileDimensions[k]});
                    }
                }
            }
        }
        for (std::string& cell : row) {
            cell = PaperUnit(std::move(cell));
        }
        section.rows.push_back(std::move(row));
    }
    // A Zx of 0 means unknown and prints no row; otherwise m³ is divided by units::kCm3 in SI or
    // the cube of units::kInch otherwise.
    if (source.Zx > 0.0) {
        const double shown = source.Zx / (si ? units::kCm3 : std::pow(units::kInch, 3));
        section.rows.push_back(
            {"Zx:", WithUnit(FormatShown(shown, 0.0, separator), si ? "cm³" : "in³")});
    }
    if (source.massPerMetre) {
        section.rows.push_back(
            {Text(kStringReportMass, language),
             WithUnit(FormatShown(*source.massPerMetre, 0.0, separator), "kg/m")});
    }
    return section;
}

ReportSection MaterialSection(const ReportSource& source, const ClipboardBlocks& blocks) {
    ReportSection section;
    section.heading = Text(kStringReportMaterialHeading, source.shown.languageOffset);
    section.rows = blocks.material;
    return section;
}

ReportSection ResultsSection(const ReportSource& source, const ClipboardBlocks& blocks) {
    ReportSection section;
    section.heading = Text(kStringReportResults, source.shown.languageOffset);
    section.rows = blocks.results;
    return section;
}

// The left force row is always present; the left moment and the right force and moment appear only
// where the support type has them.
ReportSection ReactionsSection(const ReportSource& source, const DiagramsModel& model) {
    const int language = source.shown.languageOffset;
    const DiagramUnits shown = DiagramUnitsFor(source.system, source.force);
    const SupportReactions& reactions = model.forces.reactions;
    // Both force rows share one scale, the larger magnitude, and both moment rows another, so the
    // two values of a pair are formatted alike.
    const double forceScale =
        std::max(std::fabs(reactions.leftForce), std::fabs(reactions.rightForce));
    const double momentScale =
        std::max(std::fabs(reactions.leftMoment), std::fabs(reactions.rightMoment));
    // Values arrive in N and N·m and, like their scale, are divided by the size of the displayed
    // unit.
    const auto force = [&](double newtons) {
        return WithUnit(
            FormatShown(newtons / shown.force, forceScale / shown.force, source.decimalSeparator),
            shown.forceText);
    };
    const auto moment = [&](double newtonMetres) {
        return WithUnit(FormatShown(newtonMetres / shown.moment, momentScale / shown.moment,
                                    source.decimalSeparator),
                        shown.momentText);
    };
    ReportSection section;
    section.heading = Text(kStringReportReactions, language);
    section.rows.push_back({Text(kStringReportLeftForce, language), force(reactions.leftForce)});
    if (HasLeftMoment(reactions.support)) {
        section.rows.push_back(
            {Text(kStringReportLeftMoment, language), moment(reactions.leftMoment)});
    }
    if (HasRightForce(reactions.support)) {
        section.rows.push_back(
            {Text(kStringReportRightForce, language), force(reactions.rightForce)});
    }
    if (HasRightMoment(reactions.support)) {
        section.rows.push_back(
            {Text(kStringReportRightMoment, language), moment(reactions.rightMoment)});
    }
    return section;
}

// One row per quantity (deflection, slope, moment, shear) under five columns: name, largest value,
// its position, smallest value, its position.
ReportSection ExtremesSection(const ReportSource& source, const DiagramsModel& model) {
    const int language = source.shown.languageOffset;
    const char separator = source.decimalSeparator;
    const DiagramUnits shown = DiagramUnitsFor(source.system, source.force);
    const BeamExtremes& extremes = model.forces.extremes;
    struct Quantity {
        DiagramQuantity quantity;
        int name;
        const ExtremePair* pair;
    };
    const Quantity quantities[] = {
        {DiagramQuantity::Deflection, kStringDiagramDeflection, &extremes.w},
        {DiagramQuantity::Slope, kStringDiagramSlope, &extremes.theta},
        {DiagramQuantity::Moment, kStringDiagramMoment, &extremes.M},
        {DiagramQuantity::Shear, kStringDiagramShear, &extremes.V},
    };
    // Positions are shown in the length unit, formatted against the beam length; an extreme on one
    // side of a jump gets a just-left or just-right note in brackets.
    const auto position = [&](const Extreme& extreme) {
        std::string text =
            WithUnit(FormatShown(extreme.x / shown.length, model.L / shown.length, separator),
                     shown.lengthText);
        if (extreme.side != Side::At) {
            text +=
                " (" +
                Text(extreme.side == Side::Left ? kStringReportJustLeft : kStringReportJustRight,
                     language) +
                ")";
        }
        return text;
    };
    ReportSection section;
    section.heading = Text(kStringReportExtremes, language);
    section.columns = {Text(kStringReportQuantity, language), Text(kStringReportLargest, language),
                       Text(kStringReportAt, language), Text(kStringReportSmallest, language),
                       Text(kStringReportAt, language)};
    for (const Quantity& row : quantities) {
        const double largest = shown.Shown(row.quantity, row.pair->max.value);
        const double smallest = shown.Shown(row.quantity, row.pair->min.value);
        // Largest and smallest share the larger magnitude as scale, so a row's values are
        // formatted alike; e.g. 4.2 and -7.9 both use 7.9.
        const double scale = std::max(std::fabs(largest), std::fabs(smallest));
        const std::string& unit = shown.Text(row.quantity);
        section.rows.push_back(
            {Text(row.name, language), WithUnit(FormatShown(largest, scale, separator), unit),
             position(row.pair->max), WithUnit(FormatShown(smallest, scale, separator), unit),
             position(row.pair->min)});
    }
    return section;
}

// Without a design check the section is only a note; otherwise it lists stress and deflection
// verdicts, the limit, the overhang tip if any, and a pass or fail note.
ReportSection ChecksSection(const ReportSource& source) {
    const int language = source.shown.languageOffset;
    ReportSection section;
    section.heading = Text(kStringReportChecks, language);
    if (!source.check) {
        section.note = Text(kStringReportNoChecks, language);
        return section;
    }
    const DesignCheck& check = *source.check;
    const CheckAreaTexts texts = MakeCheckAreaTexts(check, source.deflectionLimit, language);
    const auto line = [&](int label, const CheckLine& checked) {
        // An empty verdict means that check was not made; the tooltip goes in as a third cell.
        const std::string verdict =
            checked.text.empty() ? Text(kStringReportNotChecked, language) : checked.text;
        section.rows.push_back({Text(label, language), verdict, checked.tooltip});
    };
    line(kStringReportStressCheck, texts.stress);
    line(kStringReportDeflectionCheck, texts.deflection);
    // Without a limit the deflection is not checked: no "L/0".
    section.rows.push_back({Text(kStringReportLimit, language),
                            check.deflectionUtilisation ? LimitText(check, source.deflectionLimit)
                                                        : Text(kStringReportNotChecked, language)});
    // Only beams with a positive tip length get this row.
    if (check.tipLength > 0.0) {
        // The tip's own deflection and ratio, whichever governs.
        const DiagramUnits shown = DiagramUnitsFor(source.system, source.force);
        const double w = shown.Shown(DiagramQuantity::Deflection, check.tipDeflection);
        // Twice the overhang over the tip deflection, e.g. a = 1.5 m and w = 0.01 m give 300; zero
        // deflection gives infinity instead of a division by zero.
        const double ratio = std::fabs(check.tipDeflection) > 0.0
                                 ? 2.0 * check.tipLength / std::fabs(check.tipDeflection)
                                 : std::numeric_limits<double>::infinity();
        const std::string deflection =
            WithUnit(FormatShown(w, std::fabs(w), source.decimalSeparator),
                     shown.Text(DiagramQuantity::Deflection));
        section.rows.push_back({Text(kStringReportOverhangTip, language),
                                Fill(Text(kStringOverhangTipDeflection, language), deflection,
                                     "2a/" + DeflectionRatioText(ratio).substr(2))});
    }
    section.note = Text(check.passes() ? kStringReportPasses : kStringReportFails, language);
    return section;
}

}  // namespace

// Title-block fields are listed in a fixed order and only when filled; all empty leaves titleBlock
// empty.
ReportDocument BuildReportDocument(const ReportSource& source) {
    const int language = source.shown.languageOffset;
    ReportDocument document;
    document.title = Text(kStringReportTitle, language);
    const std::pair<int, const std::string*> fields[] = {
        {kStringReportProject, &source.title.project},
        {kStringReportPart, &source.title.part},
        {kStringReportEngineer, &source.title.engineer},
        {kStringReportDate, &source.title.date},
    };
    for (const auto& [label, value] : fields) {
        if (!value->empty()) {
            document.titleBlock.emplace_back(Text(label, language), *value);
        }
    }

    const ClipboardBlocks blocks = SplitClipboard(source.shown);
    document.sections.push_back(InputsSection(source, blocks));
    document.sections.push_back(SectionOfBeam(source, blocks));
    document.sections.push_back(MaterialSection(source, blocks));

    // The null check here is what lets the result sections below dereference source.diagrams.
    const bool withResults =
        source.resultsShown && source.diagrams != nullptr && source.diagrams->valid;
    if (!withResults) {
        // The reason the window gives, where numbers would be: nothing printed can be mistaken
        // for results of other inputs.
        ReportSection results;
        results.heading = Text(kStringReportResults, language);
        // The note's "%1" gets the window's reason for showing no results.
        results.note = Fill(Text(kStringReportNoResults, language), source.noResultsText);
        document.sections.push_back(std::move(results));
        return document;
    }
    document.sections.push_back(ResultsSection(source, blocks));
    document.sections.push_back(ReactionsSection(source, *source.diagrams));
    document.sections.push_back(ExtremesSection(source, *source.diagrams));
    document.sections.push_back(ChecksSection(source));
    // This section has no rows: its content is the diagrams picture.
    ReportSection diagrams;
    diagrams.heading = Text(kStringReportDiagrams, language);
    diagrams.picture = ReportPicture::Diagrams;
    document.sections.push_back(std::move(diagrams));
    return document;
}

std::string ReportProgramText() {
    return "Karvela " KARVELA_VERSION;
}

// The page number fills "%1" and the page count "%2" of the language's page pattern.
std::string ReportPageText(int page, int pages, int languageOffset) {
    return Fill(Text(kStringReportPage, languageOffset), std::to_string(page),
                std::to_string(pages));
}

// Lines end in "\n", unlike the clipboard's CRLF: title, title-block pairs, then per section its
// heading, column captions if any, rows, and the note if not empty.
std::string ReportDocumentText(const ReportDocument& document) {
    std::string text = document.title + "\n";
    for (const auto& [label, value] : document.titleBlock) {
        text += label + "\t" + value + "\n";
    }
    const auto addRow = [&text](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Tabs go only between cells, so a row has no leading or trailing tab.
            text += (i == 0 ? "" : "\t") + cells[i];
        }
        text += "\n";
    };
    for (const ReportSection& section : document.sections) {
        text += section.heading + "\n";
        if (!section.columns.empty()) {
            addRow(section.columns);
        }
        for (const auto& row : section.rows) {
            addRow(row);
        }
        if (!section.note.empty()) {
            text += section.note + "\n";
        }
    }
    return text;
}

}  // namespace karvela
