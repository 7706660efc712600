/*
 * Checks what the main window sends outside itself: the report copied to the clipboard, the manual
 * opened by the help button and F1, the addresses behind the footer pictures, and the About box.
 * LinkWindow replaces the environment's openUrl with a lambda that records each address and
 * returns a chosen success flag. No browser starts, and a desktop that cannot open the manual can
 * be simulated. FolderWithManuals builds a program folder whose Help pages decide which manual the
 * window can find. Shown messages are read from guard_, and logged errors from the reporter's
 * records.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Scrolls load slot n's scroll bar to `top`, then clicks picture k of that slot. The load chosen
// depends on both values: Pick(window, 2, 4, 3) selects load case 708, as the Dutch report test
// checks.
void Pick(FrmKarvela& window, int n, int top, int k) {
    Find<QScrollBar>(window, QStringLiteral("VScrollLoad%1").arg(n))->setValue(top);
    QTest::mouseClick(Find<PictureBox>(window, QStringLiteral("picLoadScroll%1_%2").arg(n).arg(k)),
                      Qt::LeftButton);
}

// Manuals of the named languages in Help/ of a new program folder.
std::filesystem::path FolderWithManuals(const QStringList& languages) {
    const std::filesystem::path folder = ScratchFolder();
    // Each language becomes a small HTML file, for example "English" becomes Help/English.html. An
    // empty list leaves an empty Help folder.
    std::filesystem::create_directories(folder / "Help");
    for (const QString& language : languages) {
        std::ofstream(folder / "Help" / (language.toStdString() + ".html")) << "<html></html>";
    }
    return folder;
}

// A window whose opened addresses are recorded instead of handed to a browser.
struct LinkWindow {
    explicit LinkWindow(const std::filesystem::path& folder = {}, bool opens = true) {
        WindowEnvironment environment =
            TestEnvironment(&reporter, QLocale(QLocale::English, QLocale::UnitedStates), folder);
        // The lambda captures `this` and appends to `opened`. A LinkWindow therefore must stay
        // where it was built: a copy or move would leave the window recording into the old
        // object's list.
        environment.openUrl = [this, opens](const QUrl& url) {
            opened << url;
            return opens;
        };
        window = MakeWindow(environment);
    }

    // Declaration order matters: reporter and opened are built before window and destroyed after
    // it, so the window never outlives what its lambda and reporter point to.
    RecordingReporter reporter;
    QList<QUrl> opened;
    std::unique_ptr<FrmKarvela> window;
};

QUrl ManualUrl(const std::filesystem::path& folder, const char* language) {
    // Rebuilds the same path FolderWithManuals wrote, as a local-file address, so it can be
    // compared with what the help button opened.
    return QUrl::fromLocalFile(
        QString::fromStdString((folder / "Help" / (std::string(language) + ".html")).string()));
}

QString CopyReport(FrmKarvela& window) {
    // Seeding the clipboard with other text makes the comparison fail if the click copies nothing
    // at all.
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    QTest::mouseClick(Find<QPushButton>(window, "cmdCopyClipboard"), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

}  // namespace

class FrmKarvelaOutputTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // The first start's cantilever, as its labels show it: every field of the report comes from
    // the right box or label, in the right order.
    void reportOfTheScreenGoesToTheClipboard() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // Lines end in CR LF, with a tab between label and value. The empty maximum stress box
        // gives only a space and the unit after the tab.
        const QString expected = QStringLiteral(
            "Support:\tCantilever\r\n"
            "-----\r\n"
            "Beam cross section:\tRectangle - solid\r\n"
            "B:\t20 mm\r\n"
            "H:\t5 mm\r\n"
            "Iy:\t2.08E-2 cm^4\r\n"
            "-----\r\n"
            "Material:\tNot from list.\r\n"
            "Young's modulus:\t210 GPa\r\n"
            "Maximum stress:\t MPa\r\n"
            "-----\r\n"
            "Load 1:\tPoint force.\r\n"
            "F:\t8 N\r\n"
            "\tForce at end of beam.\r\n"
            "\r\n"
            "= = = = = = = = = = = = = = = \r\n"
            "\r\n"
            "Maximum deflection:\t0.4876 mm\r\n"
            "At position:\t200.0 mm\r\n"
            "Maximum rotation:\t-3.66E-3 rad\r\n"
            "At position:\t200.0 mm\r\n"
            "Maximum stress:\t19.20 MPa\r\n"
            "At position:\t0 mm\r\n"
            "\r\n"
            "Deflection at Y:\t1.80E-3 mm\r\n"
            "Rotation at Y:\t-3.57E-4 rad\r\n"
            "Stress at Y:\t18.24 MPa\r\n");
        QCOMPARE(CopyReport(*window), expected);
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("Data copied to the Clipboard.")});
        QVERIFY(reporter.records.empty());
    }

    // The copy is made from the inputs as they stand, not from labels that keep older texts: the
    // shape's name follows the language chosen after it was picked, and the units follow a unit
    // switch made while no results show, also beside a shape's Ix of 0.
    void copiedReportSpeaksTheLanguageAndUnitsShownNow() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // Sets up four conditions in order: Dutch, an emptied modulus so no results show, a switch
        // to Imperial units while they are absent, and a shape dimension of 0 giving Ix 0.
        ChooseLanguage(*window, 1);
        Retype(Find<QLineEdit>(*window, "txtEmod"), "");
        Find<QRadioButton>(*window, "optImperial")->click();
        Retype(Find<QLineEdit>(*window, "txtDim1UD"), "0");
        const QStringList lines = CopyReport(*window).split(QStringLiteral("\r\n"));
        guard_->takeMessages();
        // Index 2 is the cross-section line, after the support line and the dashes.
        QCOMPARE(lines.value(2), QStringLiteral("Balk doorsnede:\tRechthoek - massief"));
        QVERIFY2(lines.contains(QStringLiteral("Iy:\t0.00 in^4")), qPrintable(lines.join('|')));
        // The separator line marks where the results start. Every non-empty line after it must end
        // in an Imperial unit.
        const qsizetype results = lines.indexOf(QStringLiteral("= = = = = = = = = = = = = = = "));
        QVERIFY(results > 0);
        QStringList units;
        for (const QString& line : lines.mid(results + 1)) {
            if (!line.isEmpty()) {
                // section(' ', -1) keeps the last space-separated word, so "Maximum
                // deflection:\t0.4876 mm" yields "mm".
                units << line.section(QLatin1Char(' '), -1);
            }
        }
        QCOMPARE(units, (QStringList{"mil", "in", "rad", "in", "psi", "in", "mil", "rad", "psi"}));
    }

    // Dutch, a decimal comma, fixed values and only load 2, a linearly varying load: the boxes'
    // own texts, the slot that is left out and the block with Q2 between A1 and A2.
    void dutchReportOfFixedValuesAndASecondLoad() {
        RecordingReporter reporter;
        // The Dutch locale makes the boxes accept a decimal comma, so "1234,5" is read as a
        // number.
        auto window = MakeWindow(&reporter, QLocale(QLocale::Dutch, QLocale::Netherlands));
        ChooseLanguage(*window, 1);
        Find<QRadioButton>(*window, "optFixed")->click();
        Retype(Find<QLineEdit>(*window, "txtIyFixed"), "1234,5");
        Retype(Find<QLineEdit>(*window, "txteFixed"), "50");
        Retype(Find<QLineEdit>(*window, "txtMaxStress"), "235");
        Find<QCheckBox>(*window, "chkAddLoad2")->click();
        Pick(*window, 2, 4, 3);  // 708, the linearly varying load
        QCOMPARE(window->beamState().LoadCase2, 708);
        Retype(Find<QLineEdit>(*window, "txtA1_1"), "10,5");
        Retype(Find<QLineEdit>(*window, "txtA2_1"), "100");
        Retype(Find<QLineEdit>(*window, "txtLoad1_1"), "2");
        Retype(Find<QLineEdit>(*window, "txtLoad2_1"), "5");
        // Unticking load 1 sets its case to 0. The report then keeps a single "-" line in that
        // slot, seen in the expected head below.
        Find<QCheckBox>(*window, "chkAddLoad1")->click();
        QCOMPARE(window->beamState().LoadCase1, 0);

        const QStringList lines = CopyReport(*window).split(QStringLiteral("\r\n"));
        const QStringList head = {QStringLiteral("Support:\tAan 1 zijde ingeklemd."),
                                  QStringLiteral("-----"),
                                  QStringLiteral("Balk doorsnede:\tVast traagheidsmoment."),
                                  QStringLiteral("Iy:\t1234,5 cm^4"),
                                  QStringLiteral("e:\t50 mm"),
                                  QStringLiteral("Balklengte:\t200 mm"),
                                  QStringLiteral("-----"),
                                  QStringLiteral("Materiaal:\tNiet uit de lijst."),
                                  QStringLiteral("Elasticiteitsmodulus:\t210 GPa"),
                                  QStringLiteral("Maximum spanning:\t235 MPa"),
                                  QStringLiteral("-----"),
                                  QStringLiteral("-"),
                                  QStringLiteral("Belasting 2:\tVerdeelde belasting."),
                                  QStringLiteral("q1:\t2 N/mm"),
                                  QStringLiteral("a1:\t10,5 mm"),
                                  QStringLiteral("q2:\t5 N/mm"),
                                  QStringLiteral("a2:\t100 mm"),
                                  QString(),
                                  QStringLiteral("= = = = = = = = = = = = = = = ")};
        // Only the head up to the separator is compared line by line. The locale-dependent results
        // are checked through the deflection label afterwards.
        QCOMPARE(lines.mid(0, head.size()), head);
        const QString deflection = Find<QLabel>(*window, "lblDeflectionMaxResult")->text();
        // The label's own text must already carry a comma. It is trimmed because the report line
        // carries no padding.
        QVERIFY(deflection.contains(QLatin1Char(',')));
        QVERIFY(lines.contains("Maximum doorbuiging:\t" + deflection.trimmed() + " mm"));
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("Data gekopieerd naar het Klembord.")});
    }

    // A profile of a family outside the four European ones carries the family's name, and in
    // Imperial units the inch labels.
    void reportOfAProfileNamesItsFamily() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Find<QRadioButton>(*window, "optImperial")->click();
        Find<QRadioButton>(*window, "optStandardProf")->click();
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 5);  // UB
        auto* sizes = Find<QListWidget>(*window, "listSPdim");
        ClickRow(sizes, 0);
        // The report must repeat the Ix label's digits unchanged, with the family name "UB" before
        // the size.
        const QString ix = Find<QLabel>(*window, "lblIxSP")->text().trimmed();
        const QString report = CopyReport(*window);
        QVERIFY2(report.contains("Beam cross section:\tUB " + sizes->item(0)->text() + "\r\nIy:\t" +
                                 ix + " in^4\r\n-----\r\n"),
                 qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("Young's modulus:\t")));
        // The Imperial modulus unit, which follows the modulus value in the report.
        QVERIFY(report.contains(QStringLiteral(" ksi\r\n")));
        guard_->takeMessages();
    }

    // The manual of the chosen language; a language without one keeps the manual found before.
    void helpOpensTheManualOfTheLanguage_data() {
        QTest::addColumn<QStringList>("manuals");
        QTest::addColumn<QString>("opened");
        // Dutch is chosen in every row. With both pages present the Dutch one opens; with only
        // English present the English one found before is kept.
        QTest::newRow("both present") << QStringList{"English", "Nederlands"} << "Nederlands";
        QTest::newRow("only English") << QStringList{"English"} << "English";
        QTest::newRow("only Dutch") << QStringList{"Nederlands"} << "Nederlands";
    }

    void helpOpensTheManualOfTheLanguage() {
        QFETCH(QStringList, manuals);
        QFETCH(QString, opened);
        const std::filesystem::path folder = FolderWithManuals(manuals);
        LinkWindow links(folder);
        ChooseLanguage(*links.window, 1);
        QTest::mouseClick(Find<QPushButton>(*links.window, "cmdHelp"), Qt::LeftButton);
        QCOMPARE(links.opened, QList<QUrl>{ManualUrl(folder, qPrintable(opened))});
        // F1 asks for the same manual.
        QVERIFY(QTest::qWaitForWindowActive(links.window.get()));
        auto* box = Find<QLineEdit>(*links.window, "txtLength1");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F1);
        // F1 adds a second open request to the one from the click.
        QCOMPARE(links.opened.size(), 2);
        QVERIFY(links.reporter.records.empty());
    }

    void helpWithoutAManualSaysSo() {
        LinkWindow links;  // no Help folder at all
        // Without a Help folder no manual path is found when the window is built.
        QVERIFY(links.window->helpFilePath().empty());
        QTest::mouseClick(Find<QPushButton>(*links.window, "cmdHelp"), Qt::LeftButton);
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("Could not find the help file.")});
        ChooseLanguage(*links.window, 1);
        QTest::mouseClick(Find<QPushButton>(*links.window, "cmdHelp"), Qt::LeftButton);
        // The missing-manual message follows the language chosen after the window was built.
        QCOMPARE(guard_->takeMessages(), QStringList{QStringLiteral("Geen helpbestand gevonden.")});

        // A manual removed after it was found is missed at the click, not opened blind.
        const std::filesystem::path folder = FolderWithManuals({"English"});
        LinkWindow removed(folder);
        // The manual is deleted after the window found it. The click must check that the file
        // exists instead of opening the stored path.
        std::filesystem::remove(folder / "Help" / "English.html");
        QTest::mouseClick(Find<QPushButton>(*removed.window, "cmdHelp"), Qt::LeftButton);
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("Could not find the help file.")});
        // Neither window ever reached openUrl, so no blind open was attempted.
        QVERIFY(links.opened.isEmpty() && removed.opened.isEmpty());
    }

    // The desktop has no program for the manual: the user is told so in the window's language,
    // with the file to open by hand, and the log keeps its record.
    void aManualNoProgramOpensIsToldWithItsPathAndLogged_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("told");
        QTest::newRow("English")
            << 0 << "English"
            << "The manual could not be opened: no program on this computer shows it. Open it "
               "yourself:";
        QTest::newRow("Dutch") << 1 << "Nederlands"
                               << "De handleiding kon niet worden geopend: geen programma op deze "
                                  "computer toont haar. Open haar zelf:";
    }

    void aManualNoProgramOpensIsToldWithItsPathAndLogged() {
        QFETCH(int, language);
        QFETCH(QString, manual);
        QFETCH(QString, told);
        const std::filesystem::path folder = FolderWithManuals({"English", "Nederlands"});
        // opens = false makes every open request fail, as on a desktop with no program for HTML
        // files.
        LinkWindow links(folder, false);
        ChooseLanguage(*links.window, language);
        QTest::mouseClick(Find<QPushButton>(*links.window, "cmdHelp"), Qt::LeftButton);
        const std::string path = (folder / "Help" / (manual.toStdString() + ".html")).string();
        // The message is the localised sentence, a newline, then the full path so the user can
        // open the file by hand.
        QCOMPARE(guard_->takeMessages(),
                 QStringList{told + QLatin1Char('\n') + QString::fromStdString(path)});
        // Exactly one error is logged, naming the click handler and carrying the path as its only
        // variable.
        QCOMPARE(links.reporter.records.size(), std::size_t{1});
        const ErrorRecord& record = links.reporter.records.front();
        QCOMPARE(record.procedure, std::string("frmKarvela.cmdHelp_Click"));
        QCOMPARE(record.variables.size(), std::size_t{1});
        QCOMPARE(record.variables[0].first, std::string("HTMLHelpFilePath="));
        QCOMPARE(record.variables[0].second, path);
    }

    void footerPicturesOpenTheWebsiteAndAMail() {
        LinkWindow links;
        auto* www = Find<PictureBox>(*links.window, "picWWW");
        auto* mail = Find<PictureBox>(*links.window, "picMail");
        QCOMPARE(www->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(mail->cursor().shape(), Qt::PointingHandCursor);
        // Index -1 leaves no language chosen. The first expected address is then the same as the
        // English one.
        Find<QComboBox>(*links.window, "cboTaal")->setCurrentIndex(-1);  // no language chosen
        QTest::mouseClick(www, Qt::LeftButton);
        ChooseLanguage(*links.window, 1);
        QTest::mouseClick(www, Qt::LeftButton);
        ChooseLanguage(*links.window, 0);
        QTest::mouseClick(www, Qt::LeftButton);
        QTest::mouseClick(mail, Qt::LeftButton);
        // Four opens in click order: the site with no language, the Dutch page, the site again for
        // English, then the mail address.
        const QList<QUrl> expected = {QUrl(QStringLiteral("https://karvela.example")),
                                      QUrl(QStringLiteral("https://karvela.example/nl")),
                                      QUrl(QStringLiteral("https://karvela.example")),
                                      QUrl(QStringLiteral("mailto:info@karvela.example"))};
        QCOMPARE(links.opened, expected);
    }

    // A click on the program's name in the footer shows the About box: version, copyright and
    // licence, in the window's language.
    void theProgramsNameOpensTheAboutBoxInTheWindowsLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("licence");
        QTest::newRow("English") << 0 << "Free software under the MIT licence";
        QTest::newRow("Dutch") << 1 << "Vrije software onder de MIT-licentie";
    }

    void theProgramsNameOpensTheAboutBoxInTheWindowsLanguage() {
        QFETCH(int, language);
        QFETCH(QString, licence);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ChooseLanguage(*window, language);
        auto* name = Find<QLabel>(*window, "lblQuendal");
        QCOMPARE(name->cursor().shape(), Qt::PointingHandCursor);
        // Clicking the label shows exactly one message, the About text.
        QTest::mouseClick(name, Qt::LeftButton);
        const QStringList messages = guard_->takeMessages();
        QCOMPARE(messages.size(), 1);
        // The text must begin with the program name and version, followed by a newline.
        QVERIFY(messages[0].startsWith(QStringLiteral("Karvela " KARVELA_VERSION "\n")));
        QVERIFY(messages[0].contains(QStringLiteral("Copyright (c) 2026 The Karvela developers")));
        QVERIFY2(messages[0].contains(licence), qPrintable(messages[0]));
        // Besides the localised licence sentence, an untranslated licence identifier must appear
        // in both languages.
        QVERIFY(messages[0].contains(QStringLiteral("LGPL-3.0")));
    }
};

KARVELA_GUI_TEST(FrmKarvelaOutputTest);

}  // namespace karvela::testing

#include "frm_karvela_output_test.moc"
