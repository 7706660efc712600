/*
 * Gathers what the main window takes from the machine, and places windows within the screen's work
 * area. FromSystem fills in the locale, decimal separator, file locations, documents folder and
 * two callbacks, and prepares the user folders for the material file before returning. WorkAreaOf
 * turns a missing callback into nothing. The two placement functions convert Qt rectangles for the
 * window_logic layout calls and move the window.
 */
#include "app/window_environment.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "materials/material_file.h"
#include "window_logic/main_window_layout.h"
#include "window_logic/twips.h"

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
    // This callback asks for the primary screen each time it is called, not once here, and gives
    // an empty rectangle when there is no screen.
    environment.workArea = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->availableGeometry() : QRect();
    };
    environment.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return environment;
}

namespace {

char DecimalSeparatorOfText(const QString& separator) {
    // A single ASCII character such as a comma passes through. Any separator that is longer or
    // non-ASCII becomes a point.
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80) {
        return static_cast<char>(separator.at(0).unicode());
    }
    return '.';
}

}  // namespace

char WindowEnvironment::DecimalSeparatorOf(const QLocale& locale) {
    return DecimalSeparatorOfText(locale.decimalPoint());
}

std::optional<QRect> WorkAreaOf(const WindowEnvironment& environment) {
    if (!environment.workArea) {
        return std::nullopt;
    }
    return environment.workArea();
}

void KeepInsideWorkArea(const WindowEnvironment& environment, QWidget& window) {
    const std::optional<QRect> area = WorkAreaOf(environment);
    // Both a missing callback and an empty rectangle leave the window where it is.
    if (!area || area->isEmpty()) {
        return;
    }
    const QRect frame = window.frameGeometry();
    const WindowPlace place =
        KeepInsideWorkArea({frame.x(), frame.y(), frame.width(), frame.height()},
                           {area->x(), area->y(), area->width(), area->height()});
    // Only the position can change here, never the size, and move is skipped when the place is
    // unchanged.
    if (place.left != frame.x() || place.top != frame.y()) {
        window.move(place.left, place.top);
    }
}

void CenterOnWorkArea(const WindowEnvironment& environment, QWidget& window) {
    const std::optional<QRect> area = WorkAreaOf(environment);
    if (!area) {
        return;
    }
    const QRect frame = window.frameGeometry();
    // Centring is computed in twips from the pixel sizes times 15. Unlike KeepInsideWorkArea, an
    // empty area is not skipped here.
    const WindowPlace place =
        CenterOnWorkArea(PixelsToTwips(area->width()), PixelsToTwips(area->height()),
                         PixelsToTwips(frame.width()), PixelsToTwips(frame.height()));
    // The result is rounded back to pixels and offset by the work area's own top-left corner.
    window.move(area->left() + TwipsToPixels(place.left), area->top() + TwipsToPixels(place.top));
}

}  // namespace karvela
