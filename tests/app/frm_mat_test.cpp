/*
 * Tests the material editor FrmMat on its own and from the main window. The first class builds an
 * editor on a temporary folder that either has no MatList.csv or holds one written byte for byte,
 * presses Add, Change or Remove, and checks both the messages passed to the sink installed with
 * SetMessageSink and the exact bytes or CR LF lines of the file afterwards. Its cases are the
 * built-in list written on the first Add, unit conversion, files that cannot be read or
 * understood, files changed by another program between commands, and closing the editor while its
 * modal message is open. The second class opens the editor from FrmKarvela and checks that
 * rewriting the list keeps the window's chosen material, its open case and its undo history.
 */
#include "app/frm_mat.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "casefile/case_file.h"
#include "gui_test_registry.h"
#include "i18n/string_table.h"
#include "materials/material_list.h"
#include "support/file_bytes.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

std::filesystem::path Folder(const QTemporaryDir& dir) {
    // QString::toStdString gives UTF-8, so the temporary path is passed on as UTF-8 bytes.
    return std::filesystem::path(dir.path().toStdString());
}

// Splits the file on CR LF only: a bare LF stays inside a line, so a file written with the wrong
// line ends fails the comparisons. A trailing CR LF adds no empty last line, because the loop
// stops once position reaches the size; for example "H\r\nA\r\n" gives {"H", "A"}, and empty text
// gives an empty vector.
std::vector<std::string> FileLines(const std::filesystem::path& folder) {
    std::vector<std::string> lines;
    std::string text = ReadBytes(folder / "MatList.csv");
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = text.find("\r\n", position);
        // When no CR LF is left, end is npos and substr takes the rest of the text as the last
        // line.
        lines.push_back(text.substr(position, end - position));
        position = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

// The code and Poisson boxes are cleared, so the line written for the material has those fields
// empty, as in "Steel,,210,,235".
void Fill(FrmMat& editor, const char* name, const char* e, const char* stress) {
    editor.txtName->setText(QString::fromLatin1(name));
    editor.txtCode->clear();
    editor.txtNu1->clear();
    editor.txtE1->setText(QString::fromLatin1(e));
    editor.txtSigmaMax1->setText(QString::fromLatin1(stress));
}

}  // namespace

class MaterialEditorTest : public QObject {
    Q_OBJECT

private slots:
    void firstAddWritesTheBuiltInListAndTheNewLine() {
        QTemporaryDir dir;
        // The folder starts empty, so the editor begins with the built-in list; language offset 0
        // gives the English messages expected here.
        FrmMat editor(Folder(dir), 0, units::UnitSystem::SI, '.', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        // Add stays disabled until a name and values have been filled in.
        QVERIFY(!editor.cmdAdd->isEnabled());
        Fill(editor, "Steel", "210", "235");
        QVERIFY(editor.cmdAdd->isEnabled());
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Material added.")});
        const std::vector<std::string> lines = FileLines(Folder(dir));
        // With no file present, the first Add writes the header, the built-in materials and the
        // new line, fourteen lines in all.
        QCOMPARE(lines.size(), std::size_t{14});
        QCOMPARE(lines.front(), std::string(kMaterialFileHeader));
        QVERIFY(std::find(lines.begin(), lines.end(), "Steel,,210,,235") != lines.end());
    }

    void imperialAddStoresSevenDigitsInGpa() {
        QTemporaryDir dir;
        FrmMat editor(Folder(dir), 0, units::UnitSystem::Imperial, '.', nullptr);
        editor.SetMessageSink([](const QString&) {});
        // With the imperial unit system the modulus is entered in ksi.
        QCOMPARE(editor.lblMatE->text(), QStringLiteral("ksi"));
        Fill(editor, "Steel", "30000", "");
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        // The file holds the modulus in GPa: 30000 ksi at 6.894757 MPa per ksi is 206842.7 MPa,
        // written as 206.8427, and the empty stress is written as 0.
        QVERIFY(ReadBytes(Folder(dir) / "MatList.csv").find("Steel,,206.8427,,0") !=
                std::string::npos);
    }

    void changeWritesFourDecimals() {
        QTemporaryDir dir;
        FrmMat editor(Folder(dir), 0, units::UnitSystem::SI, '.', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        const QList<QListWidgetItem*> found =
            editor.listMat->findItems(QStringLiteral("Aluminum, 6082"), Qt::MatchStartsWith);
        QCOMPARE(found.size(), 1);
        editor.listMat->setCurrentItem(found.front());
        QCOMPARE(editor.txtSigmaMax1->text(), QStringLiteral("260"));
        editor.txtSigmaMax1->setText(QStringLiteral("270"));
        QTest::mouseClick(editor.cmdChange, Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Material changed.")});
        // A changed line has its modulus and stress written with four decimals, while the Poisson
        // ratio 0.33 is written as it was, and the line ends in CR LF.
        QVERIFY(ReadBytes(Folder(dir) / "MatList.csv")
                    .find("Aluminum,6082-T6 HV=99,70.0000,0.33,270.0000\r\n") != std::string::npos);
    }

    void removingTheLastMaterialLeavesTheHeader() {
        QTemporaryDir dir;
        {
            std::ofstream out(Folder(dir) / "MatList.csv", std::ios::binary);
            // The inner block closes the stream, so the file is complete before the editor reads
            // it.
            out << kMaterialFileHeader << "\r\nOnly,,1,,2\r\n";
        }
        // A Dutch editor with a comma separator, so the removal message is expected in Dutch.
        FrmMat editor(Folder(dir), kLanguageOffsetDutch, units::UnitSystem::SI, ',', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        // The last row is the only material in the file.
        editor.listMat->setCurrentRow(editor.listMat->count() - 1);
        QVERIFY(editor.cmdRemove->isEnabled());
        QTest::mouseClick(editor.cmdRemove, Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Materiaal verwijderd.")});
        QCOMPARE(FileLines(Folder(dir)),
                 std::vector<std::string>{std::string(kMaterialFileHeader)});
        // After the last material is removed the list is empty and all three commands are
        // disabled.
        QCOMPARE(editor.listMat->count(), 0);
        QVERIFY(!editor.cmdAdd->isEnabled() && !editor.cmdChange->isEnabled() &&
                !editor.cmdRemove->isEnabled());
    }

    void aFileThatWasNotReadIsNeverOverwritten() {
        QTemporaryDir dir;
        // A header followed by a single line of 6000 characters, a file the editor refuses to
        // read.
        const std::string big = std::string(kMaterialFileHeader) + "\r\n" + std::string(6000, 'x');
        {
            std::ofstream out(Folder(dir) / "MatList.csv", std::ios::binary);
            out << big;
        }
        FrmMat editor(Folder(dir), 0, units::UnitSystem::SI, '.', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        Fill(editor, "Steel", "210", "235");
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(
            messages.front(),
            QStringLiteral("The material list file could not be read, so it is not overwritten."));
        // The refused Add leaves the file exactly as it was written.
        QCOMPARE(ReadBytes(Folder(dir) / "MatList.csv"), big);
    }

    // Any editor's line ends are read, so the first Add keeps every material and writes CR LF.
    void anAddKeepsTheMaterialsOfAFileWithLinuxLineEnds() {
        QTemporaryDir dir;
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the editor is built.
        std::ofstream(Folder(dir) / "MatList.csv", std::ios::binary)
            << kMaterialFileHeader << "\nSteel,S235,210,0.3,235\nBrass,,100,,\nOak,,11,,50\n";
        FrmMat editor(Folder(dir), 0, units::UnitSystem::SI, '.', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        // Four rows: the three materials from the LF file plus the prompt row.
        QCOMPARE(editor.listMat->count(), 4);
        Fill(editor, "Tin", "50", "");
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Material added.")});
        // The rewrite keeps every material read from the LF file, puts them in name order (Brass,
        // Oak, Steel, Tin) and ends each line with CR LF.
        QCOMPARE(FileLines(Folder(dir)),
                 (std::vector<std::string>{std::string(kMaterialFileHeader), "Brass,,100,,",
                                           "Oak,,11,,50", "Steel,S235,210,0.3,235", "Tin,,50,,0"}));
    }

    // A file the reader cannot understand (UTF-16 here) is refused like one too large.
    void aFileThatIsNotUnderstoodIsNeverOverwritten() {
        QTemporaryDir dir;
        // A little-endian UTF-16 byte order mark, followed by each ASCII byte paired with a zero
        // byte.
        std::string utf16 = "\xFF\xFE";
        for (const char c : std::string(kMaterialFileHeader) + "\r\nSteel,,210,,235\r\n") {
            utf16 += c;
            utf16 += '\0';
        }
        std::ofstream(Folder(dir) / "MatList.csv", std::ios::binary) << utf16;
        FrmMat editor(Folder(dir), kLanguageOffsetDutch, units::UnitSystem::SI, ',', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        Fill(editor, "Tin", "50", "");
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        // The refusal message is read from the string table in the editor's language, Dutch here.
        QCOMPARE(messages, QStringList{QString::fromUtf8(
                               LoadString(kStringMaterialFileNotRead, kLanguageOffsetDutch))});
        QCOMPARE(ReadBytes(Folder(dir) / "MatList.csv"), utf16);
    }

    // Another program (or a second copy) writes the file while the editor is open: each command
    // reads the file again and applies its one change to what is there, and a change to a line
    // that is gone is told and writes nothing.
    void aCommandKeepsWhatAnotherProgramWroteMeanwhile() {
        QTemporaryDir dir;
        // Each call replaces the whole file: a header line followed by the given lines.
        const auto write = [&dir](const char* lines) {
            std::ofstream(Folder(dir) / "MatList.csv", std::ios::binary)
                << kMaterialFileHeader << "\r\n"
                << lines;
        };
        write("A,,1,,1\r\nB,,2,,2\r\n");
        FrmMat editor(Folder(dir), 0, units::UnitSystem::SI, '.', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        // Three rows: the prompt, A and B.
        QCOMPARE(editor.listMat->count(), 3);

        // C is written behind the editor's back; the Add of D must keep it, because the command
        // reads the file again first.
        write("A,,1,,1\r\nB,,2,,2\r\nC,,3,,3\r\n");
        Fill(editor, "D", "4", "4");
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        QCOMPARE(messages.takeLast(), QStringLiteral("Material added."));
        QCOMPARE(FileLines(Folder(dir)),
                 (std::vector<std::string>{std::string(kMaterialFileHeader), "A,,1,,1", "B,,2,,2",
                                           "C,,3,,3", "D,,4,,4"}));
        // After the Add the list shows the file as it now is: the prompt and four materials.
        QCOMPARE(editor.listMat->count(), 5);

        const QString gone = QStringLiteral(
            "The material list file was changed by another program and no longer holds the "
            "chosen material. Nothing was saved; the list now shows the file as it is.");
        // Entries are shown as name, comma, space and code, so a material with an empty code is
        // shown with a trailing space, as in "B, ".
        const auto select = [&editor](const char* entry) {
            const auto found =
                editor.listMat->findItems(QString::fromLatin1(entry), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            editor.listMat->setCurrentItem(found.front());
        };
        select("B, ");
        // B is dropped from the file, so the Change made on it finds no line, writes nothing and
        // reloads the list.
        write("A,,1,,1\r\nC,,3,,3\r\nD,,4,,4\r\n");
        editor.txtSigmaMax1->setText(QStringLiteral("20"));
        QTest::mouseClick(editor.cmdChange, Qt::LeftButton);
        QCOMPARE(messages.takeLast(), gone);
        QCOMPARE(FileLines(Folder(dir)),
                 (std::vector<std::string>{std::string(kMaterialFileHeader), "A,,1,,1", "C,,3,,3",
                                           "D,,4,,4"}));
        QCOMPARE(editor.listMat->count(), 4);  // the list shows the file as it is now

        select("C, ");
        // C is still in the file, but its stress has become 30, so the Remove finds no line
        // holding the values shown and refuses in the same way.
        write("A,,1,,1\r\nC,,3,,30\r\nD,,4,,4\r\n");
        QTest::mouseClick(editor.cmdRemove, Qt::LeftButton);
        QCOMPARE(messages.takeLast(), gone);
        QCOMPARE(FileLines(Folder(dir)),
                 (std::vector<std::string>{std::string(kMaterialFileHeader), "A,,1,,1", "C,,3,,30",
                                           "D,,4,,4"}));

        select("D, ");
        // D is unchanged but has moved, and E has appeared; the Change finds D, rewrites only its
        // line with four decimals and keeps E.
        write("A,,1,,1\r\nD,,4,,4\r\nE,,5,,5\r\n");
        editor.txtSigmaMax1->setText(QStringLiteral("40"));
        QTest::mouseClick(editor.cmdChange, Qt::LeftButton);
        QCOMPARE(messages.takeLast(), QStringLiteral("Material changed."));
        QCOMPARE(FileLines(Folder(dir)),
                 (std::vector<std::string>{std::string(kMaterialFileHeader), "A,,1,,1",
                                           "D,,4.0000,,40.0000", "E,,5,,5"}));
        // takeLast removed each command's message, so each command sent exactly one.
        QVERIFY(messages.isEmpty());
    }

    void poissonOutOfRangeIsToldButAddStillWorks() {
        QTemporaryDir dir;
        FrmMat editor(Folder(dir), 0, units::UnitSystem::SI, '.', nullptr);
        QStringList messages;
        editor.SetMessageSink([&messages](const QString& m) { messages << m; });
        // The editor is shown so that its Poisson box can take focus.
        editor.show();
        Fill(editor, "Glass", "70", "");
        editor.txtNu1->setFocus();
        editor.txtNu1->setText(QStringLiteral("0.7"));
        // Delivering FocusOut directly runs the range check that leaving the box triggers, without
        // waiting for the window system to move focus.
        QFocusEvent leave(QEvent::FocusOut);
        QCoreApplication::sendEvent(editor.txtNu1, &leave);
        QCOMPARE(messages, QStringList{QStringLiteral("Poisson ratio must be between 0 and 0.5.")});
        // A Poisson ratio out of range is only reported: the Add that follows still succeeds.
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        QCOMPARE(messages.back(), QStringLiteral("Material added."));
    }

    // Qt keeps a user from closing the editor behind its modal message, but code can: the editor
    // then goes with its message box, and neither is freed twice nor touched afterwards.
    void closingWhileAMessageIsOpenIsSafe() {
        QTemporaryDir dir;
        // The program folder is gone: the list loads built-in and the save fails.
        auto* editor = new FrmMat(Folder(dir) / "gone", 0, units::UnitSystem::SI, '.', nullptr);
        // Closing now also deletes the editor, and the QPointer becomes null once it is gone.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<FrmMat> alive(editor);
        editor->show();
        Fill(*editor, "Steel", "210", "235");
        ModalResponder responder;
        // When any dialog appears, the responder closes the editor behind it and keeps the
        // dialog's text in seen.
        responder.onType<QDialog>([editor](QDialog&) { editor->close(); },
                                  ModalResponder::Keep::Text);
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        // The QTRY macros run the event loop until the message has been seen and the editor
        // deleted, or they time out.
        QTRY_COMPARE(responder.seen,
                     QStringList{QStringLiteral("Error while saving material list.")});
        QTRY_VERIFY(alive.isNull());
        // No modal widget is left once the editor and its message box are gone.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void selectingThePromptClearsTheFields() {
        QTemporaryDir dir;
        FrmMat editor(Folder(dir), 0, units::UnitSystem::SI, '.', nullptr);
        // Row 1 is the first material and fills the fields; row 0 is the prompt.
        editor.listMat->setCurrentRow(1);
        QVERIFY(!editor.txtName->text().isEmpty());
        editor.listMat->setCurrentRow(0);
        QVERIFY(editor.txtName->text().isEmpty());
        // With the prompt selected there is no material to remove.
        QVERIFY(!editor.cmdRemove->isEnabled());
    }
};

KARVELA_GUI_TEST(MaterialEditorTest);

namespace {

// Four made-up materials, listed as Alpha, Beta, Delta, Gamma below the prompt.
constexpr const char* kFourMaterials =
    "Alpha,A-1,100,0.3,100\r\nBeta,B-2,150,0.3,200\r\nGamma,G-3,200,0.3,300\r\n"
    "Delta,D-4,250,0.3,400\r\n";

// A window on a cantilever whose material list is `lines`, with an empty undo history.
std::unique_ptr<FrmKarvela> WindowWithMaterials(RecordingReporter* reporter, const char* lines) {
    // Each window gets its own scratch folder, so this material list is not shared with other
    // tests.
    const std::filesystem::path folder = ScratchFolder();
    std::ofstream(folder / "MatList.csv", std::ios::binary) << kMaterialFileHeader << "\r\n"
                                                            << lines;
    auto window = MakeWindow(reporter, QLocale(QLocale::English, QLocale::UnitedStates), folder);
    BeamCase input;
    input.support = Support::SimpleSimple;
    input.length = "4000";
    input.loads[0] = {901, true, {"0", "0", "10", "0"}};
    input.section.ixFixed = "1234.5";
    input.section.eFixed = "45.5";
    input.material = {0, "210", "235"};
    window->setBeamCase(input);
    window->clearUndoHistory();
    window->activateWindow();
    // QVERIFY can only return from a void function, so it runs in an immediately called lambda
    // inside this function, which returns a pointer.
    [&window] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    return window;
}

// What the user sees of the material and what it does to the beam.
QStringList Shown(const FrmKarvela& window) {
    const QListWidgetItem* chosen = Find<QListWidget>(window, "listMat")->currentItem();
    // An empty first entry when no row is chosen; the length and the deflection result show
    // whether the beam itself changed.
    return {chosen != nullptr ? chosen->text() : QString(),
            Find<QLineEdit>(window, "txtEmod")->text(),
            Find<QLineEdit>(window, "txtMaxStress")->text(),
            Find<QLineEdit>(window, "txtLength1")->text(),
            Find<QLabel>(window, "lblDeflectionMaxResult")->text()};
}

void ChooseMaterial(const FrmKarvela& window, const QString& entry) {
    auto* list = Find<QListWidget>(window, "listMat");
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Clicks the matching row as a user would, so the choice becomes an undoable step.
    ClickRow(list, list->row(found.front()));
    QCoreApplication::processEvents();
}

// Removes `entry` with the window's own material editor, opened by its button.
void RemoveInEditor(FrmKarvela& window, const QString& entry) {
    // Opened with the window's own button, so the removal goes through the editor that the window
    // owns.
    QTest::mouseClick(Find<QPushButton>(window, "cmdEditMaterial"), Qt::LeftButton);
    FrmMat* editor = window.materialEditor();
    QVERIFY(editor != nullptr);
    const QList<QListWidgetItem*> found = editor->listMat->findItems(entry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    ClickRow(editor->listMat, editor->listMat->row(found.front()));
    QTest::mouseClick(editor->cmdRemove, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Closing the editor hands control back to the window, whose shown values are then compared.
    editor->close();
    QCoreApplication::processEvents();
}

void TriggerUndo(FrmKarvela& window, const char* name) {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    // The action must be enabled, so that stepping past the history fails the test instead of
    // doing nothing.
    QVERIFY(action != nullptr && action->isEnabled());
    action->trigger();
    QCoreApplication::processEvents();
}

}  // namespace

// The main window's chosen material while the editor rewrites the list: the choice is the
// material, not its place in the list, and undo only ever shows states the user had.
class MaterialEditorWindowTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void removingAnotherMaterialKeepsTheChoiceAndTheHistory() {
        RecordingReporter reporter;
        auto window = WindowWithMaterials(&reporter, kFourMaterials);
        std::vector<QStringList> states = {Shown(*window)};
        // Delta is the last row, so both removals below take a row above it and a row below it.
        ChooseMaterial(*window, QStringLiteral("Delta, D-4"));
        states.push_back(Shown(*window));
        // Only the name, modulus and stress are compared here; the length and result come from the
        // beam.
        QCOMPARE(states.back().mid(0, 3),
                 (QStringList{QStringLiteral("Delta, D-4"), QStringLiteral("250"),
                              QStringLiteral("400")}));
        Retype(Find<QLineEdit>(*window, "txtLength1"), QStringLiteral("3000"));
        QCoreApplication::processEvents();
        states.push_back(Shown(*window));

        // Removing Beta moves Delta up one row, yet the window must still show Delta and the same
        // beam.
        RemoveInEditor(*window, QStringLiteral("Beta, B-2"));  // above the chosen one
        // The editor's message reaches the test guard, which hands it over here.
        QCOMPARE(guard_->takeMessages(), QStringList{QStringLiteral("Material removed.")});
        QCOMPARE(Shown(*window), states.back());
        // Removing Gamma leaves Delta's row where it is; the shown state must again be unchanged.
        RemoveInEditor(*window, QStringLiteral("Gamma, G-3"));  // below it
        QCOMPARE(guard_->takeMessages(), QStringList{QStringLiteral("Material removed.")});
        QCOMPARE(Shown(*window), states.back());

        // The list's rewrite is no step: undo goes straight back through what the user did.
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            TriggerUndo(*window, "mnuEditUndo");
            QCOMPARE(Shown(*window), states[i - 1]);
        }
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->isEnabled());
        for (std::size_t i = 1; i < states.size(); ++i) {
            TriggerUndo(*window, "mnuEditRedo");
            QCOMPARE(Shown(*window), states[i]);
        }
        QVERIFY(reporter.records.empty());
    }

    // An open case file names its material: a removal above it changes nothing in the case.
    void anOpenCaseStaysUnchangedWhenTheListMoves() {
        RecordingReporter reporter;
        auto window = WindowWithMaterials(&reporter, kFourMaterials);
        ChooseMaterial(*window, QStringLiteral("Delta, D-4"));
        CaseFileContext context;
        const auto* list = Find<QListWidget>(*window, "listMat");
        for (int row = 0; row < list->count(); ++row) {
            // Row 0 is the prompt and maps to an empty entry; every other row maps to its shown
            // text, so the case file names Delta by its entry.
            context.materialEntries.push_back(row == 0 ? std::string()
                                                       : list->item(row)->text().toStdString());
        }
        const std::filesystem::path file = ScratchFolder() / "delta.karvela";
        std::ofstream(file, std::ios::binary) << CaseFileText(window->beamCase(), context);
        // Opening the file makes it the window's case, with no unsaved change.
        QVERIFY(window->openCaseFile(QString::fromStdString(file.string())));
        const QStringList opened = Shown(*window);

        // Alpha lies above Delta, so the removal moves Delta's row but must not mark the case as
        // changed.
        RemoveInEditor(*window, QStringLiteral("Alpha, A-1"));
        QCOMPARE(guard_->takeMessages(), QStringList{QStringLiteral("Material removed.")});
        QCOMPARE(Shown(*window), opened);
        QVERIFY(!window->caseChanged());
        // The title holds no '*', the window's mark for an unsaved change.
        QVERIFY(!window->windowTitle().contains(QLatin1Char('*')));
        QVERIFY(reporter.records.empty());
    }

    // The chosen material itself removed: the beam keeps its values, now as typed values, and
    // the window says so; undo shows the recorded values without the name that is gone.
    void removingTheChosenMaterialKeepsItsValues() {
        RecordingReporter reporter;
        auto window = WindowWithMaterials(&reporter, kFourMaterials);
        const QStringList start = Shown(*window);
        ChooseMaterial(*window, QStringLiteral("Delta, D-4"));
        QStringList chosen = Shown(*window);

        RemoveInEditor(*window, QStringLiteral("Delta, D-4"));
        // Two messages in this order: the window's notice that the chosen material's values are
        // now kept as typed values, then the editor's removal message.
        QCOMPARE(
            guard_->takeMessages(),
            (QStringList{QStringLiteral("The material \"Delta, D-4\" is no longer in the material "
                                        "list: its values are kept as typed values."),
                         QStringLiteral("Material removed.")}));
        // The list now shows the prompt row, with its leading space, while the modulus, stress and
        // result keep Delta's values.
        chosen[0] = QStringLiteral(" Select material");
        QCOMPARE(Shown(*window), chosen);

        // The only step in the history is the choice of Delta, so undo goes straight back to the
        // start.
        TriggerUndo(*window, "mnuEditUndo");
        QCOMPARE(Shown(*window), start);
        // Redo brings back Delta's values without its name, which is gone from the list.
        TriggerUndo(*window, "mnuEditRedo");
        QCOMPARE(Shown(*window), chosen);
        // Redo is disabled after one step, so the removal itself was recorded as no step.
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("mnuEditRedo"))->isEnabled());
        QVERIFY(reporter.records.empty());
    }
};

KARVELA_GUI_TEST(MaterialEditorWindowTest);

}  // namespace karvela::testing

#include "frm_mat_test.moc"
