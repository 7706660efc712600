#include "analysis/point_evaluation.h"

#include <cstddef>

namespace karvela {
namespace {

// The slot's deflection, slope and moment polynomials for one stiffness, ready for many points:
// the support's initial values as Horner coefficients, the loads as LoadCoefficients.
struct PointEvaluator {
    LoadCoefficients loads;
    double w1, w2, w3;  // deflection: -Rotation0, -Moment0 / 2EI, -Shear0 / 6EI
    double t0, t1, t2;  // slope: Rotation0, Moment0 / EI, Shear0 / 2EI
    double m0, m1;      // bending moment: Moment0, Shear0
    double inverseZx;   // 0 without a section modulus: no stress

    PointEvaluator(const InitialValues& initial, const LoadSlot& slot, const Stiffness& stiffness)
        : loads(MakeLoadCoefficients(stiffness.E * stiffness.Ix, slot)) {
        const double EI = stiffness.E * stiffness.Ix;
        w1 = -initial.Rotation0;
        w2 = -initial.Moment0 / (2.0 * EI);
        w3 = -initial.Shear0 / (6.0 * EI);
        t0 = initial.Rotation0;
        t1 = initial.Moment0 / EI;
        t2 = initial.Shear0 / (2.0 * EI);
        m0 = initial.Moment0;
        m1 = initial.Shear0;
        inverseZx = stiffness.Zx > 0.0 ? 1.0 / stiffness.Zx : 0.0;
    }

    template <bool kForce = true, bool kMoment = true, bool kDistributed = true>
    PointResult At(double x) const {
        const LoadingFunctions f = EvaluateLoading<kForce, kMoment, kDistributed>(loads, x);
        PointResult result;
        result.deflection = x * (w1 + x * (w2 + x * w3)) + f.Fw;
        result.slope = t0 + x * (t1 + x * t2) + f.Ft;
        result.stress = (m0 + m1 * x + f.Fm) * inverseZx;
        return result;
    }

    // The scan of one slot. Plain arrays and no branches in the loop body, so the compiler
    // evaluates two points per instruction.
    template <bool kForce, bool kMoment, bool kDistributed>
    void Scan(double L, int intervals, double* __restrict deflection, double* __restrict slope,
              double* __restrict stress) const {
        for (int i = 0; i <= intervals; ++i) {
            const PointResult point = At<kForce, kMoment, kDistributed>(L * i / intervals);
            deflection[i] = point.deflection;
            slope[i] = point.slope;
            stress[i] = point.stress;
        }
    }
};

// True when no value of the three lines overflowed. Infinity times zero is NaN, and NaN fails
// every comparison; the flag is a double selected by a double comparison so the loop vectorises.
bool AllFinite(const double* deflection, const double* slope, const double* stress, int count) {
    double overflow = 0.0;
    for (int i = 0; i < count; ++i) {
        const double probe = (deflection[i] + slope[i] + stress[i]) * 0.0;
        overflow = probe == 0.0 ? overflow : 1.0;
    }
    return overflow == 0.0;
}

}  // namespace

bool CalcPosX(const InitialValues& initial, const LoadSlot& slot, double x,
              const Stiffness& stiffness, PointResult& result) {
    if (!(stiffness.E * stiffness.Ix > 0.0) || x < 0.0) {
        return false;
    }
    result = PointEvaluator(initial, slot, stiffness).At(x);
    return true;
}

// Compiled twice: with AVX2 (four points per instruction) where the processor has it, and for the
// baseline. FMA stays off, so both give the same bits.
__attribute__((target_clones("avx2", "default"))) bool ScanSlot(
    const InitialValues& initial, const LoadSlot& slot, const Stiffness& stiffness, int intervals,
    std::span<double> deflection, std::span<double> slope, std::span<double> stress) {
    const PointEvaluator evaluator(initial, slot, stiffness);
    const LoadCoefficients& c = evaluator.loads;
    const bool force = c.P != 0.0;
    const bool moment = c.M != 0.0;
    const bool distributed = c.Q1 != 0.0 || c.Q2 != 0.0;
    double* w = deflection.data();
    double* t = slope.data();
    double* s = stress.data();
    const double L = slot.L;
    // One load kind per slot is the rule; anything else takes the general path.
    if (force && !moment && !distributed) {
        evaluator.Scan<true, false, false>(L, intervals, w, t, s);
    } else if (moment && !force && !distributed) {
        evaluator.Scan<false, true, false>(L, intervals, w, t, s);
    } else if (distributed && !force && !moment) {
        evaluator.Scan<false, false, true>(L, intervals, w, t, s);
    } else {
        evaluator.Scan<true, true, true>(L, intervals, w, t, s);
    }
    return AllFinite(w, t, s, intervals + 1);
}

void InitializeSpecialCase(int code, double& dblSavedPos, double& dblSavedP, LoadSlot& slot) {
    if (code != 802 && code != 902) {
        return;
    }
    dblSavedPos = slot.PosP;
    dblSavedP = slot.P;
    // The overhang force times its lever arm: a clockwise couple for a downward force.
    slot.PosM = slot.L;
    slot.M = -slot.P * slot.PosP;
    slot.PosP = 0.0;
    slot.P = 0.0;
}

bool IsMirroredCase(int code, bool& symmetric) {
    symmetric = code != 906;
    return code == 902 || code == 905 || code == 906;
}

void CombineMirror(PointResult& atY, const PointResult& atMirror, bool symmetric) {
    // Mirroring about mid-span keeps deflection and moment and reverses rotation; the
    // antisymmetric pair is the mirror image with its loads reversed.
    const double sign = symmetric ? 1.0 : -1.0;
    atY.deflection += sign * atMirror.deflection;
    atY.slope -= sign * atMirror.slope;
    atY.stress += sign * atMirror.stress;
}

void CalcSpecialCase(int code, double dblSavedPos, double dblSavedP, LoadSlot& slot,
                     std::span<double> deflection, std::span<double> slope,
                     std::span<double> stress) {
    bool symmetric = true;
    if (IsMirroredCase(code, symmetric) && !deflection.empty()) {
        // Each pair (i, n - i) is read before either is written, so every term sees an
        // unmirrored value without a copy of the lines.
        const double sign = symmetric ? 1.0 : -1.0;
        const std::size_t last = deflection.size() - 1;
        for (std::size_t i = 0, j = last; i <= j; ++i, --j) {
            const double wi = deflection[i], wj = deflection[j];
            const double ti = slope[i], tj = slope[j];
            const double si = stress[i], sj = stress[j];
            deflection[i] = wi + sign * wj;
            deflection[j] = wj + sign * wi;
            slope[i] = ti - sign * tj;
            slope[j] = tj - sign * ti;
            stress[i] = si + sign * sj;
            stress[j] = sj + sign * si;
            if (j == 0) {
                break;
            }
        }
    }
    if (code == 802 || code == 902) {
        slot.PosP = dblSavedPos;
        slot.P = dblSavedP;
        slot.PosM = 0.0;
        slot.M = 0.0;
    }
}

}  // namespace karvela
