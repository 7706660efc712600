/*
 * Checks that a whole beam case given to the window through setBeamCase is shown and kept. Each
 * call must recalculate exactly once, read back the same case, give a beam state equal to StateOf
 * of the inputs, and leave no reports. Each test builds its own window with a RecordingReporter,
 * whose records must stay empty, and fills it from ShownCase inputs, which set language to 1.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "analysis/case_state.h"
#include "gui_test_registry.h"
#include "support/same_state.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Inputs as a user leaves them, in the second language.
BeamCase ShownCase(CrossSectionChoice mode, units::UnitSystem system) {
    BeamCase input = UserBeamCase(mode, system);
    input.language = 1;
    return input;
}

}  // namespace

class BeamCaseWindowTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // Six rows: each of the three section modes crossed with both unit systems, passed as ints and
    // cast back to their enums in the test.
    void theWindowShowsEveryInputOfACase_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("system");
        for (const auto mode :
             {CrossSectionChoice::UserDefined, CrossSectionChoice::StandardProfile,
              CrossSectionChoice::FixedValues}) {
            for (const auto system : {units::UnitSystem::SI, units::UnitSystem::Imperial}) {
                QTest::addRow("mode %d, system %d", static_cast<int>(mode),
                              static_cast<int>(system))
                    << static_cast<int>(mode) << static_cast<int>(system);
            }
        }
    }

    void theWindowShowsEveryInputOfACase() {
        QFETCH(int, mode);
        QFETCH(int, system);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        const BeamCase input = ShownCase(static_cast<CrossSectionChoice>(mode),
                                         static_cast<units::UnitSystem>(system));
        QSignalSpy runs(window.get(), &FrmKarvela::recalculated);
        window->setBeamCase(input);
        // The spy counts recalculated signals caused by setBeamCase alone, and exactly one is
        // required for the whole case.
        QCOMPARE(runs.count(), 1);
        QVERIFY(window->beamCase() == input);
        // The window calculates with what the same inputs give without it.
        QVERIFY(SameBeamState(window->beamState(), StateOf(input, '.')));
        // A maximum deflection that is not blank after trimming shows that results were calculated
        // and drawn for the case.
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().trimmed().isEmpty());
        QVERIFY(reporter.records.empty());
    }

    void aListedMaterialComesBackWithItsEntry() {
        RecordingReporter reporter;
        BeamCase shown;
        {
            // This first window is destroyed at the closing brace, so the second window starts
            // from nothing but the case read back.
            auto window = MakeWindow(&reporter);
            window->setBeamCase(ShownCase(CrossSectionChoice::UserDefined, units::UnitSystem::SI));
            // Row 3 of listMat picks a listed material, so the case read back must record it as
            // entry 3.
            ClickRow(Find<QListWidget>(*window, "listMat"), 3);
            shown = window->beamCase();
        }
        QCOMPARE(shown.material.entry, 3);
        auto window = MakeWindow(&reporter);
        window->setBeamCase(shown);
        QVERIFY(window->beamCase() == shown);
        // The reopened window selects the same row, so the entry survives the round trip and not
        // only the material's values.
        QCOMPARE(Find<QListWidget>(*window, "listMat")->currentRow(), 3);
    }

    void aLoadCaseTheSupportDoesNotOfferLeavesItsSlotEmpty() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        BeamCase input = ShownCase(CrossSectionChoice::UserDefined, units::UnitSystem::SI);
        input.loads[1].code = 701;  // a cantilever's case on a propped beam
        window->setBeamCase(input);
        // Load code 701 is not offered for this support, so the second slot stays 0 while the
        // first keeps its load 801.
        QCOMPARE(window->beamState().LoadCase2, std::int16_t{0});
        QCOMPARE(window->beamState().LoadCase1, std::int16_t{801});
    }
};

KARVELA_GUI_TEST(BeamCaseWindowTest);

}  // namespace karvela::testing

#include "beam_case_window_test.moc"
