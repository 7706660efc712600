// Case files on the real window: File > New, Open..., Open Recent, Save and Save As through their
// menu actions and Qt's own file dialog, the title's mark, the Save / Discard / Cancel question,
// bad files that change nothing, and a file dropped on the window.
#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <fstream>

#include "casefile/case_file.h"
#include "gui_test_registry.h"
#include "persistence/view_settings.h"
#include "save_dialog_answer.h"
#include "support/file_bytes.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Every input away from the first start's, the check's choices too.
BeamCase FullCase(CrossSectionChoice mode) {
    // FixedValues is paired with Imperial units and the other modes with SI, so the three
    // round-trip rows also cover both unit systems. Material entry 3, a 250 deflection limit and,
    // only for a standard profile, self weight make up the rest of the values that differ from the
    // start.
    BeamCase input =
        UserBeamCase(mode, mode == CrossSectionChoice::FixedValues ? units::UnitSystem::Imperial
                                                                   : units::UnitSystem::SI);
    input.material.entry = 3;
    input.deflectionLimit = 250.0;
    input.selfWeight = mode == CrossSectionChoice::StandardProfile;
    return input;
}

// Zeroes the language on a copy, so that comparing the window's case with the case it was given
// ignores that one field.
BeamCase WithoutLanguage(BeamCase input) {
    input.language = 0;
    return input;
}

QString QPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Binary mode writes the bytes with no newline translation. The unnamed stream closes at the end
// of the statement, so the file is complete before the test opens it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Searches the whole object tree below the window by object name; a missing name logs a warning
// naming it, and null comes back.
QAction* Action(const QWidget& window, const char* name) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) {
        qWarning("no action named %s", name);
    }
    return action;
}

// Answers the modal windows of one step as a user would: the file dialog gets `file`, the
// Save / Discard / Cancel question the button named `answer`, a message is read and closed.
// `seen` holds the dialogs by their names, a message by its text.
class Answers : public ModalResponder {
public:
    // Soon after the file dialog opens, before its folder list, read in the background, can put
    // a selection of its own into the name box.
    Answers() : ModalResponder(5) {
        // The save dialog is told apart by its object name, and there saveFile wins over file when
        // it is set, so one step can open one file and save under another. An empty choice rejects
        // the dialog, which cancels the step.
        onType<QFileDialog>([this](QFileDialog& dialog) {
            const bool saving = dialog.objectName() == QStringLiteral("dlgSaveCase");
            const QString chosen = saving && !saveFile.isEmpty() ? saveFile : file;
            if (chosen.isEmpty()) {
                dialog.reject();
                return;
            }
            dialog.selectFile(chosen);
            static_cast<QDialog&>(dialog).accept();  // QFileDialog takes the selection there
        });
        // Keeps the question's text and saves a picture of it, then clicks the button whose object
        // name is answerButton; answerButton must name one of the box's buttons for the click to
        // land.
        onName(QStringLiteral("msgSaveChanges"), [this](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                questions << box->text();
            }
            // The question as the user sees it, in the test output to be looked at.
            if (QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR))) {
                modal.grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/msgSaveChanges.png"));
            }
            QTest::mouseClick(modal.findChild<QPushButton*>(answerButton), Qt::LeftButton);
        });
    }
    // The path given to the open dialog, and also to the save dialog while saveFile is empty; an
    // empty path makes the dialog be rejected.
    QString file;
    QString saveFile;       // for the Save As dialog, when it differs from `file`
    QString answerButton;   // cmdCaseSave, cmdCaseDiscard or cmdCaseCancel
    QStringList questions;  // the Save / Discard / Cancel question's texts
};

}  // namespace

// Each slot builds its own Fixture. guard_, from the base class, answers modal windows between
// steps and gathers the messages the tests take from it.
class CaseFileWindowTest : public GuardedWindowTest {
    Q_OBJECT

    struct Fixture {
        // Members are built in declaration order, so the reporter and folder exist before the
        // constructor body hands them to MakeWindow. The window is destroyed first, before the
        // reporter it was given.
        RecordingReporter reporter;
        std::filesystem::path folder = ScratchFolder();
        std::unique_ptr<FrmKarvela> window;
        Fixture() { window = MakeWindow(TestEnvironment(&reporter, QLocale::c(), folder)); }
        QString file(const char* name) const { return QPath(folder / name); }
    };

    // Runs `step` with the modal windows answered; what they showed comes back.
    template <typename Step>
    QStringList answered(Answers& answers, Step step) {
        // The standing guard is dropped so that only answers responds during the step. Pending
        // events run before a fresh plain responder takes over, and what answers recorded comes
        // back.
        guard_.reset();
        step();
        QCoreApplication::processEvents();
        guard_ = std::make_unique<ModalResponder>();
        return answers.seen;
    }

    // Expects exactly one modal window, the save dialog, with no question and no message, which
    // shows the save went through.
    void saveAs(Fixture& f, const QString& path) {
        Answers answers;
        answers.file = path;
        QCOMPARE(answered(answers, [&] { Action(*f.window, "mnuFileSaveAs")->trigger(); }),
                 QStringList{QStringLiteral("dlgSaveCase")});
    }

private slots:
    // Six rows, one per way a file can fail; each reason is a part that the message must contain.
    void everyKindOfBadFileChangesNothingAndSaysWhy_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const BeamCase saved = FullCase(CrossSectionChoice::UserDefined);
        const std::string good = CaseFileText(saved, {{}, '.'});
        QTest::newRow("empty") << QByteArray() << QStringLiteral("the file is empty.");
        QTest::newRow("not JSON") << QByteArray("HEA 200, 6 m\n")
                                  << QStringLiteral("the file is damaged or is no case file");
        // A third of a valid file's text breaks off in the middle of the JSON.
        QTest::newRow("cut short") << QByteArray::fromStdString(good.substr(0, good.size() / 3))
                                   << QStringLiteral("the file is cut short");
        QTest::newRow("foreign") << QByteArray(R"({"name": "beam", "version": 3})")
                                 << QStringLiteral("the file holds JSON, but no Karvela case.");
        std::string newer = good;
        // The spellings "format": 1 and "case": 801 are both 11 characters long. If the saved text
        // lacked either spelling, find would give npos and replace would throw std::out_of_range.
        newer.replace(newer.find("\"format\": 1"), 11, "\"format\": 7");
        QTest::newRow("newer") << QByteArray::fromStdString(newer)
                               << QStringLiteral(
                                      "case file version 7; this version reads version 1");
        std::string badCode = good;
        badCode.replace(badCode.find("\"case\": 801"), 11, "\"case\": 612");
        QTest::newRow("bad field") << QByteArray::fromStdString(badCode)
                                   << QStringLiteral("loads[0].case: unknown load code 612");
    }

    // A saved standard-profile case is open first, so an unchanged case and title show that the
    // failed open touched neither.
    void everyKindOfBadFileChangesNothingAndSaysWhy() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        Fixture f;
        const QString open = f.file("open.karvela");
        f.window->setBeamCase(FullCase(CrossSectionChoice::StandardProfile));
        saveAs(f, open);
        const BeamCase before = f.window->beamCase();
        const QString title = f.window->windowTitle();

        const auto bad = f.folder / "bad.karvela";
        WriteText(bad, content.toStdString());
        // The file is opened directly, with no dialog, so its message goes to the guard. It must
        // be a single message made of the prefix, the reason and then the closing sentence.
        QVERIFY(!f.window->openCaseFile(QPath(bad)));
        const QStringList messages = guard_->takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(
            messages[0].startsWith(QStringLiteral("The case \"bad.karvela\" was not opened: ")),
            qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(reason), qPrintable(messages[0]));
        QVERIFY2(messages[0].endsWith(QStringLiteral("The window is unchanged.")),
                 qPrintable(messages[0]));
        QVERIFY(f.window->beamCase() == before);
        QCOMPARE(f.window->windowTitle(), title);
    }

    // A folder carrying the case extension and a path with nothing there both fail with the same
    // reason, one message each.
    void aFileThatIsNoFileIsSaidSo() {
        Fixture f;
        const BeamCase before = f.window->beamCase();
        std::filesystem::create_directory(f.folder / "folder.karvela");
        QVERIFY(!f.window->openCaseFile(f.file("folder.karvela")));
        QVERIFY(!f.window->openCaseFile(f.file("missing.karvela")));
        const QStringList messages = guard_->takeMessages();
        QCOMPARE(messages.size(), 2);
        for (const QString& message : messages) {
            QVERIFY2(message.contains(QStringLiteral("the file cannot be read.")),
                     qPrintable(message));
        }
        QVERIFY(f.window->beamCase() == before);
    }

    // Swaps the first empty material name in the saved text for a name the list lacks. The case
    // still opens, its saved modulus and stress come back as typed values, and the list rests on
    // its prompt row.
    void aMaterialThisListLacksOpensWithItsSavedValuesAndSaysSo() {
        Fixture f;
        std::string text = CaseFileText(FullCase(CrossSectionChoice::UserDefined), {{}, '.'});
        const std::string unnamed = "\"name\": \"\"";
        text.replace(text.find(unnamed), unnamed.size(), "\"name\": \"Titanium Grade 5, 3.7165\"");
        WriteText(f.folder / "titanium.karvela", text);
        QVERIFY(f.window->openCaseFile(f.file("titanium.karvela")));
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("The material \"Titanium Grade 5, 3.7165\" is not in "
                                            "this material list: its saved values are shown as "
                                            "typed values.")});
        QCOMPARE(f.window->beamCase().material.youngsModulus, std::string("70.3"));
        QCOMPARE(f.window->beamCase().material.maxStress, std::string("193"));
        QCOMPARE(Find<QListWidget>(*f.window, "listMat")->currentRow(), 0);  // the prompt
    }

    // The mode is stored as an int, so QFETCH needs no registered type for the enum.
    void everyInputComesBackThroughARealFile_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("shape") << static_cast<int>(CrossSectionChoice::UserDefined);
        QTest::newRow("profile") << static_cast<int>(CrossSectionChoice::StandardProfile);
        QTest::newRow("values, Imperial") << static_cast<int>(CrossSectionChoice::FixedValues);
    }

    void everyInputComesBackThroughARealFile() {
        QFETCH(int, mode);
        Fixture f;
        const BeamCase input = FullCase(static_cast<CrossSectionChoice>(mode));
        f.window->setBeamCase(input);
        const BeamCase shown = f.window->beamCase();
        // What the window shows after setBeamCase must equal the input in every field but the
        // language.
        QVERIFY(WithoutLanguage(shown) == WithoutLanguage(input));
        saveAs(f, f.file("beam"));  // the extension is added
        QVERIFY(std::filesystem::is_regular_file(f.folder / "beam.karvela"));
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("beam.karvela - ")));

        // The case was just saved, so New asks nothing, and afterwards both the case and the title
        // must differ from the saved ones.
        Action(*f.window, "mnuFileNew")->trigger();
        QVERIFY(!(f.window->beamCase() == shown));
        QVERIFY(!f.window->windowTitle().contains(QStringLiteral("beam.karvela")));

        // Reopens through the menu and Qt's dialog; the case read back must equal what was shown
        // before saving.
        Answers answers;
        answers.file = f.file("beam.karvela");
        QCOMPARE(answered(answers, [&] { Action(*f.window, "mnuFileOpen")->trigger(); }),
                 QStringList{QStringLiteral("dlgOpenCase")});
        QVERIFY(f.window->beamCase() == shown);
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("beam.karvela - ")));
    }

    // A name typed without the extension is asked about before a file of the full name is
    // replaced: the dialog's own question sees the extension, and so does the window's question
    // for a name with a point of its own. No returns to the dialog, which is then cancelled.
    void saveAsAsksBeforeReplacingAFileOfTheFullName_data() {
        // Six rows: three spellings of the name, each once kept and once replaced, where existing
        // is the full name a file already has on disk.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("replace");
        for (const bool replace : {false, true}) {
            const char* answer = replace ? ", replaced" : ", kept";
            QTest::addRow("without the extension%s", answer) << "beam"
                                                             << "beam.karvela" << replace;
            QTest::addRow("with a point in the name%s", answer) << "beam.v2"
                                                                << "beam.v2.karvela" << replace;
            QTest::addRow("the full name%s", answer) << "beam.karvela"
                                                     << "beam.karvela" << replace;
        }
    }

    void saveAsAsksBeforeReplacingAFileOfTheFullName() {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        Fixture f;
        const auto target = f.folder / existing.toStdString();
        // A file with the full name exists before the save, holding text the test can recognise
        // afterwards.
        WriteText(target, "a colleague's case");
        f.window->setBeamCase(FullCase(CrossSectionChoice::UserDefined));
        SaveDialogAnswer answer;
        answer.typed = f.file(qPrintable(typed));
        answer.replace = replace;
        // The same swap of the guard as in answered, but with SaveDialogAnswer answering the
        // dialog and the replace question.
        guard_.reset();
        Action(*f.window, "mnuFileSaveAs")->trigger();
        guard_ = std::make_unique<ModalResponder>();

        // Worked rows: replaced gives 2 entries, the dialog and the question, while kept gives 3
        // because the dialog comes back once more. The second entry must name the full file name
        // and the word replace.
        QVERIFY2(answer.seen.size() == (replace ? 2 : 3), qPrintable(answer.seen.join(" | ")));
        QCOMPARE(answer.seen[0], QStringLiteral("dlgSaveCase"));
        QVERIFY2(answer.seen[1].contains(existing) &&
                     answer.seen[1].contains("replace", Qt::CaseInsensitive),
                 qPrintable(answer.seen[1]));
        // The old text survives exactly when the answer was to keep it, and the window's case file
        // path is the full name only after a replace.
        QCOMPARE(ReadBytes(target) == "a colleague's case", !replace);
        QCOMPARE(f.window->caseFilePath(), replace ? f.file(qPrintable(existing)) : QString());
        // No file with the bare typed name appears, unless the typed name already is the full
        // name.
        QVERIFY(!std::filesystem::exists(f.folder / typed.toStdString()) || typed == existing);
    }

    // Save As offers the open case's own name in its folder; an untitled window offers a name
    // in the window's language.
    void saveAsSuggestsTheCaseFilesName() {
        Fixture f;
        // Cancels Save As and returns the name the dialog was opened with.
        const auto suggestion = [this, &f] {
            SaveDialogAnswer answer;
            answer.cancel = true;
            guard_.reset();
            Action(*f.window, "mnuFileSaveAs")->trigger();
            guard_ = std::make_unique<ModalResponder>();
            return answer.suggested;
        };
        // The untitled suggestion is compared by file name only, so its folder does not matter
        // here; after a Save As, the saved case's full path comes back.
        QCOMPARE(QFileInfo(suggestion()).fileName(), QStringLiteral("beam.karvela"));
        saveAs(f, f.file("bridge 7.karvela"));
        QCOMPARE(suggestion(), f.file("bridge 7.karvela"));
    }

    void theTitleMarksChangesUntilTheyAreSaved() {
        Fixture f;
        f.window->setBeamCase(FullCase(CrossSectionChoice::UserDefined));
        saveAs(f, f.file("marked.karvela"));
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("marked.karvela - ")));
        // Retyping the length marks the title with an asterisk after the name.
        Retype(Find<QLineEdit>(*f.window, "txtLength1"), QStringLiteral("7000"));
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("marked.karvela* - ")));
        // Typing the saved value again takes the mark away.
        Retype(Find<QLineEdit>(*f.window, "txtLength1"), QStringLiteral("6000.5"));
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("marked.karvela - ")));
        Retype(Find<QLineEdit>(*f.window, "txtLength1"), QStringLiteral("7000"));
        // Ctrl+S, as typed in the window.
        f.window->activateWindow();
        // The shortcut reaches the window only while it is active, hence the wait before the keys
        // are sent.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keySequence(f.window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("marked.karvela - ")));
        // Saving clears the mark, and the file now holds the retyped length.
        QVERIFY(ReadBytes(f.folder / "marked.karvela").find("\"length\": \"7000\"") !=
                std::string::npos);
    }

    void aFailedSaveSaysSoAndKeepsTheOldFileAndTheMark() {
        Fixture f;
        f.window->setBeamCase(FullCase(CrossSectionChoice::UserDefined));
        saveAs(f, f.file("kept.karvela"));
        const std::string old = ReadBytes(f.folder / "kept.karvela");
        Retype(Find<QLineEdit>(*f.window, "txtLength1"), QStringLiteral("7000"));
        // A file-size limit below the case's text fails the write, as a full disk would.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        Action(*f.window, "mnuFileSave")->trigger();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("The case could not be saved as \"%1\". The file on "
                                            "disk is unchanged.")
                                 .arg(f.file("kept.karvela"))});
        // The old bytes are still on disk and the title keeps its mark, since the changes remain
        // unsaved.
        QCOMPARE(ReadBytes(f.folder / "kept.karvela"), old);
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("kept.karvela* - ")));
    }

    // Three ways to leave the current inputs: two menu actions and closing the window.
    void theQuestionComesOnlyForChangedInputs_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << QStringLiteral("mnuFileNew");
        QTest::newRow("Open") << QStringLiteral("mnuFileOpen");
        QTest::newRow("close") << QStringLiteral("close");
    }

    void theQuestionComesOnlyForChangedInputs() {
        QFETCH(QString, command);
        Fixture f;
        const QString other = f.file("other.karvela");
        WriteText(f.folder / "other.karvela",
                  CaseFileText(FullCase(CrossSectionChoice::FixedValues), {{}, '.'}));
        // Closes the window or triggers the menu action named by the row; the open dialog, when it
        // comes, is given other.karvela.
        const auto run = [&](Fixture& fixture, Answers& answers) {
            answers.file = other;
            return answered(answers, [&] {
                if (command == QStringLiteral("close")) {
                    fixture.window->close();
                } else {
                    Action(*fixture.window, command.toLatin1().constData())->trigger();
                }
            });
        };
        const QString dialog =
            command == QStringLiteral("mnuFileOpen") ? QStringLiteral("dlgOpenCase") : QString();
        // Only Open shows a dialog; New and close go straight to the question when there is one.
        const QStringList noQuestion = dialog.isEmpty() ? QStringList() : QStringList{dialog};
        // Open checks the chosen file before it asks.
        const QStringList question = noQuestion + QStringList{QStringLiteral("msgSaveChanges")};

        // No case file open and nothing typed since the start: nothing is asked.
        {
            // Every scenario uses its own fixture, so each starts from its own window and folder.
            Fixture fresh;
            Answers answers;
            QCOMPARE(run(fresh, answers), noQuestion);
        }
        // No case file open, inputs typed: New and Open ask, as they would replace them. Closing
        // does not: the stored settings bring the inputs back at the next start.
        {
            Fixture typed;
            Retype(Find<QLineEdit>(*typed.window, "txtLength1"), QStringLiteral("7000"));
            Answers answers;
            answers.answerButton = QStringLiteral("cmdCaseCancel");
            QCOMPARE(run(typed, answers),
                     command == QStringLiteral("close") ? noQuestion : question);
        }
        // A case file open and unchanged: nothing is asked.
        {
            Fixture open;
            open.window->setBeamCase(FullCase(CrossSectionChoice::UserDefined));
            saveAs(open, open.file("same.karvela"));
            Answers answers;
            QCOMPARE(run(open, answers), noQuestion);
        }
        // Changed: Cancel keeps everything, Discard goes on, Save writes first and goes on.
        for (const char* button : {"cmdCaseCancel", "cmdCaseDiscard", "cmdCaseSave"}) {
            Fixture changed;
            changed.window->setBeamCase(FullCase(CrossSectionChoice::UserDefined));
            saveAs(changed, changed.file("changed.karvela"));
            Retype(Find<QLineEdit>(*changed.window, "txtLength1"), QStringLiteral("7000"));
            const BeamCase before = changed.window->beamCase();
            Answers answers;
            answers.answerButton = QString::fromLatin1(button);
            const bool cancel = answers.answerButton == QStringLiteral("cmdCaseCancel");
            QCOMPARE(run(changed, answers), question);
            // The file on disk holds the retyped length only after Save.
            const bool saved =
                ReadBytes(changed.folder / "changed.karvela").find("\"length\": \"7000\"") !=
                std::string::npos;
            QCOMPARE(saved, answers.answerButton == QStringLiteral("cmdCaseSave"));
            // Cancel leaves the window shown with its case and its mark; otherwise, close hides
            // the window and New or Open replaces the case.
            if (cancel) {
                QVERIFY(changed.window->isVisible());
                QVERIFY(changed.window->beamCase() == before);
                QVERIFY(changed.window->windowTitle().startsWith(
                    QStringLiteral("changed.karvela* - ")));
            } else if (command == QStringLiteral("close")) {
                QVERIFY(!changed.window->isVisible());
            } else {
                QVERIFY(!(changed.window->beamCase() == before));
            }
        }
    }

    // Inputs typed in an untitled window are not lost to New or Open without a question: Cancel
    // keeps them, Discard goes on, Save asks for a name and goes on once they are saved. What New
    // or Open then shows is the new starting point, so a second New asks nothing.
    void typedInputsOfAnUntitledWindowAreAskedAbout_data() {
        // Both commands with each of the three answers, six rows.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("button");
        for (const char* command : {"mnuFileNew", "mnuFileOpen"}) {
            for (const char* button : {"cmdCaseCancel", "cmdCaseDiscard", "cmdCaseSave"}) {
                QTest::addRow("%s, %s", command, button) << command << button;
            }
        }
    }

    void typedInputsOfAnUntitledWindowAreAskedAbout() {
        QFETCH(QString, command);
        QFETCH(QString, button);
        Fixture f;
        const BeamCase other = FullCase(CrossSectionChoice::FixedValues);
        WriteText(f.folder / "other.karvela", CaseFileText(other, {{}, '.'}));
        Retype(Find<QLineEdit>(*f.window, "txtLength1"), QStringLiteral("7000"));
        const BeamCase typed = f.window->beamCase();

        Answers answers;
        answers.file = f.file("other.karvela");
        // saveFile lets Save's dialog write typed.karvela while Open's dialog picks other.karvela
        // within the same step.
        answers.saveFile = f.file("typed.karvela");
        answers.answerButton = button;
        const bool opening = command == QStringLiteral("mnuFileOpen");
        const QStringList seen = answered(
            answers, [&] { Action(*f.window, command.toLatin1().constData())->trigger(); });
        // Expected order: Open's dialog, then the question, then, for Save only, the save dialog
        // that asks for a name.
        QStringList expected;
        if (opening) {
            expected << QStringLiteral("dlgOpenCase");
        }
        expected << QStringLiteral("msgSaveChanges");
        if (button == QStringLiteral("cmdCaseSave")) {
            expected << QStringLiteral("dlgSaveCase");
        }
        QCOMPARE(seen, expected);
        QCOMPARE(answers.questions,
                 QStringList{QStringLiteral(
                     "The inputs have changed and are in no case file. Save them as a case?")});

        // typed.karvela exists only after Save, and then it holds the typed length.
        const bool saved = std::filesystem::exists(f.folder / "typed.karvela");
        QCOMPARE(saved, button == QStringLiteral("cmdCaseSave"));
        if (saved) {
            QVERIFY(ReadBytes(f.folder / "typed.karvela").find("\"length\": \"7000\"") !=
                    std::string::npos);
        }
        // Cancel keeps the typed case and leaves the window untitled.
        if (button == QStringLiteral("cmdCaseCancel")) {
            QVERIFY(f.window->beamCase() == typed);
            QVERIFY(f.window->caseFilePath().isEmpty());
            return;
        }
        if (opening) {
            QCOMPARE(f.window->caseFilePath(), f.file("other.karvela"));
            QCOMPARE(f.window->beamCase().length, other.length);
        } else {
            // A fresh fixture gives the starting length that New must restore.
            const Fixture fresh;
            QCOMPARE(f.window->beamCase().length, fresh.window->beamCase().length);
            QVERIFY(f.window->caseFilePath().isEmpty());
        }
        // What New or Open showed is now the baseline, so a second New brings up no window at all.
        Answers again;
        QCOMPARE(answered(again, [&] { Action(*f.window, "mnuFileNew")->trigger(); }),
                 QStringList());
    }

    // Nine saves leave eight entries, newest first, each with its accelerator number; case1 falls
    // off the end.
    void theRecentListHoldsTheLastEightAndDropsMissingOnes() {
        Fixture f;
        for (int n = 1; n <= 9; ++n) {
            f.window->setBeamCase(FullCase(CrossSectionChoice::UserDefined));
            saveAs(f, f.file(qPrintable(QStringLiteral("case%1.karvela").arg(n))));
        }
        const auto names = [&f] {
            QStringList texts;
            for (int n = 1; n <= 9; ++n) {
                if (auto* action =
                        f.window->findChild<QAction*>(QStringLiteral("mnuFileRecent%1").arg(n))) {
                    texts << action->text();
                }
            }
            return texts;
        };
        QCOMPARE(names(), (QStringList{"&1 case9.karvela", "&2 case8.karvela", "&3 case7.karvela",
                                       "&4 case6.karvela", "&5 case5.karvela", "&6 case4.karvela",
                                       "&7 case3.karvela", "&8 case2.karvela"}));
        // Stored for the next start, in the view settings.
        const ViewSettings stored = LoadViewSettings(f.folder, nullptr);
        QCOMPARE(QString::fromStdString(stored.Get("recent1").value_or("")),
                 f.file("case9.karvela"));

        // case5 is the fifth entry. Opening it finds no file, shows one message, keeps the case
        // and drops the entry, leaving seven.
        std::filesystem::remove(f.folder / "case5.karvela");
        const BeamCase before = f.window->beamCase();
        Answers answers;
        const QStringList seen =
            answered(answers, [&] { Action(*f.window, "mnuFileRecent5")->trigger(); });
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen[0].contains(QStringLiteral("is no longer there")), qPrintable(seen[0]));
        QVERIFY(f.window->beamCase() == before);
        QCOMPARE(names().size(), 7);
        QVERIFY(!names().contains(QStringLiteral("&5 case5.karvela")));

        // Opening from the list puts the case first.
        Action(*f.window, "mnuFileRecent4")->trigger();
        // With case5 gone, the list reads case9, case8, case7, case6, so the fourth entry is
        // case6; opening it moves it to the top.
        QCOMPARE(names().first(), QStringLiteral("&1 case6.karvela"));
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("case6.karvela - ")));
    }

    void aCaseFileDroppedOnTheWindowOpens() {
        Fixture f;
        const auto path = f.folder / "dropped.karvela";
        const BeamCase input = FullCase(CrossSectionChoice::StandardProfile);
        WriteText(path, CaseFileText(input, {{}, '.'}));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QPath(path))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.window.get(), &enter);
        // A local case file must be accepted as soon as the drag enters the window.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.window.get(), &drop);
        // QTRY_VERIFY waits for the open, since it may happen after the drop event returns.
        QTRY_VERIFY(f.window->windowTitle().startsWith(QStringLiteral("dropped.karvela - ")));
        QCOMPARE(f.window->beamCase().length, input.length);

        // Anything else dropped says what opens here.
        const auto text = f.folder / "notes.txt";
        WriteText(text, "beam");
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(QPath(text))});
        QDragEnterEvent otherEnter(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.window.get(), &otherEnter);
        QDropEvent otherDrop(QPointF(10, 10), Qt::CopyAction, &other, Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.window.get(), &otherDrop);
        QStringList messages;
        // Messages are added up over the retries, so one taken on an earlier try still counts;
        // exactly one is expected, and the open case stays.
        QTRY_VERIFY((messages += guard_->takeMessages(), !messages.isEmpty()));
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Only a Karvela case (*.karvela) opens here.")});
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("dropped.karvela - ")));
    }

    // A file nesting a field a hundred thousand deep (200 KB) or naming a unit of half a megabyte
    // is refused with a short message through File > Open; the window lives and keeps the typed
    // inputs. (Printing the deep value in the message overflowed the stack and lost the work.)
    void aDeepOrHugeFieldIsRefusedAndTheTypedWorkKept_data() {
        // The deep value is 100000 opening and 100000 closing brackets, 200000 characters in all,
        // and the huge one is a 500000-character string in quotes; three fields give six rows.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        const QString deep = QString(100000, u'[') + QString(100000, u']');
        const QString huge = QLatin1Char('"') + QString(500000, u'x') + QLatin1Char('"');
        for (const char* field : {"units", "force", "decimalSeparator"}) {
            QTest::addRow("deep %s", field) << field << deep;
            QTest::addRow("huge %s", field) << field << huge;
        }
    }

    void aDeepOrHugeFieldIsRefusedAndTheTypedWorkKept() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        Fixture f;
        std::string text = CaseFileText(FullCase(CrossSectionChoice::UserDefined), {{}, '.'});
        const std::string key = "\"" + field.toStdString() + "\": ";
        // The field's old value runs from just after its key to the next comma and is swapped for
        // the row's value, so the key must be followed by a comma in the saved text.
        const std::size_t at = text.find(key) + key.size();
        text.replace(at, text.find(',', at) - at, value.toStdString());
        WriteText(f.folder / "hostile.karvela", text);
        Retype(Find<QLineEdit>(*f.window, "txtLength1"), QStringLiteral("7000"));
        const BeamCase typed = f.window->beamCase();

        Answers answers;
        answers.file = f.file("hostile.karvela");
        // Discard answers the question that typed inputs could bring, so a case found unchanged at
        // the end comes from the refusal and not from a Cancel.
        answers.answerButton = QStringLiteral("cmdCaseDiscard");
        const QStringList seen =
            answered(answers, [&] { Action(*f.window, "mnuFileOpen")->trigger(); });
        QCOMPARE(seen.first(), QStringLiteral("dlgOpenCase"));
        const QString message = seen.last();
        QVERIFY2(
            message.startsWith(QStringLiteral("The case \"hostile.karvela\" was not opened: ")),
            qPrintable(message.left(300)));
        // The message names the field by its path under window and stays under 300 characters, so
        // the value itself is not echoed; failures print only the first 300 characters.
        QVERIFY2(message.contains(QStringLiteral("window.") + field),
                 qPrintable(message.left(300)));
        QVERIFY2(message.size() < 300, qPrintable(message.left(300)));
        QVERIFY(f.window->beamCase() == typed);
        QVERIFY(f.window->caseFilePath().isEmpty());
    }
};

KARVELA_GUI_TEST(CaseFileWindowTest);

}  // namespace karvela::testing

#include "frm_karvela_case_file_test.moc"
