// The printed report: a PDF file, the printer and its preview.
#include <QAction>

#include "app/frm_karvela.h"
#include "app/report_commands.h"

namespace karvela {

// Makes the window's one ReportCommands object from the settings folder, reporter, decimal
// separator and locale, and sends Export PDF, Print and Print Preview straight to its slots. Its
// messages come back through the window's showMessage. It connects menus_ actions, so it must run
// after buildMenus.
void FrmKarvela::connectReport() {
    ReportContext context;
    context.settingsFolder = environment_.files.settingsFolder;
    context.reporter = environment_.reporter;
    context.decimalSeparator = environment_.decimalSeparator;
    context.locale = environment_.locale;
    context.showMessage = [this](const QString& text) { showMessage(text); };
    reportCommands_ = new ReportCommands(*this, std::move(context));
    connect(menus_.mnuFileExportPdf, &QAction::triggered, reportCommands_,
            &ReportCommands::exportPdf);
    connect(menus_.mnuFilePrint, &QAction::triggered, reportCommands_, &ReportCommands::print);
    connect(menus_.mnuFilePrintPreview, &QAction::triggered, reportCommands_,
            &ReportCommands::printPreview);
}

}  // namespace karvela
