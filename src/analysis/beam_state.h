#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace karvela {

// Signs used by every calculation: x runs from the left end (0) to the right end (L); forces and
// distributed loads act downward when positive, a positive moment is counter-clockwise; deflection
// is positive downward, slope positive counter-clockwise (slope = -dw/dx), and a positive bending
// moment sags the beam. Everything is held in base units: m, N, N.m, N/m, Pa, m^4, m^3, rad.

enum class Support {
    None,          // not chosen yet: the calculation refuses to run
    SimpleSimple,  // simple support at both ends
    CantFree,      // clamped at x = 0, free at x = L
    CantSimple,    // clamped at x = 0, simply supported at x = L
    CantCant,      // clamped at both ends
};

// The names as they are stored and shown ("SimpleSimple", ...); None has the empty name.
std::string_view SupportTypeName(Support type);
std::optional<Support> SupportTypeFromName(std::string_view name);

enum class LoadType {
    None,  // no load case picked yet
    P,     // point force
    M,     // moment
    q,     // distributed load
};

// One of the three loads. A slot always carries all four load values; the ones that do not belong
// to its load kind are kept at zero, because the loading functions use all of them.
struct LoadSlot {
    LoadType LoadKind = LoadType::None;
    double dblA1 = 0.0;  // m, the distance a1 as entered (0 for full-length, L for end loads)
    double dblA2 = 0.0;  // m, the length a2 as entered (L for full-length, 0 for forces/moments)
    double L = 0.0;      // m, beam length (every slot holds the same copy)
    double X = 0.0;      // m, position Y at which single values are reported
    double PosP = 0.0;   // m, position of the point force
    double PosM = 0.0;   // m, position of the moment
    double PosQ1 = 0.0;  // m, start of the distributed load
    double PosQ2 = 0.0;  // m, end of the distributed load; equal to PosQ1 means none
    double P = 0.0;      // N
    double M = 0.0;      // N.m
    double Q1 = 0.0;     // N/m at PosQ1
    double Q2 = 0.0;     // N/m at PosQ2, linear in between

    bool operator==(const LoadSlot&) const = default;
};

inline constexpr int kSlotCount = 3;

// Everything the calculation reads, derived from the inputs by StateOf; the scan only reads it.
struct BeamState {
    Support SupportType = Support::None;
    std::int16_t LoadCase1 = 0;  // load-case code of slot 1; 0 = empty
    std::int16_t LoadCase2 = 0;
    std::int16_t LoadCase3 = 0;
    std::array<LoadSlot, kSlotCount> slot{};
    double E = 0.0;   // Pa
    double Ix = 0.0;  // m^4, of the active cross-section mode
    double Zx = 0.0;  // m^3, Ix over the distance to the farthest fibre
    // N/m, downward: the beam's own weight as a uniform load over the whole span, calculated
    // beside the three slots. 0 (the default) leaves every result as the slots alone give it.
    double selfWeight = 0.0;

    // Load-case code of slot index 0..2.
    std::int16_t& loadCase(int index);
    std::int16_t loadCase(int index) const;

    bool operator==(const BeamState&) const = default;
};

}  // namespace karvela
