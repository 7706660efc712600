#include "legacy_scan.h"

#include <cmath>
#include <string>

#include "analysis/input_check.h"
#include "analysis/loading_functions.h"
#include "analysis/point_evaluation.h"
#include "errors/error_report.h"
#include "units/number_format.h"

namespace karvela::legacy {
namespace {

bool IsFinite(const PointResult& point) {
    return std::isfinite(point.deflection) && std::isfinite(point.slope) &&
           std::isfinite(point.stress);
}

// Sizes the lines once; a slot's lines are written whole by its scan, so only the lines of empty
// slots need zeros.
void PrepareLines(const BeamState& state, LegacyScanResults& results) {
    for (std::vector<double>* line :
         {&results.dblDeflectionLine, &results.dblSlopeLine, &results.dblStressLine}) {
        line->resize(kScanPoints);
    }
    for (int s = 0; s < kSlotCount; ++s) {
        auto& lines = results.slotLines[s];
        if (state.loadCase(s) == 0 || lines.deflection.size() != kScanPoints) {
            lines.deflection.assign(kScanPoints, 0.0);
            lines.slope.assign(kScanPoints, 0.0);
            lines.stress.assign(kScanPoints, 0.0);
        }
    }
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
                    const char* marker, const LegacyScanOptions& options) {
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

// A slot's scan overflowed: report its first point that is not finite. The overhang cases were
// scanned with their substitute moment, so the record shows that.
void ReportLineOverflow(const BeamState& state, const LegacyScanResults& results, int s,
                        const LegacyScanOptions& options) {
    const auto& lines = results.slotLines[s];
    int index = 0;
    while (index < kScanIntervals &&
           IsFinite({lines.deflection[index], lines.slope[index], lines.stress[index]})) {
        ++index;
    }
    LoadSlot slot = state.slot[s];
    double savedPos = 0.0;
    double savedP = 0.0;
    InitializeSpecialCase(state.loadCase(s), savedPos, savedP, slot);
    ReportOverflow(state, &slot, slot.L * index / kScanIntervals, index, "7", options);
}

// The slot with the positions the input check took as lying at L (BeyondEnd) put exactly there.
LoadSlot PlacedOnBeam(LoadSlot slot) {
    for (double* position : {&slot.X, &slot.PosP, &slot.PosM, &slot.PosQ1, &slot.PosQ2}) {
        *position = OnBeam(*position, slot.L);
    }
    return slot;
}

ScanOutcome Failure(ScanFailureKind kind, int slot = 0) {
    return {false, {kind, slot}};
}

}  // namespace

ScanOutcome LegacyDoCalculations(const BeamState& state, LegacyScanResults& results,
                                 const LegacyScanOptions& options) {
    results.dblDeflectionMax = results.dblSlopeMax = results.dblStressMax = 0.0;
    results.dblDeflectionY = results.dblSlopeY = results.dblStressY = 0.0;
    results.strElastLine.clear();

    if (state.LoadCase1 + state.LoadCase2 + state.LoadCase3 <= 0) {
        return Failure(ScanFailureKind::NoLoadCase);
    }
    PrepareLines(state, results);

    if (const ScanFailure failure = CheckInput(state); failure.failed()) {
        return {false, failure};
    }

    const double EI = state.E * state.Ix;
    const Stiffness stiffness{state.E, state.Ix, state.Zx};
    // Positions are shown as L i / 2 mm; a length whose positions overflow is as unusable as an
    // overflowing deflection.
    if (!std::isfinite(EI) || !std::isfinite(state.slot[0].L * kScanIntervals)) {
        return Failure(ScanFailureKind::ResultTooLarge);
    }

    std::array<PointResult, kSlotCount> atY{};
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        if (code == 0) {
            continue;
        }
        // A working copy: the substitute loads of the overhang cases never reach the state.
        LoadSlot slot = PlacedOnBeam(state.slot[s]);
        double savedPos = 0.0;
        double savedP = 0.0;
        InitializeSpecialCase(code, savedPos, savedP, slot);

        InitialValues initial;
        if (!CalcInitialValues(EI, slot, state.SupportType, initial)) {
            return slot.L > 0.0 ? Failure(ScanFailureKind::ErrorAtPosition, s + 1)
                                : Failure(ScanFailureKind::LengthNotPositive);
        }
        PointResult y;
        if (!CalcPosX(initial, slot, slot.X, stiffness, y)) {
            return Failure(ScanFailureKind::ErrorAtPosition, s + 1);
        }
        auto& lines = results.slotLines[s];
        const bool linesFinite = ScanSlot(initial, slot, stiffness, kScanIntervals,
                                          lines.deflection, lines.slope, lines.stress);

        bool symmetric = true;
        if (IsMirroredCase(code, symmetric)) {
            PointResult mirror;
            if (!CalcPosX(initial, slot, slot.L - slot.X, stiffness, mirror)) {
                return Failure(ScanFailureKind::ErrorAtPosition, s + 1);
            }
            CombineMirror(y, mirror, symmetric);
        }
        CalcSpecialCase(code, savedPos, savedP, slot, lines.deflection, lines.slope, lines.stress);
        atY[s] = y;

        if (!IsFinite(y)) {
            ReportOverflow(state, &slot, slot.X, 0, "5", options);
            return Failure(ScanFailureKind::ResultTooLarge);
        }
        if (!linesFinite) {
            ReportLineOverflow(state, results, s, options);
            return Failure(ScanFailureKind::ResultTooLarge);
        }
    }

    results.dblDeflectionY = atY[0].deflection + atY[1].deflection + atY[2].deflection;
    results.dblSlopeY = atY[0].slope + atY[1].slope + atY[2].slope;
    results.dblStressY = std::fabs(atY[0].stress + atY[1].stress + atY[2].stress);

    const auto& one = results.slotLines[0];
    const auto& two = results.slotLines[1];
    const auto& three = results.slotLines[2];
    // Strict comparisons: among equal magnitudes the point nearest x = 0 wins, and a line of
    // zeros leaves its maximum at 0 with the index of the previous run.
    for (int i = 0; i < kScanPoints; ++i) {
        const double w = one.deflection[i] + two.deflection[i] + three.deflection[i];
        const double t = one.slope[i] + two.slope[i] + three.slope[i];
        const double sigma = one.stress[i] + two.stress[i] + three.stress[i];
        results.dblDeflectionLine[i] = w;
        results.dblSlopeLine[i] = t;
        results.dblStressLine[i] = sigma;
        if (std::fabs(results.dblDeflectionMax) < std::fabs(w)) {
            results.dblDeflectionMax = w;
            results.iAtMaxDeflection = static_cast<std::int16_t>(i);
        }
        if (std::fabs(results.dblSlopeMax) < std::fabs(t)) {
            results.dblSlopeMax = t;
            results.iAtMaxSlope = static_cast<std::int16_t>(i);
        }
        if (results.dblStressMax < std::fabs(sigma)) {
            results.dblStressMax = std::fabs(sigma);
            results.iAtMaxStress = static_cast<std::int16_t>(i);
        }
    }
    // The slots' lines are finite, so a sum can only overflow to infinity, which the maxima catch.
    if (!std::isfinite(results.dblDeflectionMax) || !std::isfinite(results.dblSlopeMax) ||
        !std::isfinite(results.dblStressMax) ||
        !IsFinite({results.dblDeflectionY, results.dblSlopeY, results.dblStressY})) {
        ReportOverflow(state, nullptr, 0.0, results.iAtMaxDeflection, "32", options);
        results.dblDeflectionMax = results.dblSlopeMax = results.dblStressMax = 0.0;
        results.dblDeflectionY = results.dblSlopeY = results.dblStressY = 0.0;
        return Failure(ScanFailureKind::ResultTooLarge);
    }

    if (options.buildElastLine) {
        results.strElastLine.reserve(kScanPoints * 26);
        AppendGeneralLines(results.strElastLine, results.dblDeflectionLine,
                           options.decimalSeparator);
    }
    return {true, {}};
}

}  // namespace karvela::legacy
