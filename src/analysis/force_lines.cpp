#include "analysis/force_lines.h"

#include <algorithm>
#include <cmath>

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

// The positions by division, four at a time where the processor has AVX2.
__attribute__((target_clones("avx2", "default"))) void DividedPositions(double L,
                                                                        double* __restrict x) {
    for (int i = 0; i < kScanIntervals; ++i) {
        x[i] = L * i / kScanIntervals;
    }
}

// The same quotients without a division: q = p (1 / 2000) is within an ulp of p / 2000, the
// remainder r = p - 2000 q is then exact in a double and one fused step q + r (1 / 2000) gives
// the correctly rounded quotient (Markstein's theorem; the reciprocal is itself correctly
// rounded). It holds while nothing underflows or overflows, which the caller's bounds on L keep.
__attribute__((target("avx2,fma"))) void ReciprocalPositions(double L, double* __restrict x) {
    constexpr double kDivisor = kScanIntervals;
    constexpr double kReciprocal = 1.0 / kDivisor;
    for (int i = 0; i < kScanIntervals; ++i) {
        const double p = L * i;
        const double q = p * kReciprocal;
        const double r = __builtin_fma(-q, kDivisor, p);
        x[i] = __builtin_fma(r, kReciprocal, q);
    }
}

}  // namespace

void ScanPositions(double L, std::span<double> x) {
    // Far from the ends of the double range: no product, quotient or remainder leaves it.
    const bool inRange = std::fabs(L) > 1e-250 && std::fabs(L) < 1e250;
    static const bool hasFma = __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
    if (inRange && hasFma) {
        ReciprocalPositions(L, x.data());
    } else {
        DividedPositions(L, x.data());
    }
    x[kScanIntervals] = L;
}

void ScanForceLines(const BeamPolynomial& beam, std::span<double> x, std::span<double> moment,
                    std::span<double> shear) {
    const double L = beam.length();
    // Positions are written when L is new.
    if (x[kScanIntervals] != L || x[1] != ScanPointX(L, 1)) {
        ScanPositions(L, x);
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
