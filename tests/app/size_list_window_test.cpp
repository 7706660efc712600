/*
 * Tests the window that lists profile sizes by mass. The rows come from a lightest-size search on
 * one fixed beam. Each test runs that search again through AstmRows, which also fills a
 * SizeSearchResult, and the tests use its ranked list and chosen index to work out which row and
 * position to expect. The tests check that Enter and a double-click emit sizePicked with the
 * position of the ranked entry, that a row without values is disabled and emits nothing, and that
 * the Dutch texts are shown.
 */
#include "app/size_list_window.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "analysis/load_inputs.h"
#include "app/ui_text.h"
#include "gui_test_registry.h"
#include "i18n/string_table.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// The sizes of the W shapes for a 6 m beam under 10 kN/m: sizes without values among them.
std::vector<SizeListRow> AstmRows(SizeSearchResult& result) {
    // Entry factors of 1.0 mean every value below is taken just as it is given.
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState beam;
    ChangeSupportType(beam, Support::SimpleSimple, {}, base);
    beam.E = 210e9;
    EnterLength(beam, 6.0, base);
    EnterPositionY(beam, 3.0, base);
    PickLoadCase(beam, 0, 907, {0.0, 0.0, 10000.0, 0.0}, base);
    // The family is dereferenced without a check, so an "ASTM" family must exist; result is filled
    // through the reference so callers can read ranked and chosen.
    result = FindLightestSize(beam, *FindProfileFamily("ASTM"), {300.0, 235e6}, true);
    // The rows use '.' as the decimal separator and English texts.
    return SizeListRows(result, '.', kLanguageOffsetEnglish);
}

// The match is exact and looks only at column 0; the first match is returned, or nullptr if there
// is none, so the caller can check it with QVERIFY.
QTreeWidgetItem* RowNamed(QTreeWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

class SizeListWindowTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void doubleClickOrEnterTakesACalculatedSize() {
        SizeSearchResult result;
        const std::vector<SizeListRow> rows = AstmRows(result);
        SizeListWindow window;
        window.showTexts(kLanguageOffsetEnglish);
        // The third argument is the chosen size's position, and the window makes its row current,
        // which the check on currentItem confirms.
        window.showSizes(rows, QStringLiteral("status"), result.ranked[result.chosen].position);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = Find<QTreeWidget>(window, "listSizes");
        // All 233 sizes of the family are listed, including those without values.
        QCOMPARE(list->topLevelItemCount(), 233);
        QCOMPARE(list->currentItem()->text(0), ToQString(result.ranked[result.chosen].size->name));
        QSignalSpy picked(&window, &SizeListWindow::sizePicked);

        // Enter on the current row takes it.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.takeFirst().at(0).toInt(), result.ranked[result.chosen].position);

        // A double-click on the runner-up takes that one.
        QTreeWidgetItem* next = list->topLevelItem(result.chosen + 1);
        list->scrollToItem(next);
        const QPoint centre = list->visualItemRect(next).center();
        // A click to select the row comes before the double-click; the spy was emptied by
        // takeFirst, so a count of 1 means the whole sequence emitted exactly once.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.takeFirst().at(0).toInt(), result.ranked[result.chosen + 1].position);
    }

    void aSizeWithoutValuesCannotBeTaken() {
        SizeSearchResult result;
        const std::vector<SizeListRow> rows = AstmRows(result);
        SizeListWindow window;
        window.showTexts(kLanguageOffsetEnglish);
        // An empty status and a position of -1 are passed, so no row is made current.
        window.showSizes(rows, QString(), -1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = Find<QTreeWidget>(window, "listSizes");
        QTreeWidgetItem* missing = RowNamed(list, QStringLiteral("W40x12x359"));
        QVERIFY(missing != nullptr);
        QCOMPARE(missing->text(4), QStringLiteral("not available"));
        // The row without values has ItemIsEnabled cleared, and a double-click on it must not emit
        // sizePicked.
        QVERIFY(!(missing->flags() & Qt::ItemIsEnabled));
        QSignalSpy picked(&window, &SizeListWindow::sizePicked);
        list->scrollToItem(missing);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(missing).center());
        QCOMPARE(picked.count(), 0);
    }

    void textsInDutch() {
        SizeSearchResult result;
        const std::vector<SizeListRow> rows = AstmRows(result);
        SizeListWindow window;
        window.showTexts(kLanguageOffsetDutch);
        window.showSizes(rows, QStringLiteral("x"), -1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Maten op massa"));
        auto* list = Find<QTreeWidget>(window, "listSizes");
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Massa (kg/m)"));
        QCOMPARE(Find<QLabel>(window, "lblSizeListHint")->text(),
                 QStringLiteral("Dubbelklik op een maat of druk op Enter om die te nemen."));
    }
};

KARVELA_GUI_TEST(SizeListWindowTest);

}  // namespace karvela::testing

#include "size_list_window_test.moc"
