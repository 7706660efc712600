/*
 * Checks how the main window handles a number that no longer fits a double once converted to base
 * units. The window writes one error record with its procedure name, error number and position,
 * shows no results, and keeps a beam state that still matches the boxes. A second test wires a
 * real error log with a fixed clock and a notifier, and checks that the user message follows the
 * language chosen in the window and that the log file is written.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "analysis/case_state.h"
#include "gui_test_registry.h"
#include "persistence/error_log.h"
#include "window_test_support.h"

namespace karvela::testing {

class WindowErrorLogTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // A stored text can hold what no key reaches: a number beyond a double once in base units.
    void valuesOutOfRangeAreLoggedAndNotCalculatedWith_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("fixedMode");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("position");
        // 1E305 GPa is 1e314 Pa, past the largest double of about 1.8e308.
        QTest::newRow("modulus") << "txtEmod" << false << "frmKarvela.txtEmod_Change"
                                 << "1";
        QTest::newRow("fixed modulus") << "txteFixed" << true << "frmKarvela.txteFixed_Change"
                                       << "2";
    }

    void valuesOutOfRangeAreLoggedAndNotCalculatedWith() {
        QFETCH(QString, box);
        QFETCH(bool, fixedMode);
        QFETCH(QString, procedure);
        QFETCH(QString, position);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        if (fixedMode) {
            Find<QRadioButton>(*window, "optFixed")->click();
            Find<QLineEdit>(*window, "txtIyFixed")->setText(QStringLiteral("1E300"));
        }
        // setText puts the whole text in at once, as a stored text would arrive, without typing
        // key by key. In fixed mode, e = 1E-300 against Ix = 1E300 makes Zx = Ix / e too large for
        // a double.
        Find<QLineEdit>(*window, box)
            ->setText(fixedMode ? QStringLiteral("1E-300") : QStringLiteral("1E305"));
        // Exactly one record is expected: the overflow from this change is reported once.
        QCOMPARE(reporter.records.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(reporter.records[0].procedure), procedure);
        QCOMPARE(reporter.records[0].number, kErrorOverflow);
        QCOMPARE(QString::fromStdString(reporter.records[0].position.value_or("")), position);
        // The beam is what the boxes say, and with a number that does not fit no results show.
        QCOMPARE(window->beamState(), StateOf(window->beamCase(), '.'));
        QVERIFY(Find<QGroupBox>(*window, "framResults")->isHidden());
    }

    void theUserIsToldInTheWindowsLanguage() {
        const std::filesystem::path folder = ScratchFolder();
        WriteErrorLog log(folder, [] { return std::string("13-12-2026 01:00:00"); });
        QStringList told;
        log.SetNotifier(
            [&told](const std::string& message) { told << QString::fromStdString(message); });
        auto window = MakeWindow(&log, QLocale(QLocale::English), folder);
        // This is set only after the window exists, because the lambda reads the language offset
        // from it through the captured unique_ptr.
        log.SetLanguageOffsetSource([&window] { return window->languageOffset(); });
        auto* language = Find<QComboBox>(*window, "cboTaal");
        language->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // it is emitted here to run the window's language handler.
        emit language->activated(1);
        Find<QLineEdit>(*window, "txtEmod")->setText(QStringLiteral("1E305"));
        QCOMPARE(told,
                 QStringList{QStringLiteral(
                     "Een foutmelding (ErrorKarvela.log) is geschreven in 'Mijn Documenten'.")});
        QVERIFY(std::filesystem::exists(folder / "ErrorKarvela.log"));
    }
};

KARVELA_GUI_TEST(WindowErrorLogTest);

}  // namespace karvela::testing

#include "window_error_log_test.moc"
