#include "analysis/loading_functions.h"

namespace karvela {

double DistributedLength(const LoadSlot& slot) {
    const double h = slot.PosQ2 - slot.PosQ1;
    return slot.dblA2 != 0.0 && slot.PosQ1 + slot.dblA2 == slot.PosQ2 ? slot.dblA2 : h;
}

LoadCoefficients MakeLoadCoefficients(double EI, const LoadSlot& slot) {
    LoadCoefficients c{};
    c.PosP = slot.PosP;
    c.PosM = slot.PosM;
    c.P = slot.P;
    c.M = slot.M;
    c.start = c.end = c.centre = slot.PosQ1;
    const double h = DistributedLength(slot);
    if (slot.PosQ2 != slot.PosQ1 && h != 0.0) {
        c.Q1 = slot.Q1;
        c.Q2 = slot.Q2;
        const double d = slot.Q2 - slot.Q1;
        c.ramp = d / h;
        c.h2 = h * h;
        c.centre = slot.PosQ1 + 0.5 * h;
        c.total = 0.5 * (slot.Q1 + slot.Q2) * h;
        c.firstMoment = d * c.h2 / 12.0;
        if (h > 0.0) {
            c.start = slot.PosQ1;
            c.end = slot.PosQ2;
            c.startQ = slot.Q1;
        } else {
            // A negative length: the bracket form's terms then grow from PosQ2 with the opposite
            // sign, and the forms behind the end hold as they are.
            c.start = slot.PosQ2;
            c.end = slot.PosQ1;
            c.startQ = -slot.Q2;
            c.ramp = -c.ramp;
        }
    }
    c.wP = c.P / (6.0 * EI);
    c.wM = c.M / (2.0 * EI);
    c.wRamp = c.ramp / (120.0 * EI);
    c.wStart = c.startQ / (24.0 * EI);
    c.wTotal = c.total / (6.0 * EI);
    c.wMoment = c.firstMoment / (6.0 * EI);
    c.tP = c.P / (2.0 * EI);
    c.tM = c.M / EI;
    c.tRamp = c.ramp / (24.0 * EI);
    c.tStart = c.startQ / (6.0 * EI);
    c.tTotal = c.total / (2.0 * EI);
    c.tMoment = c.firstMoment / EI;
    return c;
}

bool CalcLoadingFunctions(double EI, double x, const LoadSlot& slot, LoadingFunctions& result) {
    if (!(EI > 0.0) || x < 0.0) {
        return false;
    }
    result = EvaluateLoading(MakeLoadCoefficients(EI, slot), x);
    return true;
}

bool CalcInitialValues(double EI, const LoadSlot& slot, Support support, InitialValues& result) {
    const double L = slot.L;
    LoadingFunctions atL;
    if (support == Support::None || EI == 0.0 || !(L > 0.0) ||
        !CalcLoadingFunctions(EI, L, slot, atL)) {
        return false;
    }
    const auto [FwL, FtL, FvL, FmL] = atL;
    InitialValues values;
    switch (support) {
        case Support::SimpleSimple:  // w(L) = 0, M(L) = 0
            values.Rotation0 = FwL / L + L * FmL / (6.0 * EI);
            values.Shear0 = -FmL / L;
            values.Moment0 = 0.0;
            break;
        case Support::CantFree:  // V(L) = 0, M(L) = 0
            values.Shear0 = -FvL;
            values.Moment0 = L * FvL - FmL;
            break;
        case Support::CantSimple:  // w(L) = 0, M(L) = 0
            values.Shear0 = -3.0 * EI * FwL / (L * L * L) - 3.0 * FmL / (2.0 * L);
            values.Moment0 = 3.0 * EI * FwL / (L * L) + FmL / 2.0;
            break;
        case Support::CantCant:  // w(L) = 0, slope(L) = 0
            values.Shear0 = -12.0 * EI * FwL / (L * L * L) - 6.0 * EI * FtL / (L * L);
            values.Moment0 = 6.0 * EI * FwL / (L * L) + 2.0 * EI * FtL / L;
            break;
        case Support::None:
            return false;
    }
    result = values;
    return true;
}

}  // namespace karvela
