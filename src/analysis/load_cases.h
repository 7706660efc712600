#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "analysis/beam_state.h"

namespace karvela {

// One load case of the catalogue. The code's hundreds digit names the supports (6 clamped-clamped,
// 7 clamped-free, 8 clamped-simple, 9 simple-simple); its picture carries the same number.
struct LoadCaseInfo {
    std::int16_t code;
    Support support;
    LoadType kind;
    bool usesA1;  // input boxes the case shows
    bool usesA2;
    bool usesF2;                 // F1 is always shown
    std::string_view f1Caption;  // "F", "M", "q" or "q1"
    std::string_view f2Caption;  // "q2" or empty
    bool fullLength;             // distributed over the whole beam: a1 = 0, a2 = L
    bool atEnd;                  // acts at x = L: a1 = L
    bool uniform;                // Q2 follows Q1
    bool triangular;             // Q1 at x = 0 falling to 0 at x = L
    bool special;                // overhang or mirrored pair, evaluated through a substitute load
    int reportPhrase;            // string id of the report's phrase ("Point force." ...)
    int secondReportPhrase;      // string id of the second phrase, 0 when there is none
};

// The 32 load cases in catalogue order.
std::span<const LoadCaseInfo> LoadCatalogue();
// The cases of one support type, in catalogue order (empty for Support::None).
std::span<const LoadCaseInfo> LoadCasesOf(Support support);
// Null for a code outside the catalogue (0 included).
const LoadCaseInfo* FindLoadCase(int code);

// The code of the uniform load over the whole beam on these supports; 0 for Support::None.
std::int16_t UniformOverLengthCase(Support support);

// Sets kind to the load kind of the code; a code outside the catalogue leaves kind as it was.
void GetLoadKind(int code, LoadType& kind);

// Which load box a value comes from: F1 ("A") or F2 ("B").
enum class LoadBox { F1, F2 };

// Stores a converted load value into the slot and zeroes the load values of the other kinds.
// A force or moment ignores F2. Always returns true.
bool StoreLoadValue(LoadSlot& slot, double value, LoadType kind, LoadBox which);

// Brings the slot's distances, positions and load values in line with its load case: full-length
// loads span 0..L, end loads sit at L, forces and moments have no length, uniform loads have equal
// intensities and triangular ones fall to 0. Runs after every change of case, load value or L.
void setLoadCaseVars(int code, LoadType kind, LoadSlot& slot);

}  // namespace karvela
