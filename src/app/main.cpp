#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/frm_karvela.h"
#include "output/version_text.h"
#include "persistence/error_log.h"

namespace {

constexpr const char* kUsage = R"(Usage: karvela [--quit-after-start] [FILE]
       karvela --help | --version

Opens the Karvela window: deflection, slope and bending stress of a straight beam.

  FILE                a case file (.karvela); this version cannot open case files yet
                      (karvela-calc calculates them)
  --quit-after-start  start, then close at once as the Exit button does, storing the settings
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
    if (!HasWindowSystem(argc, argv)) {
        std::fputs("karvela: no display to open the window on (DISPLAY is not set)\n", stderr);
        return 1;
    }

    QApplication application(argc, argv);
    // Qt has taken its own options out of the arguments by now.
    bool quitAfterStart = false;
    QString caseFile;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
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
    if (!caseFile.isEmpty()) {
        std::fprintf(stderr, "karvela: %s: this version cannot open case files yet\n",
                     caseFile.toLocal8Bit().constData());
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
    if (quitAfterStart) {
        // Once the window has been shown, it closes as through its Exit button.
        QTimer::singleShot(0, &window, &QWidget::close);
    }
    return application.exec();
}
