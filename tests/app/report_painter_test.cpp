// The printed report of a real window: written as a PDF, read back with pdftotext (poppler-utils)
// and its first page rendered with pdftoppm into test-output/ for a person to look at.
#include "app/report_painter.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "app/report_source.h"
#include "app/results_panel.h"
#include "app/ui_text.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// A simple beam of 6 m with three loads on an IPE profile of S235, in SI with kN.
BeamCase FullCase(int language) {
    // Each load holds a code, a flag and its four texts in the order a1, a2, f1, f2, so slot 0
    // gives the "a1: 2000 mm" and "12.5 kN" the PDF test expects; ForceUnit::Large is what makes
    // those texts read kN.
    BeamCase input;
    input.support = Support::SimpleSimple;
    input.length = "6000";
    input.position = "2500";
    input.loads[0] = {901, true, {"2000", "0", "12.5", "0"}};
    input.loads[1] = {907, true, {"0", "0", "0.005", "0"}};
    input.loads[2] = {904, true, {"4500", "0", "3500", "0"}};
    input.section.mode = CrossSectionChoice::StandardProfile;
    input.section.family = 0;
    input.section.size = 12;
    input.material = {0, "210", "235"};
    input.system = units::UnitSystem::SI;
    input.force = units::ForceUnit::Large;
    input.language = language;
    return input;
}

// The text of a PDF with its runs of blanks and line ends made single blanks.
QString PdfText(const QString& pdf) {
    // "-" sends the text to standard output; a process that fails or runs past 60 s gives an empty
    // text, which callers test with isEmpty.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    // simplified() joins line ends and runs of blanks, so a phrase that pdftotext wraps across
    // lines still matches.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Renders page 1 only, at 80 dpi; -singlefile leaves the page number out of the name, so the file
// is pngWithoutSuffix plus ".png", which the test then checks for.
bool RenderFirstPage(const QString& pdf, const QString& pngWithoutSuffix) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, pngWithoutSuffix});
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// The pages' texts, split where pdftotext puts its form feeds.
QStringList PdfPages(const QString& pdf) {
    // -layout keeps each table row on one line with its columns, so lines can be checked one by
    // one; SkipEmptyParts drops the empty text after the last form feed.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"), pdf,
                   QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// How far down each page its body's text reaches, as a part of the page's height: the lowest
// word above the footer's rule, read from pdftotext's word boxes.
std::vector<double> PageFill(const QString& pdf) {
    // -bbox writes an HTML text with one element per page and one per word, each with its box.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression page(
        QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">"));
    std::vector<double> fill;
    // Splitting on "</page>" leaves one text per page; the trailing part holds no page tag and is
    // skipped.
    for (const QString& text : html.split(QStringLiteral("</page>"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch size = page.match(text);
        if (!size.hasMatch()) {
            continue;
        }
        const double height = size.captured(1).toDouble();
        // The footer is the page's lowest line: its words start below every other.
        double footer = 0.0;
        auto words = word.globalMatch(text);
        std::vector<std::pair<double, double>> boxes;
        while (words.hasNext()) {
            const QRegularExpressionMatch m = words.next();
            boxes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            // The footer's top is the largest yMin of any word on the page.
            footer = std::max(footer, m.captured(1).toDouble());
        }
        double lowest = 0.0;
        for (const auto& [top, bottom] : boxes) {
            // A word counts as body only when its bottom lies more than 1.0 above the footer's
            // top; on a page 842 high, with the footer's top at 800 and the lowest body word's
            // bottom at 700, the fill is 700 / 842 ≈ 0.83.
            if (bottom < footer - 1.0) {
                lowest = std::max(lowest, bottom);
            }
        }
        fill.push_back(lowest / height);
    }
    return fill;
}

// simplified() also collapses inner blanks, so a panel's value compares with the PDF text, which
// PdfText collapses the same way.
QString Trimmed(const QString& text) {
    return text.simplified();
}

// The value cell of the first row labelled `label` in any section.
QString Cell(const ReportDocument& document, std::string_view label) {
    for (const ReportSection& section : document.sections) {
        for (const auto& row : section.rows) {
            if (row.size() > 1 && row[0] == label) {
                return ToQString(row[1]);
            }
        }
    }
    // A missing label yields a text naming the label rather than an empty one, so the expectation
    // that uses it fails with a readable message.
    return QStringLiteral("(no row %1)").arg(ToQString(label));
}

}  // namespace

class ReportPainterTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // The second column names the output files, one for each language.
    void thePdfHoldsTheInputsAndResultsAsTheWindowShowsThem_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addRow("English") << 0 << QStringLiteral("report-en");
        QTest::addRow("Nederlands") << 1 << QStringLiteral("report-nl");
    }

    void thePdfHoldsTheInputsAndResultsAsTheWindowShowsThem() {
        QFETCH(int, language);
        QFETCH(QString, name);
        // Both poppler tools are needed: pdftotext for the check and pdftoppm for the picture.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed");
        }
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        window->setBeamCase(FullCase(language));
        // The case must give results, or the result expectations below would have no numbers to
        // find.
        QVERIFY(window->resultsPanel()->resultsShown());
        const int offset = window->languageOffset();
        QCOMPARE(offset, language == 0 ? kLanguageOffsetEnglish : kLanguageOffsetDutch);

        const ReportTitleBlock title{"Barn 12", "Ridge beam", "A. Smit", "2026-12-13"};
        const auto report = GatherWindowReport(*window, title, '.');
        // The Dutch locale selects A4, as thePaperFollowsTheLocale checks.
        const QByteArray pdf =
            ReportPdf(report->document, report->artwork, offset, QLocale(QLocale::Dutch));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        const QString path = QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/") + name;
        QFile file(path + QStringLiteral(".pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The write must report the whole PDF's size, or the file pdftotext reads would be cut
        // short.
        QCOMPARE(file.write(pdf), pdf.size());
        file.close();

        const QString text = PdfText(file.fileName());
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        const ResultsPanel& results = *window->resultsPanel();
        // A result is expected as the panel shows it: the trimmed value, one blank, then the unit
        // label.
        const auto shown = [&](ResultField field) {
            return Trimmed(results.valueText(field)) + QLatin1Char(' ') + results.unitText(field);
        };
        // The inputs are fixed texts from FullCase; the profile's values and the reactions are
        // read from the document itself, and the results from the panel, so the check is that the
        // PDF carries them.
        const QStringList expected = {
            QStringLiteral("Barn 12"),
            QStringLiteral("A. Smit"),
            QStringLiteral("6000 mm"),
            QStringLiteral("2500 mm"),
            QStringLiteral("12.5 kN"),
            QStringLiteral("q: 0.005 kN/mm"),  // the load named as its box in the window
            QStringLiteral("a1: 2000 mm"),
            QStringLiteral("3500 kN.mm"),
            QStringLiteral("210 GPa"),
            QStringLiteral("235 MPa"),
            QStringLiteral("H: ") + Cell(report->document, "H:"),
            Cell(report->document, "Ix:"),
            Cell(report->document, "Zx:"),
            shown(ResultField::DeflectionMax),
            shown(ResultField::StressMax),
            shown(ResultField::DeflectionY),
            Cell(report->document, std::string(LoadString(kStringReportLeftForce, offset))),
            Cell(report->document, std::string(LoadString(kStringReportRightForce, offset))),
            ToQString(LoadString(
                report->source.check->passes() ? kStringReportPasses : kStringReportFails, offset)),
            QStringLiteral("Karvela " KARVELA_VERSION),
        };
        for (const QString& part : expected) {
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
        }
        // Loads are labelled in the PDF as "a1:" and "q:", as their boxes in the window; neither
        // "Q1" nor "A1" may appear.
        QVERIFY2(!text.contains(QStringLiteral("Q1")) && !text.contains(QStringLiteral("A1")),
                 qPrintable(text));
        // Every page counts the pages: "Page 1 of n" up to "Page n of n".
        const auto pages = int(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        // Each page's footer, page n of the total, must appear somewhere in the text.
        for (int page = 1; page <= pages; ++page) {
            const QString footer = ToQString(ReportPageText(page, pages, offset));
            QVERIFY2(text.contains(footer), qPrintable(footer));
        }
        QVERIFY(RenderFirstPage(file.fileName(), path));
        QVERIFY(QFile::exists(path + QStringLiteral(".png")));
        // The reporter must have recorded nothing during the whole run.
        QVERIFY(reporter.records.empty());
    }

    // A window that was never shown reports its results all the same.
    void aWindowNeverShownReportsItsResults() {
        RecordingReporter reporter;
        // Built directly rather than through MakeWindow, and never shown.
        FrmKarvela window(TestEnvironment(&reporter));
        window.setBeamCase(FullCase(0));
        QVERIFY(!window.isVisible());
        const auto report = GatherWindowReport(window, {}, '.');
        QVERIFY(report->source.resultsShown);
        QVERIFY(report->source.diagrams != nullptr && report->source.diagrams->valid);
        QVERIFY(report->source.check.has_value());
        // With results, the document's last section holds the diagrams.
        QCOMPARE(report->document.sections.back().picture, ReportPicture::Diagrams);
        QVERIFY(ReportPdf(report->document, report->artwork, 0, QLocale::c()).startsWith("%PDF"));
    }

    // Without results the report says why, where the numbers would be.
    void withoutResultsThePdfGivesTheReason() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        BeamCase input = FullCase(0);
        // A position of 7000 lies beyond the 6000 span, so no results are calculated.
        input.position = "7000";  // beyond the 6 m span
        window->setBeamCase(input);
        QVERIFY(!window->resultsPanel()->resultsShown());
        const QString reason = window->resultsPanel()->readNoResults();
        QVERIFY(!reason.isEmpty());

        const auto report = GatherWindowReport(*window, {}, '.');
        const QByteArray pdf = ReportPdf(report->document, report->artwork, 0, QLocale::c());
        const QString path = QDir(QStringLiteral(KARVELA_TEST_OUTPUT_DIR))
                                 .filePath(QStringLiteral("report-no-results.pdf"));
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        const QString text = PdfText(path);
        // The reason is simplified to match PdfText's collapsed blanks.
        QVERIFY2(text.contains(QStringLiteral("No results: ") + reason.simplified()),
                 qPrintable(text));
        // No support reaction rows are printed without results, and everything fits on one page.
        QVERIFY(!text.contains(QStringLiteral("Force at x = 0")));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    }

    // On small paper the report takes more pages; each heading still stands on the page of its
    // table, and every page counts the same total.
    void smallPaperBreaksBetweenSections() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        window->setBeamCase(FullCase(0));
        const auto report = GatherWindowReport(*window, {"Barn 12", "", "", ""}, '.');
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        const QString path = QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/report-a6.pdf");
        {
            // The writer lives in its own scope so it is destroyed, and the file finished, before
            // pdftotext reads it.
            QPdfWriter writer(path);
            writer.setResolution(96);
            writer.setPageSize(QPageSize(QPageSize::A6));
            writer.setPageMargins(QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter);
            QVERIFY(PaintReport(writer, report->document, report->artwork, 0));
        }
        // One text per page, split where pdftotext puts its form feeds.
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(60000));
        const QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                                      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // A6 with 8 mm margins must spread the report over at least 5 pages.
        QVERIFY2(pages.size() >= 5, qPrintable(QString::number(pages.size())));
        // Returns the first page whose text contains the given text, or -1 when none does.
        const auto pageOf = [&pages](const QString& text) {
            for (int page = 0; page < pages.size(); ++page) {
                if (pages[page].contains(text)) {
                    return page;
                }
            }
            return -1;
        };
        // Every page must show its own number out of the same total.
        for (int page = 0; page < pages.size(); ++page) {
            QVERIFY(
                pages[page].contains(ToQString(ReportPageText(page + 1, int(pages.size()), 0))));
        }
        // Each heading must stand on the same page as a row of its table; "Material\n" with its
        // line end matches only where "Material" ends a line.
        const std::pair<const char*, const char*> keptTogether[] = {
            {"Support reactions", "Force at x = 0:"},
            {"Extremes along the beam", "Quantity"},
            {"Design checks", "Stress:"},
            {"Material\n", "Young's modulus:"},
        };
        for (const auto& [heading, row] : keptTogether) {
            const int at = pageOf(QString::fromUtf8(heading));
            QVERIFY2(at >= 0, heading);
            QCOMPARE(pageOf(QString::fromUtf8(row)), at);
        }
    }

    // A table too long for the page's rest breaks between its rows: every row printed once, in
    // order, and each page it goes on to starts with its heading (continued) and its column
    // captions. Two rows at least stay on either side of a break.
    void aLongTableBreaksWithItsHeadingRepeated() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        // A document built by hand, with no window, so the long table's rows and their count are
        // known exactly.
        ReportDocument document;
        document.title = "Beam calculation";
        ReportSection opening;
        opening.heading = "Opening";
        opening.rows = {{"Support:", "Simple"}, {"Span L:", "6000 mm"}};
        ReportSection table;
        table.heading = "Long table";
        table.columns = {"Station", "Value"};
        for (int row = 1; row <= 40; ++row) {
            // Station numbers are padded to two digits so "station 01" cannot match inside
            // "station 10".
            table.rows.push_back(
                {QStringLiteral("station %1").arg(row, 2, 10, QLatin1Char('0')).toStdString(),
                 std::to_string(row * 100) + " mm"});
        }
        table.note = "End of the long table.";
        document.sections = {opening, table};
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        const QString path = QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/report-long-table.pdf");
        {
            QPdfWriter writer(path);
            writer.setResolution(96);
            writer.setPageSize(QPageSize(QPageSize::A6));
            writer.setPageMargins(QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter);
            // Empty artwork, so the pages hold only text.
            QVERIFY(PaintReport(writer, document, ReportArtwork{}, kLanguageOffsetEnglish));
        }
        const QStringList pages = PdfPages(path);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QVERIFY(pages[0].contains(QStringLiteral("Long table")));
        QVERIFY(pages[0].contains(QStringLiteral("station 01")));
        // next is the station expected next; only that one is counted, so a row repeated or out of
        // order leaves next short of 41.
        int next = 1;
        for (int page = 0; page < pages.size(); ++page) {
            const QStringList lines = pages[page].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            int rowsHere = 0;
            for (const QString& line : lines) {
                const QString name =
                    QStringLiteral("station %1").arg(next, 2, 10, QLatin1Char('0'));
                if (line.contains(name)) {
                    ++next;
                    ++rowsHere;
                }
            }
            // Every later page that carries rows must open with the continued heading on its first
            // line and the column captions on its second.
            if (page > 0 && rowsHere > 0) {
                QCOMPARE(lines.value(0).trimmed(), QStringLiteral("Long table (continued)"));
                QVERIFY2(lines.value(1).contains(QStringLiteral("Station")),
                         qPrintable(pages[page]));
            }
            // A page holding any rows must hold at least two.
            if (rowsHere > 0) {
                QVERIFY2(rowsHere >= 2, qPrintable(pages[page]));
            }
        }
        QCOMPARE(next, 41);  // every row once, in order
        // The table's note is printed after its last row, on the last page.
        QVERIFY(pages.back().contains(QStringLiteral("End of the long table.")));
    }

    // No page but the last stands mostly empty for a block that did not fit on it: on A4 and
    // Letter, in both languages, the text of every earlier page reaches down at least 3/4 of the
    // page (the footer sits at about 95 %).
    void noPageButTheLastIsMostlyEmpty_data() {
        // The locale chooses the paper: UK English and Dutch give A4, US English gives Letter.
        QTest::addColumn<int>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::addRow("English, A4") << 0 << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::addRow("English, Letter") << 0 << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::addRow("Dutch, A4") << 1 << QLocale(QLocale::Dutch, QLocale::Netherlands);
    }

    void noPageButTheLastIsMostlyEmpty() {
        QFETCH(int, language);
        QFETCH(QLocale, locale);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        window->setBeamCase(FullCase(language));
        const auto report =
            GatherWindowReport(*window, {"Barn 12", "Ridge beam", "A. Smit", "2026-12-13"}, '.');
        const QByteArray pdf =
            ReportPdf(report->document, report->artwork, window->languageOffset(), locale);
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        // The data tag names the file, with ", " made "-": "English, A4" gives
        // report-fill-English-A4.pdf.
        const QString path = QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/report-fill-") +
                             QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QStringLiteral(", "), QStringLiteral("-")) +
                             QStringLiteral(".pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();
        const std::vector<double> fill = PageFill(path);
        QVERIFY(fill.size() >= 2);
        // The last page is exempt; every earlier one must be filled to at least 0.75 of its
        // height.
        for (std::size_t page = 0; page + 1 < fill.size(); ++page) {
            QVERIFY2(
                fill[page] >= 0.75,
                qPrintable(QStringLiteral("page %1 filled to %2").arg(page + 1).arg(fill[page])));
        }
    }

    void thePaperFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        // The paper is kept as an int so it can be compared with the id below.
        QTest::addColumn<int>("paper");
        QTest::addRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << int(QPageSize::Letter);
        QTest::addRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada)
                               << int(QPageSize::Letter);
        QTest::addRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico)
                               << int(QPageSize::Letter);
        QTest::addRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                               << int(QPageSize::A4);
        QTest::addRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands)
                               << int(QPageSize::A4);
        QTest::addRow("C") << QLocale::c() << int(QPageSize::A4);
    }

    void thePaperFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(int, paper);
        // ReportPageSize chooses the paper from the locale alone; the C locale gives A4.
        QCOMPARE(int(ReportPageSize(locale).id()), paper);
    }
};

KARVELA_GUI_TEST(ReportPainterTest);

}  // namespace karvela::testing

#include "report_painter_test.moc"
