/*
 * Checks the material list and the modulus box of the main window. Choosing a listed material
 * fills the modulus and stress boxes and beamState().E. Picking the prompt row or typing a modulus
 * drops the chosen material. A material file read from a scratch folder lists no blank entries.
 * The modulus is shown in GPa with the locale's decimal separator and stored in pascals, so a
 * shown 68.9 is stored as 68.9e9.
 */
#include "app/material_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "gui_test_registry.h"
#include "materials/material_list.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// The text of one listed entry exactly as the list shows it, since RowOf matches it exactly.
const QString kAluminium = QStringLiteral("Aluminum, 6061-T6 HV=107");

// Returns the row of the first exact match, or -1 when the text is not listed.
int RowOf(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

}  // namespace

class MaterialPanelTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void listedMaterialShowsItsValues_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QString>("stress");
        QTest::newRow("point") << "en_US"
                               << "68.9"
                               << "240";
        QTest::newRow("comma") << "de_DE"
                               << "68,9"
                               << "240";
    }

    void listedMaterialShowsItsValues() {
        QFETCH(QString, locale);
        QFETCH(QString, modulus);
        QFETCH(QString, stress);
        RecordingReporter reporter;
        // The locale decides the separator shown, 68.9 or 68,9; the stress has no fraction, so it
        // reads 240 in both.
        auto window = MakeWindow(&reporter, QLocale(locale));
        auto* list = Find<QListWidget>(*window, "listMat");
        QCOMPARE(list->item(0)->text(), QStringLiteral(" Select material"));
        const int row = RowOf(list, kAluminium);
        ClickRow(list, row);
        QCOMPARE(Find<QLineEdit>(*window, "txtEmod")->text(), modulus);
        QCOMPARE(Find<QLineEdit>(*window, "txtMaxStress")->text(), stress);
        QCOMPARE(window->beamState().E, 68.9e9);
        // Row 0 holds the prompt, so a material's index is its row minus one.
        QCOMPARE(window->selectedMaterial(), row - 1);
        QCOMPARE(Find<QLabel>(*window, "lblUnitMpa_0")->text(), QStringLiteral("GPa"));

        // The prompt leaves both values and forgets the material.
        ClickRow(list, 0);
        QCOMPARE(Find<QLineEdit>(*window, "txtEmod")->text(), modulus);
        QCOMPARE(window->selectedMaterial(), -1);
    }

    void typingAModulusLeavesTheListedMaterial() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* list = Find<QListWidget>(*window, "listMat");
        ClickRow(list, RowOf(list, kAluminium));
        auto* box = Find<QLineEdit>(*window, "txtEmod");
        box->setFocus();
        // Puts the cursor at the end without selecting, so the 1 is appended to the text rather
        // than typed over it.
        box->end(false);
        QTest::keyClick(box, Qt::Key_1);
        // Any typed change sets the list back to the prompt row, while the typed 68.91 becomes E
        // 68.91e9.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(box->text(), QStringLiteral("68.91"));
        QCOMPARE(window->beamState().E, 68.91e9);
        // Choosing from the list again takes the list's values.
        ClickRow(list, RowOf(list, kAluminium));
        QCOMPARE(list->currentRow(), RowOf(list, kAluminium));
        QCOMPARE(box->text(), QStringLiteral("68.9"));
    }

    // A file with empty lines and a spreadsheet's empty row ",,,,": no blank entry is listed, and
    // a typed modulus stays what was typed. An entry that sorts before the prompt (a material
    // without a name) is at list position 0, which loads nothing.
    void blankLinesNeverBecomeAMaterial() {
        const std::filesystem::path folder = ScratchFolder();
        // Binary mode writes the \r\n line ends exactly as given. After the header come one
        // material, empty lines, a row of commas and a row with no name.
        std::ofstream(folder / "MatList.csv", std::ios::binary)
            << kMaterialFileHeader
            << "\r\nSteel,S235,210,0.3,235\r\n\r\n,,,,\r\n,unnamed,1,,1\r\n\r\n\r\n";
        RecordingReporter reporter;
        auto window =
            MakeWindow(&reporter, QLocale(QLocale::English, QLocale::UnitedStates), folder);
        auto* list = Find<QListWidget>(*window, "listMat");
        QStringList entries;
        for (int row = 0; row < list->count(); ++row) {
            entries << list->item(row)->text();
        }
        QCOMPARE(entries,
                 (QStringList{QStringLiteral(" , unnamed"), QStringLiteral(" Select material"),
                              QStringLiteral("Steel, S235")}));
        auto* box = Find<QLineEdit>(*window, "txtEmod");
        // A typed 70 stays 70 and counts as 70 GPa with no material chosen, and a result is still
        // calculated.
        Retype(box, QStringLiteral("70"));
        QCOMPARE(box->text(), QStringLiteral("70"));
        QCOMPARE(window->beamState().E, 70e9);
        QCOMPARE(window->selectedMaterial(), -1);
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
    }

    void clearingTheModulusStopsCalculating() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
        // An empty modulus reads as 0, and the result label is emptied instead of showing a value.
        Retype(Find<QLineEdit>(*window, "txtEmod"), "");
        QCOMPARE(window->beamState().E, 0.0);
        QVERIFY(Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
    }
};

KARVELA_GUI_TEST(MaterialPanelTest);

}  // namespace karvela::testing

#include "material_panel_test.moc"
