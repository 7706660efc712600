// Case files: a beam saved to a file and opened again, the window's title while one is open, the
// recent list, and a file dropped on the window.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/material_panel.h"
#include "app/save_file_dialog.h"
#include "app/ui_text.h"
#include "case_json/window_fields.h"
#include "casefile/case_file.h"
#include "casefile/case_file_disk.h"
#include "casefile/recent_cases.h"
#include "persistence/settings_text.h"
#include "persistence/view_settings.h"
#include "window_logic/main_window_layout.h"

namespace karvela {
namespace {

constexpr const char* kCaseSuffix = ".karvela";

// Compares the ending without regard to case, so "Beam.KARVELA" counts as a case file as well as
// "beam.karvela".
bool IsCaseFileName(const QString& path) {
    return path.endsWith(QLatin1String(kCaseSuffix), Qt::CaseInsensitive);
}

// The first local file among dropped URLs; empty when there is none.
QString DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls()) {
        return {};
    }
    // Only the first local file is taken; any further dropped files are ignored.
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

std::filesystem::path PathOf(const QString& path) {
    // Goes through QString::toStdString, which yields UTF-8 bytes for the filesystem path.
    return std::filesystem::path(path.toStdString());
}

}  // namespace

void FrmKarvela::connectCaseFiles() {
    setAcceptDrops(true);
    connect(menus_.mnuFileNew, &QAction::triggered, this, &FrmKarvela::newCase);
    connect(menus_.mnuFileOpen, &QAction::triggered, this, &FrmKarvela::openCaseDialog);
    connect(menus_.mnuFileSave, &QAction::triggered, this, &FrmKarvela::saveCase);
    connect(menus_.mnuFileSaveAs, &QAction::triggered, this, &FrmKarvela::saveCaseAs);
    // Every recalculation rechecks whether the inputs differ from the saved case, so the title's
    // star follows the edits.
    connect(this, &FrmKarvela::recalculated, this, &FrmKarvela::noteCaseChange);
    // Rebuilds the recent menu so its fixed texts, such as the entry shown when the list is empty,
    // follow the new language.
    connect(this, &FrmKarvela::languageChanged, this, &FrmKarvela::showRecentCases);
    // The recent list is kept in the view settings and read once here; later changes are written
    // back by rememberRecentCase and forgetRecentCase.
    recentCases_ =
        ReadRecentCases(LoadViewSettings(environment_.files.settingsFolder, environment_.reporter));
    showRecentCases();
    showCaseTitle();
    // What the window starts with is what New and Open compare with before they replace it.
    savedCase_ = comparableCase();
}

CaseFileContext FrmKarvela::caseFileContext() const {
    CaseFileContext context;
    context.decimalSeparator = environment_.decimalSeparator;
    for (const MaterialListEntry& entry : materials_.list.entries) {
        // One entry is pushed for each list entry, so positions stay aligned with the material
        // list; entries with a negative line go in as empty text.
        context.materialEntries.push_back(entry.line < 0 ? std::string() : entry.text);
    }
    return context;
}

BeamCase FrmKarvela::comparableCase() const {
    BeamCase input = beamCase();
    // The language is zeroed on both sides of every comparison, so switching the language never
    // marks a case as changed.
    input.language = 0;
    return input;
}

bool FrmKarvela::caseChanged() const {
    // With no file open this is always false, so the star only ever appears after a file name.
    return !caseFilePath_.isEmpty() && comparableCase() != savedCase_;
}

void FrmKarvela::noteCaseChange() {
    const bool changed = caseChanged();
    // The title is rewritten only when the flag flips, not on every recalculation.
    if (changed != caseChangedShown_) {
        caseChangedShown_ = changed;
        showCaseTitle();
    }
}

void FrmKarvela::showCaseTitle() {
    const QString caption = QString::fromStdString(MainWindowCaption(KARVELA_VERSION));
    if (caseFilePath_.isEmpty()) {
        setWindowTitle(caption);
        return;
    }
    // For example, "beam.karvela* - " followed by the caption while the open case has unsaved
    // changes.
    setWindowTitle(QFileInfo(caseFilePath_).fileName() +
                   (caseChangedShown_ ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") +
                   caption);
}

// Reads and checks the file; the reason in a message and nothing when it cannot be shown.
std::optional<CaseFileRead> FrmKarvela::readCaseFile(const QString& path, QString* refusal) {
    std::string bytes;
    const CaseFileDiskRead disk = ReadCaseFileBytes(PathOf(path), bytes);
    // With a refusal string the text goes to the caller and no message appears; without one the
    // user sees a message naming just the file.
    const auto refuse = [this, &path, refusal](const QString& reason) {
        if (refusal != nullptr) {
            *refusal = UiText(kStringCaseFileNotOpened, languageOffset_).arg(path, reason);
        } else {
            showMessage(UiText(kStringCaseNotOpened, languageOffset_)
                            .arg(QFileInfo(path).fileName(), reason));
        }
        return std::nullopt;
    };
    switch (disk) {
        case CaseFileDiskRead::Read:
            break;
        case CaseFileDiskRead::Absent:
            // A vanished file that was opened from the window and is still in the recent list is
            // dropped from that list, and a message says it is gone rather than unreadable.
            if (refusal == nullptr && std::find(recentCases_.begin(), recentCases_.end(),
                                                path.toStdString()) != recentCases_.end()) {
                forgetRecentCase(path);
                showMessage(UiText(kStringCaseFileGone, languageOffset_).arg(path));
                return std::nullopt;
            }
            // Any other missing file, or any call that passes a refusal string, gets the same
            // reason text as an unreadable one.
            return refuse(UiText(kStringCaseFileUnreadable, languageOffset_));
        case CaseFileDiskRead::TooLarge:
            return refuse(UiText(kStringCaseFileTooLarge, languageOffset_));
        case CaseFileDiskRead::Unreadable:
            return refuse(UiText(kStringCaseFileUnreadable, languageOffset_));
    }
    CaseFileRead read = ReadCaseFile(bytes, caseFileContext());
    // The language is read once here; all the refusals below use that one offset.
    const int offset = languageOffset_;
    switch (read.refusal) {
        case CaseFileRefusal::None:
            return read;
        case CaseFileRefusal::Empty:
            return refuse(UiText(kStringCaseFileEmpty, offset));
        case CaseFileRefusal::NotJson:
            return refuse(UiText(kStringCaseFileNotJson, offset));
        case CaseFileRefusal::Truncated:
            return refuse(UiText(kStringCaseFileTruncated, offset));
        case CaseFileRefusal::NotACase:
            return refuse(UiText(kStringCaseFileForeign, offset));
        case CaseFileRefusal::Newer:
            // Both the version the file asks for (read.detail) and the format this program writes
            // go into the message.
            return refuse(UiText(kStringCaseFileNewer, offset)
                              .arg(QString::fromStdString(read.detail))
                              .arg(case_json::kCaseFileFormat));
        // Falls through to the last line, which also catches any refusal value not listed here.
        case CaseFileRefusal::BadField:
            break;
    }
    return refuse(UiText(kStringCaseFileBadField, offset).arg(QString::fromStdString(read.detail)));
}

void FrmKarvela::showOpenedCase(const QString& path, const CaseFileRead& read) {
    BeamCase input = read.input;
    // The window's current language replaces the one stored in the file, so opening a case never
    // switches the interface language.
    input.language = footer_->languageIndex();
    setBeamCase(input);
    caseFilePath_ = QFileInfo(path).absoluteFilePath();
    // Taken after setBeamCase, so the freshly opened state counts as unchanged.
    savedCase_ = comparableCase();
    caseChangedShown_ = false;
    showCaseTitle();
    rememberRecentCase(caseFilePath_);
    // Undo may not step back into the case that was replaced.
    clearUndoHistory();
    for (const CaseFileNote& note : read.notes) {
        // Any note kind other than a missing material is reported as a missing profile.
        const int id = note.kind == CaseFileNoteKind::MissingMaterial ? kStringCaseMaterialMissing
                                                                      : kStringCaseProfileMissing;
        showMessage(UiText(id, languageOffset_).arg(QString::fromStdString(note.name)));
    }
}

// Shows its refusals as messages and does not ask about unsaved changes before replacing them.
bool FrmKarvela::openCaseFile(const QString& path) {
    const std::optional<CaseFileRead> read = readCaseFile(path);
    if (!read) {
        return false;
    }
    showOpenedCase(path, *read);
    return true;
}

// Hands the refusal text back instead of showing it, and likewise does not ask about unsaved
// changes.
bool FrmKarvela::openCaseFile(const QString& path, QString& refusal) {
    const std::optional<CaseFileRead> read = readCaseFile(path, &refusal);
    if (!read) {
        return false;
    }
    showOpenedCase(path, *read);
    return true;
}

// Opening from the window: the file is checked first, so a bad one asks nothing and changes
// nothing; the changes of the open case are asked about before they are replaced.
bool FrmKarvela::openCaseAsked(const QString& path) {
    const std::optional<CaseFileRead> read = readCaseFile(path);
    // The read comes first, so the save question is only asked for a file that can actually be
    // shown.
    if (!read || !mayReplaceInputs()) {
        return false;
    }
    showOpenedCase(path, *read);
    return true;
}

QString FrmKarvela::chooseCaseFile(bool saving) {
    if (saving) {
        SaveFileRequest request;
        request.objectName = QStringLiteral("dlgSaveCase");
        request.caption = UiText(kStringSaveCaseCaption, languageOffset_);
        request.filter = UiText(kStringCaseFileFilter, languageOffset_);
        // Skips the leading dot, so the dialog gets "karvela" as the default suffix.
        request.suffix = QLatin1String(kCaseSuffix + 1);
        request.languageOffset = languageOffset_;
        // A new case is offered the untitled name in the dialog's default folder; an open case is
        // offered its own name and folder.
        if (caseFilePath_.isEmpty()) {
            request.name =
                UiText(kStringUntitledCaseName, languageOffset_) + QLatin1String(kCaseSuffix);
        } else {
            request.folder = QFileInfo(caseFilePath_).absolutePath();
            request.name = QFileInfo(caseFilePath_).fileName();
        }
        return AskSaveFileName(this, request);
    }
    QFileDialog dialog(this, UiText(kStringOpenCaseCaption, languageOffset_));
    dialog.setObjectName(QStringLiteral("dlgOpenCase"));
    // Qt's own dialog on every platform, so the window's tests can answer it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(UiText(kStringCaseFileFilter, languageOffset_));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!caseFilePath_.isEmpty()) {
        dialog.setDirectory(QFileInfo(caseFilePath_).absolutePath());
    }
    // Cancelling, or accepting with nothing selected, returns an empty path, which openCaseDialog
    // ignores.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void FrmKarvela::openCaseDialog() {
    const QString path = chooseCaseFile(false);
    if (!path.isEmpty()) {
        openCaseAsked(path);
    }
}

void FrmKarvela::newCase() {
    if (!mayReplaceInputs()) {
        return;
    }
    SettingsContext context;
    context.decimalSeparator = environment_.decimalSeparator;
    context.standardProfileCount = crossSection_->familyCount();
    context.materialCount = material_->entryCount();
    // A fresh case comes from settings read out of empty text, with the context sized to the
    // current profile families and materials.
    BeamCase input = StoredCase(ReadSettingsText("", context, nullptr), BeamCase{});
    input.language = footer_->languageIndex();
    setBeamCase(input);
    // Clearing the path makes caseChanged false and leaves only the caption in the title.
    caseFilePath_.clear();
    savedCase_ = comparableCase();
    caseChangedShown_ = false;
    showCaseTitle();
    clearUndoHistory();
}

bool FrmKarvela::writeCaseFile(const QString& path) {
    const BeamCase input = beamCase();
    // On failure nothing below runs, so the path, the saved state, the title and the recent list
    // all stay as they were.
    if (!WriteCaseFileBytes(PathOf(path), CaseFileText(input, caseFileContext()),
                            environment_.reporter)) {
        showMessage(UiText(kStringCaseNotSaved, languageOffset_).arg(path));
        return false;
    }
    caseFilePath_ = QFileInfo(path).absoluteFilePath();
    savedCase_ = comparableCase();
    caseChangedShown_ = false;
    showCaseTitle();
    rememberRecentCase(caseFilePath_);
    return true;
}

bool FrmKarvela::saveCase() {
    // Without an open file this goes through Save As, so the user must pick a name first.
    return caseFilePath_.isEmpty() ? saveCaseAs() : writeCaseFile(caseFilePath_);
}

bool FrmKarvela::saveCaseAs() {
    const QString path = chooseCaseFile(true);
    // An empty path from the dialog returns false without writing anything.
    return !path.isEmpty() && writeCaseFile(path);
}

bool FrmKarvela::maySaveChanges() {
    // Asks only when a file is open and differs from its saved state.
    return !caseChanged() || askSaveChanges();
}

bool FrmKarvela::mayReplaceInputs() {
    // Unlike maySaveChanges this compares even when no file is open, so inputs typed into an
    // untitled window are also asked about.
    return comparableCase() == savedCase_ || askSaveChanges();
}

// Returns true after a successful save or after Discard; Cancel, Escape, closing the box, or a
// save that fails or whose Save As is cancelled all return false.
bool FrmKarvela::askSaveChanges() {
    const int offset = languageOffset_;
    const QString question =
        caseFilePath_.isEmpty()
            ? UiText(kStringSaveTypedInputsQuestion, offset)
            : UiText(kStringSaveChangesQuestion, offset).arg(QFileInfo(caseFilePath_).fileName());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Karvela"), question,
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("msgSaveChanges"));
    QPushButton* save = box.addButton(UiText(kStringSaveButton, offset), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("cmdCaseSave"));
    QPushButton* discard =
        box.addButton(UiText(kStringDiscardButton, offset), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("cmdCaseDiscard"));
    QPushButton* cancel =
        box.addButton(UiText(kStringCancelButton, offset), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCaseCancel"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // Escape maps to Cancel, so leaving the box without a choice never discards anything.
    box.exec();
    if (box.clickedButton() == save) {
        return saveCase();
    }
    return box.clickedButton() == discard;
}

void FrmKarvela::rememberRecentCase(const QString& path) {
    // The new list is written to the view settings at once, not only when the window closes.
    recentCases_ = WithRecentCase(std::move(recentCases_), path.toStdString());
    StoreViewSettings(environment_.files.settingsFolder, RecentCaseSettings(recentCases_),
                      environment_.reporter);
    showRecentCases();
}

void FrmKarvela::forgetRecentCase(const QString& path) {
    recentCases_ = WithoutRecentCase(std::move(recentCases_), path.toStdString());
    StoreViewSettings(environment_.files.settingsFolder, RecentCaseSettings(recentCases_),
                      environment_.reporter);
    showRecentCases();
}

void FrmKarvela::showRecentCases() {
    // The old entries are cleared first, so each rebuild starts from an empty menu.
    menus_.mnuFileRecent->clear();
    if (recentCases_.empty()) {
        QAction* none =
            menus_.mnuFileRecent->addAction(UiText(kStringNoRecentCases, languageOffset_));
        none->setObjectName(QStringLiteral("mnuFileRecentNone"));
        none->setEnabled(false);
        return;
    }
    int number = 0;
    for (const std::string& recent : recentCases_) {
        const QString path = QString::fromStdString(recent);
        ++number;
        // "&1 beam.karvela": the number is the access key; an "&" in a name is shown as it is.
        QString name = QFileInfo(path).fileName();
        // For example "a&b.karvela" becomes "a&&b.karvela", so the menu shows the ampersand
        // instead of taking it as a second access key.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action =
            menus_.mnuFileRecent->addAction(QStringLiteral("&%1 %2").arg(number).arg(name));
        action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(number));
        action->setToolTip(path);
        action->setStatusTip(path);
        // Each entry keeps its own copy of the full path and goes through the same checked open as
        // the Open dialog.
        connect(action, &QAction::triggered, this, [this, path] { openCaseAsked(path); });
    }
}

void FrmKarvela::dragEnterEvent(QDragEnterEvent* event) {
    // Any local file is accepted here, not only case files, so dropping another file can still
    // explain why it is refused.
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QWidget::dragEnterEvent(event);
}

void FrmKarvela::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        QWidget::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // After the drop has ended: a question or message must not run inside the drag.
    QTimer::singleShot(0, this, [this, path] {
        // The file's extension is checked only after the drop has completed.
        if (IsCaseFileName(path)) {
            openCaseAsked(path);
        } else {
            showMessage(UiText(kStringDropOnlyCaseFiles, languageOffset_));
        }
    });
}

}  // namespace karvela
