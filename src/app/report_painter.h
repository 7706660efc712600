#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <vector>

#include "analysis/beam_state.h"
#include "app/diagrams_painter.h"
#include "window_logic/report_document.h"

namespace karvela {

// The drawings that go with the report's sections, as the window shows them.
struct ReportArtwork {
    Support support = Support::None;
    std::vector<int> loadCases;  // the active slots' codes, 601-910
    int sectionPicture = 0;      // a shape's large picture 101-122, a family's 1001-1005, 0 none
    DiagramsPicture diagrams;    // its model none or not valid: no diagrams
};

// A4, or Letter where the locale's territory uses it (the Americas' Letter countries and the
// Philippines).
QPageSize ReportPageSize(const QLocale& locale);

// Lays the document out on the device's pages, breaking between sections and between a heading
// and what follows it never, and paints them with the footer (program and version, "Page n of m")
// on each. The device keeps its page size and margins; true when every page was painted.
bool PaintReport(QPagedPaintDevice& device, const ReportDocument& document,
                 const ReportArtwork& artwork, int languageOffset);

// The whole report as a PDF file's bytes on the locale's paper; empty when it could not be made.
QByteArray ReportPdf(const ReportDocument& document, const ReportArtwork& artwork,
                     int languageOffset, const QLocale& locale);

}  // namespace karvela
