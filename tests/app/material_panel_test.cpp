#include "app/material_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

const QString kAluminium = QStringLiteral("Aluminum, 6061-T6 HV=107");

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
                               << "255";
        QTest::newRow("comma") << "de_DE"
                               << "68,9"
                               << "255";
    }

    void listedMaterialShowsItsValues() {
        QFETCH(QString, locale);
        QFETCH(QString, modulus);
        QFETCH(QString, stress);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter, QLocale(locale));
        auto* list = Find<QListWidget>(*window, "listMat");
        QCOMPARE(list->item(0)->text(), QStringLiteral(" Select material"));
        const int row = RowOf(list, kAluminium);
        ClickRow(list, row);
        QCOMPARE(Find<QLineEdit>(*window, "txtEmod")->text(), modulus);
        QCOMPARE(Find<QLineEdit>(*window, "txtMaxStress")->text(), stress);
        QCOMPARE(window->beamState().E, 68.9e9);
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
        box->end(false);
        QTest::keyClick(box, Qt::Key_1);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(box->text(), QStringLiteral("68.91"));
        QCOMPARE(window->beamState().E, 68.91e9);
        // Choosing from the list again takes the list's values.
        ClickRow(list, RowOf(list, kAluminium));
        QCOMPARE(list->currentRow(), RowOf(list, kAluminium));
        QCOMPARE(box->text(), QStringLiteral("68.9"));
    }

    void clearingTheModulusStopsCalculating() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
        Retype(Find<QLineEdit>(*window, "txtEmod"), "");
        QCOMPARE(window->beamState().E, 0.0);
        QVERIFY(Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());
    }
};

KARVELA_GUI_TEST(MaterialPanelTest);

}  // namespace karvela::testing

#include "material_panel_test.moc"
