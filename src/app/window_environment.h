#pragma once

#include <QLocale>
#include <QRect>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "persistence/file_locations.h"

namespace karvela {

class ErrorReporter;

// What the main window takes from the machine it runs on, given to it from outside so that tests
// can run it in any locale and on any screen.
struct WindowEnvironment {
    QLocale locale;
    // Of numbers typed into boxes and shown in labels. Files always use a point.
    char decimalSeparator = '.';
    // Where "Settings.dat", "MatList.csv" and the manuals are: beside a portable program, in the
    // user's own folders for an installed one.
    FileLocations files;
    // The error log goes here.
    std::filesystem::path documentsFolder;
    // Receives the records of trapped failures; none drops them.
    ErrorReporter* reporter = nullptr;
    // The desktop without its panels, in pixels; an empty rectangle when it cannot be had.
    std::function<QRect()> workArea;
    // Hands a help file, web address or mail link to the user's own program: false when the
    // desktop has none for it. None set opens nothing.
    std::function<bool(const QUrl&)> openUrl;

    // The user's locale, the program's files and the documents folder, the primary screen's work
    // area and the desktop's way of opening files and links. An installed program's user folders
    // are made here, before anything is read from them.
    static WindowEnvironment FromSystem();
    // The decimal separator as one character: a locale whose separator is not one ASCII
    // character types a point.
    static char DecimalSeparatorOf(const QLocale& locale);
};

// The desktop without its panels, in pixels; nothing when it cannot be had.
std::optional<QRect> WorkAreaOf(const WindowEnvironment& environment);
// Moves a window that reaches past the work area wholly inside it.
void KeepInsideWorkArea(const WindowEnvironment& environment, QWidget& window);
// Places a window in the middle of the work area, counted from the work area's own corner, so a
// panel at the top or left, or a second screen, does not push it off the desktop.
void CenterOnWorkArea(const WindowEnvironment& environment, QWidget& window);

}  // namespace karvela
