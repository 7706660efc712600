#include <QApplication>
#include <QMessageBox>

#include "app/frm_karvela.h"
#include "persistence/error_log.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);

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
    return application.exec();
}
