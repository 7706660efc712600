#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace karvela {

// The menus and their commands, named as the menu editor names them.
struct Menus {
    QMenuBar* bar = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuFileRecent = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExportPdf = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFilePrintPreview = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QAction* mnuEditCopyReport = nullptr;
    QAction* mnuViewElasticLine = nullptr;
    QAction* mnuViewDiagrams = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

// The main window's menu bar above the frames: File, Edit, View and Help, each action also held
// by the window so its keys work wherever the focus is. Each action's owner connects it.
Menus BuildMenus(QWidget& window);
// Every caption of the bar in the language of `languageOffset`.
void ShowMenuTexts(const Menus& menus, int languageOffset);

}  // namespace karvela
