#include "analysis/beam_scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "analysis/extremes.h"
#include "analysis/input_check.h"
#include "analysis/load_cases.h"
#include "analysis/loading_functions.h"
#include "analysis/point_evaluation.h"
#include "errors/error_report.h"
#include "units/number_format.h"

namespace karvela {
namespace {

// Forces on overhangs: beyond x = L (propped cantilever), beyond both ends (simple beam).
constexpr int kOverhangRightCase = 802;
constexpr int kOverhangBothCase = 902;

bool IsFinite(const PointResult& point) {
    return std::isfinite(point.deflection) && std::isfinite(point.slope) &&
           std::isfinite(point.stress);
}

// A number for a diagnostic record. Unlike a result, a record must say when a value overflowed.
std::string General(double value, char separator) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return FormatGeneral(value, separator);
}

// A result that does not fit in a double: say where it happened and in which terms. The slot's
// own evaluation is blamed when one of its points overflowed, else the sum of the slots.
void ReportOverflow(const BeamState& state, const LoadSlot* slot, double x, int index,
                    const char* marker, const ScanOptions& options) {
    if (options.reporter == nullptr) {
        return;
    }
    ErrorRecord record;
    record.number = kErrorOverflow;
    record.description = kErrorOverflowText;
    const char separator = options.decimalSeparator;
    if (slot != nullptr) {
        const double EI = state.E * state.Ix;
        LoadingFunctions f;
        CalcLoadingFunctions(EI, x, *slot, f);
        record.procedure = "frmKarvela.CalcPosX";
        record.position = marker;
        record.variables = {{"Fw=", General(f.Fw, separator)}, {"Ft=", General(f.Ft, separator)},
                            {"Fv=", General(f.Fv, separator)}, {"Fm=", General(f.Fm, separator)},
                            {"EI=", General(EI, separator)},   {"Xi=", General(x, separator)}};
    } else {
        record.procedure = "frmKarvela.DoCalculations";
        record.position = marker;
        record.variables = {{"i=", std::to_string(index)},
                            {"Load case 1=", std::to_string(state.LoadCase1)},
                            {"Load case 2=", std::to_string(state.LoadCase2)},
                            {"Load case 3=", std::to_string(state.LoadCase3)}};
    }
    options.reporter->Report(record);
}

PointResult SlotPoint(const SlotSolution& solution, double EI, double inverseZx, double x) {
    const BeamValues v = SlotValuesAt(solution, EI, x);
    return {v.w, v.theta, v.M * inverseZx};
}

// Something overflowed: blame the first slot whose own value at Y or whose own line does not fit
// (the record names its loading functions at that point), else the sum of the slots. Only runs
// on failure, so it may evaluate slot by slot.
void ReportOverflowSource(const BeamState& state, std::span<const SlotSolution> solutions,
                          double inverseZx, int sumIndex, const ScanOptions& options) {
    const double EI = state.E * state.Ix;
    for (const SlotSolution& solution : solutions) {
        const LoadSlot& slot = solution.slot;
        if (!IsFinite(SlotPoint(solution, EI, inverseZx, slot.X))) {
            ReportOverflow(state, &slot, slot.X, 0, "5", options);
            return;
        }
        for (int i = 0; i < kScanPoints; ++i) {
            if (!IsFinite(SlotPoint(solution, EI, inverseZx, ScanPointX(slot.L, i)))) {
                ReportOverflow(state, &slot, ScanPointX(slot.L, i), i, "7", options);
                return;
            }
        }
    }
    ReportOverflow(state, nullptr, 0.0, sumIndex, "32", options);
}

// Four lanes of doubles: the scan runs four points per instruction where the processor can.
// Lanes pass by reference only: a 32-byte vector passed by value would change the calling
// convention between the two compiled variants.
typedef double Lanes __attribute__((vector_size(32)));
typedef long long LaneMask __attribute__((vector_size(32)));

// The largest magnitude of a line: per lane, and for the points taken one at a time. Only the
// magnitude and the index are kept; the value with its sign is read back from the line. Strict
// comparison keeps the first of equal magnitudes, and since every lane and the single search
// see their points in increasing order, the merged answer is the first-wins one.
struct PeakSearch {
    Lanes magnitude{};
    Lanes index{-1.0, -1.0, -1.0, -1.0};  // exact in a double
    double singleMagnitude = 0.0;
    int singleIndex = -1;

    void Offer(const Lanes& v, const Lanes& at) {
        constexpr long long kNoSign = 0x7fffffffffffffffLL;
        const Lanes m = reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(v) &
                                                LaneMask{kNoSign, kNoSign, kNoSign, kNoSign});
        const LaneMask better = reinterpret_cast<LaneMask>(magnitude < m);
        magnitude = reinterpret_cast<Lanes>((reinterpret_cast<LaneMask>(m) & better) |
                                            (reinterpret_cast<LaneMask>(magnitude) & ~better));
        index = reinterpret_cast<Lanes>((reinterpret_cast<LaneMask>(at) & better) |
                                        (reinterpret_cast<LaneMask>(index) & ~better));
    }
    void Offer(double v, int at) {
        if (singleMagnitude < std::fabs(v)) {
            singleMagnitude = std::fabs(v);
            singleIndex = at;
        }
    }
    // The index of the first point of largest magnitude, -1 when every value was zero.
    int Result() const {
        double best = singleMagnitude;
        int at = singleIndex;
        for (int lane = 0; lane < 4; ++lane) {
            const int laneIndex = static_cast<int>(index[lane]);
            if (best < magnitude[lane] ||
                (magnitude[lane] > 0.0 && magnitude[lane] == best && laneIndex < at)) {
                best = magnitude[lane];
                at = laneIndex;
            }
        }
        return at;
    }
};

struct LineMaxima {
    int deflection = -1, slope = -1, stress = -1;  // indices, -1 for a line of zeros
    bool finite = true;
};

template <std::size_t N>
inline void Horner(const std::array<double, N>& c, const Lanes& x, Lanes& v) {
    v = Lanes{} + c[N - 1];
    for (std::size_t j = N - 1; j-- > 0;) {
        v = v * x + c[j];
    }
}

template <std::size_t N>
inline double Horner(const std::array<double, N>& c, double x) {
    double v = c[N - 1];
    for (std::size_t j = N - 1; j-- > 0;) {
        v = v * x + c[j];
    }
    return v;
}

// The lowest coefficients of a polynomial: where no distributed load acts, deflection is a cubic.
template <std::size_t M, std::size_t N>
inline std::array<double, M> Lowest(const std::array<double, N>& c) {
    std::array<double, M> lower;
    for (std::size_t j = 0; j < M; ++j) {
        lower[j] = c[j];
    }
    return lower;
}

struct ScanLines {
    double* w;
    double* t;
    double* s;
};

// The points first .. end - 1 of a segment starting at `start`, into the lines. Everything the
// loop reads is in locals: the compiler cannot know that the lines it writes do not overlap the
// coefficients, and would read them again at every point.
template <std::size_t NW, std::size_t NT, std::size_t NM>
inline void EvaluateSegment(const std::array<double, NW>& wCoefficients,
                            const std::array<double, NT>& tCoefficients,
                            const std::array<double, NM>& mCoefficients, double inverseZx,
                            double start, double step, int first, int end, const ScanLines& lines) {
    const std::array<double, NW> cw = wCoefficients;
    const std::array<double, NT> ct = tCoefficients;
    const std::array<double, NM> cm = mCoefficients;
    double* __restrict lineW = lines.w;
    double* __restrict lineT = lines.t;
    double* __restrict lineS = lines.s;
    const Lanes steps{0.0, 1.0, 2.0, 3.0};
    int i = first;
    for (; i + 4 <= end; i += 4) {
        const Lanes x = (steps + static_cast<double>(i)) * step - start;
        Lanes w, t, s;
        Horner(cw, x, w);
        Horner(ct, x, t);
        Horner(cm, x, s);
        s *= inverseZx;
        std::memcpy(lineW + i, &w, sizeof w);
        std::memcpy(lineT + i, &t, sizeof t);
        std::memcpy(lineS + i, &s, sizeof s);
    }
    for (; i < end; ++i) {
        const double x = static_cast<double>(i) * step - start;
        lineW[i] = Horner(cw, x);
        lineT[i] = Horner(ct, x);
        lineS[i] = Horner(cm, x) * inverseZx;
    }
}

// One pass over the three lines, keeping their maxima in locals.
inline LineMaxima SearchLines(const double* __restrict w, const double* __restrict t,
                              const double* __restrict s) {
    PeakSearch deflection, slope, stress;
    Lanes at{0.0, 1.0, 2.0, 3.0};
    int i = 0;
    for (; i + 4 <= kScanPoints; i += 4) {
        Lanes vw, vt, vs;
        std::memcpy(&vw, w + i, sizeof vw);
        std::memcpy(&vt, t + i, sizeof vt);
        std::memcpy(&vs, s + i, sizeof vs);
        deflection.Offer(vw, at);
        slope.Offer(vt, at);
        stress.Offer(vs, at);
        at += 4.0;
    }
    for (; i < kScanPoints; ++i) {
        deflection.Offer(w[i], i);
        slope.Offer(t[i], i);
        stress.Offer(s[i], i);
    }
    return {deflection.Result(), slope.Result(), stress.Result(), true};
}

bool FiniteAt(const double* line, int index) {
    return index < 0 || std::isfinite(line[index]);
}

// Evaluates the beam at the scan points into the three lines, then finds their maxima in one
// pass over them while they are in the cache. A scan point that is one of the beam's own points
// takes that point's values. Compiled twice: with AVX2 where the processor has it, and for the
// baseline; FMA stays off, so both give the same bits.
//
// The finite-value check costs nothing in the loops. With finite coefficients and positions,
// Horner's steps v x + c can overflow to an infinity but never make a NaN (that would take an
// infinite coefficient, or an infinity times x = 0, and at x = 0 v is a coefficient), and an
// infinity is the largest magnitude the search can find. So the lines are finite exactly when the
// polynomial is and each line's maximum is. Only a stress of M times a zero or infinite 1 / Zx
// could still be a NaN: without a section modulus the stress line holds M while it is searched
// and zeros afterwards, and an infinite 1 / Zx fails on its own.
__attribute__((target_clones("avx2", "default"))) LineMaxima ScanBeam(const BeamPolynomial& beam,
                                                                      double inverseZx,
                                                                      const ScanLines& lines) {
    const double L = beam.length();
    const double step = L / kScanIntervals;
    const bool withStress = inverseZx > 0.0;
    const double stressScale = withStress ? inverseZx : 1.0;
    int i = 0;
    for (int k = 0; k < beam.pointCount(); ++k) {
        const double point = beam.point(k);
        const int first = FirstScanIndexFrom(point, L);
        if (k > 0 && i < first) {
            const BeamSegment& c = beam.segment(k - 1);
            const double start = beam.point(k - 1);
            // Zero coefficients add exactly nothing, so skipping them changes no bit.
            if (c.w[4] == 0.0 && c.w[5] == 0.0 && c.theta[3] == 0.0 && c.theta[4] == 0.0 &&
                c.M[2] == 0.0 && c.M[3] == 0.0) {
                EvaluateSegment(Lowest<4>(c.w), Lowest<3>(c.theta), Lowest<2>(c.M), stressScale,
                                start, step, i, first, lines);
            } else {
                EvaluateSegment(c.w, c.theta, c.M, stressScale, start, step, i, first, lines);
            }
        }
        i = first > i ? first : i;
        if (i < kScanPoints && ScanPointX(L, i) == point) {
            const BeamValues& v = beam.atPoint(k);
            lines.w[i] = v.w;
            lines.t[i] = v.theta;
            lines.s[i] = v.M * stressScale;
            ++i;
        }
    }
    LineMaxima maxima = SearchLines(lines.w, lines.t, lines.s);
    maxima.finite = beam.finite() && std::isfinite(inverseZx) &&
                    FiniteAt(lines.w, maxima.deflection) && FiniteAt(lines.t, maxima.slope) &&
                    FiniteAt(lines.s, maxima.stress);
    if (!withStress) {
        std::fill(lines.s, lines.s + kScanPoints, 0.0);
        maxima.stress = -1;
    }
    return maxima;
}

// An overhang's tip: the support's rotation carried over the arm a, and the overhang as a
// cantilever of length a from the support: P b^2 (3a - b) / 6EI for a force at b from the
// support, q a^4 / 8EI for its self-weight. Slope is counter-clockwise positive, so beyond x = L
// a positive slope lifts the tip and beyond x = 0 it lowers it.
OverhangTip TipOf(const BeamState& state, const BeamPolynomial& beam, double EI, bool right) {
    OverhangTip tip;
    tip.length = OverhangLength(state, right);
    if (!(tip.length > 0.0) || beam.pointCount() < 2) {
        tip.length = 0.0;
        return tip;
    }
    const double a = tip.length;
    const BeamValues support = InsideBeamAt(beam, right ? beam.length() : 0.0);
    double w = support.w + (right ? -support.theta : support.theta) * a;
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        if (code == kOverhangBothCase || (right && code == kOverhangRightCase)) {
            const double b = state.slot[s].PosP;
            w += state.slot[s].P * b * b * (3.0 * a - b) / (6.0 * EI);
        }
    }
    w += state.selfWeight * a * a * a * a / (8.0 * EI);
    tip.deflection = w;
    return tip;
}

ScanOutcome Failure(ScanFailureKind kind, int slot = 0) {
    return {false, {kind, slot}};
}

}  // namespace

LoadSlot SelfWeightSlot(const BeamState& state, int code) {
    LoadSlot slot;
    slot.LoadKind = LoadType::q;
    slot.L = state.slot[0].L;
    slot.X = state.slot[0].X;
    slot.Q1 = state.selfWeight;
    setLoadCaseVars(code, LoadType::q, slot);
    return slot;
}

double OverhangLength(const BeamState& state, bool right) {
    double length = 0.0;
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        if (code == kOverhangBothCase || (right && code == kOverhangRightCase)) {
            length = std::max(length, state.slot[s].PosP);
        }
    }
    return length;
}

bool OverhangSelfWeightSlot(const BeamState& state, int& code, LoadSlot& slot) {
    const double a = OverhangLength(state, true);
    if (state.selfWeight == 0.0 || !(a > 0.0)) {
        return false;
    }
    code = state.SupportType == Support::SimpleSimple ? kOverhangBothCase : kOverhangRightCase;
    slot = LoadSlot{};
    slot.LoadKind = LoadType::P;
    slot.L = state.slot[0].L;
    slot.X = state.slot[0].X;
    slot.P = state.selfWeight * a;
    slot.PosP = slot.PosM = slot.PosQ1 = slot.PosQ2 = 0.5 * a;
    slot.dblA1 = 0.5 * a;
    return true;
}

ScanOutcome DoCalculations(const BeamState& state, ScanResults& results,
                           const ScanOptions& options) {
    results.dblDeflectionMax = results.dblSlopeMax = results.dblStressMax = 0.0;
    results.dblDeflectionY = results.dblSlopeY = results.dblStressY = 0.0;
    results.linesCurrent = false;

    if (state.LoadCase1 + state.LoadCase2 + state.LoadCase3 <= 0) {
        return Failure(ScanFailureKind::NoLoadCase);
    }
    for (std::vector<double>* line :
         {&results.dblDeflectionLine, &results.dblSlopeLine, &results.dblStressLine}) {
        line->resize(kScanPoints);
    }

    if (const ScanFailure failure = CheckInput(state); failure.failed()) {
        return {false, failure};
    }

    const double EI = state.E * state.Ix;
    // Positions are shown as L i / 2 mm; a length whose positions overflow is as unusable as an
    // overflowing deflection.
    if (!std::isfinite(EI) || !std::isfinite(state.slot[0].L * kScanIntervals)) {
        return Failure(ScanFailureKind::ResultTooLarge);
    }

    std::array<SlotSolution, BeamPolynomial::kMaxSlots> solutions;
    int active = 0;
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        if (code == 0) {
            continue;
        }
        const LoadSlot& slot = state.slot[s];
        SlotSolution& solution = solutions[active];
        if (!SolveSlot(code, slot, EI, state.SupportType, solution)) {
            return slot.L > 0.0 ? Failure(ScanFailureKind::ErrorAtPosition, s + 1)
                                : Failure(ScanFailureKind::LengthNotPositive);
        }
        // The value at Y cannot be evaluated before the beam's start.
        if (solution.slot.X < 0.0) {
            return Failure(ScanFailureKind::ErrorAtPosition, s + 1);
        }
        ++active;
    }
    if (state.selfWeight != 0.0) {
        const int code = UniformOverLengthCase(state.SupportType);
        if (code == 0 || !SolveSlot(code, SelfWeightSlot(state, code), EI, state.SupportType,
                                    solutions[active])) {
            return Failure(ScanFailureKind::LengthNotPositive);
        }
        ++active;
        int overhangCode = 0;
        LoadSlot overhangs;
        if (OverhangSelfWeightSlot(state, overhangCode, overhangs)) {
            if (!SolveSlot(overhangCode, overhangs, EI, state.SupportType, solutions[active])) {
                return Failure(ScanFailureKind::LengthNotPositive);
            }
            ++active;
        }
    }
    const std::span<const SlotSolution> slots(solutions.data(), active);
    const double L = solutions[0].slot.L;
    const double inverseZx = state.Zx > 0.0 ? 1.0 / state.Zx : 0.0;
    BeamPolynomial& beam = results.beam;
    beam.Build(slots, EI, L);

    const double Y = solutions[0].slot.X;
    BeamValues atY = beam.At(Y);
    if (std::isnan(Y)) {
        atY = {Y, Y, Y, Y};
    }
    const LineMaxima maxima = ScanBeam(beam, inverseZx,
                                       {results.dblDeflectionLine.data(),
                                        results.dblSlopeLine.data(), results.dblStressLine.data()});
    const double stressY = atY.M * inverseZx;
    if (!maxima.finite || !IsFinite({atY.w, atY.theta, stressY})) {
        // The old indices stay unless the sum itself overflowed, whose search has run.
        if (maxima.deflection >= 0) {
            results.iAtMaxDeflection = static_cast<std::int16_t>(maxima.deflection);
        }
        ReportOverflowSource(state, slots, inverseZx, results.iAtMaxDeflection, options);
        return Failure(ScanFailureKind::ResultTooLarge);
    }

    results.dblDeflectionY = atY.w;
    results.dblSlopeY = atY.theta;
    results.dblStressY = std::fabs(stressY);
    // A line of zeros leaves its maximum at 0 with the index of the previous run.
    if (maxima.deflection >= 0) {
        results.dblDeflectionMax = results.dblDeflectionLine[maxima.deflection];
        results.iAtMaxDeflection = static_cast<std::int16_t>(maxima.deflection);
    }
    if (maxima.slope >= 0) {
        results.dblSlopeMax = results.dblSlopeLine[maxima.slope];
        results.iAtMaxSlope = static_cast<std::int16_t>(maxima.slope);
    }
    if (maxima.stress >= 0) {
        results.dblStressMax = std::fabs(results.dblStressLine[maxima.stress]);
        results.iAtMaxStress = static_cast<std::int16_t>(maxima.stress);
    }
    results.rightTip = TipOf(state, beam, EI, true);
    results.leftTip = TipOf(state, beam, EI, false);
    results.EI = EI;
    results.Zx = state.Zx > 0.0 ? state.Zx : 0.0;
    results.linesCurrent = true;
    return {true, {}};
}

std::string ElasticLineText(const ScanResults& results, char decimalSeparator) {
    std::string text;
    if (results.linesCurrent) {
        text.reserve(kScanPoints * 26);
        AppendGeneralLines(text, results.dblDeflectionLine, decimalSeparator);
    }
    return text;
}

}  // namespace karvela
