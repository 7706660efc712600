#include "beam/beam_extremes.h"

#include <algorithm>
#include <cmath>

#include "beam/polynomial_roots.h"

namespace karvela::beam {
namespace {

enum Quantity { kW, kTheta, kM, kV, kStress, kQuantities };

double ValueOf(const Piece& piece, Quantity quantity, double t) {
    const Values v = piece.At(t);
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

// The interior points where a quantity of the piece may peak: the roots of its derivative
// (w' = -theta, theta' = M / EI, M' = V, V' = -q).
int CriticalPoints(const Piece& piece, Quantity quantity, double l, double* roots) {
    switch (quantity) {
        case kW:
            return RootsInside(piece.theta.data(), 4, 0.0, l, roots);
        case kTheta:
        case kStress:
            return RootsInside(piece.M.data(), 3, 0.0, l, roots);
        case kM:
            return RootsInside(piece.V.data(), 2, 0.0, l, roots);
        case kV:
            return RootsInside(piece.q.data(), 1, 0.0, l, roots);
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
    double roots[5];
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& piece = pieces[i];
        const double l = piece.to - piece.from;
        std::array<FoundPair, kQuantities>& span = perSpan[piece.span];
        for (int q = 0; q < kQuantities; ++q) {
            const Quantity quantity = static_cast<Quantity>(q);
            if (quantity == kStress && !(piece.Zx > 0.0)) {
                continue;
            }
            Found start{ValueOf(piece, quantity, 0.0), piece.from,
                        piece.from == 0.0 ? Side::At : Side::Right, i};
            Offer(whole[q], start);
            Offer(span[q], start);
            const int count = CriticalPoints(piece, quantity, l, roots);
            for (int r = 0; r < count; ++r) {
                const Found inside{ValueOf(piece, quantity, roots[r]), piece.from + roots[r],
                                   Side::At, i};
                Offer(whole[q], inside);
                Offer(span[q], inside);
            }
            Found end{ValueOf(piece, quantity, l), piece.to, piece.to == L ? Side::At : Side::Left,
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
