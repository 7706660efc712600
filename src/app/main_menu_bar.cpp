/*
 * BuildMenus creates the bar and its four menus in order and returns every action with its object
 * name and shortcuts but no caption. ShowMenuTexts fills in the captions, so it must follow
 * BuildMenus and run again whenever the language changes. The Menus it returns holds plain
 * pointers. The bar has the window as its parent, and each menu and action is created through the
 * bar or its menu.
 */
#include "app/main_menu_bar.h"

// The menu bar above the frames: File, Edit, View and Help. Each action's owner connects it; the
// actions that only reach what a button or key already does are wired here.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/ui_text.h"
#include "string_ids/string_ids.h"

namespace karvela {
namespace {

// The caption stays empty until ShowMenuTexts. Leaving keys empty gives the action no shortcut.
QAction* AddAction(QMenu* menu, const char* name, const QList<QKeySequence>& keys = {}) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name) {
    auto* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

Menus BuildMenus(QWidget& window) {
    Menus menus;
    auto* bar = new QMenuBar(&window);
    menus.bar = bar;
    bar->setObjectName(QStringLiteral("mnuBar"));
    // The bar belongs to this window on every desktop, also where menus usually move to the
    // screen's top: the frames' places are designed below it.
    bar->setNativeMenuBar(false);

    menus.mnuFile = AddMenu(bar, "mnuFile");
    menus.mnuFileNew = AddAction(menus.mnuFile, "mnuFileNew", {QKeySequence::New});
    menus.mnuFileOpen = AddAction(menus.mnuFile, "mnuFileOpen", {QKeySequence::Open});
    // Only the submenu is made here; no entries are added to it in this function.
    menus.mnuFileRecent = menus.mnuFile->addMenu(QString());
    menus.mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    // Save, Save As, Print, Undo and Redo use fixed key combinations. New, Open and Help use the
    // platform's standard keys, which can differ between desktops.
    menus.mnuFileSave =
        AddAction(menus.mnuFile, "mnuFileSave", {QKeySequence(Qt::CTRL | Qt::Key_S)});
    menus.mnuFileSaveAs =
        AddAction(menus.mnuFile, "mnuFileSaveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    menus.mnuFile->addSeparator();
    menus.mnuFileExportPdf = AddAction(menus.mnuFile, "mnuFileExportPdf");
    menus.mnuFilePrint =
        AddAction(menus.mnuFile, "mnuFilePrint", {QKeySequence(Qt::CTRL | Qt::Key_P)});
    menus.mnuFilePrintPreview = AddAction(menus.mnuFile, "mnuFilePrintPreview");
    menus.mnuFile->addSeparator();
    menus.mnuFileExit = AddAction(menus.mnuFile, "mnuFileExit");

    menus.mnuEdit = AddMenu(bar, "mnuEdit");
    menus.mnuEditUndo =
        AddAction(menus.mnuEdit, "mnuEditUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Either combination triggers Redo.
    menus.mnuEditRedo = AddAction(
        menus.mnuEdit, "mnuEditRedo",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menus.mnuEdit->addSeparator();
    menus.mnuEditCopyReport = AddAction(menus.mnuEdit, "mnuEditCopyReport");

    menus.mnuView = AddMenu(bar, "mnuView");
    menus.mnuViewElasticLine = AddAction(menus.mnuView, "mnuViewElasticLine");
    menus.mnuViewDiagrams = AddAction(menus.mnuView, "mnuViewDiagrams", {QKeySequence(Qt::Key_F3)});

    menus.mnuHelp = AddMenu(bar, "mnuHelp");
    menus.mnuHelpContents =
        AddAction(menus.mnuHelp, "mnuHelpContents", {QKeySequence::HelpContents});
    menus.mnuHelp->addSeparator();
    menus.mnuHelpAbout = AddAction(menus.mnuHelp, "mnuHelpAbout");

    // The window holds every action too, so its keys work wherever the focus is in it.
    for (QMenu* menu : {menus.mnuFile, menus.mnuEdit, menus.mnuView, menus.mnuHelp}) {
        // Separators are skipped, and so is the action that opens the Recent submenu, which has a
        // menu. Only real commands get window-wide keys.
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->menu() == nullptr) {
                window.addAction(action);
            }
        }
    }
    return menus;
}

void ShowMenuTexts(const Menus& menus, int offset) {
    // Generic over the item type, so it serves every QAction. Menus take setTitle instead, as the
    // lines below do.
    const auto caption = [offset](auto* item, int id) { item->setText(UiText(id, offset)); };
    menus.mnuFile->setTitle(UiText(kStringMenuFile, offset));
    menus.mnuEdit->setTitle(UiText(kStringMenuEdit, offset));
    menus.mnuView->setTitle(UiText(kStringMenuView, offset));
    menus.mnuHelp->setTitle(UiText(kStringMenuHelp, offset));
    menus.mnuFileRecent->setTitle(UiText(kStringMenuOpenRecent, offset));
    caption(menus.mnuFileNew, kStringMenuNew);
    caption(menus.mnuFileOpen, kStringMenuOpen);
    caption(menus.mnuFileSave, kStringMenuSave);
    caption(menus.mnuFileSaveAs, kStringMenuSaveAs);
    caption(menus.mnuFileExportPdf, kStringMenuExportPdf);
    caption(menus.mnuFilePrint, kStringMenuPrint);
    caption(menus.mnuFilePrintPreview, kStringMenuPrintPreview);
    caption(menus.mnuFileExit, kStringMenuExit);
    caption(menus.mnuEditUndo, kStringMenuUndo);
    caption(menus.mnuEditRedo, kStringMenuRedo);
    caption(menus.mnuEditCopyReport, kStringMenuCopyReport);
    caption(menus.mnuViewElasticLine, kStringMenuElasticLine);
    caption(menus.mnuViewDiagrams, kStringMenuDiagrams);
    caption(menus.mnuHelpContents, kStringMenuManual);
    caption(menus.mnuHelpAbout, kStringMenuAbout);
}

}  // namespace karvela
