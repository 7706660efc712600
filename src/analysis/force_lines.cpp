#include "analysis/force_lines.h"

#include <algorithm>

#include "analysis/beam_scan.h"

namespace karvela {
namespace {

// The points first .. end - 1 of the segment starting at `start`. Local copies of the
// coefficients let the loop keep them in registers (the lines could alias them otherwise), and
// the position is i * step - start as in the scan, so that M has the stress line's bits.
// Compiled for AVX2 where the processor has it and for the baseline; no FMA in either, so both
// give the scan's bits.
//
// Where no distributed load acts, V is constant and M linear. Horner's steps over the zero
// coefficients give exactly the linear form's value (0 t + 0 is 0, and 0 t + m1 is m1), so
// skipping them changes no bit of M.
__attribute__((target_clones("avx2", "default"))) void EvaluateSegment(const BeamSegment& segment,
                                                                       double start, double step,
                                                                       int first, int end,
                                                                       double* __restrict moment,
                                                                       double* __restrict shear) {
    const double m0 = segment.M[0], m1 = segment.M[1], m2 = segment.M[2], m3 = segment.M[3];
    const double v0 = segment.V[0], v1 = segment.V[1], v2 = segment.V[2];
    if (m2 == 0.0 && m3 == 0.0 && v1 == 0.0 && v2 == 0.0) {
        for (int i = first; i < end; ++i) {
            const double t = static_cast<double>(i) * step - start;
            moment[i] = m1 * t + m0;
            shear[i] = v0;
        }
        return;
    }
    for (int i = first; i < end; ++i) {
        const double t = static_cast<double>(i) * step - start;
        moment[i] = ((m3 * t + m2) * t + m1) * t + m0;
        shear[i] = (v2 * t + v1) * t + v0;
    }
}

}  // namespace

void ScanForceLines(const BeamPolynomial& beam, std::span<double> x, std::span<double> moment,
                    std::span<double> shear) {
    const double L = beam.length();
    // A division per point costs as much as the rest: positions are written when L is new.
    if (x[kScanIntervals] != L || x[1] != ScanPointX(L, 1)) {
        for (int i = 0; i < kScanPoints; ++i) {
            x[i] = ScanPointX(L, i);
        }
    }
    if (beam.pointCount() == 0) {
        std::fill(moment.begin(), moment.begin() + kScanPoints, 0.0);
        std::fill(shear.begin(), shear.begin() + kScanPoints, 0.0);
        return;
    }
    const double step = L / kScanIntervals;
    int i = 0;
    for (int k = 0; k < beam.pointCount(); ++k) {
        const double point = beam.point(k);
        const int first = FirstScanIndexFrom(point, L);
        if (k > 0 && i < first) {
            EvaluateSegment(beam.segment(k - 1), beam.point(k - 1), step, i, first, moment.data(),
                            shear.data());
        }
        i = std::max(first, i);
        if (i < kScanPoints && x[i] == point) {
            moment[i] = beam.atPoint(k).M;
            shear[i] = beam.atPoint(k).V;
            ++i;
        }
    }
}

}  // namespace karvela
