#include "app/report_export.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/frm_karvela.h"
#include "app/report_commands.h"
#include "app/report_title_dialog.h"
#include "errors/error_report.h"
#include "persistence/settings_file.h"
#include "persistence/view_settings.h"

namespace karvela {
namespace {

void Say(const QString& text) {
    std::fprintf(stderr, "karvela: %s\n", text.simplified().toLocal8Bit().constData());
}

// Records of trapped failures, one line each on standard error.
class StandardErrorReporter : public ErrorReporter {
public:
    void Report(const ErrorRecord& record) override {
        Say(QString::fromStdString(record.procedure + ": " + record.description));
    }
};

// A message window opened without anyone to read it: its text goes to standard error and the
// window closes, so nothing waits for a click that never comes.
class MessageRelay : public QObject {
public:
    MessageRelay() {
        connect(&timer_, &QTimer::timeout, this, &MessageRelay::relay);
        timer_.start(5);
    }

    int relayed() const { return relayed_; }

private:
    void relay() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Say(box->text());
            ++relayed_;
        } else if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lblMsgBox"))) {
            Say(label->text());
            ++relayed_;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    int relayed_ = 0;
};

// The stored settings copied into a scratch folder the window then uses: it reads them as
// always, and whatever it stores on the way lands there and is dropped.
bool CopySettings(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const std::string_view name : {kSettingsFileName, kViewSettingsFileName}) {
        const std::filesystem::path source = from / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(source, error)) {
            continue;
        }
        std::filesystem::copy_file(source, to / name, error);
        if (error) {
            return false;
        }
    }
    return true;
}

}  // namespace

int ExportReportFromCommandLine(const QString& casePath, const QString& pdfPath,
                                WindowEnvironment environment) {
    StandardErrorReporter reporter;
    QTemporaryDir scratch;
    const std::filesystem::path settings = environment.files.settingsFolder;
    if (!scratch.isValid() ||
        !CopySettings(settings, std::filesystem::path(scratch.path().toStdString()))) {
        Say(QStringLiteral("no temporary folder for the settings"));
        return 1;
    }
    environment.files.settingsFolder = std::filesystem::path(scratch.path().toStdString());
    environment.reporter = &reporter;
    environment.openUrl = nullptr;

    MessageRelay relay;
    FrmKarvela window(environment);
    if (!window.openCaseFile(casePath)) {
        // The window's own message says why; without one, at least which file.
        if (relay.relayed() == 0) {
            Say(casePath + QStringLiteral(": the case file was not opened"));
        }
        return 1;
    }

    ReportContext context;
    context.settingsFolder = environment.files.settingsFolder;
    context.reporter = &reporter;
    context.decimalSeparator = environment.decimalSeparator;
    context.locale = environment.locale;
    context.showMessage = [](const QString& text) { Say(text); };
    ReportCommands commands(window, context);
    const ReportTitleBlock title = LoadTitleBlock(settings, &reporter);
    return commands.writePdf(std::filesystem::path(pdfPath.toStdString()), title) ? 0 : 1;
}

}  // namespace karvela
