#pragma once

#include "analysis/beam_state.h"

namespace karvela {

// Contribution of one slot's loads at x to deflection (m), rotation (rad), shear force (N) and
// bending moment (N.m) for a beam that starts at x = 0 with all four of them zero. Written with
// Macaulay brackets, so one set of expressions covers every range of x.
struct LoadingFunctions {
    double Fw = 0.0;
    double Ft = 0.0;
    double Fv = 0.0;
    double Fm = 0.0;
};

// What the supports leave open at x = 0 once the conditions at x = L are met.
struct InitialValues {
    double Rotation0 = 0.0;  // rad, counter-clockwise positive
    double Shear0 = 0.0;     // N, support force at x = 0, upward positive
    double Moment0 = 0.0;    // N.m, sagging positive
};

// The slot's loads reduced to polynomial coefficients for one bending stiffness EI (N.m^2), so
// that evaluating a point costs a few multiplications and no division. A load whose length
// PosQ2 - PosQ1 is exactly zero contributes nothing.
struct LoadCoefficients {
    double PosP, PosM, PosQ1, PosQ2;
    double P, M;       // N, N.m
    double Q1, Q2;     // N/m, zero when the distributed load has no length
    double rampPerH;   // (Q2 - Q1) / length of the distributed load, N/m^2
    double inverseEI;  // 1 / EI
};

LoadCoefficients MakeLoadCoefficients(double EI, const LoadSlot& slot);

// The four loading functions at x. Inline because the scan calls it 6000 times per keystroke.
inline LoadingFunctions EvaluateLoading(const LoadCoefficients& c, double x) {
    const double l = x < c.PosP ? 0.0 : x - c.PosP;
    const double m = x < c.PosM ? 0.0 : x - c.PosM;
    const double o = x < c.PosQ1 ? 0.0 : x - c.PosQ1;
    const double r = x < c.PosQ2 ? 0.0 : x - c.PosQ2;
    const double hP = x < c.PosP ? 0.0 : 1.0;
    const double hM = x < c.PosM ? 0.0 : 1.0;
    const double o2 = o * o, o3 = o2 * o, o4 = o3 * o;
    const double r2 = r * r, r3 = r2 * r, r4 = r3 * r;
    const double d = c.rampPerH;

    LoadingFunctions f;
    f.Fw = (c.P * l * l * l / 6.0 + c.M * m * m / 2.0 + d * (o4 * o - r4 * r) / 120.0 +
            (c.Q1 * o4 - c.Q2 * r4) / 24.0) *
           c.inverseEI;
    f.Ft = -(c.P * l * l / 2.0 + c.M * m + d * (o4 - r4) / 24.0 + (c.Q1 * o3 - c.Q2 * r3) / 6.0) *
           c.inverseEI;
    f.Fv = -c.P * hP - d * (o2 - r2) / 2.0 - c.Q1 * o + c.Q2 * r;
    f.Fm = -c.P * l - c.M * hM - d * (o3 - r3) / 6.0 - (c.Q1 * o2 - c.Q2 * r2) / 2.0;
    return f;
}

// False when EI <= 0 or x < 0; the result is then not written.
bool CalcLoadingFunctions(double EI, double x, const LoadSlot& slot, LoadingFunctions& result);

// Solves the two conditions at x = L of the support type. False, with the result not written,
// for no support type, EI = 0, L <= 0 or a failed evaluation at L.
bool CalcInitialValues(double EI, const LoadSlot& slot, Support support, InitialValues& result);

}  // namespace karvela
