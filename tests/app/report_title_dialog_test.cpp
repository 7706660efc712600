// The title block dialog, driven by its controls' names, and the title block it remembers.
#include "app/report_title_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

// Each slot builds its own dialog on the stack, so the dialog is gone when the slot returns and no
// state carries from one test to the next.
class ReportTitleDialogTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void typedFieldsAreReadBackTrimmed() {
        ReportTitleDialog dialog(kLanguageOffsetEnglish);
        // An old project is shown first, so the typed values must replace what showTitle filled
        // in; the part field is given an empty string here and never typed into.
        dialog.showTitle({"Old project", "", "", ""});
        dialog.show();
        // The project is typed with spaces on both sides; the expected block holds "Barn 12"
        // without them, so readTitle must trim what it reads.
        Retype(Find<QLineEdit>(dialog, "txtProject"), "  Barn 12 ");
        Retype(Find<QLineEdit>(dialog, "txtEngineer"), "A. Smit");
        Retype(Find<QLineEdit>(dialog, "txtDate"), "13-12-2026");
        // Clicking the OK button by its name, rather than calling accept, also checks that the
        // button is wired to accept the dialog.
        QTest::mouseClick(Find<QPushButton>(dialog, "cmdTitleOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ReportTitleBlock expected{"Barn 12", "", "A. Smit", "13-12-2026"};
        // One comparison covers all four fields at once, including the part field that stays empty
        // because nothing was typed into it.
        QVERIFY(dialog.readTitle() == expected);
    }

    // Each row gives a language offset for the constructor and the window title and project
    // caption expected for it; the project caption is "&Project:" in both languages.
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
        // The buddy check makes sure the label's access key moves focus to the project field.
        QCOMPARE(Find<QLabel>(dialog, "lblProject")->buddy(),
                 Find<QLineEdit>(dialog, "txtProject"));
        // Each field's access key is its own.
        QStringList keys;
        // From each label, the character after its first '&' is taken in lower case, so
        // "&Project:" gives "p"; the guard fails a label with no '&' or one that ends in '&'.
        for (const char* name : {"lblProject", "lblPart", "lblEngineer", "lblDate"}) {
            const QString text = Find<QLabel>(dialog, name)->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            QVERIFY(at >= 0 && at + 1 < text.size());
            keys << text.mid(at + 1, 1).toLower();
        }
        keys.removeDuplicates();
        // After duplicates are removed, four keys must remain, so no two labels share an access
        // key in either language.
        QCOMPARE(keys.size(), 4);
        dialog.show();
        // The folder is made first so the save cannot fail on a missing path; the file is named by
        // offset, so row 500 writes report-title-500.png.
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(dialog.grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/report-title-") +
                                   QString::number(offset) + QStringLiteral(".png")));
    }

    // On a dark desktop the dialog keeps the program's own light colours and stays readable; the
    // picture is made at twice the pixel density too, for a person to look at.
    void readableOnADarkDesktop() {
        // The desktop palette is saved so it can be put back after the inner block, which destroys
        // the dialog before the palette is restored.
        const QPalette original = QApplication::palette();
        QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            dark.setColor(role, QColor(238, 238, 236));
        }
        dark.setColor(QPalette::Base, QColor(36, 36, 36));
        QApplication::setPalette(dark);
        {
            ReportTitleDialog dialog(kLanguageOffsetEnglish);
            dialog.showTitle({"Barn 12", "Ridge beam", "A. Smit", "2026-12-13"});
            dialog.show();
            auto* label = Find<QLabel>(dialog, "lblProject");
            const QColor text = label->palette().color(label->foregroundRole());
            const QColor back = dialog.palette().color(dialog.backgroundRole());
            // The label's text and the dialog's background must differ in lightness by more than
            // 100; if they do not, the message names both colours.
            QVERIFY2(qAbs(text.lightness() - back.lightness()) > 100,
                     qPrintable(text.name() + QStringLiteral(" on ") + back.name()));
            QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
            QVERIFY(dialog.grab().save(
                QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/report-title-dark.png")));
            // Twice the dialog's size in pixels at a device pixel ratio of 2 makes render draw the
            // dialog at its normal size, but with double the pixel density.
            QPixmap twice(dialog.size() * 2);
            twice.setDevicePixelRatio(2.0);
            dialog.render(&twice);
            QVERIFY(twice.save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/report-title-2x.png")));
        }
        QApplication::setPalette(original);
    }

    // Remembered in the view settings, beside the keys other windows keep there; a tab pasted
    // into a field is stored as a blank, and all fields empty stay empty.
    void theTitleBlockIsRemembered() {
        // The folder is fresh, so the first load is empty. Storing an empty block clears what was
        // stored before, and the reporter must record nothing through all these steps.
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
