#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include "app/frm_karvela.h"
#include "persistence/error_log.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    karvela::WriteErrorLog errorLog(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    karvela::WindowEnvironment environment = karvela::WindowEnvironment::FromSystem();
    environment.reporter = &errorLog;

    karvela::FrmKarvela window(environment);
    errorLog.SetLanguageOffsetSource([&window] { return window.languageOffset(); });
    errorLog.SetNotifier([&window](const std::string& message) {
        QMessageBox::information(&window, QStringLiteral("Karvela"),
                                 QString::fromStdString(message));
    });
    window.show();
    return application.exec();
}
