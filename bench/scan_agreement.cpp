// How closely the scan agrees with the scan it replaced, over many random beams on every support
// and load case: the largest difference of a line or a value at Y relative to the largest
// magnitude of its line, and every maximum whose index moved, with whether it moved within a tie
// (the two points' magnitudes equal to the same relative precision). Usage:
//   karvela_scan_agreement [cases] [seed]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "analysis/beam_scan.h"
#include "analysis/load_cases.h"
#include "analysis/load_inputs.h"
#include "legacy_scan.h"

namespace {

using namespace karvela;

struct Worst {
    double relative = 0.0;
    long caseNumber = -1;
    const char* what = "";
};

void Note(Worst& worst, double relative, long caseNumber, const char* what) {
    if (relative > worst.relative) {
        worst = {relative, caseNumber, what};
    }
}

double Scale(const std::vector<double>& line) {
    double largest = 0.0;
    for (const double v : line) {
        largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

double LineDifference(const std::vector<double>& a, const std::vector<double>& b, double scale,
                      int from, int to) {
    double largest = 0.0;
    for (int i = from; i <= to; ++i) {
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    }
    return scale > 0.0 ? largest / scale : largest;
}

}  // namespace

int main(int argc, char** argv) {
    const long cases = argc > 1 ? std::atol(argv[1]) : 200000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto catalogue = LoadCatalogue();
    const Support supports[] = {Support::SimpleSimple, Support::CantFree, Support::CantSimple,
                                Support::CantCant};
    const EntryUnits base{1.0, {1.0, 1.0}};

    Worst lines, atY, endLines;
    long compared = 0, failedBoth = 0, outcomeDiffers = 0, inexactEnd = 0, noise = 0;
    long indexMoved = 0, indexMovedInNoise = 0, indexMovedOutsideTie = 0,
         indexMovedAtInexactEnd = 0;
    ScanResults now;
    legacy::LegacyScanResults before;
    legacy::LegacyScanOptions beforeOptions;
    beforeOptions.buildElastLine = false;
    for (long n = 0; n < cases; ++n) {
        const Support support = supports[random() % 4];
        const auto ofSupport = LoadCasesOf(support);
        // Lengths of typed millimetres, and arbitrary ones.
        const double L = (random() % 2 == 0) ? static_cast<double>(100 + random() % 19900) / 1000.0
                                             : 0.1 + 19.9 * unit(random);
        BeamState state;
        ChangeSupportType(state, support, {}, base);
        state.E = 1e9 + 3e11 * unit(random);
        state.Ix = 1e-7 + 1e-4 * unit(random);
        state.Zx = 1e-6 + 1e-3 * unit(random);
        EnterLength(state, L, base);
        EnterPositionY(
            state,
            (random() % 4 == 0) ? L * static_cast<double>(random() % 5) / 4.0 : L * unit(random),
            base);
        const int slots = 1 + static_cast<int>(random() % 3);
        for (int s = 0; s < slots; ++s) {
            const LoadCaseInfo& info = ofSupport[random() % ofSupport.size()];
            // a1 sometimes on a scan point or an end, a2 up to what is left of the beam.
            const int where = static_cast<int>(random() % 4);
            double a1 = where == 0   ? L * static_cast<double>(random() % 2001) / 2000.0
                        : where == 1 ? 0.0
                                     : L * unit(random);
            if (info.code == 802 || info.code == 902) {
                a1 = L * unit(random);  // the overhang
            }
            const double a2 = (L - a1) * ((random() % 4 == 0) ? 1.0 : unit(random));
            const double f1 = (unit(random) - 0.5) * 2e4;
            const double f2 = (unit(random) - 0.5) * 2e4;
            PickLoadCase(state, s, info.code, {a1, a2, f1, f2}, base);
        }

        if (argc > 3 && n == std::atol(argv[3])) {
            std::printf("support %d L %.17g Y %.17g\n", static_cast<int>(support), L,
                        state.slot[0].X);
            for (int s = 0; s < kSlotCount; ++s) {
                const LoadSlot& o = state.slot[s];
                std::printf(
                    "slot %d code %d P %g@%.17g M %g@%.17g q %g..%g @%.17g..%.17g a1 %.17g a2 "
                    "%.17g\n",
                    s, state.loadCase(s), o.P, o.PosP, o.M, o.PosM, o.Q1, o.Q2, o.PosQ1, o.PosQ2,
                    o.dblA1, o.dblA2);
            }
        }
        const ScanOutcome a = DoCalculations(state, now);
        const ScanOutcome b = legacy::LegacyDoCalculations(state, before, beforeOptions);
        if (a.ok != b.ok || a.failure != b.failure) {
            ++outcomeDiffers;
            std::printf("case %ld: outcome differs: failure %d slot %d / %d slot %d\n", n,
                        static_cast<int>(a.failure.kind), a.failure.slot,
                        static_cast<int>(b.failure.kind), b.failure.slot);
            continue;
        }
        if (!a.ok) {
            ++failedBoth;
            continue;
        }
        ++compared;
        // The old scan's last point was L 2000 / 2000, which can round below L: a load at L then
        // did not count there, nor in the mirror image at x = 0. Those two points are compared
        // apart.
        const bool exactEnd = L * kScanIntervals / kScanIntervals == L;
        inexactEnd += exactEnd ? 0 : 1;
        const int from = exactEnd ? 0 : 1, to = exactEnd ? kScanIntervals : kScanIntervals - 1;
        // A line far below what its loads would give in general (a moment at a clamp, a force
        // on a support, loads that cancel) is rounding noise around zero: it is measured against
        // a thousandth of that nominal size instead.
        double nominalW = 0.0, nominalS = 0.0;
        for (int s = 0; s < kSlotCount; ++s) {
            if (state.loadCase(s) == 0) {
                continue;
            }
            const LoadSlot& o = state.slot[s];
            const double q = std::max(std::fabs(o.Q1), std::fabs(o.Q2));
            nominalW += (std::fabs(o.P) * L + std::fabs(o.M) + q * L * L) * L * L;
            nominalS += std::fabs(o.P) * L + std::fabs(o.M) + q * L * L;
        }
        nominalW /= state.E * state.Ix;
        nominalS /= state.Zx;
        const double floorW = 1e-3 * nominalW, floorT = floorW / L, floorS = 1e-3 * nominalS;
        noise += Scale(before.dblDeflectionLine) < floorW ? 1 : 0;
        const double sw = std::max(Scale(before.dblDeflectionLine), floorW),
                     st = std::max(Scale(before.dblSlopeLine), floorT),
                     ss = std::max(Scale(before.dblStressLine), floorS);
        Note(lines, LineDifference(now.dblDeflectionLine, before.dblDeflectionLine, sw, from, to),
             n, "deflection line");
        Note(lines, LineDifference(now.dblSlopeLine, before.dblSlopeLine, st, from, to), n,
             "slope line");
        Note(lines, LineDifference(now.dblStressLine, before.dblStressLine, ss, from, to), n,
             "stress line");
        if (!exactEnd) {
            Note(endLines,
                 LineDifference(now.dblStressLine, before.dblStressLine, ss, 0, kScanIntervals), n,
                 "stress line with its ends");
        }
        const double dy = std::fabs(now.dblDeflectionY - before.dblDeflectionY);
        const double ty = std::fabs(now.dblSlopeY - before.dblSlopeY);
        const double sy = std::fabs(now.dblStressY - before.dblStressY);
        Note(atY, sw > 0 ? dy / sw : dy, n, "deflection at Y");
        Note(atY, st > 0 ? ty / st : ty, n, "slope at Y");
        Note(atY, ss > 0 ? sy / ss : sy, n, "stress at Y");

        const auto checkIndex = [&](int mine, int theirs, const std::vector<double>& line,
                                    double scale) {
            if (mine == theirs) {
                return;
            }
            ++indexMoved;
            indexMovedInNoise += Scale(line) < scale ? 1 : 0;
            // A tie: the old line's magnitudes at both points agree to 1e-12 of the line.
            const double gap = std::fabs(std::fabs(line[mine]) - std::fabs(line[theirs]));
            if (gap <= 1e-12 * scale) {
                return;
            }
            // At the old last point of a length whose L 2000 / 2000 fell short of L.
            if (!exactEnd && (mine == kScanIntervals || theirs == kScanIntervals || mine == 0 ||
                              theirs == 0 || mine == kScanIntervals - 1)) {
                ++indexMovedAtInexactEnd;
                return;
            }
            ++indexMovedOutsideTie;
            std::printf("case %ld: maximum moved from %d to %d, gap %.3g of the line\n", n, theirs,
                        mine, gap / scale);
        };
        checkIndex(now.iAtMaxDeflection, before.iAtMaxDeflection, before.dblDeflectionLine, sw);
        checkIndex(now.iAtMaxSlope, before.iAtMaxSlope, before.dblSlopeLine, st);
        checkIndex(now.iAtMaxStress, before.iAtMaxStress, before.dblStressLine, ss);
    }
    std::printf("cases %ld: compared %ld, refused by both %ld, outcome differs %ld\n", cases,
                compared, failedBoth, outcomeDiffers);
    std::printf(
        "largest line difference (relative to the line's largest magnitude): %.3g (%s, "
        "case %ld)\n",
        lines.relative, lines.what, lines.caseNumber);
    std::printf("largest difference at Y (relative to its line): %.3g (%s, case %ld)\n",
                atY.relative, atY.what, atY.caseNumber);
    std::printf(
        "lengths whose old last point fell short of L: %ld; largest difference there "
        "with the end points: %.3g (case %ld)\n",
        inexactEnd, endLines.relative, endLines.caseNumber);
    std::printf("deflection lines of rounding noise only (measured against the floor): %ld\n",
                noise);
    std::printf("maxima at another index: %ld (%ld in lines of noise only)\n", indexMoved,
                indexMovedInNoise);
    std::printf(
        "moved outside a tie: %ld at the old short last point, "
        "%ld elsewhere\n",
        indexMovedAtInexactEnd, indexMovedOutsideTie);
    return 0;
}
