#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/beam_case.h"
#include "app/window_environment.h"
#include "casefile/case_file.h"

class QAction;
class QMenu;

namespace karvela {

class FrmKarvela;

// The main window's case files: New, Open, Save and Save As, the recent list, a file dropped on
// the window, the title's mark of unsaved changes and the questions before changes are lost.
class CaseFileCommands : public QObject {
    Q_OBJECT
public:
    // The File menu's commands it answers.
    struct Actions {
        QAction* newCase = nullptr;
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QMenu* recent = nullptr;
    };

    // Takes the window's inputs as they stand as what New and Open compare with.
    CaseFileCommands(FrmKarvela& window, WindowEnvironment environment, Actions actions);

    // Shows the case a file holds; a file that cannot be opened says why in a message and changes
    // nothing. True when the case shows.
    bool openCaseFile(const QString& path);
    // The same for a caller with no window on screen: the reason a file cannot be shown comes
    // back in `refusal` (in the window's language, naming the file by its path), not as a message.
    bool openCaseFile(const QString& path, QString& refusal);
    // The open case file's absolute path, empty while none is open.
    const QString& caseFilePath() const { return caseFilePath_; }
    // True while a case file is open and the inputs differ from what it holds.
    bool caseChanged() const;
    // Asks Save / Discard / Cancel when an open case file has changes; false when the user
    // cancels (or saving fails), and the action that asked then stops. Closing asks this: the
    // inputs of an untitled window come back from the stored settings at the next start.
    bool maySaveChanges();
    // A file dropped on the window: a case file opens, anything else is refused with a message.
    void dropFile(const QString& path);
    // The material list moved its entries: the saved case's entry follows its material.
    void followMaterialEntries(const std::function<int(int)>& follow);

private:
    // The same before New or Open replace the inputs: asked whenever they differ from what the
    // window started with or last opened, created or saved, a case file open or not.
    bool mayReplaceInputs();
    bool askSaveChanges();
    // The inputs as a case holds them: without the language.
    BeamCase comparableCase() const;
    // After each recalculation: the title's mark follows the inputs.
    void noteCaseChange();
    void showCaseTitle();
    // The file's case, or nothing after a message saying why it cannot be shown; with `refusal`,
    // the reason goes there instead of into a message.
    std::optional<CaseFileRead> readCaseFile(const QString& path, QString* refusal = nullptr);
    void showOpenedCase(const QString& path, const CaseFileRead& read);
    // Open from the window's commands: the file is checked, then changes are asked about.
    bool openCaseAsked(const QString& path);
    // Qt's file dialog for opening or saving; empty when cancelled.
    QString chooseCaseFile(bool saving);
    void newCase();
    void openCaseDialog();
    bool saveCase();
    bool saveCaseAs();
    bool writeCaseFile(const QString& path);
    void rememberRecentCase(const QString& path);
    void forgetRecentCase(const QString& path);
    void showRecentCases();

    FrmKarvela& window_;
    WindowEnvironment environment_;
    QMenu* recentMenu_;
    QString caseFilePath_;
    BeamCase savedCase_;  // as comparableCase() gives it
    bool caseChangedShown_ = false;
    std::vector<std::string> recentCases_;  // newest first
};

}  // namespace karvela
