#pragma once

#include <span>

#include "analysis/beam_state.h"
#include "analysis/loading_functions.h"

namespace karvela {

// Deflection (m, downward positive), slope (rad, counter-clockwise positive) and bending stress
// (Pa, sagging positive) at one position.
struct PointResult {
    double deflection = 0.0;
    double slope = 0.0;
    double stress = 0.0;
};

// Bending stiffness and section modulus of the beam; a section modulus of 0 (no section yet)
// gives zero stress while deflection and slope are still computed.
struct Stiffness {
    double E = 0.0;   // Pa
    double Ix = 0.0;  // m^4
    double Zx = 0.0;  // m^3
};

// Evaluates one slot at x. False when the loading functions cannot be evaluated there (x < 0 or
// no stiffness); the result is then not written.
bool CalcPosX(const InitialValues& initial, const LoadSlot& slot, double x,
              const Stiffness& stiffness, PointResult& result);

// Evaluates one slot at x = L i / intervals for i = 0 .. intervals into the three lines (each of
// intervals + 1 values). The caller has checked that EI > 0 and L >= 0. Returns false when a
// value overflowed (is not finite).
bool ScanSlot(const InitialValues& initial, const LoadSlot& slot, const Stiffness& stiffness,
              int intervals, std::span<double> deflection, std::span<double> slope,
              std::span<double> stress);

// The overhang force cases 802 and 902 are computed as the force's moment about the support at
// x = L. InitializeSpecialCase swaps the force for that moment and keeps the force aside;
// CalcSpecialCase puts it back afterwards (PosM stays 0) and, for the mirrored cases 902, 905 and
// 906, adds the mirror image of the lines about mid-span. Other codes are left alone.
void InitializeSpecialCase(int code, double& dblSavedPos, double& dblSavedP, LoadSlot& slot);
void CalcSpecialCase(int code, double dblSavedPos, double dblSavedP, LoadSlot& slot,
                     std::span<double> deflection, std::span<double> slope,
                     std::span<double> stress);

// True for the cases whose mirror image about mid-span is added (902, 905, 906); `symmetric`
// tells whether the image adds deflection and stress (902, 905) or subtracts them (906).
bool IsMirroredCase(int code, bool& symmetric);

// Combines the value at the mirrored position L - Y into the value at Y, as CalcSpecialCase does
// for the lines.
void CombineMirror(PointResult& atY, const PointResult& atMirror, bool symmetric);

}  // namespace karvela
