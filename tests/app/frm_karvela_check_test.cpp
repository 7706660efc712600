// The check area of the main window, the lightest-size button and its list window, driven as a
// user would: by the controls' names, clicks and keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <iterator>

#include "app/check_panel.h"
#include "app/frm_diagrams.h"
#include "app/picture_box.h"
#include "app/report_source.h"
#include "app/size_list_window.h"
#include "app/ui_text.h"
#include "gui_test_registry.h"
#include "persistence/view_settings.h"
#include "support/file_bytes.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

QString Text(const QWidget& window, const char* name) {
    return Find<QLabel>(window, QString::fromLatin1(name))->text();
}

// A simply supported beam of 6 m under a uniform 10 N/mm (10 kN/m), steel (E 210 GPa, maximum
// stress 235 MPa), on a size of the family at `familyRow`; as typed by a user in SI units and N.
// By hand (see the size search's tests): the lightest IPE that passes L/300 is IPE 270 A, with
// sigma = 122.2 MPa (52 %) and w = 16.34 mm = L/367.
void TypeHandbookBeam(FrmKarvela& window, int familyRow, int sizeRow, const char* load = "10") {
    QTest::mouseClick(Find<QRadioButton>(window, "optSimpleSimple"), Qt::LeftButton);
    Find<QScrollBar>(window, "VScrollLoad1")->setValue(6);
    QTest::mouseClick(Find<PictureBox>(window, "picLoadScroll1_0"), Qt::LeftButton);  // q
    Retype(Find<QLineEdit>(window, "txtLength1"), "6000");
    Retype(Find<QLineEdit>(window, "txtXcoordinaat"), "3000");
    Retype(Find<QLineEdit>(window, "txtLoad1_0"), load);
    Find<QRadioButton>(window, "optStandardProf")->click();
    ClickRow(Find<QListWidget>(window, "listStandardProfiles"), familyRow);
    ClickRow(Find<QListWidget>(window, "listSPdim"), sizeRow);
    Retype(Find<QLineEdit>(window, "txtEmod"), "210");
    Retype(Find<QLineEdit>(window, "txtMaxStress"), "235");
}

QString CurrentSize(const FrmKarvela& window) {
    QListWidgetItem* item = Find<QListWidget>(window, "listSPdim")->currentItem();
    return item != nullptr ? item->text() : QString();
}

QPalette DarkDesktop() {
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, QColor(238, 238, 236));
    }
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    return dark;
}

}  // namespace

class FrmKarvelaCheckTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void theButtonTakesTheLightestPassingSizeAndListsTheFamily() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeHandbookBeam(*window, 0, 1);  // IPE, IPE 100
        QCOMPARE(CurrentSize(*window), QStringLiteral("IPE 100"));
        QVERIFY(Text(*window, "lblDeflectionCheck").endsWith(QStringLiteral("not OK")));

        QTest::mouseClick(Find<QPushButton>(*window, "cmdLightestProfile"), Qt::LeftButton);
        QCOMPARE(CurrentSize(*window), QStringLiteral("IPE 270 A"));
        QCOMPARE(window->beamState().Ix, 4917e-8);
        QCOMPARE(Text(*window, "lblStressCheck"), QStringLiteral("52 % OK"));
        QCOMPARE(Text(*window, "lblDeflectionCheck"), QStringLiteral("L/367 OK"));

        SizeListWindow* list = window->sizeListWindow();
        QVERIFY(list != nullptr && list->isVisible());
        QCOMPARE(Text(*list, "lblSizeListStatus"),
                 QStringLiteral("Lightest size that passes: IPE 270 A"));
        auto* sizes = Find<QTreeWidget>(*list, "listSizes");
        QCOMPARE(sizes->topLevelItemCount(), 75);
        QCOMPARE(sizes->currentItem()->text(0), QStringLiteral("IPE 270 A"));
        // IPE 240 weighs the same and fails: the larger margin, IPE 270 A, is ranked first.
        QCOMPARE(sizes->itemAbove(sizes->currentItem())->text(0), QStringLiteral("IPE 220 O"));
        QTreeWidgetItem* after = sizes->itemBelow(sizes->currentItem());
        QCOMPARE(after->text(0), QStringLiteral("IPE 240"));
        QCOMPARE(after->text(4), QStringLiteral("not OK"));

        // A double-click takes a runner-up.
        QTreeWidgetItem* next = sizes->itemBelow(sizes->currentItem());
        const QString runnerUp = next->text(0);
        sizes->scrollToItem(next);
        const QPoint centre = sizes->visualItemRect(next).center();
        QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(sizes->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(CurrentSize(*window), runnerUp);

        // Enter takes the current row.
        sizes->setCurrentItem(sizes->topLevelItem(0));
        QTest::keyClick(sizes, Qt::Key_Return);
        QCOMPARE(CurrentSize(*window), sizes->topLevelItem(0)->text(0));
        QVERIFY(reporter.records.empty());
    }

    void theShortcutAsksForTheLightestSize() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeHandbookBeam(*window, 0, 1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* length = Find<QLineEdit>(*window, "txtLength1");
        length->setFocus();
        QTest::keyClick(length, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(CurrentSize(*window), QStringLiteral("IPE 270 A"));
        QCOMPARE(Find<QLineEdit>(*window, "txtLength1")->text(), QStringLiteral("6000"));
    }

    // A case with neither a maximum stress nor a deflection limit gives the search nothing to
    // size against: the button says so instead of taking the lightest size of all.
    void withoutALimitTheButtonSaysSoAndKeepsTheSize() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QFile example(QStringLiteral(KARVELA_EXAMPLES_DIR "/propped_cantilever.karvela"));
        QVERIFY(example.open(QIODevice::ReadOnly));
        QJsonObject unchecked = QJsonDocument::fromJson(example.readAll()).object();
        unchecked.remove(QStringLiteral("check"));
        unchecked.remove(QStringLiteral("window"));
        const QString path =
            QString::fromStdString((ScratchFolder() / "unchecked.karvela").string());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(unchecked).toJson());
        file.close();
        QVERIFY(window->openCaseFile(path));
        QVERIFY(guard_->takeMessages().isEmpty());
        QCOMPARE(CurrentSize(*window), QStringLiteral("IPE 180 A"));
        QCOMPARE(Find<QLineEdit>(*window, "txtMaxStress")->text(), QString());

        QTest::mouseClick(Find<QPushButton>(*window, "cmdLightestProfile"), Qt::LeftButton);
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("There is nothing to size against: enter a maximum "
                                            "stress or a deflection limit L/n.")});
        QCOMPARE(CurrentSize(*window), QStringLiteral("IPE 180 A"));
        QVERIFY(window->sizeListWindow() == nullptr || !window->sizeListWindow()->isVisible());
    }

    // Equal-leg angles cannot carry 50 kN/m over 6 m: the list says so and the size stays.
    void whenNoSizePassesTheCurrentSizeStays() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeHandbookBeam(*window, 9, 5, "50");  // EA
        const QString before = CurrentSize(*window);
        QTest::mouseClick(Find<QPushButton>(*window, "cmdLightestProfile"), Qt::LeftButton);
        QCOMPARE(CurrentSize(*window), before);
        QCOMPARE(Text(*window->sizeListWindow(), "lblSizeListStatus"),
                 QStringLiteral("No size of EA passes both checks: the current size is kept."));
    }

    // The tick adds M g of the chosen size; in the other modes there is no size to weigh.
    void selfWeightAddsTheProfilesOwnWeight() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeHandbookBeam(*window, 0, 26);  // IPE 270 A
        QCOMPARE(CurrentSize(*window), QStringLiteral("IPE 270 A"));
        const double without = window->scanResults().dblDeflectionMax;
        auto* tick = Find<QCheckBox>(*window, "chkSelfWeight");
        QVERIFY(!tick->isChecked());
        QTest::mouseClick(tick, Qt::LeftButton);
        QVERIFY(tick->isChecked());
        QCOMPARE(window->beamState().selfWeight, 30.7 * 9.80665);
        QVERIFY_NEAR_REL(window->scanResults().dblDeflectionMax / without,
                         (10000.0 + 30.7 * 9.80665) / 10000.0, 1e-9);
        QCOMPARE(tick->toolTip(), QStringLiteral("Self-weight included: 301.1 N/m (30.7 kg/m)"));

        Find<QRadioButton>(*window, "optUserCross")->click();
        QVERIFY(!tick->isEnabled());
        QVERIFY(!Find<QPushButton>(*window, "cmdLightestProfile")->isEnabled());
        Find<QRadioButton>(*window, "optStandardProf")->click();
        QVERIFY(tick->isEnabled());
        QCOMPARE(window->beamState().selfWeight, 30.7 * 9.80665);
    }

    // n and the tick come back at the next start from the view settings; the settings file
    // holds exactly the lines it held without them.
    void theChoicesAreRememberedOutsideTheSettingsFile() {
        RecordingReporter reporter;
        const std::filesystem::path plain = ScratchFolder();
        const std::filesystem::path checked = ScratchFolder();
        for (const auto& folder : {plain, checked}) {
            auto window =
                MakeWindow(&reporter, QLocale(QLocale::English, QLocale::UnitedStates), folder);
            TypeHandbookBeam(*window, 0, 26);
            if (folder == checked) {
                Retype(Find<QComboBox>(*window, "cboDeflectionLimit")->lineEdit(), "360");
                QTest::mouseClick(Find<QCheckBox>(*window, "chkSelfWeight"), Qt::LeftButton);
            }
            window->close();
        }
        QCOMPARE(ReadBytes(checked / "Settings.dat"), ReadBytes(plain / "Settings.dat"));
        const ViewSettings view = LoadViewSettings(checked, &reporter);
        QCOMPARE(view.GetInt("check.deflectionLimit"), std::optional<int>(360));
        QCOMPARE(view.GetBool("check.selfWeight"), std::optional<bool>(true));

        auto again =
            MakeWindow(&reporter, QLocale(QLocale::English, QLocale::UnitedStates), checked);
        QCOMPARE(Find<QComboBox>(*again, "cboDeflectionLimit")->currentText(),
                 QStringLiteral("360"));
        QVERIFY(Find<QCheckBox>(*again, "chkSelfWeight")->isChecked());
        QCOMPARE(again->beamState().selfWeight, 30.7 * 9.80665);
        QVERIFY(reporter.records.empty());
    }

    // A modulus emptied or 0 leaves nothing to calculate: no verdict, diagram or report figure of
    // the beam calculated before may stay, and a usable modulus brings them back.
    void withoutResultsNothingOfTheBeamBeforeStays() {
        for (const char* modulus : {"", "0", "0.000"}) {
            const QString row = QStringLiteral("E = \"%1\"").arg(QLatin1String(modulus));
            RecordingReporter reporter;
            auto window = MakeWindow(&reporter);
            TypeHandbookBeam(*window, 0, 19);  // IPE 220: stress OK, deflection not OK
            const QString verdict = Text(*window, "lblStressCheck");
            QVERIFY(verdict.endsWith(QStringLiteral("OK")));
            QTest::mouseClick(Find<QPushButton>(*window, "cmdShowDiagrams"), Qt::LeftButton);
            QVERIFY(window->diagramsWindow() != nullptr && window->diagramsWindow()->HasDiagrams());

            Retype(Find<QLineEdit>(*window, "txtEmod"), QLatin1String(modulus));
            QVERIFY2(Text(*window, "lblStressCheck").isEmpty(), qPrintable(row));
            QVERIFY2(Text(*window, "lblDeflectionCheck").isEmpty(), qPrintable(row));
            QVERIFY2(!window->diagramsWindow()->HasDiagrams(), qPrintable(row));
            if (*modulus == '\0') {  // to look at: blank results, and no verdict beside them
                QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
                QVERIFY(window->grab().save(
                    QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/frmKarvela-check-no-results.png")));
            }
            const auto report = GatherWindowReport(*window, {}, '.');
            QVERIFY2(!report->source.check.has_value(), qPrintable(row));
            const QString text = ToQString(ReportDocumentText(report->document));
            for (const char* stale : {"Force at x = 0", "Verdict", "Extremes along the beam"}) {
                QVERIFY2(!text.contains(QLatin1String(stale)), qPrintable(row + u' ' + stale));
            }
            QVERIFY2(text.contains(QStringLiteral("No results: ")), qPrintable(text));
            // Opened only now, the diagrams window has nothing to show either.
            window->diagramsWindow()->close();
            QTRY_VERIFY(window->diagramsWindow() == nullptr);
            QTest::mouseClick(Find<QPushButton>(*window, "cmdShowDiagrams"), Qt::LeftButton);
            QVERIFY2(!window->diagramsWindow()->HasDiagrams(), qPrintable(row));

            Retype(Find<QLineEdit>(*window, "txtEmod"), QStringLiteral("210"));
            QCOMPARE(Text(*window, "lblStressCheck"), verdict);
            QVERIFY(window->diagramsWindow()->HasDiagrams());
            window->diagramsWindow()->close();
            QVERIFY(reporter.records.empty());
        }
    }

    // The check and the report take the beam's largest stress, not the scan points': a simple
    // beam of 6 m with 60 kN at 2.0013 m (between two scan points) on IPE 270 A has
    // M = P a b / L = 80025.98 N.m (AISC Manual, Table 3-23, case 8), 217.285 MPa: 100.01 % of
    // 217.263 MPa. The scan points' 99.995 % would pass. The results keep the scan's values.
    void checksAndReportTakeTheExtremeBetweenScanPoints() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        Find<QScrollBar>(*window, "VScrollLoad1")->setValue(0);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);  // F
        Retype(Find<QLineEdit>(*window, "txtLength1"), "6000");
        Retype(Find<QLineEdit>(*window, "txtXcoordinaat"), "3000");
        Retype(Find<QLineEdit>(*window, "txtA1_0"), "2001.3");
        Retype(Find<QLineEdit>(*window, "txtLoad1_0"), "60000");
        Find<QRadioButton>(*window, "optStandardProf")->click();
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 0);
        ClickRow(Find<QListWidget>(*window, "listSPdim"), 26);
        QCOMPARE(CurrentSize(*window), QStringLiteral("IPE 270 A"));
        Retype(Find<QLineEdit>(*window, "txtEmod"), "210");
        Retype(Find<QLineEdit>(*window, "txtMaxStress"), "217.263");
        QVERIFY(window->scanResults().linesCurrent);
        QCOMPARE(Text(*window, "lblStressCheck"), QStringLiteral("101 % not OK"));
        const auto report = GatherWindowReport(*window, {}, '.');
        QVERIFY(report->source.check.has_value());
        QVERIFY(!report->source.check->passes());
        QVERIFY(*report->source.check->stressUtilisation > 1.0);
    }

    // Pictures to look at: the window with the check area, English and Dutch, light and dark.
    void rendersTheCheckAreaInBothLanguagesLightAndDark() {
        for (const bool dark : {false, true}) {
            const QPalette saved = QApplication::palette();
            if (dark) {
                QApplication::setPalette(DarkDesktop());
            }
            RecordingReporter reporter;
            auto window = MakeWindow(&reporter);
            TypeHandbookBeam(*window, 0, 19);  // IPE 220: deflection not OK, stress OK
            QTest::mouseClick(Find<QCheckBox>(*window, "chkSelfWeight"), Qt::LeftButton);
            for (const int language : {0, 1}) {
                ChooseLanguage(*window, language);
                const QString name = QStringLiteral("frmKarvela-check-%1-%2.png")
                                         .arg(language == 0 ? "en" : "nl")
                                         .arg(dark ? "dark" : "light");
                QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
                QVERIFY(window->grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/") + name));
                // The same at twice the density, drawn anew rather than scaled.
                QImage sharp(window->size() * 2, QImage::Format_ARGB32_Premultiplied);
                sharp.setDevicePixelRatio(2.0);
                sharp.fill(Qt::transparent);
                window->render(&sharp);
                QVERIFY(sharp.save(
                    QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/") +
                    QString(name).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))));
            }
            QCOMPARE(Find<QGroupBox>(*window, "framCheck")->title(), QStringLiteral("Toets"));
            QCOMPARE(Text(*window, "lblDeflectionCheck").right(7), QStringLiteral("niet OK"));
            QApplication::setPalette(saved);
        }
    }
};

KARVELA_GUI_TEST(FrmKarvelaCheckTest);

}  // namespace karvela::testing

#include "frm_karvela_check_test.moc"
