// One case, one beam: after any edit, the beam the window calculates with is the one its inputs
// give (StateOf), the one karvela-calc calculates from the saved file, and the one a new window
// shows when it opens that file.
#include <QCheckBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <functional>

#include "analysis/case_state.h"
#include "app/picture_box.h"
#include "casefile/case_file.h"
#include "gui_test_registry.h"
#include "window_logic/case_editor.h"
#include "window_test_support.h"

namespace karvela::testing {
namespace {

using Edit = std::function<void(FrmKarvela&)>;

// Retypes the line edit with the given object name, as a user would.
void Type(FrmKarvela& window, const char* box, const char* text) {
    Retype(Find<QLineEdit>(window, QString::fromLatin1(box)), QString::fromLatin1(text));
}

// Simply supported, 4 m, a point load of 10 kN at 1.5 m, results at 2 m.
void SimpleBeam(FrmKarvela& window) {
    QTest::mouseClick(Find<QRadioButton>(window, "optSimpleSimple"), Qt::LeftButton);
    // Clicking the first load picture of slot 1 chooses that load before its position and value
    // are typed.
    QTest::mouseClick(Find<PictureBox>(window, "picLoadScroll1_0"), Qt::LeftButton);
    // Lengths and positions are typed in mm and the load in N: 4000 is the 4 m span, 1500 the 1.5
    // m position and 10000 the 10 kN load.
    Type(window, "txtLength1", "4000");
    Type(window, "txtA1_0", "1500");
    Type(window, "txtLoad1_0", "10000");
    Type(window, "txtXcoordinaat", "2000");
}

// Switches to fixed section values and types Ix and e as given, so blanks and zeros reach the
// window as they are.
void FixedValues(FrmKarvela& window, const char* ix, const char* e) {
    Find<QRadioButton>(window, "optFixed")->click();
    Type(window, "txtIyFixed", ix);
    Type(window, "txteFixed", e);
}

void Profile(FrmKarvela& window, int family, int size) {
    Find<QRadioButton>(window, "optStandardProf")->click();
    ClickRow(Find<QListWidget>(window, "listStandardProfiles"), family);
    // A negative size leaves the sizes list alone, so only the family is chosen.
    if (size >= 0) {
        ClickRow(Find<QListWidget>(window, "listSPdim"), size);
    }
}

std::vector<std::string> MaterialEntries(const FrmKarvela& window) {
    std::vector<std::string> entries;
    const auto* list = Find<QListWidget>(window, "listMat");
    for (int row = 0; row < list->count(); ++row) {
        // Row 0 is stored as an empty string and every other row as its shown text, so each
        // entry's index is its row in listMat.
        entries.push_back(row == 0 ? std::string() : list->item(row)->text().toStdString());
    }
    return entries;
}

QJsonObject RunKarvelaCalc(const QString& file) {
    QProcess process;
    // Runs karvela-calc on the saved file and reads its standard output as one JSON object.
    process.start(QStringLiteral(KARVELA_CALC_PATH), {file});
    // A run that does not finish within 30 s gives an empty object, whose "ok" then reads as
    // false.
    if (!process.waitForFinished(30000)) {
        return {};
    }
    // Output that does not parse as a JSON object also gives an empty object.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

}  // namespace

class CaseAgreementTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void windowFileCalculatorAndReopenedWindowAgree_data() {
        QTest::addColumn<Edit>("edit");
        // Each row names one edit made after SimpleBeam; Edit is a std::function, so rows can be
        // lambdas.
        const auto row = [](const char* name, Edit edit) {
            QTest::newRow(name) << std::move(edit);
        };
        row("fixed values", [](FrmKarvela& w) { FixedValues(w, "1234.5", "45.5"); });
        // The fault this guards: e typed as 0 after a valid e kept the older Zx in the window.
        row("fixed, e then 0", [](FrmKarvela& w) {
            FixedValues(w, "1234.5", "45.5");
            Type(w, "txteFixed", "0");
        });
        row("fixed, e blank", [](FrmKarvela& w) {
            FixedValues(w, "1234.5", "45.5");
            Type(w, "txteFixed", "");
        });
        row("fixed, Ix 0", [](FrmKarvela& w) { FixedValues(w, "0", "45.5"); });
        row("fixed, Ix blank", [](FrmKarvela& w) { FixedValues(w, "", "45.5"); });
        row("fixed, Ix overflow", [](FrmKarvela& w) {
            FixedValues(w, "1234.5", "45.5");
            // The text is set directly instead of retyped, so the window gets 1E307 in one change.
            Find<QLineEdit>(w, "txtIyFixed")->setText(QStringLiteral("1E307"));
        });
        row("modulus overflow",
            [](FrmKarvela& w) { Find<QLineEdit>(w, "txtEmod")->setText(QStringLiteral("1E305")); });
        row("modulus typed", [](FrmKarvela& w) { Type(w, "txtEmod", "70"); });
        row("modulus blank", [](FrmKarvela& w) { Type(w, "txtEmod", ""); });
        row("shape dims", [](FrmKarvela& w) {
            Find<QRadioButton>(w, "optUserCross")->click();
            Type(w, "txtDim1UD", "120");
            Type(w, "txtDim2UD", "240");
        });
        row("shape dim 0", [](FrmKarvela& w) {
            Find<QRadioButton>(w, "optUserCross")->click();
            Type(w, "txtDim1UD", "0");
        });
        row("profile", [](FrmKarvela& w) { Profile(w, 1, 3); });
        row("profile, other family", [](FrmKarvela& w) {
            Profile(w, 1, 3);
            ClickRow(Find<QListWidget>(w, "listStandardProfiles"), 2);
        });
        row("profile, self-weight", [](FrmKarvela& w) {
            Profile(w, 1, 3);
            Find<QCheckBox>(w, "chkSelfWeight")->click();
        });
        row("imperial", [](FrmKarvela& w) {
            FixedValues(w, "1234.5", "45.5");
            Find<QRadioButton>(w, "optImperial")->click();
        });
        row("imperial, e 0", [](FrmKarvela& w) {
            FixedValues(w, "1234.5", "0");
            Find<QRadioButton>(w, "optImperial")->click();
        });
        row("kilonewton", [](FrmKarvela& w) { Find<QRadioButton>(w, "optKiloNewton")->click(); });
        row("listed material", [](FrmKarvela& w) {
            ClickRow(Find<QListWidget>(w, "listMat"), 2);
            Find<QRadioButton>(w, "optImperial")->click();
        });
        row("length blank", [](FrmKarvela& w) { Type(w, "txtLength1", ""); });
        // 5000 mm puts the load past the end of the 4 m span.
        row("load beyond the beam", [](FrmKarvela& w) { Type(w, "txtA1_0", "5000"); });
    }

    void windowFileCalculatorAndReopenedWindowAgree() {
        QFETCH(Edit, edit);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        SimpleBeam(*window);
        edit(*window);
        // Pending events are handled first, so the window has acted on every edit before its state
        // is read.
        QCoreApplication::processEvents();

        const BeamCase input = window->beamCase();
        // The expected state is StateOf of the window's own case with '.' as the decimal
        // separator, with the self-weight load set from the case separately.
        BeamState derived = StateOf(input, '.');
        derived.selfWeight = SelfWeightLoadOf(input);
        QCOMPARE(window->beamState(), derived);

        CaseFileContext context;
        // The window's material names, indexed by list row, go with the case into the file text.
        context.materialEntries = MaterialEntries(*window);
        const std::filesystem::path file = ScratchFolder() / "agreement.karvela";
        // Binary mode writes the text as given, with no line-ending translation.
        std::ofstream(file, std::ios::binary) << CaseFileText(input, context);
        const QString path = QString::fromStdString(file.string());

        auto reopened = MakeWindow(&reporter);
        QString refusal;
        // If opening fails, refusal becomes the failure message.
        QVERIFY2(reopened->openCaseFile(path, refusal), qPrintable(refusal));
        // The reopened window must calculate with the same beam as the window that saved the file.
        QCOMPARE(reopened->beamState(), window->beamState());

        // Results belong to the inputs shown, or there are none (which frame is left showing
        // then is the window's history, not the beam).
        const bool shown = window->scanResults().linesCurrent;
        QCOMPARE(reopened->scanResults().linesCurrent, shown);
        const QJsonObject answer = RunKarvelaCalc(path);
        // karvela-calc reports ok exactly when the window shows current results, so both refuse
        // the same inputs.
        QCOMPARE(answer.value("ok").toBool(), shown);
        if (shown) {
            const ScanResults& results = window->scanResults();
            // QCOMPARE compares doubles with Qt's fuzzy comparison, so the calculator's values
            // must match the window's to about 12 significant digits.
            QCOMPARE(answer.value("deflectionMax").toDouble(), results.dblDeflectionMax);
            QCOMPARE(answer.value("stressMax").toDouble(), results.dblStressMax);
            QCOMPARE(answer.value("deflectionY").toDouble(), results.dblDeflectionY);
        }
    }
};

KARVELA_GUI_TEST(CaseAgreementTest);

}  // namespace karvela::testing

#include "case_agreement_test.moc"
