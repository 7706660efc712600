/*
 * Reads values out of a solved beam. Piece::At evaluates one piece's polynomials, ValuesAt finds
 * the piece or pieces around a position and reports the limits on either side, with flags for
 * jumps. The jump flags are judged against the solution's whole-beam extremes, so those must
 * already be filled. PlotPositions merges the breakpoints with an even grid.
 */
#include "beam/beam_solution.h"

#include <algorithm>
#include <cmath>

namespace karvela::beam {

Values Piece::At(double t) const {
    Values v;
    // Horner's rule, in t measured from the piece's start; the degrees are 5 for w, 4 for theta, 3
    // for M and 2 for V.
    v.w = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * (w[4] + t * w[5]))));
    v.theta = theta[0] + t * (theta[1] + t * (theta[2] + t * (theta[3] + t * theta[4])));
    v.M = M[0] + t * (M[1] + t * (M[2] + t * M[3]));
    v.V = V[0] + t * (V[1] + t * V[2]);
    return v;
}

namespace {

double Magnitude(const ExtremePair& pair) {
    return std::max(std::fabs(pair.max.value), std::fabs(pair.min.value));
}

// A difference below this share of the quantity's largest magnitude is rounding, not a load.
constexpr double kJumpShare = 1e-9;

}  // namespace

PointValues ValuesAt(const Solution& solution, double x) {
    PointValues out;
    out.x = x;
    // Written as a negated range test, so a NaN x also returns the zero values.
    if (!solution.ok || solution.pieces.empty() || !(x >= 0.0 && x <= solution.length)) {
        return out;
    }
    const std::vector<Piece>& pieces = solution.pieces;
    // The first piece that ends at or beyond x: x lies in it, or on its end.
    const auto it = std::lower_bound(pieces.begin(), pieces.end(), x,
                                     [](const Piece& p, double at) { return p.to < at; });
    // Guards a position beyond the last piece's end by falling back to the last piece.
    const std::size_t k = it == pieces.end() ? pieces.size() - 1 : it - pieces.begin();
    const Piece& here = pieces[k];
    out.left = here.At(x - here.from);
    const Piece* rightPiece = &here;
    // On the end of a piece that has a successor, the right limit comes from that successor at t =
    // 0.
    if (x == here.to && k + 1 < pieces.size()) {
        rightPiece = &pieces[k + 1];
    }
    out.right = rightPiece->At(x - rightPiece->from);
    if (x == here.from) {
        // On a breakpoint: the left limit comes from the piece before, if any.
        if (k > 0) {
            const Piece& before = pieces[k - 1];
            out.left = before.At(x - before.from);
        } else {
            out.left = out.right;
        }
    }
    // At the beam's far end there is no piece beyond, so the right side repeats the inside value.
    if (rightPiece == &here && x == here.to) {
        out.right = out.left;
    }
    const Piece& leftPiece = x == here.from && k > 0 ? pieces[k - 1] : here;
    const double Vscale = Magnitude(solution.extremes.V);
    const double Mscale = Magnitude(solution.extremes.M);
    // With all extremes zero the threshold is zero and any difference counts as a jump; with the
    // largest |V| at 1000 N, a difference above 1e-6 N counts.
    out.shearJumps = std::fabs(out.right.V - out.left.V) > kJumpShare * Vscale;
    out.momentJumps = std::fabs(out.right.M - out.left.M) > kJumpShare * Mscale;
    out.slopeJumps = std::fabs(out.right.theta - out.left.theta) >
                     kJumpShare * Magnitude(solution.extremes.theta);
    out.hasStress = leftPiece.Zx > 0.0 || rightPiece->Zx > 0.0;
    // Each side divides by its own piece's Zx, so a stress may jump where a segment changes
    // section although M does not.
    out.stressLeft = leftPiece.Zx > 0.0 ? out.left.M / leftPiece.Zx : 0.0;
    out.stressRight = rightPiece->Zx > 0.0 ? out.right.M / rightPiece->Zx : 0.0;
    return out;
}

std::vector<double> PlotPositions(const Solution& solution, int gridCount) {
    std::vector<double> positions = solution.breakpoints;
    const double L = solution.length;
    if (gridCount >= 2 && L > 0.0) {
        const int intervals = gridCount - 1;
        positions.reserve(positions.size() + gridCount);
        for (int i = 0; i < intervals; ++i) {
            // With L = 6 and gridCount = 4 this gives 0, 2 and 4.
            positions.push_back(L * i / intervals);
        }
        // L itself is appended rather than computed, so that it matches the last breakpoint
        // exactly; unique removes only exact repeats.
        positions.push_back(L);
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

}  // namespace karvela::beam
