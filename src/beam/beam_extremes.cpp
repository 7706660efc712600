#include "beam/beam_extremes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "beam/polynomial_roots.h"

namespace karvela::beam {
namespace {

enum Quantity { kW, kTheta, kM, kV, kStress, kQuantities };

template <std::size_t N>
double Horner(const std::array<double, N>& c, double t) {
    double v = c[N - 1];
    for (std::size_t j = N - 1; j-- > 0;) {
        v = v * t + c[j];
    }
    return v;
}

// One quantity of the piece at t: only its own polynomial is evaluated.
double ValueOf(const Piece& piece, Quantity quantity, double t) {
    switch (quantity) {
        case kW:
            return Horner(piece.w, t);
        case kTheta:
            return Horner(piece.theta, t);
        case kM:
            return Horner(piece.M, t);
        case kV:
            return Horner(piece.V, t);
        case kStress:
        case kQuantities:
            break;
    }
    return Horner(piece.M, t) / piece.Zx;
}

double Pick(const Values& v, const Piece& piece, Quantity quantity) {
    switch (quantity) {
        case kW:
            return v.w;
        case kTheta:
            return v.theta;
        case kM:
            return v.M;
        case kV:
            return v.V;
        case kStress:
        case kQuantities:
            break;
    }
    return v.M / piece.Zx;
}

// A candidate remembers its piece, so that a limit at a breakpoint can be compared with the
// neighbour's afterwards.
struct Found {
    double value = 0.0;
    double x = 0.0;
    Side side = Side::At;
    int piece = 0;
};

struct FoundPair {
    Found max, min;
    bool any = false;
};

// Candidates arrive in increasing x, and at one x the left limit first: the strict comparisons
// keep the first of equal values.
void Offer(FoundPair& pair, const Found& f) {
    if (!pair.any) {
        pair.max = pair.min = f;
        pair.any = true;
        return;
    }
    if (f.value > pair.max.value) {
        pair.max = f;
    }
    if (f.value < pair.min.value) {
        pair.min = f;
    }
}

// The interior points where the quantities of a piece may peak: the roots of their derivatives
// (V' = -q, M' = V, theta' = M / EI, w' = -theta), each set bracketing the next.
struct Turns {
    double q[1], V[2], M[3], theta[4];
    int qCount, VCount, MCount, thetaCount;
};

Turns TurnsOf(const Piece& piece, double l) {
    Turns t;
    t.qCount = RootsInside(piece.q.data(), 1, 0.0, l, t.q);
    t.VCount = RootsBetween(piece.V.data(), 2, 0.0, l, t.q, t.qCount, t.V);
    t.MCount = RootsBetween(piece.M.data(), 3, 0.0, l, t.V, t.VCount, t.M);
    t.thetaCount = RootsBetween(piece.theta.data(), 4, 0.0, l, t.M, t.MCount, t.theta);
    return t;
}

// Where quantity may peak inside the piece: the roots of its derivative.
int CriticalPoints(const Turns& t, Quantity quantity, const double*& roots) {
    switch (quantity) {
        case kW:
            roots = t.theta;
            return t.thetaCount;
        case kTheta:
            roots = t.M;
            return t.MCount;
        case kM:
        case kStress:  // M / Zx with Zx constant over a piece: it turns where M does
            roots = t.V;
            return t.VCount;
        case kV:
            roots = t.q;
            return t.qCount;
        case kQuantities:
            break;
    }
    return 0;
}

// The same limit on the other side of the breakpoint, or the value itself at an end.
double OtherSide(const std::vector<Piece>& pieces, Quantity quantity, const Found& f) {
    if (f.side == Side::Left && f.piece + 1 < static_cast<int>(pieces.size())) {
        const Piece& next = pieces[f.piece + 1];
        if (quantity == kStress && !(next.Zx > 0.0)) {
            return 0.0;
        }
        return ValueOf(next, quantity, 0.0);
    }
    if (f.side == Side::Right && f.piece > 0) {
        const Piece& before = pieces[f.piece - 1];
        if (quantity == kStress && !(before.Zx > 0.0)) {
            return 0.0;
        }
        return ValueOf(before, quantity, before.to - before.from);
    }
    return f.value;
}

// A limit whose other side differs by less than a share of the quantity's largest magnitude is
// the value at the point: the quantity does not jump there.
Extreme Settle(const std::vector<Piece>& pieces, Quantity quantity, const Found& f, double scale) {
    Extreme e{f.value, f.x, f.side};
    if (f.side != Side::At && std::fabs(OtherSide(pieces, quantity, f) - f.value) <= 1e-9 * scale) {
        e.side = Side::At;
    }
    return e;
}

ExtremePair& PairOf(Extremes& extremes, Quantity quantity) {
    switch (quantity) {
        case kW:
            return extremes.w;
        case kTheta:
            return extremes.theta;
        case kM:
            return extremes.M;
        case kV:
            return extremes.V;
        case kStress:
        case kQuantities:
            break;
    }
    return extremes.stress;
}

}  // namespace

void FindExtremes(Solution& solution) {
    const std::vector<Piece>& pieces = solution.pieces;
    const double L = solution.length;
    std::array<FoundPair, kQuantities> whole;
    std::vector<std::array<FoundPair, kQuantities>> perSpan(solution.spans.size());
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& piece = pieces[i];
        const double l = piece.to - piece.from;
        const Turns turns = TurnsOf(piece, l);
        const Values atStart = piece.At(0.0), atEnd = piece.At(l);
        std::array<FoundPair, kQuantities>& span = perSpan[piece.span];
        for (int q = 0; q < kQuantities; ++q) {
            const Quantity quantity = static_cast<Quantity>(q);
            if (quantity == kStress && !(piece.Zx > 0.0)) {
                continue;
            }
            Found start{Pick(atStart, piece, quantity), piece.from,
                        piece.from == 0.0 ? Side::At : Side::Right, i};
            Offer(whole[q], start);
            Offer(span[q], start);
            const double* roots = nullptr;
            const int count = CriticalPoints(turns, quantity, roots);
            for (int r = 0; r < count; ++r) {
                const Found inside{ValueOf(piece, quantity, roots[r]), piece.from + roots[r],
                                   Side::At, i};
                Offer(whole[q], inside);
                Offer(span[q], inside);
            }
            Found end{Pick(atEnd, piece, quantity), piece.to, piece.to == L ? Side::At : Side::Left,
                      i};
            Offer(whole[q], end);
            Offer(span[q], end);
        }
    }
    for (int q = 0; q < kQuantities; ++q) {
        const Quantity quantity = static_cast<Quantity>(q);
        const FoundPair& pair = whole[q];
        if (!pair.any) {
            continue;
        }
        const double scale = std::max(std::fabs(pair.max.value), std::fabs(pair.min.value));
        PairOf(solution.extremes, quantity) = {Settle(pieces, quantity, pair.max, scale),
                                               Settle(pieces, quantity, pair.min, scale)};
        for (std::size_t s = 0; s < perSpan.size(); ++s) {
            const FoundPair& own = perSpan[s][q];
            if (own.any) {
                PairOf(solution.spans[s].extremes, quantity) = {
                    Settle(pieces, quantity, own.max, scale),
                    Settle(pieces, quantity, own.min, scale)};
            }
        }
    }
    solution.extremes.hasStress = whole[kStress].any;
    for (std::size_t s = 0; s < perSpan.size(); ++s) {
        solution.spans[s].extremes.hasStress = perSpan[s][kStress].any;
    }
}

}  // namespace karvela::beam
