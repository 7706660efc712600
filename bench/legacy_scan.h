#pragma once

// The scan as it was before the beam became one piecewise polynomial: each slot evaluated point by
// point through its loading functions into its own lines, the mirrored cases folded afterwards,
// the three slots summed with the maxima, and the deflection text built on every run. Kept only as
// the baseline the benchmarks and the agreement check compare the product's scan with.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/beam_scan.h"
#include "analysis/beam_state.h"

namespace karvela {

class ErrorReporter;

namespace legacy {

// The results as the old scan kept them, with the per-slot lines and the text.
struct LegacyScanResults {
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
    // The deflection line as text for the plot: 2001 general-format numbers, each ending in CR LF.
    std::string strElastLine;

    // Per-slot working lines, kept here so a run allocates nothing once they exist.
    struct SlotLines {
        std::vector<double> deflection, slope, stress;
    };
    std::array<SlotLines, kSlotCount> slotLines;
};

struct LegacyScanOptions {
    char decimalSeparator = '.';        // of the numbers in strElastLine and error records
    bool buildElastLine = true;         // batch runs have no plot and skip the text
    ErrorReporter* reporter = nullptr;  // receives the records of trapped failures
};

ScanOutcome LegacyDoCalculations(const BeamState& state, LegacyScanResults& results,
                                 const LegacyScanOptions& options = {});

}  // namespace legacy
}  // namespace karvela
