#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "analysis/beam_state.h"
#include "analysis/load_cases.h"
#include "units/units.h"

namespace karvela {

// The input rules shared by the window's box handlers and the command-line tool. A box's text is
// read once into a TypedNumber (in the box's own unit; empty when the text is not a number, an
// empty text reads as 0) and handed here; these functions convert it and keep every slot
// consistent with its load case. None of them recalculates: the caller applies
// RecalculationDue afterwards.
using TypedNumber = std::optional<double>;

// What a slot's four boxes hold: a1, a2, F1, F2.
struct SlotEntries {
    TypedNumber a1 = 0.0;
    TypedNumber a2 = 0.0;
    TypedNumber f1 = 0.0;
    TypedNumber f2 = 0.0;
};

// Units of the boxes: metres per typed length (mm or in), and the load units.
struct EntryUnits {
    double length = units::kMillimetre;
    units::LoadUnits load{1.0, units::kMillimetre};
};

// A typed load value in base units for the slot's load kind (N, N.m, N/m). A kind of None leaves
// the value as typed.
double LoadValueInBase(LoadType kind, double typed, const units::LoadUnits& loadUnits);

// Converts a load box's text; false, with value untouched, when the text is not a number.
bool SetLoadValue(double& value, LoadType kind, std::string_view text,
                  const units::LoadUnits& loadUnits, char decimalSeparator);

// a1 of a slot: the load's start and every position follow it. An unreadable number keeps the
// previous a1.
void EnterA1(BeamState& state, int slot, TypedNumber typed, const EntryUnits& entryUnits);
// a2 of a slot: the end of the distributed load follows it.
void EnterA2(BeamState& state, int slot, TypedNumber typed, const EntryUnits& entryUnits);
// Beam length: every slot's copy, then full-length and end loads follow the new length.
void EnterLength(BeamState& state, TypedNumber typed, const EntryUnits& entryUnits);
// Position Y: every slot's copy.
void EnterPositionY(BeamState& state, TypedNumber typed, const EntryUnits& entryUnits);
// F1 or F2 of a slot, in the slot's load kind; an unreadable number stores 0.
void EnterLoadValue(BeamState& state, int slot, LoadBox which, TypedNumber typed,
                    const EntryUnits& entryUnits);

// Replays a slot's boxes (a1, a2, F1, F2) into the slot, then normalises it for its load case.
void ReapplyLoadInputs(BeamState& state, int slot, const SlotEntries& entries,
                       const EntryUnits& entryUnits);
// A load case picked for a slot (0 empties it); the boxes are replayed under the new kind.
void PickLoadCase(BeamState& state, int slot, std::int16_t code, const SlotEntries& entries,
                  const EntryUnits& entryUnits);
// A new support type empties all three slots: their catalogue no longer applies.
void ChangeSupportType(BeamState& state, Support support,
                       const std::array<SlotEntries, kSlotCount>& entries,
                       const EntryUnits& entryUnits);

// The recalculation rule every input handler applies after its change: at least one load case is
// picked and there is stiffness. (The window also waits until it has loaded.)
bool RecalculationDue(const BeamState& state);

}  // namespace karvela
