#include "analysis/beam_diagrams.h"

#include "analysis/force_lines.h"

namespace karvela {

bool CalcDiagrams(const BeamState& state, const ScanResults& scan, BeamDiagrams& diagrams) {
    diagrams.current = false;
    if (!scan.linesCurrent || scan.beam.pointCount() == 0) {
        return false;
    }
    diagrams.reactions = ReactionsOf(scan.beam, state.SupportType);
    for (std::vector<double>* line : {&diagrams.x, &diagrams.moment, &diagrams.shear}) {
        line->resize(kScanPoints);
    }
    ScanForceLines(scan.beam, diagrams.x, diagrams.moment, diagrams.shear);
    diagrams.extremes = FindExtremes(
        scan.beam,
        {diagrams.x, scan.dblDeflectionLine, scan.dblSlopeLine, diagrams.moment, diagrams.shear},
        &diagrams.jumps);
    diagrams.current = true;
    return true;
}

}  // namespace karvela
