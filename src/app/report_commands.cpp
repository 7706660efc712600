/*
 * Carries out the window's three report commands. Each starts with askTitle, which fills a dialog
 * with the remembered title block and stores the accepted one; if that returns nothing, the
 * command stops. exportPdf then asks for a path through chooseFile_, which is a save dialog unless
 * setFileChooser replaced it, makes sure the path ends in .pdf and calls writePdf. print and
 * printPreview set up a QPrinter with the locale's page size and fixed margins. Every write or
 * paint gathers the report from the window afresh.
 */
#include "app/report_commands.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/frm_karvela.h"
#include "app/report_painter.h"
#include "app/report_source.h"
#include "app/report_title_dialog.h"
#include "app/save_file_dialog.h"
#include "app/ui_text.h"
#include "persistence/file_access.h"

namespace karvela {

ReportCommands::ReportCommands(FrmKarvela& window, ReportContext context)
    : QObject(&window), window_(window), context_(std::move(context)) {
    // The default chooser reads the window's case path when it is called, not when the object is
    // built.
    chooseFile_ = [this](const QString& caption, const QString& filter) {
        // The report is offered beside its case file, under the case's name.
        const int offset = window_.languageOffset();
        SaveFileRequest request;
        request.objectName = QStringLiteral("dlgExportPdf");
        request.caption = caption;
        request.filter = filter;
        request.suffix = QStringLiteral("pdf");
        request.languageOffset = offset;
        const QFileInfo caseFile(window_.caseFilePath());
        // Without a case file, only the untitled name is set and the dialog picks the folder. For
        // example, "/cases/beam.v2.kvc" gives folder "/cases" and name "beam.v2.pdf", since
        // completeBaseName drops only the last suffix.
        if (window_.caseFilePath().isEmpty()) {
            request.name = UiText(kStringUntitledCaseName, offset) + QStringLiteral(".pdf");
        } else {
            request.folder = caseFile.absolutePath();
            request.name = caseFile.completeBaseName() + QStringLiteral(".pdf");
        }
        return AskSaveFileName(&window_, request);
    };
}

std::optional<ReportTitleBlock> ReportCommands::askTitle() {
    ReportTitleDialog dialog(window_.languageOffset(), &window_, context_.locale);
    dialog.showTitle(LoadTitleBlock(context_.settingsFolder, context_.reporter));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const ReportTitleBlock title = dialog.readTitle();
    // The title is stored before the command goes on, so it is kept even if the file or print
    // dialog is cancelled afterwards.
    StoreTitleBlock(context_.settingsFolder, title, context_.reporter);
    return title;
}

void ReportCommands::exportPdf() {
    const auto title = askTitle();
    if (!title) {
        return;
    }
    const int offset = window_.languageOffset();
    QString name =
        chooseFile_(UiText(kStringExportPdfCaption, offset), UiText(kStringPdfFilter, offset));
    if (name.isEmpty()) {
        return;
    }
    // The check ignores case: "Report.PDF" stays as it is, "report" becomes "report.pdf" and
    // "report.txt" becomes "report.txt.pdf".
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".pdf");
    }
    // The result is not needed here, because writePdf has already shown any failure.
    writePdf(std::filesystem::path(name.toStdString()), *title);
}

bool ReportCommands::writePdf(const std::filesystem::path& path, const ReportTitleBlock& title) {
    const auto report = GatherWindowReport(window_, title, context_.decimalSeparator);
    const int offset = window_.languageOffset();
    const QByteArray bytes = ReportPdf(report->document, report->artwork, offset, context_.locale);
    // An empty PDF counts as a failure, just like a failed write, and produces the same message
    // with the path on a second line. Without a showMessage the method only returns false.
    if (bytes.isEmpty() ||
        !WriteBytesToDisk(path, std::string_view(bytes.constData(), bytes.size()),
                          context_.reporter)) {
        if (context_.showMessage) {
            context_.showMessage(UiText(kStringFileNotWritten, offset) + QLatin1Char('\n') +
                                 QString::fromStdString(path.string()));
        }
        return false;
    }
    return true;
}

void ReportCommands::preparePrinter(QPrinter& printer) const {
    printer.setPageSize(ReportPageSize(context_.locale));
    // Left, top, right and bottom margins, in millimetres.
    printer.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
    printer.setDocName(UiText(kStringReportTitle, window_.languageOffset()));
}

bool ReportCommands::paint(QPrinter& printer, const ReportTitleBlock& title) {
    const auto report = GatherWindowReport(window_, title, context_.decimalSeparator);
    return PaintReport(printer, report->document, report->artwork, window_.languageOffset());
}

void ReportCommands::print() {
    const auto title = askTitle();
    if (!title) {
        return;
    }
    // At the screen's resolution the diagrams' texts are measured as they are painted.
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, &window_);
    dialog.setObjectName(QStringLiteral("frmPrint"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // A failed paint is reported only when a showMessage is set; otherwise it is silent.
    if (!paint(printer, *title) && context_.showMessage) {
        context_.showMessage(UiText(kStringReportNotPrinted, window_.languageOffset()));
    }
}

void ReportCommands::printPreview() {
    const auto title = askTitle();
    if (!title) {
        return;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer);
    QPrintPreviewDialog preview(&printer, &window_);
    preview.setObjectName(QStringLiteral("frmPrintPreview"));
    preview.setWindowTitle(UiText(kStringPrintPreviewCaption, window_.languageOffset()));
    // The title is copied into the handler so that every paintRequested call gathers the report
    // again with the same title block; the preview ignores paint's result.
    const ReportTitleBlock chosen = *title;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, chosen](QPrinter* target) { paint(*target, chosen); });
    preview.exec();
}

}  // namespace karvela
