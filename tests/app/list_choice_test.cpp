#include "app/list_choice.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "app/cross_section_panel.h"
#include "app/material_panel.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// The keys that move a list's choice, each pressed on the focused list in turn.
struct ListKey {
    const char* name;
    Qt::Key key;
};
const ListKey kMovingKeys[] = {
    {"Down", Qt::Key_Down},         {"Down", Qt::Key_Down},
    {"End", Qt::Key_End},           {"Up", Qt::Key_Up},
    {"PageUp", Qt::Key_PageUp},     {"Home", Qt::Key_Home},
    {"PageDown", Qt::Key_PageDown},
};

// What the window shows for each row when the row is clicked with the mouse, the way that always
// took the row's values.
template <typename Shown>
QMap<int, QString> ShownAfterClicks(QListWidget* list, Shown shown) {
    QMap<int, QString> texts;
    for (int row = 0; row < list->count(); ++row) {
        ClickRow(list, row);
        texts[row] = shown();
    }
    return texts;
}

// Presses each key on the list and checks that every change of the chosen row ran the handling
// exactly once and left the window showing what a click on that row shows.
template <typename Shown>
void CheckKeysChooseRows(QListWidget* list, QSignalSpy& runs, Shown shown) {
    const QMap<int, QString> expected = ShownAfterClicks(list, shown);
    ClickRow(list, 0);
    list->setFocus();
    for (const ListKey& key : kMovingKeys) {
        const int before = list->currentRow();
        runs.clear();
        QTest::keyClick(list, key.key);
        const int row = list->currentRow();
        QVERIFY2(row != before, key.name);
        QVERIFY2(list->item(row)->isSelected(), key.name);
        QCOMPARE(runs.count(), 1);
        QCOMPARE(runs.first().first().toInt(), row);
        QCOMPARE(shown(), expected[row]);
    }
    // A typed letter goes to the next entry starting with it.
    ClickRow(list, 0);
    const QString target = list->item(list->count() - 1)->text();
    runs.clear();
    QTest::keyClicks(list, target.left(1).trimmed().isEmpty() ? target.mid(1, 1) : target.left(1));
    const int row = list->currentRow();
    QVERIFY(row > 0);
    QCOMPARE(runs.count(), 1);
    QCOMPARE(shown(), expected[row]);
}

}  // namespace

class ListChoiceTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void keysChooseAMaterial() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* list = Find<QListWidget>(*window, "listMat");
        auto* panel = Find<MaterialPanel>(*window, "framMaterial");
        QSignalSpy runs(panel, &MaterialPanel::materialClicked);
        auto* modulus = Find<QLineEdit>(*window, "txtEmod");
        auto* stress = Find<QLineEdit>(*window, "txtMaxStress");
        // The prompt keeps the values shown before it and forgets the material.
        CheckKeysChooseRows(list, runs, [&] {
            const int material = window->selectedMaterial();
            return material < 0
                       ? QStringLiteral("prompt")
                       : modulus->text() + " " + stress->text() + " " + QString::number(material);
        });
    }

    void keysChooseAProfileFamilyAndSize() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Find<QRadioButton>(*window, "optStandardProf")->click();
        auto* panel = Find<CrossSectionPanel>(*window, "framCrossSection");
        auto* families = Find<QListWidget>(*window, "listStandardProfiles");
        auto* sizes = Find<QListWidget>(*window, "listSPdim");
        QSignalSpy familyRuns(panel, &CrossSectionPanel::familyClicked);
        CheckKeysChooseRows(families, familyRuns, [&] {
            return sizes->count() > 0 ? sizes->item(0)->text() : QString();
        });

        ClickRow(families, 1);  // HEA
        QSignalSpy sizeRuns(panel, &CrossSectionPanel::sizeClicked);
        auto* ix = Find<QLabel>(*window, "lblIxSP");
        auto* depth = Find<QLabel>(*window, "lblDimValue3SP");
        CheckKeysChooseRows(sizes, sizeRuns, [&] {
            return ix->text() + " " + depth->text() + " " +
                   QString::number(window->beamState().Ix, 'g', 17);
        });
    }

    // A click on another row runs the handling once; the press chooses, the release adds nothing.
    void aClickRunsTheHandlingOnce() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* list = Find<QListWidget>(*window, "listMat");
        QSignalSpy runs(Find<MaterialPanel>(*window, "framMaterial"),
                        &MaterialPanel::materialClicked);
        ClickRow(list, 3);
        QCOMPARE(runs.count(), 1);
        ClickRow(list, 5);
        QCOMPARE(runs.count(), 2);
        QCOMPARE(runs.last().first().toInt(), 5);
    }
};

KARVELA_GUI_TEST(ListChoiceTest);

}  // namespace karvela::testing

#include "list_choice_test.moc"
