// The title block dialog, driven by its controls' names, and the title block it remembers.
#include "app/report_title_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

class ReportTitleDialogTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void typedFieldsAreReadBackTrimmed() {
        ReportTitleDialog dialog(kLanguageOffsetEnglish);
        dialog.showTitle({"Old project", "", "", ""});
        dialog.show();
        Retype(Find<QLineEdit>(dialog, "txtProject"), "  Barn 12 ");
        Retype(Find<QLineEdit>(dialog, "txtEngineer"), "A. Smit");
        Retype(Find<QLineEdit>(dialog, "txtDate"), "13-12-2026");
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdTitleOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ReportTitleBlock expected{"Barn 12", "", "A. Smit", "13-12-2026"};
        QVERIFY(dialog.readTitle() == expected);
    }

    void captionsFollowTheLanguage_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("project");
        QTest::addRow("English") << 0 << "Title block"
                                 << "&Project:";
        QTest::addRow("Nederlands") << 500 << "Titelblok"
                                    << "&Project:";
    }

    void captionsFollowTheLanguage() {
        QFETCH(int, offset);
        QFETCH(QString, caption);
        QFETCH(QString, project);
        ReportTitleDialog dialog(offset);
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(Find<QLabel>(dialog, "lblProject")->text(), project);
        QCOMPARE(Find<QLabel>(dialog, "lblProject")->buddy(),
                 Find<QLineEdit>(dialog, "txtProject"));
        // Each field's access key is its own.
        QStringList keys;
        for (const char* name : {"lblProject", "lblPart", "lblEngineer", "lblDate"}) {
            const QString text = Find<QLabel>(dialog, name)->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            QVERIFY(at >= 0 && at + 1 < text.size());
            keys << text.mid(at + 1, 1).toLower();
        }
        keys.removeDuplicates();
        QCOMPARE(keys.size(), 4);
        dialog.show();
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(dialog.grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/report-title-") +
                                   QString::number(offset) + QStringLiteral(".png")));
    }

    // Remembered in the view settings, beside the keys other windows keep there; a tab pasted
    // into a field is stored as a blank, and all fields empty stay empty.
    void theTitleBlockIsRemembered() {
        RecordingReporter reporter;
        const std::filesystem::path folder = ScratchFolder();
        QVERIFY(LoadTitleBlock(folder, &reporter).isEmpty());
        QVERIFY(StoreTitleBlock(folder, {"Barn\t12", "Ridge beam", "A. Smit", "2026-12-13"},
                                &reporter));
        const ReportTitleBlock expected{"Barn 12", "Ridge beam", "A. Smit", "2026-12-13"};
        QVERIFY(LoadTitleBlock(folder, &reporter) == expected);
        QVERIFY(StoreTitleBlock(folder, {}, &reporter));
        QVERIFY(LoadTitleBlock(folder, &reporter).isEmpty());
        QVERIFY(reporter.records.empty());
    }
};

KARVELA_GUI_TEST(ReportTitleDialogTest);

}  // namespace karvela::testing

#include "report_title_dialog_test.moc"
