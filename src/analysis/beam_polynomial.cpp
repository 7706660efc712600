#include "analysis/beam_polynomial.h"

#include <algorithm>
#include <cmath>

#include "analysis/input_check.h"
#include "analysis/point_evaluation.h"

namespace karvela {
namespace {

// One slot's closed forms for one stiffness: the loads' coefficients and the support terms as
// polynomials in x (the same arrangement as the point evaluation).
struct SlotTerms {
    LoadCoefficients c;
    bool force, moment, distributed;  // a term whose load is zero adds exactly nothing
    double w1, w2, w3;                // deflection: -Rotation0, -Moment0 / 2EI, -Shear0 / 6EI
    double t0, t1, t2;                // slope: Rotation0, Moment0 / EI, Shear0 / 2EI
    double m0, m1;                    // bending moment: Moment0, Shear0
    int mirror;
    double L;
};

SlotTerms MakeSlotTerms(const SlotSolution& solution, double EI) {
    SlotTerms s;
    s.c = MakeLoadCoefficients(EI, solution.slot);
    s.force = s.c.P != 0.0;
    s.moment = s.c.M != 0.0;
    s.distributed = s.c.Q1 != 0.0 || s.c.Q2 != 0.0;
    const InitialValues& initial = solution.initial;
    s.w1 = -initial.Rotation0;
    s.w2 = -initial.Moment0 / (2.0 * EI);
    s.w3 = -initial.Shear0 / (6.0 * EI);
    s.t0 = initial.Rotation0;
    s.t1 = initial.Moment0 / EI;
    s.t2 = initial.Shear0 / (2.0 * EI);
    s.m0 = initial.Moment0;
    s.m1 = initial.Shear0;
    s.mirror = solution.mirror;
    s.L = solution.slot.L;
    return s;
}

// A slot's closed forms at x, with the loads that lie behind `probe` counted as passed: probe = x
// gives the value at x itself, where a load at x counts as passed; a probe inside a segment gives
// the form that holds along that segment, read at its end x. Also the load intensity q (N/m,
// downward positive) and its slope there, the two derivatives the polynomials need beyond V.
// The arithmetic is that of the loading functions, so a value at a point has their bits.
struct Forms {
    BeamValues v;
    double q = 0.0;
    double dq = 0.0;
};

Forms FormsAt(const SlotTerms& s, double x, double probe) {
    const LoadCoefficients& c = s.c;
    LoadingFunctions f;
    double q = 0.0, dq = 0.0;
    if (s.force && !(probe < c.PosP)) {
        const double l = x - c.PosP;
        const double l2 = l * l;
        f.Fw += c.wP * l2 * l;
        f.Ft -= c.tP * l2;
        f.Fv -= c.P;
        f.Fm -= c.P * l;
    }
    if (s.moment && !(probe < c.PosM)) {
        const double m = x - c.PosM;
        f.Fw += c.wM * m * m;
        f.Ft -= c.tM * m;
        f.Fm -= c.M;
    }
    if (s.distributed && !(probe < c.start)) {
        if (probe < c.end) {
            const double o = x - c.start;
            const double o2 = o * o, o3 = o2 * o;
            f.Fw += (c.wRamp * o + c.wStart) * o3 * o;
            f.Ft -= (c.tRamp * o + c.tStart) * o3;
            f.Fv -= (c.ramp * 0.5 * o + c.startQ) * o;
            f.Fm -= (c.ramp * (1.0 / 6.0) * o + c.startQ * 0.5) * o2;
            q = c.startQ + c.ramp * o;
            dq = c.ramp;
        } else {
            const double u = x - c.centre, u2 = u * u;
            f.Fw += c.wTotal * u * (u2 + 0.25 * c.h2) - c.wMoment * (3.0 * u2 + 0.15 * c.h2);
            f.Ft -= c.tTotal * (u2 + c.h2 * (1.0 / 12.0)) - c.tMoment * u;
            f.Fv -= c.total;
            f.Fm -= c.total * u - c.firstMoment;
        }
    }
    Forms forms;
    forms.v = {x * (s.w1 + x * (s.w2 + x * s.w3)) + f.Fw, s.t0 + x * (s.t1 + x * s.t2) + f.Ft,
               s.m0 + s.m1 * x + f.Fm, s.m1 + f.Fv};
    forms.q = q;
    forms.dq = dq;
    return forms;
}

// Mirroring about mid-span keeps deflection and moment and reverses slope and shear; the
// antisymmetric image (-1) is the mirror image with its loads reversed.
BeamValues ValuesAt(const SlotTerms& s, double x) {
    BeamValues v = FormsAt(s, x, x).v;
    if (s.mirror != 0) {
        const BeamValues image = FormsAt(s, s.L - x, s.L - x).v;
        const double sign = s.mirror;
        v.w += sign * image.w;
        v.theta -= sign * image.theta;
        v.M += sign * image.M;
        v.V -= sign * image.V;
    }
    return v;
}

// Adds the Taylor polynomial of a slot's forms read at a segment's start, from theta = -w',
// M = -EI w'', V = M' and q = -V'. Along direction -1 (a mirror image, read backwards) the odd
// powers change sign; every quantity is scaled by its factor (the image reverses slope and shear).
void AddTaylor(BeamSegment& segment, const Forms& f, double inverseEI, double direction,
               const BeamValues& factor) {
    const double d = direction;
    const double w = factor.w, t = factor.theta, m = factor.M, v = factor.V;
    const auto [fw, ft, fm, fv] = f.v;
    segment.w[0] += w * fw;
    segment.w[1] += w * d * -ft;
    segment.w[2] += w * -fm * (0.5 * inverseEI);
    segment.w[3] += w * d * -fv * (inverseEI / 6.0);
    segment.w[4] += w * f.q * (inverseEI / 24.0);
    segment.w[5] += w * d * f.dq * (inverseEI / 120.0);
    segment.theta[0] += t * ft;
    segment.theta[1] += t * d * fm * inverseEI;
    segment.theta[2] += t * fv * (0.5 * inverseEI);
    segment.theta[3] += t * d * -f.q * (inverseEI / 6.0);
    segment.theta[4] += t * -f.dq * (inverseEI / 24.0);
    segment.M[0] += m * fm;
    segment.M[1] += m * d * fv;
    segment.M[2] += m * -f.q * 0.5;
    segment.M[3] += m * d * -f.dq * (1.0 / 6.0);
    segment.V[0] += v * fv;
    segment.V[1] += v * d * -f.q;
    segment.V[2] += v * -f.dq * 0.5;
}

template <std::size_t N>
void AddCoefficients(std::array<double, N>& sum, const std::array<double, N>& add) {
    for (std::size_t j = 0; j < N; ++j) {
        sum[j] += add[j];
    }
}

void AddSegment(BeamSegment& sum, const BeamSegment& add) {
    AddCoefficients(sum.w, add.w);
    AddCoefficients(sum.theta, add.theta);
    AddCoefficients(sum.M, add.M);
    AddCoefficients(sum.V, add.V);
}

// Adds a position as a point when it lies strictly inside the beam (a NaN never does).
void AddPoint(std::array<double, BeamPolynomial::kMaxPoints>& points, int& count, double x,
              double L) {
    if (x > 0.0 && x < L) {
        points[count++] = x;
    }
}

}  // namespace

BeamValues BeamSegment::At(double t) const {
    BeamValues v;
    v.w = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * (w[4] + t * w[5]))));
    v.theta = theta[0] + t * (theta[1] + t * (theta[2] + t * (theta[3] + t * theta[4])));
    v.M = M[0] + t * (M[1] + t * (M[2] + t * M[3]));
    v.V = V[0] + t * (V[1] + t * V[2]);
    return v;
}

bool SolveSlot(int code, const LoadSlot& entered, double EI, Support support,
               SlotSolution& solution) {
    SlotSolution out;
    out.slot = entered;
    for (double* position :
         {&out.slot.X, &out.slot.PosP, &out.slot.PosM, &out.slot.PosQ1, &out.slot.PosQ2}) {
        *position = OnBeam(*position, out.slot.L);
    }
    double savedPos = 0.0;
    double savedP = 0.0;
    InitializeSpecialCase(code, savedPos, savedP, out.slot);
    bool symmetric = true;
    out.mirror = IsMirroredCase(code, symmetric) ? (symmetric ? 1 : -1) : 0;
    if (!CalcInitialValues(EI, out.slot, support, out.initial)) {
        return false;
    }
    out.code = code;
    out.overhangForce = savedP;
    solution = out;
    return true;
}

BeamValues SlotValuesAt(const SlotSolution& solution, double EI, double x) {
    return ValuesAt(MakeSlotTerms(solution, EI), x);
}

bool BeamPolynomial::Build(std::span<const SlotSolution> slots, double EI, double L) {
    pointCount_ = 0;
    L_ = 0.0;
    finite_ = false;
    slotCount_ = 0;
    if (!(EI > 0.0) || !(L > 0.0) || slots.size() > static_cast<std::size_t>(kMaxSlots)) {
        return false;
    }
    L_ = L;
    const double inverseEI = 1.0 / EI;
    std::array<SlotTerms, kMaxSlots> terms;
    int count = 0;
    points_[count++] = 0.0;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        terms[s] = MakeSlotTerms(slots[s], EI);
        const SlotTerms& t = terms[s];
        const double positions[] = {t.force ? t.c.PosP : 0.0, t.moment ? t.c.PosM : 0.0,
                                    t.distributed ? t.c.start : 0.0, t.distributed ? t.c.end : 0.0};
        for (const double x : positions) {
            AddPoint(points_, count, x, L);
            if (t.mirror != 0) {
                AddPoint(points_, count, t.L - x, L);
            }
        }
    }
    points_[count++] = L;
    std::sort(points_.begin() + 1, points_.begin() + count - 1);
    pointCount_ =
        static_cast<int>(std::unique(points_.begin(), points_.begin() + count) - points_.begin());

    for (int k = 0; k < pointCount_; ++k) {
        BeamValues sum;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const BeamValues v = ValuesAt(terms[s], points_[k]);
            sum.w += v.w;
            sum.theta += v.theta;
            sum.M += v.M;
            sum.V += v.V;
            if (k + 1 == pointCount_) {
                slotAtEnd_[s] = terms[s].mirror == 0 ? v : FormsAt(terms[s], L, L).v;
            }
        }
        atPoints_[k] = sum;
    }
    slotCount_ = static_cast<int>(slots.size());
    std::copy(slots.begin(), slots.end(), slots_.begin());
    for (int k = 0; k + 1 < pointCount_; ++k) {
        BeamSegment& segment = segments_[k];
        segment = {};
        const double start = points_[k];
        const double middle = start + 0.5 * (points_[k + 1] - start);
        for (std::size_t s = 0; s < slots.size(); ++s) {
            // Each slot's polynomial on its own, then the sum: slots that cancel leave exact zeros.
            const SlotTerms& t = terms[s];
            BeamSegment own;
            AddTaylor(own, FormsAt(t, start, middle), inverseEI, 1.0, {1.0, 1.0, 1.0, 1.0});
            if (t.mirror != 0) {
                const double sign = t.mirror;
                AddTaylor(own, FormsAt(t, t.L - start, t.L - middle), inverseEI, -1.0,
                          {sign, -sign, sign, -sign});
            }
            AddSegment(segment, own);
        }
    }
    // A product that overflowed, or a NaN, anywhere in the polynomial.
    double probe = 0.0;
    for (int k = 0; k < pointCount_; ++k) {
        const BeamValues& v = atPoints_[k];
        probe += (v.w + v.theta + v.M + v.V) * 0.0;
    }
    for (int k = 0; k + 1 < pointCount_; ++k) {
        const BeamSegment& segment = segments_[k];
        for (const double c : segment.w)
            probe += c * 0.0;
        for (const double c : segment.theta)
            probe += c * 0.0;
        for (const double c : segment.M)
            probe += c * 0.0;
        for (const double c : segment.V)
            probe += c * 0.0;
    }
    finite_ = probe == 0.0;
    return true;
}

BeamValues BeamPolynomial::At(double x) const {
    if (pointCount_ == 0) {
        return {};
    }
    int k = 0;
    while (k + 1 < pointCount_ && !(x < points_[k + 1])) {
        ++k;
    }
    if (x == points_[k] || k + 1 == pointCount_) {
        return atPoints_[k];
    }
    return segments_[k].At(x - points_[k]);
}

}  // namespace karvela
