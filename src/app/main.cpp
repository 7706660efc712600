#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/frm_karvela.h"
#include "app/report_export.h"
#include "output/version_text.h"
#include "persistence/error_log.h"

namespace {

constexpr const char* kUsage = R"(Usage: karvela [--quit-after-start] [FILE]
       karvela --export-pdf CASE.karvela OUT.pdf
       karvela --help | --version

Opens the Karvela window: deflection, slope and bending stress of a straight beam.

  FILE                a case file (.karvela) to open in the window; one that cannot be
                      opened says why and leaves the window as it starts
  --quit-after-start  start, then close at once as the Exit button does, storing the settings
  --export-pdf CASE OUT
                      write the printed report of the case file CASE to the PDF file OUT and
                      end, without a window or a display; the stored settings are read, not
                      written; status 0 when the PDF was written, 1 otherwise
  --help              show this text
  --version           show the version and the licence

Qt's own options (-platform, -style, ...) are understood as well.
)";

bool HasArgument(int argc, char** argv, std::string_view wanted) {
    for (int at = 1; at < argc; ++at) {
        if (wanted == argv[at]) {
            return true;
        }
    }
    return false;
}

// Qt ends the process with an abort when it finds no window system; a person at a text console
// gets one line instead.
bool HasWindowSystem(int argc, char** argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    return HasArgument(argc, argv, "-platform");
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so they work without a display.
    if (HasArgument(argc, argv, "--help") || HasArgument(argc, argv, "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (HasArgument(argc, argv, "--version")) {
        std::fputs(karvela::VersionText("karvela", karvela::kWindowLibraries).c_str(), stdout);
        return 0;
    }
    // A report for a script is drawn without a window system, whatever the session has.
    const bool exportPdf = HasArgument(argc, argv, "--export-pdf");
    if (exportPdf && !HasArgument(argc, argv, "-platform")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!HasWindowSystem(argc, argv)) {
        std::fputs("karvela: no display to open the window on (DISPLAY is not set)\n", stderr);
        return 1;
    }

    QApplication application(argc, argv);
    // Qt has taken its own options out of the arguments by now.
    bool quitAfterStart = false;
    QString caseFile;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (exportPdf) {
        if (arguments.size() != 3 || arguments[0] != QLatin1String("--export-pdf")) {
            std::fputs(
                "karvela: --export-pdf takes a case file and the PDF to write: "
                "karvela --export-pdf CASE.karvela OUT.pdf\n",
                stderr);
            return 1;
        }
        return karvela::ExportReportFromCommandLine(arguments[1], arguments[2],
                                                    karvela::WindowEnvironment::FromSystem());
    }
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--quit-after-start")) {
            quitAfterStart = true;
        } else if (argument.startsWith(QLatin1Char('-')) || !caseFile.isEmpty()) {
            std::fprintf(stderr, "karvela: %s is not understood (see karvela --help)\n",
                         argument.toLocal8Bit().constData());
            return 1;
        } else {
            caseFile = argument;
        }
    }
    karvela::WindowEnvironment environment = karvela::WindowEnvironment::FromSystem();
    karvela::WriteErrorLog errorLog(environment.documentsFolder);
    environment.reporter = &errorLog;

    // Records written while the window loads (an unreadable settings file) are told too: in
    // English and without a parent until the window exists.
    karvela::FrmKarvela* shown = nullptr;
    errorLog.SetLanguageOffsetSource(
        [&shown] { return shown != nullptr ? shown->languageOffset() : 0; });
    errorLog.SetNotifier([&shown](const std::string& message) {
        QMessageBox::information(shown, QStringLiteral("Karvela"), QString::fromStdString(message));
    });
    karvela::FrmKarvela window(environment);
    shown = &window;
    window.show();
    if (!caseFile.isEmpty()) {
        // Once the window shows, so a message about a bad file has the window to stand on.
        QTimer::singleShot(0, &window, [&window, caseFile] { window.openCaseFile(caseFile); });
    }
    if (quitAfterStart) {
        // Once the window has been shown, it closes as through its Exit button.
        QTimer::singleShot(0, &window, &QWidget::close);
    }
    return application.exec();
}
