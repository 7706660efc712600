/*
 * Checks what the main window keeps between runs: inputs, choices, language and position are
 * written to Settings.dat on close and read back at the next start. Other tests cover restored
 * positions pulled inside the work area, saving switched off, the language taken from the system
 * locale when nothing is stored, and what a language switch carries over. Each window is closed
 * inside its own scope before the next one starts on the same scratch folder, so each restart
 * reads what the previous close wrote. Two tests check the files written: an installed layout
 * keeps settings in the user's configuration folder and writes nothing into the installation, and
 * a read-only folder is reported while the window still closes.
 */
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <limits>
#include <map>

#include "app/frm_elastic_line.h"
#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "materials/material_file.h"
#include "persistence/error_log.h"
#include "persistence/file_locations.h"
#include "persistence/settings_file.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Every box the settings keep, by name.
const char* const kStoredBoxes[] = {"txtDim1UD",  "txtDim2UD",  "txtDim3UD",  "txtDim4UD",
                                    "txtIyFixed", "txteFixed",  "txtLength1", "txtXcoordinaat",
                                    "txtA1_0",    "txtA2_0",    "txtLoad1_0", "txtLoad2_0",
                                    "txtA1_1",    "txtLoad1_1", "txtEmod",    "txtMaxStress"};

// Every file below `folder` with its size and time of change, to see that nothing was written.
std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
FilesBelow(const std::filesystem::path& folder) {
    // Keys are full paths, so two snapshots compare equal only when the same entries exist with
    // the same sizes and write times.
    std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
        files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Directories get size 0, since file_size is only meaningful for regular files.
        files[entry.path()] = {entry.is_regular_file() ? entry.file_size() : 0,
                               entry.last_write_time()};
    }
    return files;
}

}  // namespace

class WindowSettingsTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void everyInputComesBackAfterARestart_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("point") << "en_US";
        QTest::newRow("comma") << "de_DE";
    }

    void everyInputComesBackAfterARestart() {
        QFETCH(QString, locale);
        RecordingReporter reporter;
        const std::filesystem::path folder = ScratchFolder();
        QStringList texts;
        BeamState before;
        QString results;
        {
            auto window = MakeWindow(&reporter, QLocale(locale), folder);
            QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
            QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);
            Find<QCheckBox>(*window, "chkAddLoad2")->click();
            QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll2_2"), Qt::LeftButton);
            // The comma row types the length with a comma decimal, so the stored number must come
            // back in the locale's own format.
            Retype(Find<QLineEdit>(*window, "txtLength1"), locale == "de_DE" ? "2000,5" : "2000.5");
            Retype(Find<QLineEdit>(*window, "txtA1_0"), "700");
            Retype(Find<QLineEdit>(*window, "txtLoad1_0"), "1200");
            Retype(Find<QLineEdit>(*window, "txtLoad1_1"), "3");
            Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "500");
            Find<QScrollBar>(*window, "VScrollUD")->setValue(6);
            QTest::mouseClick(Find<PictureBox>(*window, "picCrossUD_1"), Qt::LeftButton);  // T
            Retype(Find<QLineEdit>(*window, "txtDim1UD"), "100");
            Retype(Find<QLineEdit>(*window, "txtDim2UD"), "120");
            Retype(Find<QLineEdit>(*window, "txtDim3UD"), "8");
            Retype(Find<QLineEdit>(*window, "txtDim4UD"), "10");
            Retype(Find<QLineEdit>(*window, "txtIyFixed"), "450");
            // A standard profile is chosen and then the user section again, so both profile list
            // rows and the user section must survive the restart, with the user section active.
            Find<QRadioButton>(*window, "optStandardProf")->click();
            ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 2);
            ClickRow(Find<QListWidget>(*window, "listSPdim"), 3);
            Find<QRadioButton>(*window, "optUserCross")->click();
            ClickRow(Find<QListWidget>(*window, "listMat"), 3);
            Find<QRadioButton>(*window, "optKiloNewton")->click();
            ChooseLanguage(*window, 1);
            window->move(123, 87);
            // The texts are read after every change and in the order of kStoredBoxes, so they line
            // up with the list read after the restart.
            for (const char* name : kStoredBoxes) {
                texts << Find<QLineEdit>(*window, name)->text();
            }
            before = window->beamState();
            results = Find<QLabel>(*window, "lblDeflectionMaxResult")->text();
            QVERIFY(!results.isEmpty());
            // close returns true once the window has accepted the close, which is when the
            // settings are written.
            QVERIFY(window->close());
        }
        QVERIFY(std::filesystem::exists(folder / "Settings.dat"));

        auto window = MakeWindow(&reporter, QLocale(locale), folder);
        QStringList restored;
        for (const char* name : kStoredBoxes) {
            restored << Find<QLineEdit>(*window, name)->text();
        }
        QCOMPARE(restored, texts);
        QVERIFY(Find<QRadioButton>(*window, "optSimpleSimple")->isChecked());
        QVERIFY(Find<QRadioButton>(*window, "optUserCross")->isChecked());
        QVERIFY(Find<QRadioButton>(*window, "optKiloNewton")->isChecked());
        QCOMPARE(window->crossSectionValues().iUserCrossSection, 8);
        QCOMPARE(Find<QListWidget>(*window, "listStandardProfiles")->currentRow(), 2);
        QCOMPARE(Find<QListWidget>(*window, "listSPdim")->currentRow(), 3);
        QCOMPARE(Find<QListWidget>(*window, "listMat")->currentRow(), 3);
        QCOMPARE(Find<QComboBox>(*window, "cboTaal")->currentText(), QStringLiteral("Nederlands"));
        QCOMPARE(Find<QGroupBox>(*window, "framUnitSelection")->title(),
                 QStringLiteral("Eenheden"));
        QCOMPARE(window->pos(), QPoint(123, 87));
        QCOMPARE(window->beamState().LoadCase1, before.LoadCase1);
        QCOMPARE(window->beamState().LoadCase2, before.LoadCase2);
        QCOMPARE(window->beamState().E, before.E);
        QCOMPARE(window->beamState().Ix, before.Ix);
        QCOMPARE(window->beamState().Zx, before.Zx);
        QCOMPARE(window->beamState().slot[0].L, before.slot[0].L);
        // The same result text shows that the restored inputs give the same calculation without
        // any new typing.
        QCOMPARE(Find<QLabel>(*window, "lblDeflectionMaxResult")->text(), results);
        // The reporter is shared by both windows, so neither the save nor the restore reported an
        // error.
        QVERIFY(reporter.records.empty());
    }

    void aRestoredPositionStaysInsideTheWorkArea_data() {
        QTest::addColumn<int>("left");  // twips, as stored
        QTest::addColumn<int>("top");
        QTest::addColumn<QPoint>("expected");  // pixels; (-1, -1): moved inside, anywhere
        // Stored positions are in twips, 15 to a pixel here: 1500 × 900 twips is 100 × 60 px,
        // already inside the area.
        QTest::newRow("inside") << 1500 << 900 << QPoint(100, 60);
        QTest::newRow("from a larger screen") << 30000 << 20000 << QPoint(-1, -1);
        // -3000 and -300 twips are -200 and -20 px, left of and above the area, so the window is
        // moved to the area's corner at (40, 30).
        QTest::newRow("partly past the left and top") << -3000 << -300 << QPoint(40, 30);
        // For int max the test only asks that the whole frame ends up inside the area.
        QTest::newRow("largest int")
            << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << QPoint(-1, -1);
    }

    void aRestoredPositionStaysInsideTheWorkArea() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QPoint, expected);
        RecordingReporter reporter;
        WindowEnvironment environment = TestEnvironment(&reporter);
        const QRect area(40, 30, 1280, 800);  // panels on the left and at the top
        // The work area is replaced so placement is checked against an area that does not start at
        // (0, 0).
        environment.workArea = [area] { return area; };
        WindowSettings stored;
        stored.windowLeft = left;
        stored.windowTop = top;
        // The settings are written before the window is built, so its constructor reads these
        // positions.
        QVERIFY(StoreSettings(environment.files.settingsFolder, stored, &reporter));
        auto window = MakeWindow(environment);
        const QRect frame = window->frameGeometry();
        // The frame geometry, including title bar and borders, is what must fit; the message
        // prints it when it does not.
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1, %2, %3 x %4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        if (expected != QPoint(-1, -1)) {
            QCOMPARE(window->pos(), expected);
        }
        // The elastic-line window goes below the main window, both on the work area.
        QTest::mouseClick(Find<QPushButton>(*window, "cmdShowEline"), Qt::LeftButton);
        QVERIFY(window->elasticLineWindow() != nullptr);
        QVERIFY(area.contains(window->frameGeometry()));
        QVERIFY(area.contains(window->elasticLineWindow()->frameGeometry()));
        window->elasticLineWindow()->close();
        QVERIFY(reporter.records.empty());
    }

    void savingSwitchedOffKeepsTheLastSavedInputs() {
        RecordingReporter reporter;
        const std::filesystem::path folder = ScratchFolder();
        {
            auto window = MakeWindow(&reporter, QLocale(QLocale::English), folder);
            Retype(Find<QLineEdit>(*window, "txtLength1"), "300");
            window->close();
        }
        {
            auto window = MakeWindow(&reporter, QLocale(QLocale::English), folder);
            Retype(Find<QLineEdit>(*window, "txtLength1"), "400");
            // The click unchecks saving. The next start still shows 300, so this session's close
            // wrote no inputs, yet the unchecked box comes back, so that choice itself is kept.
            Find<QCheckBox>(*window, "chkSaveSettings")->click();
            window->close();
        }
        auto window = MakeWindow(&reporter, QLocale(QLocale::English), folder);
        QCOMPARE(Find<QLineEdit>(*window, "txtLength1")->text(), QStringLiteral("300"));
        QVERIFY(!Find<QCheckBox>(*window, "chkSaveSettings")->isChecked());
    }

    void languageFollowsTheSystemLocaleWithoutSettings_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        // Both Dutch-speaking locales give Nederlands, while the German locale falls back to
        // English.
        QTest::newRow("Netherlands") << "nl_NL"
                                     << "Nederlands";
        QTest::newRow("Belgium") << "nl_BE"
                                 << "Nederlands";
        QTest::newRow("Germany") << "de_DE"
                                 << "English";
    }

    void languageFollowsTheSystemLocaleWithoutSettings() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter, QLocale(locale));
        QCOMPARE(Find<QComboBox>(*window, "cboTaal")->currentText(), language);
    }

    void switchingLanguageCarriesTheNoResultsReasonOver() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // With load 1 unchecked and no other load checked, no load case is left.
        Find<QCheckBox>(*window, "chkAddLoad1")->click();  // no load left
        auto* reason = Find<QLabel>(*window, "lblNoResults");
        QCOMPARE(reason->text(), QStringLiteral("No load case selected"));
        ChooseLanguage(*window, 1);
        QCOMPARE(reason->text(), QStringLiteral("Geen belastinggeval gekozen"));
        QCOMPARE(Find<QRadioButton>(*window, "optUserCross")->text(), QStringLiteral("S&peciaal"));
        QCOMPARE(Find<QListWidget>(*window, "listMat")->item(0)->text(),
                 QStringLiteral(" Selecteer materiaal"));
        ChooseLanguage(*window, 0);
        QCOMPARE(reason->text(), QStringLiteral("No load case selected"));

        // An input-check reason keeps its tail and gets the new prefix.
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);
        // Typing 5000 as the first load's distance gives an input-check reason that starts with
        // the load-case prefix.
        Retype(Find<QLineEdit>(*window, "txtA1_0"), "5000");
        const QString english = reason->text();
        QVERIFY2(english.startsWith(QStringLiteral("See load case")), qPrintable(english));
        ChooseLanguage(*window, 1);
        // Only the prefix is swapped: the Dutch text is the new prefix followed by the unchanged
        // English tail.
        QCOMPARE(reason->text(), QStringLiteral("Zie belastinggeval") +
                                     english.mid(QStringLiteral("See load case").size()));
    }

    void switchingLanguageKeepsTheMaterial() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* list = Find<QListWidget>(*window, "listMat");
        ClickRow(list, 4);
        const QString modulus = Find<QLineEdit>(*window, "txtEmod")->text();
        ChooseLanguage(*window, 1);
        QCOMPARE(list->currentRow(), 4);
        QCOMPARE(Find<QLineEdit>(*window, "txtEmod")->text(), modulus);
        // Row 0 of the list is the heading line (" Selecteer materiaal" in Dutch), so list row 4
        // is material 3. The modulus text must also survive the switch unchanged.
        QCOMPARE(window->selectedMaterial(), 3);
    }

    // An installed copy, laid out as the package installs it, keeps the inputs in the user's
    // configuration folder and reads its manuals from the installation, into which nothing is
    // written; the test runs as root too, where a writable installation must not matter.
    void anInstalledWindowKeepsItsSettingsInTheUsersFolderAndWritesNothingIntoTheInstallation() {
        RecordingReporter reporter;
        const std::filesystem::path root = ScratchFolder();
        const std::filesystem::path installation = root / "usr";
        std::filesystem::create_directories(installation / "bin");
        std::filesystem::create_directories(installation / "share/karvela/Help");
        // The only installed file is the English manual, which the window must find under
        // share/karvela/Help.
        std::ofstream(installation / "share/karvela/Help/English.html") << "<html></html>";
        // The snapshot is taken before any window exists, to compare with after the close.
        const auto installedFiles = FilesBelow(installation);

        WindowEnvironment environment = TestEnvironment(&reporter);
        // LocateFiles gets the installation's bin folder and separate config and data folders
        // under the scratch root, so the settings land in home/.config/karvela.
        environment.files = LocateFiles(
            installation / "bin", UserFolders{root / "home/.config", root / "home/.local/share"});
        environment.documentsFolder = root / "Documents";
        PrepareUserFolders(environment.files, kMaterialFileName);
        {
            auto window = MakeWindow(environment);
            QCOMPARE(window->helpFilePath(), installation / "share/karvela/Help/English.html");
            Retype(Find<QLineEdit>(*window, "txtLength1"), "2750");
            QVERIFY(window->close());
        }
        QVERIFY(std::filesystem::is_regular_file(root / "home/.config/karvela/Settings.dat"));
        // Same paths, sizes and write times, so nothing in the installation was created or
        // changed.
        QVERIFY(FilesBelow(installation) == installedFiles);
        // No error log appears in Documents, matching the zero error records.
        QVERIFY(!std::filesystem::exists(environment.documentsFolder / kErrorLogFileName));
        QCOMPARE(reporter.records.size(), std::size_t{0});

        // A restart with the same environment reads the length back from the configuration folder.
        auto restarted = MakeWindow(environment);
        QCOMPARE(Find<QLineEdit>(*restarted, "txtLength1")->text(), QStringLiteral("2750"));
    }

    void aReadOnlyProgramFolderIsReportedAndTheWindowStillCloses() {
        // An effective user id of 0 is the superuser, whom permission bits do not stop, so the
        // failing write could not happen.
        if (::geteuid() == 0) {
            QSKIP("the superuser writes into read-only folders");
        }
        RecordingReporter reporter;
        const std::filesystem::path folder = ScratchFolder();
        auto window = MakeWindow(&reporter, QLocale(QLocale::English), folder);
        // With owner read and execute only, the folder can be listed and read but no file can be
        // created in it, so Settings.dat cannot be written.
        std::filesystem::permissions(
            folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        QVERIFY(window->close());
        // Permissions are restored before the checks, so the scratch folder stays removable even
        // when a failing check ends the test early.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        // There is one record for the failed write, and close still returned true.
        QCOMPARE(reporter.records.size(), std::size_t{1});
        QVERIFY(!std::filesystem::exists(folder / "Settings.dat"));
    }
};

KARVELA_GUI_TEST(WindowSettingsTest);

}  // namespace karvela::testing

#include "window_settings_test.moc"
