#pragma once

namespace karvela {

// Why a recalculation gave no results, as numbers only: the words, in the user's language, are
// i18n's (ScanMessage).
enum class ScanFailureKind {
    None,               // the input check passed, or the scan answered
    NoLoadCase,         // no slot holds a load case
    PositionBeyondEnd,  // Y lies beyond the beam (told against load case 1, whose box holds it)
    StartBeyondEnd,     // a load of `slot` starts beyond the beam
    EndBeyondEnd,       // a load of `slot` ends beyond the beam
    NoStiffness,        // E Ix <= 0
    ErrorAtPosition,    // the value at Y of `slot`'s load cannot be evaluated
    LengthNotPositive,  // the beam has no length to scan
    ResultTooLarge,     // a result does not fit in a double
};

struct ScanFailure {
    ScanFailureKind kind = ScanFailureKind::None;
    int slot = 0;  // the load case's number, 1 to 3, for the kinds about one slot; 0 otherwise

    bool failed() const { return kind != ScanFailureKind::None; }
    friend bool operator==(const ScanFailure&, const ScanFailure&) = default;
};

}  // namespace karvela
