#include "app/report_export.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/frm_karvela.h"
#include "app/report_commands.h"
#include "app/report_title_dialog.h"
#include "app/ui_text.h"
#include "errors/error_report.h"
#include "persistence/error_log.h"
#include "persistence/settings_file.h"
#include "persistence/view_settings.h"

namespace karvela {
namespace {

void Say(const QString& text) {
    std::fprintf(stderr, "karvela: %s\n", text.simplified().toLocal8Bit().constData());
}

// Records of trapped failures go to the error log, as from the window: they name the program's
// own procedures, which mean nothing to the person running the export. Standard error gets the
// plain message and, once, where the details are.
class ExportErrorLog : public ErrorReporter {
public:
    explicit ExportErrorLog(std::filesystem::path documentsFolder)
        : log_(std::move(documentsFolder)) {}

    void Report(const ErrorRecord& record) override {
        log_.Report(record);
        std::error_code error;
        logged_ = logged_ || std::filesystem::is_regular_file(log_.LogPath(), error);
    }

    void sayWhereTheDetailsAre(int languageOffset) const {
        if (logged_) {
            Say(UiText(kStringErrorLogDetails, languageOffset)
                    .arg(QString::fromStdString(log_.LogPath().string())));
        }
    }

private:
    WriteErrorLog log_;
    bool logged_ = false;
};

std::filesystem::path PathOf(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

// True when both names lead to one file, by a link of either kind or another spelling.
bool SameFile(const QString& first, const QString& second) {
    std::error_code error;
    return std::filesystem::equivalent(PathOf(first), PathOf(second), error) && !error;
}

// A message window opened without anyone to read it: its text goes to standard error and the
// window closes, so nothing waits for a click that never comes.
class MessageRelay : public QObject {
public:
    MessageRelay() {
        connect(&timer_, &QTimer::timeout, this, &MessageRelay::relay);
        timer_.start(5);
    }

private:
    void relay() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Say(box->text());
        } else if (auto* label = modal->findChild<QLabel*>(QStringLiteral("lblMsgBox"))) {
            Say(label->text());
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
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
    ExportErrorLog reporter(environment.documentsFolder);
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
    const int offset = window.languageOffset();
    // Written over its own case file, the report would leave nothing to make it from again.
    if (SameFile(casePath, pdfPath)) {
        Say(UiText(kStringPdfWouldReplaceCase, offset).arg(pdfPath));
        return 1;
    }
    QString refusal;
    if (!window.openCaseFile(casePath, refusal)) {
        Say(refusal);
        return 1;
    }

    ReportContext context;
    context.settingsFolder = environment.files.settingsFolder;
    context.reporter = &reporter;
    context.decimalSeparator = environment.decimalSeparator;
    context.locale = environment.locale;
    context.showMessage = [](const QString& text) { Say(text); };
    ReportCommands commands(window, context);
    ReportTitleBlock title = LoadTitleBlock(settings, &reporter);
    // A date typed on another day is not kept; the report is dated the day it is made, as the
    // title dialog offers it.
    if (title.date.empty()) {
        title.date =
            environment.locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    }
    if (!commands.writePdf(PathOf(pdfPath), title)) {
        reporter.sayWhereTheDetailsAre(offset);
        return 1;
    }
    return 0;
}

}  // namespace karvela
