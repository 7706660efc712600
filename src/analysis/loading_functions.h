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
//
// The distributed load is written in two forms. From its start to its end the terms grow from
// the start: ramp o^5 / 120EI + q(start) o^4 / 24EI, with o = x - start. Behind its end it acts
// through its total T and its first moment about its centre, with u = x - centre:
//   Fw = [T u (u^2 + h^2/4) - D (3u^2 + 0.15 h^2)] / 6EI,   D = (Q2 - Q1) h^2 / 12,
// which is the same polynomial as the bracket form (o^5 - r^5) / h ... without its cancellation:
// a load of a micrometre on a beam of metres keeps all its digits.
struct LoadCoefficients {
    double PosP, PosM;
    double P, M;  // N, N.m
    // Distributed load: nonzero only when it has a length.
    double Q1, Q2;        // N/m at PosQ1 and PosQ2 (zero for a load without length)
    double start, end;    // m, the lower and the upper of PosQ1 and PosQ2
    double centre;        // m, midway between them
    double h2;            // m^2, the squared length
    double total;         // N, T = (Q1 + Q2) / 2 times the length (signed with PosQ2 - PosQ1)
    double firstMoment;   // N.m, D = (Q2 - Q1) h^2 / 12
    double ramp, startQ;  // N/m^2 and N/m, the intensity grows as startQ + ramp o from start
    // Deflection terms: P / 6EI, M / 2EI, ramp / 120EI, startQ / 24EI, T / 6EI, D / 6EI.
    double wP, wM, wRamp, wStart, wTotal, wMoment;
    // Rotation terms: P / 2EI, M / EI, ramp / 24EI, startQ / 6EI, T / 2EI, D / EI.
    double tP, tM, tRamp, tStart, tTotal, tMoment;
};

LoadCoefficients MakeLoadCoefficients(double EI, const LoadSlot& slot);

// The length of the slot's distributed load. The length as entered when the end was made from
// it: the difference of the two positions loses the digits of a short load far along the beam.
double DistributedLength(const LoadSlot& slot);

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
        // Both forms are computed and one is selected, so the scan's loop has no branch.
        const double o = x < c.start ? 0.0 : x - c.start;
        const double o2 = o * o, o3 = o2 * o;
        const double u = x - c.centre, u2 = u * u;
        const bool behind = !(x < c.end);
        f.Fw += behind ? c.wTotal * u * (u2 + 0.25 * c.h2) - c.wMoment * (3.0 * u2 + 0.15 * c.h2)
                       : (c.wRamp * o + c.wStart) * o3 * o;
        f.Ft -= behind ? c.tTotal * (u2 + c.h2 * (1.0 / 12.0)) - c.tMoment * u
                       : (c.tRamp * o + c.tStart) * o3;
        f.Fv -= behind ? c.total : (c.ramp * 0.5 * o + c.startQ) * o;
        f.Fm -=
            behind ? c.total * u - c.firstMoment : (c.ramp * (1.0 / 6.0) * o + c.startQ * 0.5) * o2;
    }
    return f;
}

// False when EI <= 0 or x < 0; the result is then not written.
bool CalcLoadingFunctions(double EI, double x, const LoadSlot& slot, LoadingFunctions& result);

// Solves the two conditions at x = L of the support type. False, with the result not written,
// for no support type, EI = 0, L <= 0 or a failed evaluation at L.
bool CalcInitialValues(double EI, const LoadSlot& slot, Support support, InitialValues& result);

}  // namespace karvela
