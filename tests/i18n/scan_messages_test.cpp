/*
 * Drives DoCalculations with beams built to stop the scan in each known way, then checks the text
 * ScanMessage makes of the failure in English and in Dutch. Because every row carries a real beam,
 * each failure comes from the calculation itself rather than from a hand-made ScanFailure. A
 * default failure stands for success and must give the empty text.
 */
#include "i18n/scan_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "i18n/string_table.h"

namespace karvela {
namespace {

using testing::MakeBeam;

// Every way a recalculation stops, with the No-results line it shows in English and in Dutch.
// The texts are pinned word for word: a case file's user and the manual's screenshots see them.
struct MessageRow {
    const char* name;
    BeamState state;
    const char* english;
    const char* dutch;
};

// Each beam is support, length, Y, load slots, and optionally E and I. A {0} slot is empty but
// still counted, so the third slot is reported as 3 and, with slot 1 empty, the position error
// names X2. The 909 load starts at 0.8 and runs 0.3, ending at 1.1 on a 1.0 beam, hence "A1 + A2 >
// L"; Y = 1.5 on L = 1.0 gives "X > L"; I = 0 gives "EI <= 0"; 1e300 x 1e10 = 1e310 exceeds the
// largest double.
std::vector<MessageRow> MessageRows() {
    const Support simple = Support::SimpleSimple;
    return {
        {"no load case", MakeBeam(simple, 1.0, 0.5, {}), "No load case selected",
         "Geen belastinggeval gekozen"},
        {"Y beyond L", MakeBeam(simple, 1.0, 1.5, {{901, 0.5, 0, 1.0}}), "See load case 1:  X > L",
         "Zie belastinggeval 1:  X > L"},
        {"a start beyond L in slot 2",
         MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}, {901, 1.5, 0, 1.0}}),
         "See load case 2:  A1 > L", "Zie belastinggeval 2:  A1 > L"},
        {"an end beyond L in slot 3",
         MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}, {0}, {909, 0.8, 0.3, 1.0}}),
         "See load case 3:  A1 + A2 > L", "Zie belastinggeval 3:  A1 + A2 > L"},
        {"no stiffness", MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}}, 2.1e11, 0.0), "EI <= 0",
         "EI <= 0"},
        {"Y before the beam, slot 1 the first load",
         MakeBeam(simple, 1.0, -0.5, {{901, 0.2, 0, 1.0}}), "Error in calculation at position X1.",
         "Fout in de berekening op positie X1."},
        {"Y before the beam, slot 2 the first load",
         MakeBeam(simple, 1.0, -0.5, {{0}, {901, 0.2, 0, 1.0}}),
         "Error in calculation at position X2.", "Fout in de berekening op positie X2."},
        {"no length", MakeBeam(simple, 0.0, 0.0, {{907, 0, 0, 1.0}}),
         "Beam length must be greater than 0.", "Balklengte moet groter zijn dan 0."},
        {"a stiffness beyond a double",
         MakeBeam(simple, 1.0, 0.5, {{901, 0.5, 0, 1.0}}, 1e300, 1e10),
         "Result too large: check the inputs and their units.",
         "Resultaat te groot: controleer de invoer en de eenheden."},
    };
}

// Every row must fail; the message is built from outcome.failure and the offset only, so the
// partial results are never looked at.
std::string ScanMessageIn(const BeamState& state, int languageOffset) {
    ScanResults results;
    const ScanOutcome outcome = DoCalculations(state, results);
    EXPECT_FALSE(outcome.ok);
    return ScanMessage(outcome.failure, languageOffset);
}

TEST(ScanMessages, EveryStopSaysWhyInBothLanguages) {
    for (const MessageRow& row : MessageRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScanMessageIn(row.state, kLanguageOffsetEnglish), row.english);
        EXPECT_EQ(ScanMessageIn(row.state, kLanguageOffsetDutch), row.dutch);
    }
}

// A default-constructed failure maps to the empty text whichever language is chosen.
TEST(ScanMessages, ASuccessSaysNothing) {
    for (const int offset : {kLanguageOffsetEnglish, kLanguageOffsetDutch}) {
        EXPECT_EQ(ScanMessage({}, offset), "");
    }
}

}  // namespace
}  // namespace karvela
