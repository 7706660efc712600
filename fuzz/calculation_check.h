/*
 * Gives the fuzzers one shared check of the beam calculation. A state that the recalculation rule
 * accepts is scanned with default options. A refused run must report its failure and leave all
 * three maxima at zero. A run that answers must give finite maxima, values at Y and lines,
 * non-negative stress, and peak indices within 0 to kScanIntervals.
 */
#pragma once

#include <cmath>
#include <vector>

#include "analysis/beam_scan.h"
#include "analysis/load_inputs.h"
#include "fuzz_check.h"

namespace karvela::fuzzing {

// An empty vector counts as finite, so empty lines pass.
inline bool AllFinite(const std::vector<double>& values) {
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// Runs the window's recalculation rule on `state`: whatever it holds, a run either answers with
// finite numbers only or refuses with a message and zero maxima.
inline void CheckCalculation(BeamState state) {
    // States the window would not recalculate are not run, so they are never checked.
    if (!RecalculationDue(state)) {
        return;
    }
    ScanResults results;
    ScanOptions options;
    const ScanOutcome outcome = DoCalculations(state, results, options);
    if (!outcome.ok) {
        FUZZ_CHECK(outcome.failure.failed());
        FUZZ_CHECK(results.dblDeflectionMax == 0.0 && results.dblSlopeMax == 0.0 &&
                   results.dblStressMax == 0.0);
        return;
    }
    FUZZ_CHECK(std::isfinite(results.dblDeflectionMax) && std::isfinite(results.dblSlopeMax) &&
               std::isfinite(results.dblStressMax));
    FUZZ_CHECK(std::isfinite(results.dblDeflectionY) && std::isfinite(results.dblSlopeY) &&
               std::isfinite(results.dblStressY));
    // Only stress must be non-negative: deflection and slope may take either sign.
    FUZZ_CHECK(results.dblStressMax >= 0.0 && results.dblStressY >= 0.0);
    FUZZ_CHECK(AllFinite(results.dblDeflectionLine) && AllFinite(results.dblSlopeLine) &&
               AllFinite(results.dblStressLine));
    // Both ends count: 0 and kScanIntervals are each valid indices.
    FUZZ_CHECK(results.iAtMaxDeflection >= 0 && results.iAtMaxDeflection <= kScanIntervals);
    FUZZ_CHECK(results.iAtMaxSlope >= 0 && results.iAtMaxSlope <= kScanIntervals);
    FUZZ_CHECK(results.iAtMaxStress >= 0 && results.iAtMaxStress <= kScanIntervals);
}

}  // namespace karvela::fuzzing
