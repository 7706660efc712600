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

void FrmKarvela::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("mnuBar"));
    // The bar belongs to this window on every desktop, also where menus usually move to the
    // screen's top: the frames' places are designed below it.
    menuBar_->setNativeMenuBar(false);

    mnuFile_ = AddMenu(menuBar_, "mnuFile");
    mnuFileNew_ = AddAction(mnuFile_, "mnuFileNew", {QKeySequence::New});
    mnuFileOpen_ = AddAction(mnuFile_, "mnuFileOpen", {QKeySequence::Open});
    mnuFileRecent_ = mnuFile_->addMenu(QString());
    mnuFileRecent_->setObjectName(QStringLiteral("mnuFileRecent"));
    mnuFileSave_ = AddAction(mnuFile_, "mnuFileSave", {QKeySequence(Qt::CTRL | Qt::Key_S)});
    mnuFileSaveAs_ =
        AddAction(mnuFile_, "mnuFileSaveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    mnuFile_->addSeparator();
    mnuFileExportPdf_ = AddAction(mnuFile_, "mnuFileExportPdf");
    mnuFilePrint_ = AddAction(mnuFile_, "mnuFilePrint", {QKeySequence(Qt::CTRL | Qt::Key_P)});
    mnuFilePrintPreview_ = AddAction(mnuFile_, "mnuFilePrintPreview");
    mnuFile_->addSeparator();
    mnuFileExit_ = AddAction(mnuFile_, "mnuFileExit");

    mnuEdit_ = AddMenu(menuBar_, "mnuEdit");
    mnuEditUndo_ = AddAction(mnuEdit_, "mnuEditUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    mnuEditRedo_ = AddAction(
        mnuEdit_, "mnuEditRedo",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuEdit_->addSeparator();
    mnuEditCopyReport_ = AddAction(mnuEdit_, "mnuEditCopyReport");

    mnuView_ = AddMenu(menuBar_, "mnuView");
    mnuViewElasticLine_ = AddAction(mnuView_, "mnuViewElasticLine");
    mnuViewDiagrams_ = AddAction(mnuView_, "mnuViewDiagrams", {QKeySequence(Qt::Key_F3)});

    mnuHelp_ = AddMenu(menuBar_, "mnuHelp");
    mnuHelpContents_ = AddAction(mnuHelp_, "mnuHelpContents", {QKeySequence::HelpContents});
    mnuHelp_->addSeparator();
    mnuHelpAbout_ = AddAction(mnuHelp_, "mnuHelpAbout");

    // The window holds every action too, so its keys work wherever the focus is in it.
    for (QMenu* menu : {mnuFile_, mnuEdit_, mnuView_, mnuHelp_}) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->menu() == nullptr) {
                addAction(action);
            }
        }
    }
}

void FrmKarvela::connectMenus() {
    connect(mnuFileExit_, &QAction::triggered, this, &QWidget::close);
    connect(mnuEditCopyReport_, &QAction::triggered, this, &FrmKarvela::cmdCopyClipboard_Click);
    connect(mnuViewElasticLine_, &QAction::triggered, this, &FrmKarvela::cmdShowEline_Click);
    connect(mnuViewDiagrams_, &QAction::triggered, this, &FrmKarvela::cmdShowDiagrams_Click);
    connect(mnuHelpContents_, &QAction::triggered, this, &FrmKarvela::cmdHelp_Click);
    connect(mnuHelpAbout_, &QAction::triggered, this, &FrmKarvela::lblQuendal_Click);
}

void FrmKarvela::showMenuTexts() {
    const int offset = languageOffset_;
    const auto caption = [offset](auto* item, int id) { item->setText(UiText(id, offset)); };
    mnuFile_->setTitle(UiText(kStringMenuFile, offset));
    mnuEdit_->setTitle(UiText(kStringMenuEdit, offset));
    mnuView_->setTitle(UiText(kStringMenuView, offset));
    mnuHelp_->setTitle(UiText(kStringMenuHelp, offset));
    mnuFileRecent_->setTitle(UiText(kStringMenuOpenRecent, offset));
    caption(mnuFileNew_, kStringMenuNew);
    caption(mnuFileOpen_, kStringMenuOpen);
    caption(mnuFileSave_, kStringMenuSave);
    caption(mnuFileSaveAs_, kStringMenuSaveAs);
    caption(mnuFileExportPdf_, kStringMenuExportPdf);
    caption(mnuFilePrint_, kStringMenuPrint);
    caption(mnuFilePrintPreview_, kStringMenuPrintPreview);
    caption(mnuFileExit_, kStringMenuExit);
    caption(mnuEditUndo_, kStringMenuUndo);
    caption(mnuEditRedo_, kStringMenuRedo);
    caption(mnuEditCopyReport_, kStringMenuCopyReport);
    caption(mnuViewElasticLine_, kStringMenuElasticLine);
    caption(mnuViewDiagrams_, kStringMenuDiagrams);
    caption(mnuHelpContents_, kStringMenuManual);
    caption(mnuHelpAbout_, kStringMenuAbout);
}

}  // namespace karvela
