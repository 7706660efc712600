// Case files: a beam saved to a file and opened again, the window's title while one is open, the
// recent list, and a file dropped on the window.
#include "app/case_file_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/material_panel.h"
#include "app/my_msgbox.h"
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

// Keeps its leading dot for name checks and new names; chooseCaseFile passes kCaseSuffix + 1 as
// the dialog's suffix, which skips the dot.
constexpr const char* kCaseSuffix = ".karvela";

// The match ignores case, so "Beam.KARVELA" counts as a case file too. Only the name is checked
// here; the content is checked when the file is read.
bool IsCaseFileName(const QString& path) {
    return path.endsWith(QLatin1String(kCaseSuffix), Qt::CaseInsensitive);
}

std::filesystem::path PathOf(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

}  // namespace

CaseFileCommands::CaseFileCommands(FrmKarvela& window, WindowEnvironment environment,
                                   Actions actions)
    : QObject(&window),
      window_(window),
      environment_(std::move(environment)),
      recentMenu_(actions.recent) {
    // Without this the window refuses every drag, and no file could be dropped on it.
    window_.setAcceptDrops(true);
    connect(actions.newCase, &QAction::triggered, this, &CaseFileCommands::newCase);
    connect(actions.open, &QAction::triggered, this, &CaseFileCommands::openCaseDialog);
    connect(actions.save, &QAction::triggered, this, &CaseFileCommands::saveCase);
    connect(actions.saveAs, &QAction::triggered, this, &CaseFileCommands::saveCaseAs);
    connect(&window_, &FrmKarvela::recalculated, this, &CaseFileCommands::noteCaseChange);
    // The recent menu is rebuilt on a language change because its "no recent cases" entry is
    // worded in the window's language.
    connect(&window_, &FrmKarvela::languageChanged, this, &CaseFileCommands::showRecentCases);
    // The recent list is read from the stored view settings at start; rememberRecentCase and
    // forgetRecentCase write it back each time it changes.
    recentCases_ =
        ReadRecentCases(LoadViewSettings(environment_.files.settingsFolder, environment_.reporter));
    showRecentCases();
    showCaseTitle();
    // What the window starts with is what New and Open compare with before they replace it.
    savedCase_ = comparableCase();
}

void CaseFileCommands::followMaterialEntries(const std::function<int(int)>& follow) {
    // Keeps savedCase_ comparable after the material list renumbers its entries. Without this, a
    // reorder alone would make comparableCase differ from savedCase_ and mark the case as changed.
    savedCase_.material.entry = follow(savedCase_.material.entry);
}

void CaseFileCommands::dropFile(const QString& path) {
    // After the drop has ended: a question or message must not run inside the drag.
    QTimer::singleShot(0, this, [this, path] {
        // Only the name decides. A non-case name gets a message in the window's language and opens
        // nothing.
        if (IsCaseFileName(path)) {
            openCaseAsked(path);
        } else {
            ShowMessage(UiText(kStringDropOnlyCaseFiles, window_.languageOffset()), &window_);
        }
    });
}

BeamCase CaseFileCommands::comparableCase() const {
    BeamCase input = window_.beamCase();
    // The language is zeroed on both sides of every comparison, since savedCase_ is always set
    // from comparableCase. Switching the language alone therefore never counts as a change.
    input.language = 0;
    return input;
}

bool CaseFileCommands::caseChanged() const {
    // An untitled window never reports a change here, even with edited inputs; mayReplaceInputs
    // compares without this condition.
    return !caseFilePath_.isEmpty() && comparableCase() != savedCase_;
}

void CaseFileCommands::noteCaseChange() {
    const bool changed = caseChanged();
    // The title is rewritten only when the mark flips, for example on the first edit after a save,
    // not on every recalculation.
    if (changed != caseChangedShown_) {
        caseChangedShown_ = changed;
        showCaseTitle();
    }
}

void CaseFileCommands::showCaseTitle() {
    const QString caption = QString::fromStdString(MainWindowCaption(KARVELA_VERSION));
    if (caseFilePath_.isEmpty()) {
        window_.setWindowTitle(caption);
        return;
    }
    // For example, "beam.karvela* - " followed by the caption while beam.karvela has unsaved
    // changes.
    window_.setWindowTitle(QFileInfo(caseFilePath_).fileName() +
                           (caseChangedShown_ ? QStringLiteral("*") : QString()) +
                           QStringLiteral(" - ") + caption);
}

// Reads and checks the file; the reason in a message and nothing when it cannot be shown.
std::optional<CaseFileRead> CaseFileCommands::readCaseFile(const QString& path, QString* refusal) {
    std::string bytes;
    const CaseFileDiskRead disk = ReadCaseFileBytes(PathOf(path), bytes);
    // Every path through refuse gives nothing. With a refusal string, the text names the full
    // path; without one, a message names only the file name.
    const auto refuse = [this, &path, refusal](const QString& reason) {
        if (refusal != nullptr) {
            *refusal = UiText(kStringCaseFileNotOpened, window_.languageOffset()).arg(path, reason);
        } else {
            ShowMessage(UiText(kStringCaseNotOpened, window_.languageOffset())
                            .arg(QFileInfo(path).fileName(), reason),
                        &window_);
        }
        return std::nullopt;
    };
    switch (disk) {
        case CaseFileDiskRead::Read:
            break;
        case CaseFileDiskRead::Absent:
            // An absent file that is on the recent list, when no refusal string was asked for, is
            // dropped from the list and reported as gone. In every other case an absent file is
            // refused as unreadable.
            if (refusal == nullptr && std::find(recentCases_.begin(), recentCases_.end(),
                                                path.toStdString()) != recentCases_.end()) {
                forgetRecentCase(path);
                ShowMessage(UiText(kStringCaseFileGone, window_.languageOffset()).arg(path),
                            &window_);
                return std::nullopt;
            }
            return refuse(UiText(kStringCaseFileUnreadable, window_.languageOffset()));
        case CaseFileDiskRead::TooLarge:
            return refuse(UiText(kStringCaseFileTooLarge, window_.languageOffset()));
        case CaseFileDiskRead::Unreadable:
            return refuse(UiText(kStringCaseFileUnreadable, window_.languageOffset()));
    }
    // Only bytes that were actually read reach the parser; every other disk outcome has returned
    // above.
    CaseFileRead read = ReadCaseFile(bytes, window_.caseFileContext());
    const int offset = window_.languageOffset();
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
            // The message takes the file's detail and this program's case_json::kCaseFileFormat as
            // its two arguments.
            return refuse(UiText(kStringCaseFileNewer, offset)
                              .arg(QString::fromStdString(read.detail))
                              .arg(case_json::kCaseFileFormat));
        case CaseFileRefusal::BadField:
            // BadField, and any refusal value not listed, ends after the switch with a message
            // naming read.detail.
            break;
    }
    return refuse(UiText(kStringCaseFileBadField, offset).arg(QString::fromStdString(read.detail)));
}

void CaseFileCommands::showOpenedCase(const QString& path, const CaseFileRead& read) {
    BeamCase input = read.input;
    // The case is shown in the language the window already uses, not in whatever language the file
    // holds.
    input.language = window_.footerPanel()->languageIndex();
    window_.setBeamCase(input);
    // Stored as an absolute path, so the title, the recent list and a later Save all name the same
    // file whatever path the caller passed.
    caseFilePath_ = QFileInfo(path).absoluteFilePath();
    savedCase_ = comparableCase();
    // Just after opening, the inputs equal savedCase_, so the title carries no mark until they
    // change.
    caseChangedShown_ = false;
    showCaseTitle();
    rememberRecentCase(caseFilePath_);
    window_.clearUndoHistory();
    // Notes do not stop the opening: the case shows first, then one message follows per missing
    // name. Any kind other than MissingMaterial is reported as a missing profile.
    for (const CaseFileNote& note : read.notes) {
        const int id = note.kind == CaseFileNoteKind::MissingMaterial ? kStringCaseMaterialMissing
                                                                      : kStringCaseProfileMissing;
        ShowMessage(UiText(id, window_.languageOffset()).arg(QString::fromStdString(note.name)),
                    &window_);
    }
}

bool CaseFileCommands::openCaseFile(const QString& path) {
    const std::optional<CaseFileRead> read = readCaseFile(path);
    if (!read) {
        return false;
    }
    showOpenedCase(path, *read);
    return true;
}

bool CaseFileCommands::openCaseFile(const QString& path, QString& refusal) {
    const std::optional<CaseFileRead> read = readCaseFile(path, &refusal);
    if (!read) {
        return false;
    }
    showOpenedCase(path, *read);
    return true;
}

// Opening from the window: the file is checked first, so a bad one asks nothing and changes
// nothing; the changes of the open case are asked about before they are replaced.
bool CaseFileCommands::openCaseAsked(const QString& path) {
    // The file is read before mayReplaceInputs, so a bad file gives only its message and never
    // asks about saving.
    const std::optional<CaseFileRead> read = readCaseFile(path);
    if (!read || !mayReplaceInputs()) {
        return false;
    }
    showOpenedCase(path, *read);
    return true;
}

QString CaseFileCommands::chooseCaseFile(bool saving) {
    if (saving) {
        SaveFileRequest request;
        request.objectName = QStringLiteral("dlgSaveCase");
        request.caption = UiText(kStringSaveCaseCaption, window_.languageOffset());
        request.filter = UiText(kStringCaseFileFilter, window_.languageOffset());
        request.suffix = QLatin1String(kCaseSuffix + 1);
        request.languageOffset = window_.languageOffset();
        // For an untitled window, the suggested name is the translated untitled name plus the
        // suffix, in the dialog's default folder; otherwise the open file's folder and name are
        // suggested.
        if (caseFilePath_.isEmpty()) {
            request.name = UiText(kStringUntitledCaseName, window_.languageOffset()) +
                           QLatin1String(kCaseSuffix);
        } else {
            request.folder = QFileInfo(caseFilePath_).absolutePath();
            request.name = QFileInfo(caseFilePath_).fileName();
        }
        return AskSaveFileName(&window_, request);
    }
    QFileDialog dialog(&window_, UiText(kStringOpenCaseCaption, window_.languageOffset()));
    dialog.setObjectName(QStringLiteral("dlgOpenCase"));
    // Qt's own dialog on every platform, so the window's tests can answer it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(UiText(kStringCaseFileFilter, window_.languageOffset()));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!caseFilePath_.isEmpty()) {
        dialog.setDirectory(QFileInfo(caseFilePath_).absolutePath());
    }
    // Cancel and an empty selection both give an empty path, which openCaseDialog ignores.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void CaseFileCommands::openCaseDialog() {
    const QString path = chooseCaseFile(false);
    if (!path.isEmpty()) {
        openCaseAsked(path);
    }
}

void CaseFileCommands::newCase() {
    if (!mayReplaceInputs()) {
        return;
    }
    SettingsContext context;
    context.decimalSeparator = environment_.decimalSeparator;
    context.standardProfileCount = window_.crossSectionPanel()->familyCount();
    context.materialCount = window_.materialPanel()->entryCount();
    // The new inputs are what StoredCase makes of settings read from no stored text, given this
    // window's decimal separator and the counts of its profile families and material entries.
    BeamCase input = StoredCase(ReadSettingsText("", context, nullptr), BeamCase{});
    input.language = window_.footerPanel()->languageIndex();
    window_.setBeamCase(input);
    // After New no file is open: the title goes back to the plain caption, and a later Save asks
    // for a name.
    caseFilePath_.clear();
    savedCase_ = comparableCase();
    caseChangedShown_ = false;
    showCaseTitle();
    window_.clearUndoHistory();
}

bool CaseFileCommands::writeCaseFile(const QString& path) {
    const BeamCase input = window_.beamCase();
    // On a failed write, a message names the path, and caseFilePath_ and savedCase_ stay
    // untouched, so the earlier state still holds.
    if (!WriteCaseFileBytes(PathOf(path), CaseFileText(input, window_.caseFileContext()),
                            environment_.reporter)) {
        ShowMessage(UiText(kStringCaseNotSaved, window_.languageOffset()).arg(path), &window_);
        return false;
    }
    // After a successful write the written file becomes the open one, including after Save As to a
    // new name.
    caseFilePath_ = QFileInfo(path).absoluteFilePath();
    savedCase_ = comparableCase();
    caseChangedShown_ = false;
    showCaseTitle();
    rememberRecentCase(caseFilePath_);
    return true;
}

bool CaseFileCommands::saveCase() {
    // In an untitled window, Save goes through the file dialog.
    return caseFilePath_.isEmpty() ? saveCaseAs() : writeCaseFile(caseFilePath_);
}

bool CaseFileCommands::saveCaseAs() {
    const QString path = chooseCaseFile(true);
    // A cancelled dialog returns false without writing anything.
    return !path.isEmpty() && writeCaseFile(path);
}

bool CaseFileCommands::maySaveChanges() {
    // Only an open file with changes asks; an untitled window closes without asking.
    return !caseChanged() || askSaveChanges();
}

bool CaseFileCommands::mayReplaceInputs() {
    // Unlike maySaveChanges, this compares even with no file open, so an untitled window's typed
    // inputs are asked about before New or Open replace them.
    return comparableCase() == savedCase_ || askSaveChanges();
}

bool CaseFileCommands::askSaveChanges() {
    const int offset = window_.languageOffset();
    const QString question =
        caseFilePath_.isEmpty()
            ? UiText(kStringSaveTypedInputsQuestion, offset)
            : UiText(kStringSaveChangesQuestion, offset).arg(QFileInfo(caseFilePath_).fileName());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Karvela"), question,
                    QMessageBox::NoButton, &window_);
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
    box.exec();
    // The Save answer returns saveCase's result, so a cancelled Save As or a failed write also
    // stops the action. Discard gives true; Cancel and Escape give false.
    if (box.clickedButton() == save) {
        return saveCase();
    }
    return box.clickedButton() == discard;
}

void CaseFileCommands::rememberRecentCase(const QString& path) {
    // The list is updated, stored at once, then the menu is rebuilt, so the menu always shows what
    // was stored.
    recentCases_ = WithRecentCase(std::move(recentCases_), path.toStdString());
    StoreViewSettings(environment_.files.settingsFolder, RecentCaseSettings(recentCases_),
                      environment_.reporter);
    showRecentCases();
}

void CaseFileCommands::forgetRecentCase(const QString& path) {
    recentCases_ = WithoutRecentCase(std::move(recentCases_), path.toStdString());
    StoreViewSettings(environment_.files.settingsFolder, RecentCaseSettings(recentCases_),
                      environment_.reporter);
    showRecentCases();
}

void CaseFileCommands::showRecentCases() {
    recentMenu_->clear();
    // An empty list shows one disabled entry instead of an empty menu.
    if (recentCases_.empty()) {
        QAction* none =
            recentMenu_->addAction(UiText(kStringNoRecentCases, window_.languageOffset()));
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
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For example, a second entry "a&b.karvela" becomes "&2 a&&b.karvela": the access key is 2
        // and the name reads a&b.
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(name));
        action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(number));
        action->setToolTip(path);
        action->setStatusTip(path);
        // The path is captured by value and opened through openCaseAsked, so a recent entry is
        // checked and asks about changes like Open. A file that is gone is taken off the list in
        // readCaseFile.
        connect(action, &QAction::triggered, this, [this, path] { openCaseAsked(path); });
    }
}

}  // namespace karvela
