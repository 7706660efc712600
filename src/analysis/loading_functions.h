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

// The slot's loads reduced to polynomial coefficients for one bending stiffness EI (N.m^2), with
// the constant divisors folded in, so that a point costs multiplications only. A distributed
// load whose length PosQ2 - PosQ1 is exactly zero contributes nothing.
struct LoadCoefficients {
    double PosP, PosM, PosQ1, PosQ2;
    double P, M, Q1, Q2;  // N, N.m, N/m (Q1, Q2 zero for a load without length)
    double ramp;          // (Q2 - Q1) / length of the distributed load, N/m^2
    // Deflection terms: P / 6EI, M / 2EI, ramp / 120EI, Q1 / 24EI, Q2 / 24EI.
    double wP, wM, wRamp, wQ1, wQ2;
    // Rotation terms: P / 2EI, M / EI, ramp / 24EI, Q1 / 6EI, Q2 / 6EI.
    double tP, tM, tRamp, tQ1, tQ2;
};

LoadCoefficients MakeLoadCoefficients(double EI, const LoadSlot& slot);

// Which load terms a slot carries. A slot holds one load kind and zeros for the others, so the
// scan evaluates only the terms that can be non-zero; a skipped term would add exactly 0.
struct LoadTerms {
    bool force = true;
    bool moment = true;
    bool distributed = true;
};

// The four loading functions at x. Inline, and specialised on the terms, because the scan calls
// it 6000 times per keystroke.
template <bool kForce = true, bool kMoment = true, bool kDistributed = true>
inline LoadingFunctions EvaluateLoading(const LoadCoefficients& c, double x) {
    LoadingFunctions f;
    if constexpr (kForce) {
        const double l = x < c.PosP ? 0.0 : x - c.PosP;
        const double hP = x < c.PosP ? 0.0 : 1.0;
        const double l2 = l * l;
        f.Fw += c.wP * l2 * l;
        f.Ft -= c.tP * l2;
        f.Fv -= c.P * hP;
        f.Fm -= c.P * l;
    }
    if constexpr (kMoment) {
        const double m = x < c.PosM ? 0.0 : x - c.PosM;
        const double hM = x < c.PosM ? 0.0 : 1.0;
        f.Fw += c.wM * m * m;
        f.Ft -= c.tM * m;
        f.Fm -= c.M * hM;
    }
    if constexpr (kDistributed) {
        const double o = x < c.PosQ1 ? 0.0 : x - c.PosQ1;
        const double r = x < c.PosQ2 ? 0.0 : x - c.PosQ2;
        const double o2 = o * o, o3 = o2 * o, o4 = o3 * o;
        const double r2 = r * r, r3 = r2 * r, r4 = r3 * r;
        f.Fw += c.wRamp * (o4 * o - r4 * r) + (c.wQ1 * o4 - c.wQ2 * r4);
        f.Ft -= c.tRamp * (o4 - r4) + (c.tQ1 * o3 - c.tQ2 * r3);
        f.Fv -= c.ramp * (o2 - r2) * 0.5 + c.Q1 * o - c.Q2 * r;
        f.Fm -= c.ramp * (o3 - r3) * (1.0 / 6.0) + (c.Q1 * o2 - c.Q2 * r2) * 0.5;
    }
    return f;
}

// False when EI <= 0 or x < 0; the result is then not written.
bool CalcLoadingFunctions(double EI, double x, const LoadSlot& slot, LoadingFunctions& result);

// Solves the two conditions at x = L of the support type. False, with the result not written,
// for no support type, EI = 0, L <= 0 or a failed evaluation at L.
bool CalcInitialValues(double EI, const LoadSlot& slot, Support support, InitialValues& result);

}  // namespace karvela
