#include "app/window_environment.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "materials/material_file.h"

namespace karvela {

WindowEnvironment WindowEnvironment::FromSystem() {
    WindowEnvironment environment;
    environment.locale = QLocale::system();
    environment.decimalSeparator = DecimalSeparatorOf(environment.locale);
    environment.files =
        LocateFiles(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()),
                    UserFoldersOfThisUser());
    PrepareUserFolders(environment.files, kMaterialFileName);
    environment.documentsFolder = std::filesystem::path(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    environment.workArea = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->availableGeometry() : QRect();
    };
    environment.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return environment;
}

namespace {

char DecimalSeparatorOfText(const QString& separator) {
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80) {
        return static_cast<char>(separator.at(0).unicode());
    }
    return '.';
}

}  // namespace

char WindowEnvironment::DecimalSeparatorOf(const QLocale& locale) {
    return DecimalSeparatorOfText(locale.decimalPoint());
}

}  // namespace karvela
