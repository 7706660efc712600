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

// Inputs as a user leaves them, none at the first start's values.
BeamCase ShownCase(CrossSectionChoice mode, units::UnitSystem system) {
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
    input.language = 1;
    return input;
}

}  // namespace

class BeamCaseWindowTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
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
        QCOMPARE(runs.count(), 1);
        QVERIFY(window->beamCase() == input);
        // The window calculates with what the same inputs give without it.
        QVERIFY(SameBeamState(window->beamState(), StateOf(input, '.')));
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().trimmed().isEmpty());
        QVERIFY(reporter.records.empty());
    }

    void aListedMaterialComesBackWithItsEntry() {
        RecordingReporter reporter;
        BeamCase shown;
        {
            auto window = MakeWindow(&reporter);
            window->setBeamCase(ShownCase(CrossSectionChoice::UserDefined, units::UnitSystem::SI));
            ClickRow(Find<QListWidget>(*window, "listMat"), 3);
            shown = window->beamCase();
        }
        QCOMPARE(shown.material.entry, 3);
        auto window = MakeWindow(&reporter);
        window->setBeamCase(shown);
        QVERIFY(window->beamCase() == shown);
        QCOMPARE(Find<QListWidget>(*window, "listMat")->currentRow(), 3);
    }

    void aLoadCaseTheSupportDoesNotOfferLeavesItsSlotEmpty() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        BeamCase input = ShownCase(CrossSectionChoice::UserDefined, units::UnitSystem::SI);
        input.loads[1].code = 701;  // a cantilever's case on a propped beam
        window->setBeamCase(input);
        QCOMPARE(window->beamState().LoadCase2, std::int16_t{0});
        QCOMPARE(window->beamState().LoadCase1, std::int16_t{801});
    }
};

KARVELA_GUI_TEST(BeamCaseWindowTest);

}  // namespace karvela::testing

#include "beam_case_window_test.moc"
