// The menu bar above the frames: File, Edit, View and Help. Each action's owner connects it; the
// actions that only reach what a button or key already does are wired here.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/frm_karvela.h"
#include "app/ui_text.h"
#include "string_ids/string_ids.h"

namespace karvela {
namespace {

// Starts with an empty caption, which showMenuTexts fills in the current language. The object name
// lets findChild reach the action by name. With no keys given, the action has no shortcut.
QAction* AddAction(QMenu* menu, const char* name, const QList<QKeySequence>& keys = {}) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

// The title stays empty until showMenuTexts sets it.
QMenu* AddMenu(QMenuBar* bar, const char* name) {
    auto* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

// Builds the bar, menus and actions but connects none of them: connectMenus, connectReport and
// connectUndo do that, and showMenuTexts captions them. All of those use the menus_ pointers, so
// this must run first.
void FrmKarvela::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("mnuBar"));
    // The bar belongs to this window on every desktop, also where menus usually move to the
    // screen's top: the frames' places are designed below it.
    menuBar_->setNativeMenuBar(false);

    menus_.mnuFile = AddMenu(menuBar_, "mnuFile");
    menus_.mnuFileNew = AddAction(menus_.mnuFile, "mnuFileNew", {QKeySequence::New});
    menus_.mnuFileOpen = AddAction(menus_.mnuFile, "mnuFileOpen", {QKeySequence::Open});
    // A submenu, not an action: the loop at the end of this function skips its entry when it gives
    // the window its actions.
    menus_.mnuFileRecent = menus_.mnuFile->addMenu(QString());
    menus_.mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    menus_.mnuFileSave =
        AddAction(menus_.mnuFile, "mnuFileSave", {QKeySequence(Qt::CTRL | Qt::Key_S)});
    menus_.mnuFileSaveAs = AddAction(menus_.mnuFile, "mnuFileSaveAs",
                                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    menus_.mnuFile->addSeparator();
    menus_.mnuFileExportPdf = AddAction(menus_.mnuFile, "mnuFileExportPdf");
    menus_.mnuFilePrint =
        AddAction(menus_.mnuFile, "mnuFilePrint", {QKeySequence(Qt::CTRL | Qt::Key_P)});
    menus_.mnuFilePrintPreview = AddAction(menus_.mnuFile, "mnuFilePrintPreview");
    menus_.mnuFile->addSeparator();
    menus_.mnuFileExit = AddAction(menus_.mnuFile, "mnuFileExit");

    menus_.mnuEdit = AddMenu(menuBar_, "mnuEdit");
    menus_.mnuEditUndo =
        AddAction(menus_.mnuEdit, "mnuEditUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y; setShortcuts shows the first of the list as the
    // menu's key.
    menus_.mnuEditRedo = AddAction(
        menus_.mnuEdit, "mnuEditRedo",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menus_.mnuEdit->addSeparator();
    menus_.mnuEditCopyReport = AddAction(menus_.mnuEdit, "mnuEditCopyReport");

    menus_.mnuView = AddMenu(menuBar_, "mnuView");
    menus_.mnuViewElasticLine = AddAction(menus_.mnuView, "mnuViewElasticLine");
    // F3 reaches cmdShowDiagrams_Click, the same slot as the diagrams button.
    menus_.mnuViewDiagrams =
        AddAction(menus_.mnuView, "mnuViewDiagrams", {QKeySequence(Qt::Key_F3)});

    menus_.mnuHelp = AddMenu(menuBar_, "mnuHelp");
    menus_.mnuHelpContents =
        AddAction(menus_.mnuHelp, "mnuHelpContents", {QKeySequence::HelpContents});
    menus_.mnuHelp->addSeparator();
    menus_.mnuHelpAbout = AddAction(menus_.mnuHelp, "mnuHelpAbout");

    // The window holds every action too, so its keys work wherever the focus is in it.
    for (QMenu* menu : {menus_.mnuFile, menus_.mnuEdit, menus_.mnuView, menus_.mnuHelp}) {
        for (QAction* action : menu->actions()) {
            // Separators and the Open Recent submenu's entry are skipped, since neither carries a
            // key of its own.
            if (!action->isSeparator() && action->menu() == nullptr) {
                addAction(action);
            }
        }
    }
}

void FrmKarvela::connectMenus() {
    // Exit goes through close, so closeEvent still asks about unsaved changes and writes the
    // settings.
    connect(menus_.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    // Only the actions that repeat a button or label are wired here; the report entries are wired
    // in connectReport and Undo and Redo in connectUndo.
    connect(menus_.mnuEditCopyReport, &QAction::triggered, this,
            &FrmKarvela::cmdCopyClipboard_Click);
    connect(menus_.mnuViewElasticLine, &QAction::triggered, this, &FrmKarvela::cmdShowEline_Click);
    connect(menus_.mnuViewDiagrams, &QAction::triggered, this, &FrmKarvela::cmdShowDiagrams_Click);
    connect(menus_.mnuHelpContents, &QAction::triggered, this, &FrmKarvela::cmdHelp_Click);
    // About does what a click on the lblQuendal label does.
    connect(menus_.mnuHelpAbout, &QAction::triggered, this, &FrmKarvela::lblQuendal_Click);
}

// Every caption comes from UiText with languageOffset_, so calling this again after the offset
// changes recaptions the whole bar.
void FrmKarvela::showMenuTexts() {
    const int offset = languageOffset_;
    // Generic lambda, so one caption helper serves every action pointer regardless of its exact
    // type.
    const auto caption = [offset](auto* item, int id) { item->setText(UiText(id, offset)); };
    menus_.mnuFile->setTitle(UiText(kStringMenuFile, offset));
    menus_.mnuEdit->setTitle(UiText(kStringMenuEdit, offset));
    menus_.mnuView->setTitle(UiText(kStringMenuView, offset));
    menus_.mnuHelp->setTitle(UiText(kStringMenuHelp, offset));
    menus_.mnuFileRecent->setTitle(UiText(kStringMenuOpenRecent, offset));
    caption(menus_.mnuFileNew, kStringMenuNew);
    caption(menus_.mnuFileOpen, kStringMenuOpen);
    caption(menus_.mnuFileSave, kStringMenuSave);
    caption(menus_.mnuFileSaveAs, kStringMenuSaveAs);
    caption(menus_.mnuFileExportPdf, kStringMenuExportPdf);
    caption(menus_.mnuFilePrint, kStringMenuPrint);
    caption(menus_.mnuFilePrintPreview, kStringMenuPrintPreview);
    caption(menus_.mnuFileExit, kStringMenuExit);
    // Plain captions; showUndoTexts replaces them with captions naming the step whenever the
    // history has one.
    caption(menus_.mnuEditUndo, kStringMenuUndo);
    caption(menus_.mnuEditRedo, kStringMenuRedo);
    caption(menus_.mnuEditCopyReport, kStringMenuCopyReport);
    caption(menus_.mnuViewElasticLine, kStringMenuElasticLine);
    caption(menus_.mnuViewDiagrams, kStringMenuDiagrams);
    caption(menus_.mnuHelpContents, kStringMenuManual);
    caption(menus_.mnuHelpAbout, kStringMenuAbout);
}

}  // namespace karvela
