/*
 * Drives the main window's two companion windows, the material editor and the elastic-line plot,
 * through their buttons, checking that each opens only once, passes its changes back to the main
 * window and disappears from it when closed. PlotHasDrawing decides whether the plot shows
 * anything by comparing its pixels with the top-left one. That lets the test tell a cleared plot
 * from a redrawn one as the inputs change. Each test ends by requiring the RecordingReporter to
 * hold no records.
 */
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/frm_elastic_line.h"
#include "app/frm_mat.h"
#include "app/material_panel.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Matches the whole item text exactly. A row must read as the full "name, code" string; a partial
// or reordered text does not count.
bool ListHolds(const QListWidget& list, const QString& text) {
    return !list.findItems(text, Qt::MatchExactly).isEmpty();
}

// True when any pixel of the plot differs from the first one, i.e. something is drawn.
bool PlotHasDrawing(const FrmElasticLine& plot) {
    const QImage& image = plot.picElasticLine->Image();
    // A null image counts as blank. Checking it first keeps pixel(0, 0) from being read on an
    // image with no pixels.
    if (image.isNull()) {
        return false;
    }
    // The top-left pixel stands for the background, so a plot filled with one colour is blank.
    // Example: a 300 by 200 image all of one colour returns false after 60000 comparisons, while
    // one differing pixel anywhere returns true as soon as it is reached.
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class FrmKarvelaCompanionsTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void materialEditorOpensOnceAndItsChangesReachTheMainList() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* edit = Find<QPushButton>(*window, "cmdEditMaterial");
        QVERIFY(edit != nullptr && edit->isEnabled());
        QTest::mouseClick(edit, Qt::LeftButton);
        FrmMat* editor = window->materialEditor();
        QVERIFY(editor != nullptr && editor->isVisible());
        // The editor as the user sees it, to look at.
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(editor->grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/frmMat.png")));
        // A second click on the same button must return the editor already open rather than create
        // another.
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(window->materialEditor(), editor);

        editor->txtName->setText(QStringLiteral("Unobtainium"));
        editor->txtCode->setText(QStringLiteral("U-1"));
        editor->txtE1->setText(QStringLiteral("321"));
        editor->txtSigmaMax1->setText(QStringLiteral("456"));
        // Adding the material must show a confirmation and put the new entry into the main
        // window's material list as "name, code".
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        QCOMPARE(guard_->takeMessages(), QStringList{QStringLiteral("Material added.")});
        QVERIFY(
            ListHolds(*Find<QListWidget>(*window, "listMat"), QStringLiteral("Unobtainium, U-1")));

        editor->close();
        // Polled, because the main window may drop its pointer only after the close has gone
        // through the event loop.
        QTRY_VERIFY(window->materialEditor() == nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(window->materialEditor() != nullptr);
        window->materialEditor()->close();
        QVERIFY(reporter.records.empty());
    }

    void elasticLineFollowsRecalculationsAndIsClearedOnInput() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // The first start calculates its default cantilever at once.
        auto* show = Find<QPushButton>(*window, "cmdShowEline");
        QVERIFY(show != nullptr && show->isEnabled());
        QTest::mouseClick(show, Qt::LeftButton);
        FrmElasticLine* plot = window->elasticLineWindow();
        QVERIFY(plot != nullptr && plot->isVisible());
        QVERIFY(window->elasticLineVisible());
        // The plot is expected to open lower on the screen than the main window's top edge.
        QVERIFY(plot->y() > window->y());
        QVERIFY(PlotHasDrawing(*plot));
        // ClearResults must blank the plot, and retyping the length must recalculate and draw it
        // again.
        window->ClearResults();
        QVERIFY(!PlotHasDrawing(*plot));
        Retype(Find<QLineEdit>(*window, "txtLength1"), "150");
        QVERIFY(PlotHasDrawing(*plot));
        // An input that leaves no results leaves the plot blank.
        Find<QLineEdit>(*window, "txtLength1")->clear();
        QVERIFY(!PlotHasDrawing(*plot));

        plot->close();
        // The visible flag drops at once on close, while the pointer itself is polled below.
        QVERIFY(!window->elasticLineVisible());
        QTRY_VERIFY(window->elasticLineWindow() == nullptr);
        QVERIFY(reporter.records.empty());
    }
};

KARVELA_GUI_TEST(FrmKarvelaCompanionsTest);

}  // namespace karvela::testing

#include "frm_karvela_companions_test.moc"
