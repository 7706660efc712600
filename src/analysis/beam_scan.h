#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/beam_polynomial.h"
#include "analysis/beam_state.h"
#include "analysis/scan_failure.h"

namespace karvela {

class ErrorReporter;

// The beam is evaluated at 2001 points: index i lies at x = L i / 2000.
inline constexpr int kScanIntervals = 2000;
inline constexpr int kScanPoints = kScanIntervals + 1;

// Scan point i. The last is L itself: L 2000 / 2000 can round below L, and a load at the end
// must count as passed there, as it does at Y = L.
inline double ScanPointX(double L, int i) {
    return i == kScanIntervals ? L : L * i / kScanIntervals;
}

// The first scan index whose position is at or beyond x (kScanPoints when none is). Every line
// along the beam splits its points among the polynomial's segments by this rule.
inline int FirstScanIndexFrom(double x, double L) {
    const double guess = std::ceil(x / L * kScanIntervals);
    int i = guess > 0.0 ? (guess < kScanPoints ? static_cast<int>(guess) : kScanPoints) : 0;
    while (i > 0 && !(ScanPointX(L, i - 1) < x)) {
        --i;
    }
    while (i < kScanPoints && ScanPointX(L, i) < x) {
        ++i;
    }
    return i;
}

// The free end of an overhang (load cases 802: beyond x = L; 902: beyond both ends). The
// overhang is as long as the longest arm of the forces on it. Its tip deflects with the
// support's rotation and as a cantilever under its forces and its self-weight.
struct OverhangTip {
    double length = 0.0;      // m, a; 0 where the beam has no overhang
    double deflection = 0.0;  // m, downward positive
};

// Results of the last scan. The window keeps one between runs; the plot and the report read it.
struct ScanResults {
    std::vector<double> dblDeflectionLine;  // m, total deflection at each scan point
    std::vector<double> dblSlopeLine;       // rad
    std::vector<double> dblStressLine;      // Pa
    double dblDeflectionMax = 0.0;          // m, largest magnitude with its sign
    double dblSlopeMax = 0.0;               // rad, largest magnitude with its sign
    double dblStressMax = 0.0;              // Pa, largest magnitude, never negative
    // Scan indices of the maxima. A run that finds only zeros leaves them where they were.
    std::int16_t iAtMaxDeflection = 0;
    std::int16_t iAtMaxSlope = 0;
    std::int16_t iAtMaxStress = 0;
    double dblDeflectionY = 0.0;  // m, at position Y, with its sign
    double dblSlopeY = 0.0;       // rad, with its sign
    double dblStressY = 0.0;      // Pa, magnitude of the summed stress at Y
    // True when the lines and the polynomial belong to the last run, which succeeded. A failed
    // run may leave the lines partly written.
    bool linesCurrent = false;
    // The superposed beam of the last successful run, and the stiffness and section modulus it
    // was calculated with (Zx 0: no stress), for the exact extremes beside the grid's.
    BeamPolynomial beam;
    double EI = 0.0;  // N.m^2
    double Zx = 0.0;  // m^3
    // The overhangs' tips beyond x = 0 and x = L, of the last successful run.
    OverhangTip leftTip, rightTip;
};

struct ScanOptions {
    char decimalSeparator = '.';        // of the numbers in error records
    ErrorReporter* reporter = nullptr;  // receives the records of trapped failures
};

struct ScanOutcome {
    bool ok = false;
    ScanFailure failure;  // why, when !ok: the No-results line's reason
};

// The self-weight as a slot of its own: the uniform load over the whole span of these supports
// (`code`, the support type's uniform full-length case), with the position Y of the entered
// slots.
LoadSlot SelfWeightSlot(const BeamState& state, int code);

// The overhang's length beyond x = L (right) or x = 0 (left) of the state's active slots: the
// longest arm of a force on it, 0 where there is none.
double OverhangLength(const BeamState& state, bool right);

// The self-weight of the overhangs as the span carries it: their weight q a at their centre,
// a / 2 beyond the support, as a force on an overhang (802 or 902 by the support type). False
// when there is no self-weight or no overhang.
bool OverhangSelfWeightSlot(const BeamState& state, int& code, LoadSlot& slot);

// One recalculation: checks the inputs, superposes the active slots into one piecewise
// polynomial, evaluates it at Y and along the beam and finds the maxima. On failure the maxima
// and values at Y are 0 and the failure says why; the indices keep what the last run left. The
// state is not changed. Nothing is allocated once the lines have their size.
ScanOutcome DoCalculations(const BeamState& state, ScanResults& results,
                           const ScanOptions& options = {});

// The deflection line as text, for a reader that needs it: 2001 general-format numbers, each
// ending in CR LF, with the given decimal separator. Empty when the last run did not succeed.
std::string ElasticLineText(const ScanResults& results, char decimalSeparator);

}  // namespace karvela
