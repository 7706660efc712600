#include "analysis/loading_functions.h"

namespace karvela {

LoadCoefficients MakeLoadCoefficients(double EI, const LoadSlot& slot) {
    LoadCoefficients c{};
    c.PosP = slot.PosP;
    c.PosM = slot.PosM;
    c.PosQ1 = slot.PosQ1;
    c.PosQ2 = slot.PosQ2;
    c.P = slot.P;
    c.M = slot.M;
    const double h = slot.PosQ2 - slot.PosQ1;
    if (h != 0.0) {
        c.Q1 = slot.Q1;
        c.Q2 = slot.Q2;
        c.ramp = (slot.Q2 - slot.Q1) / h;
    }
    c.wP = c.P / (6.0 * EI);
    c.wM = c.M / (2.0 * EI);
    c.wRamp = c.ramp / (120.0 * EI);
    c.wQ1 = c.Q1 / (24.0 * EI);
    c.wQ2 = c.Q2 / (24.0 * EI);
    c.tP = c.P / (2.0 * EI);
    c.tM = c.M / EI;
    c.tRamp = c.ramp / (24.0 * EI);
    c.tQ1 = c.Q1 / (6.0 * EI);
    c.tQ2 = c.Q2 / (6.0 * EI);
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
