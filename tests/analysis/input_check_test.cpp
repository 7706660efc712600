/*
 * Checks CheckInput, which takes a built BeamState and returns a ScanFailure naming the first
 * refused test and a number, or an empty ScanFailure when the input passes. The first test runs a
 * table of beams through it under their own traces and compares the whole result. The second
 * sweeps typed millimetre pairs through EnterLength and PickLoadCase, to show that values
 * converted from typed units are not refused for rounding.
 */
#include "analysis/input_check.h"

#include <gtest/gtest.h>

#include "analysis/beam_fixture.h"
#include "support/scan_failure_print.h"

namespace karvela {
namespace {

using testing::MakeBeam;

TEST(CheckInput, ReportsTheFirstFailingTestInItsOrder) {
    struct Row {
        const char* name;
        BeamState state;
        ScanFailure failure;
    };
    const Support simple = Support::SimpleSimple;
    // In the expected failures the number is the slot counted from 1, so the second slot reports
    // 2. It is 0 when no slot is involved, as for stiffness, and the Y check reports 1 even when
    // that slot is empty.
    const Row rows[] = {
        {"Y equal to L passes", MakeBeam(simple, 1.0, 1.0, {{901, 0.5, 0, 1.0}}), {}},
        {"Y beyond L, even without a load in slot 1",
         MakeBeam(simple, 1.0, 1.0001, {{0}, {901, 0.5, 0, 1.0}}),
         {ScanFailureKind::PositionBeyondEnd, 1}},
        {"a load ending beyond L",
         MakeBeam(simple, 1.0, 0.5, {{0}, {909, 0.8, 0.3, 1.0}}),
         {ScanFailureKind::EndBeyondEnd, 2}},
        {"an overhang longer than the span",
         MakeBeam(simple, 1.0, 0.5, {{902, 1.2, 0, 1.0}}),
         {ScanFailureKind::StartBeyondEnd, 1}},
        {"every start is tested before any end",
         MakeBeam(simple, 1.0, 0.5, {{909, 0.8, 0.3, 1.0}, {901, 1.5, 0, 1.0}}),
         {ScanFailureKind::StartBeyondEnd, 2}},
        {"full-length and end loads ignore their hidden boxes",
         MakeBeam(simple, 1.0, 0.5, {{907, 5.0, 5.0, 1.0}, {905, 5.0, 0, 1.0}}),
         {}},
        {"an empty slot is not checked",
         MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}, {0}, {0, 9.0, 9.0}}),
         {}},
        {"no stiffness",
         MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}}, 2.1e11, 0.0),
         {ScanFailureKind::NoStiffness, 0}},
        // 0.1 + 0.2 is one unit in the last place above 0.3.
        {"a load ending at L up to rounding",
         MakeBeam(simple, 0.3, 0.1, {{909, 0.1, 0.2, 1.0}}),
         {}},
        {"Y at L up to rounding", MakeBeam(simple, 0.3, 0.1 + 0.2, {{901, 0.1, 0, 1.0}}), {}},
        {"a start at L up to rounding", MakeBeam(simple, 0.3, 0.1, {{901, 0.1 + 0.2, 0, 1.0}}), {}},
        {"a load ending a little more than rounding beyond L",
         MakeBeam(simple, 0.3, 0.1, {{909, 0.1, 0.2 + 1e-15, 1.0}}),
         {ScanFailureKind::EndBeyondEnd, 1}},
        {"Y a little more than rounding beyond L",
         MakeBeam(simple, 0.3, 0.3 + 1e-15, {{901, 0.1, 0, 1.0}}),
         {ScanFailureKind::PositionBeyondEnd, 1}},
        {"a negative position is left to the scan",
         MakeBeam(simple, 1.0, -0.5, {{901, -0.2, 0, 1.0}}),
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comparing the whole ScanFailure checks the kind and the number together; an empty one
        // means every test passed.
        EXPECT_EQ(CheckInput(row.state), row.failure);
    }
}

// Whole and tenth millimetres typed into a1 and a2 whose sum is the typed length: none is refused.
TEST(CheckInput, AcceptsEveryMillimetrePairThatAddsUpToTheLength) {
    const EntryUnits millimetres{0.001, {1.0, 1.0}};
    // Lengths run from 0.1 to 60.0 mm in tenths, and a1 takes every tenth from 0 up to the length,
    // so a2 = length - a1 is never negative; that is 180,900 beams.
    for (int length = 1; length <= 600; ++length) {
        for (int a1 = 0; a1 <= length; ++a1) {
            // The beam starts at zero length and the length is then typed, so the end of the load
            // is compared with the L that came through EnterLength's conversion.
            BeamState state = MakeBeam(Support::SimpleSimple, 0.0, 0.0, {});
            EnterLength(state, length / 10.0, millimetres);
            PickLoadCase(state, 0, 909, {a1 / 10.0, (length - a1) / 10.0, 1.0, 0.0}, millimetres);
            // ASSERT stops the sweep at the first refused pair, and the message prints that pair
            // in millimetres.
            ASSERT_FALSE(CheckInput(state).failed())
                << length / 10.0 << " mm = " << a1 / 10.0 << " + " << (length - a1) / 10.0;
        }
    }
}

}  // namespace
}  // namespace karvela
