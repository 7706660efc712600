#include "analysis/load_inputs.h"

#include <cmath>

namespace karvela {

double LoadValueInBase(LoadType kind, double typed, const units::LoadUnits& loadUnits) {
    switch (kind) {
        case LoadType::P:
            return typed * loadUnits.force;
        case LoadType::M:  // force times length: N.mm to N.m
            return typed * loadUnits.force * loadUnits.length;
        case LoadType::q:  // force per length: N/mm to N/m
            return typed * loadUnits.force / loadUnits.length;
        case LoadType::None:
            break;
    }
    return typed;
}

bool SetLoadValue(double& value, LoadType kind, std::string_view text,
                  const units::LoadUnits& loadUnits, char decimalSeparator) {
    const auto typed = units::ReadLocaleNumber(text, decimalSeparator);
    if (!typed) {
        return false;
    }
    const double converted = LoadValueInBase(kind, *typed, loadUnits);
    if (!std::isfinite(converted)) {
        return false;
    }
    value = converted;
    return true;
}

namespace {

// A typed length in metres, or the previous value when the text is not a number.
double LengthOr(TypedNumber typed, double previous, const EntryUnits& entryUnits) {
    if (!typed) {
        return previous;
    }
    const double metres = *typed * entryUnits.length;
    return std::isfinite(metres) ? metres : previous;
}

void Normalise(BeamState& state, int s) {
    LoadSlot& slot = state.slot[s];
    setLoadCaseVars(state.loadCase(s), slot.LoadKind, slot);
}

}  // namespace

void EnterA1(BeamState& state, int s, TypedNumber typed, const EntryUnits& entryUnits) {
    LoadSlot& slot = state.slot[s];
    slot.dblA1 = LengthOr(typed, slot.dblA1, entryUnits);
    slot.PosP = slot.PosM = slot.PosQ1 = slot.dblA1;
    slot.PosQ2 = slot.dblA1 + slot.dblA2;
}

void EnterA2(BeamState& state, int s, TypedNumber typed, const EntryUnits& entryUnits) {
    LoadSlot& slot = state.slot[s];
    slot.dblA2 = LengthOr(typed, slot.dblA2, entryUnits);
    slot.PosQ2 = slot.dblA1 + slot.dblA2;
}

void EnterLength(BeamState& state, TypedNumber typed, const EntryUnits& entryUnits) {
    const double length = LengthOr(typed, state.slot[0].L, entryUnits);
    for (LoadSlot& slot : state.slot) {
        slot.L = length;
    }
    for (int s = 0; s < kSlotCount; ++s) {
        Normalise(state, s);
    }
}

void EnterPositionY(BeamState& state, TypedNumber typed, const EntryUnits& entryUnits) {
    const double position = LengthOr(typed, state.slot[0].X, entryUnits);
    for (LoadSlot& slot : state.slot) {
        slot.X = position;
    }
}

void EnterLoadValue(BeamState& state, int s, LoadBox which, TypedNumber typed,
                    const EntryUnits& entryUnits) {
    LoadSlot& slot = state.slot[s];
    double value = 0.0;
    if (typed) {
        const double converted = LoadValueInBase(slot.LoadKind, *typed, entryUnits.load);
        value = std::isfinite(converted) ? converted : 0.0;
    }
    StoreLoadValue(slot, value, slot.LoadKind, which);
    Normalise(state, s);
}

void ReapplyLoadInputs(BeamState& state, int s, const SlotEntries& entries,
                       const EntryUnits& entryUnits) {
    EnterA1(state, s, entries.a1, entryUnits);
    EnterA2(state, s, entries.a2, entryUnits);
    EnterLoadValue(state, s, LoadBox::F1, entries.f1, entryUnits);
    EnterLoadValue(state, s, LoadBox::F2, entries.f2, entryUnits);
    Normalise(state, s);
}

void PickLoadCase(BeamState& state, int s, std::int16_t code, const SlotEntries& entries,
                  const EntryUnits& entryUnits) {
    state.loadCase(s) = code;
    GetLoadKind(code, state.slot[s].LoadKind);
    ReapplyLoadInputs(state, s, entries, entryUnits);
}

void ChangeSupportType(BeamState& state, Support support,
                       const std::array<SlotEntries, kSlotCount>& entries,
                       const EntryUnits& entryUnits) {
    state.SupportType = support;
    state.LoadCase1 = state.LoadCase2 = state.LoadCase3 = 0;
    for (int s = 0; s < kSlotCount; ++s) {
        ReapplyLoadInputs(state, s, entries[s], entryUnits);
    }
}

bool RecalculationDue(const BeamState& state) {
    const double codes = static_cast<double>(state.LoadCase1) + state.LoadCase2 + state.LoadCase3;
    return codes * state.E * state.Ix > 0.0;
}

}  // namespace karvela
