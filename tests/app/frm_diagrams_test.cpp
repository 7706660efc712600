/*
 * GUI tests for the diagrams window. Most tests build a beam through the input rules, compute it
 * with DoCalculations and show it in a standalone FrmDiagrams through ShowExample. They then drive
 * the canvas probe with mouse and keys and read the readout label. Other tests open the window
 * from the main window with its button or F3 and check that it follows recalculation, units and
 * language. Further tests cover PNG, SVG, CSV and clipboard exports, failed writes reported
 * through guard_, settings stored in the scratch folder, and renders saved to the test output
 * folder for inspection.
 */
#include "app/frm_diagrams.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>

#include "analysis/load_inputs.h"
#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "i18n/scan_messages.h"
#include "i18n/string_table.h"
#include "persistence/view_settings.h"
#include "support/file_bytes.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// A 4 m simple beam of steel (IPE 160): 2 kN at 1 m and 0.5 kN/m from 2 m to 3 m, entered
// through the window's input rules in base units.
BeamState ExampleBeam() {
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState state;
    ChangeSupportType(state, Support::SimpleSimple, {}, base);
    // Section and material values are set on the state directly, not through an entry rule, and
    // the same three values recur in every beam below.
    state.E = 2.1e11;
    state.Ix = 8.69e-6;
    state.Zx = 1.09e-4;
    EnterLength(state, 4.0, base);
    EnterPositionY(state, 0.0, base);
    // The second field is a loaded length: for slot 1, 2.0 + 1.0 ends the distributed load at 3 m.
    // With these loads the supports carry 1.6875 kN and 0.8125 kN, so M at 1 m is 1.6875 kN.m,
    // which the tests read as 1688 kN.mm.
    PickLoadCase(state, 0, 901, {1.0, 0.0, 2000.0, 0.0}, base);
    PickLoadCase(state, 1, 909, {2.0, 1.0, 500.0, 0.0}, base);
    return state;
}

// A 3 m beam clamped at both ends: 4 kN at 0.8 m, a couple of 1.5 kN.m at 2 m and a load
// falling from 1 kN/m to -0.5 kN/m between 1.6 m and 3 m; or, simply supported, 2 kN on each of
// two 0.6 m overhangs.
BeamState ClampedBeam() {
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState state;
    ChangeSupportType(state, Support::CantCant, {}, base);
    state.E = 2.1e11;
    state.Ix = 8.69e-6;
    state.Zx = 1.09e-4;
    EnterLength(state, 3.0, base);
    PickLoadCase(state, 0, 601, {0.8, 0.0, 4000.0, 0.0}, base);
    PickLoadCase(state, 1, 602, {2.0, 0.0, 1500.0, 0.0}, base);
    // The load starts at 1.6 m and runs 1.4 m, so it ends at the beam's 3 m end.
    PickLoadCase(state, 2, 606, {1.6, 1.4, 1000.0, -500.0}, base);
    return state;
}

BeamState OverhangBeam() {
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState state;
    ChangeSupportType(state, Support::SimpleSimple, {}, base);
    state.E = 2.1e11;
    state.Ix = 8.69e-6;
    state.Zx = 1.09e-4;
    EnterLength(state, 3.0, base);
    // Only slot 0 is filled; on a 3 m beam two 0.6 m overhangs leave 1.8 m between the supports.
    PickLoadCase(state, 0, 902, {0.6, 0.0, 2000.0, 0.0}, base);
    return state;
}

// Keeps the state and results next to the window so a test can rebuild the model the window drew,
// as BuildDiagramsModel does in theProbeFollowsTheMouseAndSnaps.
struct ShownDiagrams {
    std::unique_ptr<FrmDiagrams> window;
    BeamState state;
    ScanResults results;
};

// A diagrams window of its own, shown with a beam (the example when none is given) in mm and kN.
ShownDiagrams ShowExample(const std::filesystem::path& folder = ScratchFolder(),
                          char separator = '.', const BeamState& beam = ExampleBeam()) {
    ShownDiagrams shown;
    DiagramsContext context;
    context.settingsFolder = folder;
    context.decimalSeparator = separator;
    shown.window = std::make_unique<FrmDiagrams>(context);
    shown.state = beam;
    // A failed calculation only logs its English message; the window is still given the results,
    // so tests that need diagrams check HasDiagrams themselves.
    const ScanOutcome outcome = DoCalculations(shown.state, shown.results);
    if (!outcome.ok) {
        qWarning("%s", ScanMessage(outcome.failure, kLanguageOffsetEnglish).c_str());
    }
    shown.window->ShowDiagrams(shown.state, shown.results,
                               DiagramUnitsFor(units::UnitSystem::SI, units::ForceUnit::Large));
    shown.window->show();
    // The mouse moves, clicks and key presses that follow need an exposed window; a timeout only
    // warns and does not fail the test here.
    if (!QTest::qWaitForWindowExposed(shown.window.get())) {
        qWarning("the diagrams window was not shown");
    }
    return shown;
}

// The readout's position part, "x = 1000 mm".
QString ProbePosition(const FrmDiagrams& window) {
    const QString text = window.lblProbe->text();
    // The readout's parts are separated by three spaces. "x = 1000 mm   M = ..." gives "x = 1000
    // mm"; with no separator indexOf is -1 and left returns the whole text.
    return text.left(text.indexOf(QStringLiteral("   ")));
}

QPoint CanvasPoint(const DiagramsCanvas& canvas, double x) {
    // Converts a beam position to its pixel column through the canvas's own mapping, rounded, on
    // the canvas's middle row.
    return QPoint(qRound(canvas.pixelOf(x)), canvas.height() / 2);
}

// The window as it is drawn on a screen of the given density, children and all.
QImage Render(QWidget& window, qreal ratio) {
    // The image is scaled by the ratio and tagged with it, so render paints in logical coordinates
    // at the higher density; a 900 x 760 window at 2 gives 1800 x 1520.
    QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Areas that no widget paints stay transparent rather than holding uninitialised pixels.
    image.fill(Qt::transparent);
    window.render(&image);
    return image;
}

void SaveOutput(const QImage& image, const QString& name) {
    // A failing QVERIFY in this helper records the failure and returns only from the helper, not
    // from the calling test.
    QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
    QVERIFY(image.save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/") + name));
}

QPalette DarkPalette() {
    // Only these six roles are changed; every other role keeps the QPalette default.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

}  // namespace

// guard_, from the base class, collects the messages the window showed; each test below checks
// that list is empty or holds exactly the expected message.
class DiagramsWindowTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void opensFromTheButtonAndF3AndFollowsRecalculation() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* show = Find<QPushButton>(*window, "cmdShowDiagrams");
        QVERIFY(show != nullptr && show->isEnabled());
        // The tooltip names F3, which the same test then presses.
        QCOMPARE(show->toolTip(), QStringLiteral("Show diagrams (F3)"));
        QVERIFY(!show->icon().isNull());
        QTest::mouseClick(show, Qt::LeftButton);
        FrmDiagrams* diagrams = window->diagramsWindow();
        QVERIFY(diagrams != nullptr && diagrams->isVisible());
        QCOMPARE(diagrams->objectName(), QStringLiteral("frmDiagrams"));
        QVERIFY(diagrams->HasDiagrams());
        // The diagrams window opens lower on the screen than the main window's top edge.
        QVERIFY(diagrams->y() > window->y());
        // F3 brings the one window forward instead of opening a second.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F3);
        QCOMPARE(window->diagramsWindow(), diagrams);
        QCOMPARE(window->findChildren<FrmDiagrams*>().size(), 1);

        // The probe at the right end reads the beam's length, also after the length changes.
        auto* canvas = Find<DiagramsCanvas>(*diagrams, "picDiagrams");
        // End puts the probe on the right end, so its position equals the beam's length.
        QTest::keyClick(canvas, Qt::Key_End);
        const QString before = diagrams->lblProbe->text();
        QVERIFY2(before.startsWith(QStringLiteral("x = ")), qPrintable(before));
        // The length is typed in mm, so 1500 must come back as "x = 1500 mm" after End.
        Retype(Find<QLineEdit>(*window, "txtLength1"), "1500");
        QTest::keyClick(canvas, Qt::Key_End);
        QVERIFY2(diagrams->lblProbe->text().startsWith(QStringLiteral("x = 1500 mm")),
                 qPrintable(diagrams->lblProbe->text()));

        // A refused input blanks the window and its readout; a good one draws it again.
        Find<QLineEdit>(*window, "txtLength1")->clear();
        QVERIFY(!diagrams->HasDiagrams());
        QCOMPARE(diagrams->lblProbe->text(), QString());
        QVERIFY(!diagrams->cmdSaveLines->isEnabled());
        Retype(Find<QLineEdit>(*window, "txtLength1"), "2000");
        QVERIFY(diagrams->HasDiagrams());
        QVERIFY(diagrams->cmdSaveLines->isEnabled());

        // A unit switch recalculates, and the readout follows it.
        QTest::keyClick(canvas, Qt::Key_End);
        // The readout is rebuilt in the new units without moving the probe.
        Find<QRadioButton>(*window, "optKiloNewton")->click();
        QVERIFY2(diagrams->lblProbe->text().contains(QStringLiteral(" kN ")),
                 qPrintable(diagrams->lblProbe->text()));
        Find<QRadioButton>(*window, "optImperial")->click();
        QVERIFY2(diagrams->lblProbe->text().contains(QStringLiteral(" in ")) &&
                     diagrams->lblProbe->text().contains(QStringLiteral(" kLbf ")) &&
                     diagrams->lblProbe->text().contains(QStringLiteral(" mil")),
                 qPrintable(diagrams->lblProbe->text()));

        // The language follows the main window's.
        ChooseLanguage(*window, 1);
        QCOMPARE(diagrams->windowTitle(), QStringLiteral("Diagrammen"));
        QCOMPARE(diagrams->cmdSaveLines->text(), QStringLiteral("&Lijnen opslaan..."));

        diagrams->close();
        // Polled, because the window's pointer is only cleared some time after the close.
        QTRY_VERIFY(window->diagramsWindow() == nullptr);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F3);
        // The new window starts in the language chosen earlier, not the default one.
        QVERIFY(window->diagramsWindow() != nullptr);
        QCOMPARE(window->diagramsWindow()->windowTitle(), QStringLiteral("Diagrammen"));
        // Nothing in the whole sequence went through the reporter.
        QVERIFY(reporter.records.empty());
    }

    // Every keystroke blanks the results before the new ones come; the probe keeps its place and
    // its pin through that, and reads the new beam.
    void aPinnedProbeStaysThroughRecalculations() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QTest::mouseClick(Find<QPushButton>(*window, "cmdShowDiagrams"), Qt::LeftButton);
        FrmDiagrams* diagrams = window->diagramsWindow();
        QVERIFY(diagrams != nullptr && diagrams->HasDiagrams());
        auto* canvas = Find<DiagramsCanvas>(*diagrams, "picDiagrams");
        QTest::keyClick(canvas, Qt::Key_Home);
        // A keyboard move pins the probe as well, so the readout ends in "(pinned)".
        QTest::keyClick(canvas, Qt::Key_Right, Qt::ControlModifier);
        const std::optional<double> pinned = canvas->probeX();
        QVERIFY(pinned.has_value() && *pinned > 0.0);
        const QString before = diagrams->lblProbe->text();
        QVERIFY(before.endsWith(QStringLiteral("(pinned)")));

        auto* length = Find<QLineEdit>(*window, "txtLength1");
        QTest::keyClick(length, Qt::Key_End);
        // End then 0 appends a digit, so the length grows tenfold and every result changes.
        QTest::keyClick(length, Qt::Key_0);
        QCOMPARE(canvas->probeX(), pinned);
        QVERIFY(canvas->pinned());
        const QString after = diagrams->lblProbe->text();
        // Only the position part has to match; the values after it must differ.
        QCOMPARE(ProbePosition(*diagrams), before.left(before.indexOf(QStringLiteral("   "))));
        QVERIFY2(after != before && after.endsWith(QStringLiteral("(pinned)")), qPrintable(after));

        // Through a refused input and back.
        length->clear();
        QCOMPARE(diagrams->lblProbe->text(), QString());
        // Each of "2", "20", "200" and "2000" recalculates in turn, and the pin must survive all
        // of them.
        QTest::keyClicks(length, "2000");
        QCOMPARE(canvas->probeX(), pinned);
        QVERIFY(diagrams->lblProbe->text().endsWith(QStringLiteral("(pinned)")));
        QVERIFY(reporter.records.empty());
    }

    void theProbeFollowsTheMouseAndSnaps() {
        const ShownDiagrams shown = ShowExample();
        FrmDiagrams& window = *shown.window;
        auto* canvas = Find<DiagramsCanvas>(window, "picDiagrams");
        QVERIFY(canvas != nullptr);
        // Before any move the label shows the usage hint instead of values.
        QCOMPARE(window.lblProbe->text(),
                 QStringLiteral("Move the mouse over the diagrams or use the arrow keys; a click "
                                "pins the probe."));

        // Three pixels beside the force at 1 m: it snaps onto it and reads the passed force.
        QTest::mouseMove(canvas, CanvasPoint(*canvas, 1.0) + QPoint(3, 0));
        // The force's position wins over the mouse's 3 px offset, and M matches the 1.6875 kN.m
        // traced for ExampleBeam.
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 1000 mm"));
        QVERIFY2(window.lblProbe->text().contains(QStringLiteral("M = 1688 kN.mm")),
                 qPrintable(window.lblProbe->text()));
        // Far from everything it reads where the mouse is: the start of the distributed load
        // at 2 m snaps, half-way to 2.5 m does not.
        QTest::mouseMove(canvas, CanvasPoint(*canvas, 2.0) - QPoint(4, 0));
        // A 4 px offset still snaps, so the snap reach covers at least four pixels.
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 2000 mm"));
        QTest::mouseMove(canvas, CanvasPoint(*canvas, 0.6));
        const double free = canvas->probeX().value();
        // Away from any snap position the reading is only as exact as one pixel's width, hence the
        // 0.02 m tolerance.
        QVERIFY(std::fabs(free - 0.6) < 0.02);
        QVERIFY(!window.lblProbe->text().contains(QStringLiteral("(pinned)")));

        // A click pins it: the mouse moves on, the probe stays.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(*canvas, 3.0) + QPoint(2, 0));
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 3000 mm"));
        QVERIFY(window.lblProbe->text().endsWith(QStringLiteral("(pinned)")));
        QTest::mouseMove(canvas, CanvasPoint(*canvas, 0.6));
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 3000 mm"));

        // Keys: one pixel, the next and previous snap positions, the ends.
        QTest::keyClick(canvas, Qt::Key_Home);
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 0 mm"));
        // At the simple support the moment is zero.
        QVERIFY2(window.lblProbe->text().contains(QStringLiteral("M = 0 kN.mm")),
                 qPrintable(window.lblProbe->text()));
        QTest::keyClick(canvas, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 1000 mm"));
        QTest::keyClick(canvas, Qt::Key_Right);
        // The width of one pixel in metres, used to check that a plain arrow key moves by exactly
        // that much.
        const double pixel = canvas->positionAt(1.0) - canvas->positionAt(0.0);
        QVERIFY(std::fabs(canvas->probeX().value() - (1.0 + pixel)) < 1e-9);
        QTest::keyClick(canvas, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 1000 mm"));
        QTest::keyClick(canvas, Qt::Key_End);
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 4000 mm"));
        // At the right end a further step is clamped and the position stays at the beam's length.
        QTest::keyClick(canvas, Qt::Key_Right);
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 4000 mm"));

        // A second click frees it again.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(*canvas, 2.5));
        QVERIFY(!canvas->pinned());
        QTest::mouseMove(canvas, CanvasPoint(*canvas, 1.0));
        QCOMPARE(ProbePosition(window), QStringLiteral("x = 1000 mm"));

        // The largest deflection, between load points, is a snap position too.
        const double atMax =
            BuildDiagramsModel(shown.state, shown.results).line(DiagramQuantity::Deflection).max.x;
        QVERIFY(atMax > 1.2 && atMax < 2.0);
        QTest::mouseMove(canvas, CanvasPoint(*canvas, atMax) + QPoint(4, 0));
        // Exact equality: snapping copies the model's position of the maximum rather than a
        // pixel-rounded one.
        QCOMPARE(canvas->probeX().value(), atMax);
    }

    void theProbeReadsWithTheLocalesSeparator() {
        const ShownDiagrams shown = ShowExample(ScratchFolder(), ',');
        auto* canvas = Find<DiagramsCanvas>(*shown.window, "picDiagrams");
        QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(*canvas, 1.0));
        // Just past the 2 kN force the shear is 1.6875 - 2 = -0.3125 kN, written here with a
        // comma.
        QVERIFY2(shown.window->lblProbe->text().contains(QStringLiteral("V = -0,3125 kN")),
                 qPrintable(shown.window->lblProbe->text()));
    }

    void exportsWriteTheirFiles() {
        const std::filesystem::path folder = ScratchFolder();
        const ShownDiagrams shown = ShowExample(folder);
        FrmDiagrams& window = *shown.window;
        QString answer;
        // The file dialog is replaced by whatever answer holds when a button is pressed; an empty
        // answer acts as a cancel.
        window.setFileChooser([&answer](const QString&, const QString&) { return answer; });

        answer = QString::fromStdString((folder / "beam.png").string());
        QTest::mouseClick(window.cmdSaveDiagrams, Qt::LeftButton);
        const QImage png(answer);
        QVERIFY(!png.isNull());
        // The saved picture is the canvas alone at the window's device pixel ratio, not the whole
        // window.
        QCOMPARE(png.size(), window.picDiagrams->size() * window.devicePixelRatioF());

        // Without an extension a picture is a PNG; with .svg a scalable drawing.
        answer = QString::fromStdString((folder / "plain").string());
        QTest::mouseClick(window.cmdSaveDiagrams, Qt::LeftButton);
        QVERIFY(!QImage(answer + QStringLiteral(".png")).isNull());
        answer = QString::fromStdString((folder / "beam.svg").string());
        QTest::mouseClick(window.cmdSaveDiagrams, Qt::LeftButton);
        const std::string svg = ReadBytes(folder / "beam.svg");
        QVERIFY(svg.find("<svg") != std::string::npos);
        QVERIFY(svg.find("</svg>") != std::string::npos);

        answer = QString::fromStdString((folder / "lines").string());
        QTest::mouseClick(window.cmdSaveLines, Qt::LeftButton);
        const std::string csv = ReadBytes(folder / "lines.csv");
        // The header gives each column's unit, lines end in CRLF, and the first row starts at x =
        // 0.
        QVERIFY(csv.starts_with("x [mm],w [mm],theta [rad],M [kN.mm],V [kN],sigma [MPa]\r\n0,"));
        // One header line plus kScanPoints data lines, each ending in a newline.
        QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), std::ptrdiff_t{kScanPoints + 1});
        QVERIFY(csv.ends_with("\r\n"));

        // Cancelling the dialog writes nothing.
        answer.clear();
        // Nothing is checked right here; the empty message list at the end shows the cancel
        // reported no error.
        QTest::mouseClick(window.cmdSaveLines, Qt::LeftButton);

        // A probe that only follows the mouse stays out of the pictures; a pinned one is in.
        auto* canvas = window.picDiagrams;
        // Clears both the probe and its pin, so the reference picture has no probe at all.
        canvas->setProbe(std::nullopt, false);
        const QImage withoutProbe = window.RenderImage(1.0);
        QTest::mouseMove(canvas, CanvasPoint(*canvas, 2.5));
        QVERIFY(canvas->probeX().has_value());
        // A hovering probe leaves the exported image identical to the reference.
        QCOMPARE(window.RenderImage(1.0), withoutProbe);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(*canvas, 2.5));
        QVERIFY(canvas->pinned());
        QVERIFY(window.RenderImage(1.0) != withoutProbe);

        // The clipboard gets the picture.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window.cmdCopyDiagrams, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->image().size(),
                 window.picDiagrams->size() * window.devicePixelRatioF());
        // None of the exports above, including the cancelled one, showed a message.
        QCOMPARE(guard_->takeMessages(), QStringList());
    }

    // A write that fails is told, never passed over as done.
    void aFailedExportIsToldAndLeavesTheOldFile() {
        const std::filesystem::path folder = ScratchFolder();
        const ShownDiagrams shown = ShowExample(folder);
        FrmDiagrams& window = *shown.window;
        const std::filesystem::path kept = folder / "kept.csv";
        std::ofstream(kept) << "old";
        // A read-only file makes the CSV write fail.
        std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
        QString answer = QString::fromStdString(kept.string());
        window.setFileChooser([&answer](const QString&, const QString&) { return answer; });
        QTest::mouseClick(window.cmdSaveLines, Qt::LeftButton);
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("The file could not be written: ") + answer});
        // The failed write left the earlier content in place rather than truncating the file.
        QCOMPARE(ReadBytes(kept), std::string("old"));

        answer = QString::fromStdString((folder / "missing" / "beam.png").string());
        QTest::mouseClick(window.cmdSaveDiagrams, Qt::LeftButton);
        QCOMPARE(guard_->takeMessages(),
                 QStringList{QStringLiteral("The file could not be written: ") + answer});
        // The export does not create the folder it was pointed into.
        QVERIFY(!std::filesystem::exists(folder / "missing"));
    }

    void rememberesItsPlaceSizeAndDirection() {
        const std::filesystem::path folder = ScratchFolder();
        {
            const ShownDiagrams shown = ShowExample(folder);
            // Downward is the default for a folder without stored settings.
            QVERIFY(shown.window->chkDownward->isChecked());
            shown.window->chkDownward->click();
            shown.window->resize(700, 600);
            shown.window->move(40, 30);
            // Closing stores the place, size and check box; the scope's end then destroys the
            // window.
            shown.window->close();
        }
        const ViewSettings stored = LoadViewSettings(folder, nullptr);
        QCOMPARE(stored.GetInt("diagrams.width"), std::optional<int>(700));
        QCOMPARE(stored.GetBool("diagrams.downward"), std::optional<bool>(false));
        // Another window's keys in the same file are kept.
        ViewSettings other;
        other.Set("checks.n", "1.5");
        QVERIFY(StoreViewSettings(folder, other, nullptr));

        const ShownDiagrams again = ShowExample(folder);
        QVERIFY(again.window->placeRestored());
        // The diagrams keys are still present after the other window's store.
        QCOMPARE(again.window->size(), QSize(700, 600));
        QVERIFY(!again.window->chkDownward->isChecked());
        again.window->close();
        // Closing the window again keeps the other window's key as it was stored.
        QCOMPARE(LoadViewSettings(folder, nullptr).Get("checks.n"),
                 std::optional<std::string>("1.5"));

        // A damaged file opens the window as the first time.
        const std::filesystem::path damaged = ScratchFolder();
        // Binary mode writes the CRLF endings as given; the file holds a non-numeric width, a line
        // of control bytes and a height beyond int.
        std::ofstream(damaged / "ViewSettings.txt", std::ios::binary)
            << "diagrams.width=abc\r\n\x01\x02garbage\r\ndiagrams.height=99999999999\r\n";
        const ShownDiagrams fresh = ShowExample(damaged);
        QVERIFY(!fresh.window->placeRestored());
        // No stored value is used, so the window takes its default size.
        QCOMPARE(fresh.window->size(), QSize(900, 760));
    }

    // Pictures to look at: the window at 1x and 2x, light and dark, and with w and M upward.
    void rendersAtBothDensitiesLightAndDark() {
        const ShownDiagrams shown = ShowExample();
        FrmDiagrams& window = *shown.window;
        auto* canvas = Find<DiagramsCanvas>(window, "picDiagrams");
        // The click pins the probe so that it shows in every saved picture.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(*canvas, 1.0));
        const QImage light1 = Render(window, 1.0);
        const QImage light2 = Render(window, 2.0);
        QCOMPARE(light2.size(), light1.size() * 2);
        SaveOutput(light1, QStringLiteral("diagrams-window.png"));
        SaveOutput(light2, QStringLiteral("diagrams-window@2x.png"));
        window.setPalette(DarkPalette());
        SaveOutput(Render(window, 1.0), QStringLiteral("diagrams-window-dark.png"));
        SaveOutput(Render(window, 2.0), QStringLiteral("diagrams-window-dark@2x.png"));
        // Unchecking downward draws w and M upward for the last picture.
        window.chkDownward->click();
        SaveOutput(Render(window, 1.0), QStringLiteral("diagrams-window-upward.png"));
        // At 2x the drawing has detail of its own, not a 1x picture scaled up: somewhere two
        // neighbouring device pixels inside one logical pixel differ.
        bool finer = false;
        // Stepping by two keeps each compared pair inside one logical pixel at ratio 2; any
        // difference shows drawing at device resolution.
        for (int y = 0; y < light2.height() && !finer; y += 2) {
            for (int x = 0; x + 1 < light2.width() && !finer; x += 2) {
                finer = light2.pixel(x, y) != light2.pixel(x + 1, y);
            }
        }
        QVERIFY(finer);
    }

    // Beams at the edges of what the input takes: the drawing and the probe stay finite and
    // nothing hangs.
    void drawsBeamsOfExtremeSizes() {
        struct Extreme {
            const char* name;
            double L;
            double force;
            double E;
        };
        const Extreme cases[] = {
            {"a micrometre", 1e-6, 1.0, 2.1e11},      {"a hundred kilometres", 1e5, 1.0, 2.1e11},
            {"an enormous force", 4.0, 1e15, 2.1e11}, {"a tiny force", 4.0, 1e-12, 2.1e11},
            {"a soft material", 4.0, 1000.0, 1.0},
        };
        for (const Extreme& c : cases) {
            const EntryUnits base{1.0, {1.0, 1.0}};
            BeamState state;
            // A cantilever with both load slots at position 0 and the same magnitude keeps every
            // case on one support type.
            ChangeSupportType(state, Support::CantFree, {}, base);
            state.E = c.E;
            state.Ix = 8.69e-6;
            state.Zx = 1.09e-4;
            EnterLength(state, c.L, base);
            PickLoadCase(state, 0, 701, {0.0, 0.0, c.force, 0.0}, base);
            PickLoadCase(state, 1, 705, {0.0, 0.0, c.force, 0.0}, base);
            const ShownDiagrams shown = ShowExample(ScratchFolder(), '.', state);
            QVERIFY2(shown.window->HasDiagrams(), c.name);
            auto* canvas = shown.window->picDiagrams;
            // A click at a third of the length pins the probe away from the ends, whatever the
            // scale.
            QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(*canvas, c.L / 3.0));
            QVERIFY2(shown.window->lblProbe->text().startsWith(QStringLiteral("x = ")), c.name);
            QTest::keyClick(canvas, Qt::Key_End);
            // End then Ctrl+Left makes the probe search backwards for a snap position on the
            // extreme beam.
            QTest::keyClick(canvas, Qt::Key_Left, Qt::ControlModifier);
            QVERIFY2(!shown.window->RenderImage(1.0).isNull(), c.name);
            // Both exports must still produce output at these extremes.
            QVERIFY2(!shown.window->RenderSvg().isEmpty(), c.name);
        }
    }

    void rendersClampsCouplesAndOverhangs() {
        // These pictures are only saved for inspection; the test asserts no more than that
        // diagrams exist.
        const ShownDiagrams clamped = ShowExample(ScratchFolder(), '.', ClampedBeam());
        QVERIFY(clamped.window->HasDiagrams());
        SaveOutput(Render(*clamped.window, 1.0), QStringLiteral("diagrams-clamped.png"));
        const ShownDiagrams overhangs = ShowExample(ScratchFolder(), '.', OverhangBeam());
        QVERIFY(overhangs.window->HasDiagrams());
        SaveOutput(Render(*overhangs.window, 1.0), QStringLiteral("diagrams-overhangs.png"));
    }

    // The example case of the main window's picture, in the window as a user opens it.
    void rendersTheMainWindowsExample() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QTest::mouseClick(Find<QRadioButton>(*window, "optSimpleSimple"), Qt::LeftButton);
        // Each input below goes through the main window's own controls, in the order a user would
        // enter them.
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll1_0"), Qt::LeftButton);  // F
        Retype(Find<QLineEdit>(*window, "txtLength1"), "4000");
        Retype(Find<QLineEdit>(*window, "txtA1_0"), "1500");
        Retype(Find<QLineEdit>(*window, "txtLoad1_0"), "10000");
        Find<QCheckBox>(*window, "chkAddLoad2")->click();
        Find<QScrollBar>(*window, "VScrollLoad2")->setValue(6);
        QTest::mouseClick(Find<PictureBox>(*window, "picLoadScroll2_0"), Qt::LeftButton);  // q
        Retype(Find<QLineEdit>(*window, "txtLoad1_1"), "2");
        Find<QRadioButton>(*window, "optStandardProf")->click();
        ClickRow(Find<QListWidget>(*window, "listStandardProfiles"), 0);  // IPE
        ClickRow(Find<QListWidget>(*window, "listSPdim"), 8);             // IPE 160
        Retype(Find<QLineEdit>(*window, "txtEmod"), "210");
        Retype(Find<QLineEdit>(*window, "txtMaxStress"), "235");
        // The scan lines must be current before F3, so the window opens with diagrams already
        // drawn.
        QVERIFY(window->scanResults().linesCurrent);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F3);
        FrmDiagrams* diagrams = window->diagramsWindow();
        QVERIFY(diagrams != nullptr);
        QVERIFY(diagrams->HasDiagrams());
        // Rendering waits until the new window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(diagrams));
        SaveOutput(Render(*diagrams, 1.0), QStringLiteral("diagrams-example.png"));
        QVERIFY(reporter.records.empty());
    }
};

// Registers the test class with the GUI test registry; its Q_OBJECT class needs the moc output
// included at the end of the file.
KARVELA_GUI_TEST(DiagramsWindowTest);

}  // namespace karvela::testing

#include "frm_diagrams_test.moc"
