#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "app/frm_karvela.h"
#include "errors/error_report.h"
#include "modal_responder.h"

namespace karvela::testing {

// Base of the window test classes: every test runs under a fresh responder, the guard, and fails
// when a window opened that no rule answered and the test did not take.
class GuardedWindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<ModalResponder> guard_;

private slots:
    void init() { guard_ = std::make_unique<ModalResponder>(); }

    void cleanup() {
        QCOMPARE(guard_->takeMessages(), QStringList());
        guard_.reset();
    }
};

class RecordingReporter : public ErrorReporter {
public:
    void Report(const ErrorRecord& record) override { records.push_back(record); }
    std::vector<ErrorRecord> records;
};

// A new empty folder inside the test run's own, so one window's stored settings never reach the
// next test's window.
inline std::filesystem::path ScratchFolder() {
    static QTemporaryDir root;
    static int count = 0;
    const std::filesystem::path folder =
        std::filesystem::path(root.path().toStdString()) / std::to_string(++count);
    std::filesystem::create_directories(folder);
    return folder;
}

// A fixed locale on a fixed 1280 x 800 desktop, with the program and documents folder where the
// test says (a fresh scratch folder when it does not). Nothing is opened in a browser.
inline WindowEnvironment TestEnvironment(ErrorReporter* reporter,
                                         const QLocale& locale = QLocale(QLocale::English,
                                                                         QLocale::UnitedStates),
                                         const std::filesystem::path& folder = {}) {
    WindowEnvironment environment;
    environment.files = FileLocations::Portable(folder.empty() ? ScratchFolder() : folder);
    environment.documentsFolder = environment.files.settingsFolder;
    environment.locale = locale;
    environment.decimalSeparator = WindowEnvironment::DecimalSeparatorOf(locale);
    environment.reporter = reporter;
    environment.workArea = [] { return QRect(0, 0, 1280, 800); };
    return environment;
}

inline std::unique_ptr<FrmKarvela> MakeWindow(const WindowEnvironment& environment) {
    auto window = std::make_unique<FrmKarvela>(environment);
    window->show();
    return window;
}

inline std::unique_ptr<FrmKarvela> MakeWindow(
    ErrorReporter* reporter,
    const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates),
    const std::filesystem::path& folder = {}) {
    return MakeWindow(TestEnvironment(reporter, locale, folder));
}

// Inputs as a user leaves them, none at the first start's values, in the window's number format
// ('.' decimals).
inline BeamCase UserBeamCase(CrossSectionChoice mode, units::UnitSystem system) {
    BeamCase input;
    input.support = Support::CantSimple;
    input.length = "6000.5";
    input.position = "1234";
    input.loads[0] = {801, true, {"1500", "0", "12.5", "0"}};
    input.loads[1] = {807, true, {"2000", "1500", "2.75", "0"}};
    input.loads[2] = {808, true, {"100", "3000", "1.5", "4.25"}};
    input.section.mode = mode;
    input.section.shape = 9;
    input.section.dims = {"80", "120", "60", "100"};
    input.section.ixFixed = "1234.5";
    input.section.eFixed = "45.5";
    input.section.family = 2;
    input.section.size = 6;
    input.material = {0, "70.3", "193"};
    input.system = system;
    input.force = units::ForceUnit::Large;
    return input;
}

template <typename T>
T* Find(const QWidget& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    if (control == nullptr) {
        qWarning("no control named %s", qPrintable(name));
    }
    return control;
}

// Replaces a box's text by typing: select all, Backspace, then the keys one by one.
inline void Retype(QLineEdit* box, const QString& text) {
    QVERIFY(box != nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Gives the beam Young's modulus (Pa), Ix (m^4) and Zx (m^3) as typed values in SI: the fixed
// section mode with Ix in cm4 and e = Ix / Zx in mm, and the modulus in GPa; the numbers in the
// window's number format.
inline void TypeStiffness(FrmKarvela& window, double E, double Ix, double Zx,
                          char decimalSeparator = '.') {
    const auto text = [decimalSeparator](double value) {
        return QString::number(value, 'g', 17)
            .toUpper()
            .replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
    };
    Find<QRadioButton>(window, "optFixed")->click();
    Find<QLineEdit>(window, "txtIyFixed")->setText(text(Ix / 1e-8));
    Find<QLineEdit>(window, "txteFixed")->setText(text(Ix / Zx * 1e3));
    Find<QLineEdit>(window, "txtEmod")->setText(text(E / 1e9));
}

// Chooses entry `index` of the language box (0 English, 1 Nederlands) as the user would.
inline void ChooseLanguage(FrmKarvela& window, int index) {
    auto* box = Find<QComboBox>(window, "cboTaal");
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Clicks a row of a list as the user would: scrolled into view, then a click on its middle.
inline void ClickRow(QListWidget* list, int row) {
    QVERIFY(list != nullptr && row >= 0 && row < list->count());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

}  // namespace karvela::testing

// Relative near-equality for Qt tests: |actual - expected| <= tolerance |expected|.
#define QVERIFY_NEAR_REL(actual, expected, tolerance)                \
    do {                                                             \
        const double actualValue_ = (actual);                        \
        const double expectedValue_ = (expected);                    \
        if (!(std::fabs(actualValue_ - expectedValue_) <=            \
              (tolerance)*std::fabs(expectedValue_))) {              \
            QFAIL(qPrintable(QStringLiteral("%1 = %2, expected %3")  \
                                 .arg(QStringLiteral(#actual))       \
                                 .arg(actualValue_, 0, 'g', 17)      \
                                 .arg(expectedValue_, 0, 'g', 17))); \
        }                                                            \
    } while (false)
