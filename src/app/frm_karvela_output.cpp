// What leaves the window: the clipboard report.
#include <QClipboard>
#include <QGuiApplication>

#include "app/frm_karvela.h"
#include "app/report_source.h"
#include "app/ui_text.h"
#include "output/report_text.h"

namespace karvela {

// The report is made from the case and its results, as a PDF made without the window is.
void FrmKarvela::cmdCopyClipboard_Click() {
    const BeamCase input = beamCase();
    const std::string report = BuildReportText(
        ReportSnapshotOf(WindowReportInputs(*this, input, environment_.decimalSeparator)));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(report));
    showMessage(UiText(kStringDataCopied, languageOffset_));
}

}  // namespace karvela
