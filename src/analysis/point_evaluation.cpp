#include "analysis/point_evaluation.h"

#include <cstddef>

namespace karvela {
namespace {

// The slot's deflection, slope and moment polynomials for one stiffness, ready for many points.
struct PointEvaluator {
    LoadCoefficients loads;
    InitialValues initial;
    double inverseEI;
    double inverseZx;  // 0 without a section modulus: no stress

    PointEvaluator(const InitialValues& initialValues, const LoadSlot& slot,
                   const Stiffness& stiffness)
        : loads(MakeLoadCoefficients(stiffness.E * stiffness.Ix, slot)),
          initial(initialValues),
          inverseEI(loads.inverseEI),
          inverseZx(stiffness.Zx > 0.0 ? 1.0 / stiffness.Zx : 0.0) {}

    PointResult operator()(double x) const {
        const LoadingFunctions f = EvaluateLoading(loads, x);
        PointResult result;
        result.deflection = -initial.Rotation0 * x - initial.Shear0 * x * x * x / 6.0 * inverseEI -
                            initial.Moment0 * x * x / 2.0 * inverseEI + f.Fw;
        result.slope = initial.Rotation0 + initial.Shear0 * x * x / 2.0 * inverseEI +
                       initial.Moment0 * x * inverseEI + f.Ft;
        result.stress = (initial.Moment0 + initial.Shear0 * x + f.Fm) * inverseZx;
        return result;
    }
};

}  // namespace

bool CalcPosX(const InitialValues& initial, const LoadSlot& slot, double x,
              const Stiffness& stiffness, PointResult& result) {
    if (!(stiffness.E * stiffness.Ix > 0.0) || x < 0.0) {
        return false;
    }
    result = PointEvaluator(initial, slot, stiffness)(x);
    return true;
}

void ScanSlot(const InitialValues& initial, const LoadSlot& slot, const Stiffness& stiffness,
              int intervals, std::span<double> deflection, std::span<double> slope,
              std::span<double> stress) {
    const PointEvaluator evaluate(initial, slot, stiffness);
    const double L = slot.L;
    for (int i = 0; i <= intervals; ++i) {
        const PointResult point = evaluate(L * i / intervals);
        deflection[i] = point.deflection;
        slope[i] = point.slope;
        stress[i] = point.stress;
    }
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
