// The general beam against an independent solution written here: a fine mesh of cubic Hermite
// elements, the supports as Lagrange multipliers instead of eliminated freedoms, the loads by
// Gauss quadrature, and one dense system solved by Gaussian elimination with partial pivoting in
// long double. Nothing of the engine is used. With every load position among the nodes and
// consistent loads such elements are exact at the nodes, so both must agree to rounding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "beam/beam_builder.h"
#include "beam/general_beam.h"

namespace karvela::beam {
namespace {

using Real = long double;

// Output of the independent solve: node positions, nodal deflection and rotations, element-end
// moments and shears, and one force and one moment per support in the model's support order.
// solved stays false when elimination meets a zero pivot, and every vector but x is then empty.
struct Reference {
    std::vector<double> x;                // nodes
    // thetaL is the rotation used by the element ending at a node, and thetaR the one used by the
    // element starting there; they are one freedom except at a hinge node.
    std::vector<Real> w, thetaL, thetaR;  // at the nodes; thetaR differs at a hinge
    // Entry e of momentRight and shearRight lies just right of node e, the start of element e;
    // entry e of momentLeft and shearLeft lies just left of node e + 1.
    std::vector<Real> momentRight, momentLeft, shearRight, shearLeft;  // element ends
    std::vector<Real> reactionForce, reactionMoment;                   // per support
    bool solved = false;
};

// Meshes the beam so that each support, hinge, segment end and load position is a node. It numbers
// the freedoms, appends two multiplier rows per support and assembles stiffness and consistent
// loads into one augmented matrix. After elimination it recovers nodal values, element-end forces
// and reactions. subdivisions is the number of equal elements between neighbouring places.
Reference SolveReference(const Model& model, int subdivisions) {
    Reference r;
    const double L = model.length;
    // Both ends always become nodes, so the mesh spans 0 to L even with no support or load there.
    std::vector<double> places{0.0, L};
    for (const Support& s : model.supports)
        places.push_back(s.x);
    for (const Hinge& h : model.hinges)
        places.push_back(h.x);
    for (const Segment& s : model.segments)
        places.push_back(s.to);
    for (const Load& l : model.loads) {
        if (l.kind == LoadKind::Distributed) {
            places.push_back(l.from);
            places.push_back(l.to);
        } else {
            places.push_back(l.x);
        }
    }
    // Places closer than 1e-12 L are one, as positions typed twice differ in their last bit.
    std::sort(places.begin(), places.end());
    // Sorted neighbours within 1e-12 L collapse to one node; for L = 10, places 2.5 and 2.5 +
    // 1e-15 give a single node.
    places.erase(std::unique(places.begin(), places.end(),
                             [L](double a, double b) { return b - a <= 1e-12 * L; }),
                 places.end());
    // Each interval adds its start and subdivisions - 1 inner points; its end arrives as the next
    // interval's start, and L is appended last. Places {0, 4, 10} with 3 subdivisions give nodes
    // 0, 4/3, 8/3, 4, 6, 8, 10.
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        for (int j = 0; j < subdivisions; ++j) {
            r.x.push_back(places[i] + (places[i + 1] - places[i]) * j / subdivisions);
        }
    }
    r.x.push_back(L);
    const int nodes = static_cast<int>(r.x.size());
    // Nearest node: lower_bound finds the first node at or beyond x. The step back takes the
    // previous node when x lies past the last node or strictly closer to the previous one. With
    // nodes 0, 1, 2, x = 1.4 gives 1; a tie goes to the upper node.
    auto nodeOf = [&](double x) {
        int k = static_cast<int>(std::lower_bound(r.x.begin(), r.x.end(), x) - r.x.begin());
        if (k == static_cast<int>(r.x.size()) || (k > 0 && x - r.x[k - 1] < r.x[k] - x)) {
            --k;
        }
        return k;
    };
    // Each node gets a deflection and one rotation shared by both sides, and a hinge then gives
    // its node a separate right rotation numbered after all nodes. For three nodes and a hinge at
    // node 1, w is 0, 2, 4, the rotations are 1, 3, 5 and right[1] becomes 6. A second hinge at
    // the same node would leave the first extra freedom with no stiffness, and elimination would
    // stop at its zero pivot.
    std::vector<int> wDof(nodes), left(nodes), right(nodes);
    int n = 0;
    for (int i = 0; i < nodes; ++i) {
        wDof[i] = n++;
        left[i] = right[i] = n++;
    }
    for (const Hinge& h : model.hinges) {
        right[nodeOf(h.x)] = n++;
    }
    const int freedoms = n;
    // Every support reserves a deflection row and a rotation row, whether or not it holds them.
    const int constraints = static_cast<int>(model.supports.size()) * 2;
    const int size = freedoms + constraints;
    // Column size holds the right-hand side.
    std::vector<std::vector<Real>> A(size, std::vector<Real>(size + 1, 0.0L));
    // Uses the stiffness of the first segment ending beyond x, or of the last segment past them
    // all. It is queried at element midpoints, and segment ends are nodes, so no element straddles
    // a change of stiffness.
    auto ei = [&](double x) {
        for (const Segment& s : model.segments) {
            if (x < s.to) {
                return static_cast<Real>(s.E) * s.Ix;
            }
        }
        return static_cast<Real>(model.segments.back().E) * model.segments.back().Ix;
    };
    // Cubic Hermite functions on an element of length l, ordered deflection and rotation at the
    // start, then at the end; they are 1, 0, 0, 0 at t = 0 and 0, 0, 1, 0 at t = l.
    auto shape = [](Real t, Real l) {
        const Real s = t / l;
        return std::array<Real, 4>{1 - 3 * s * s + 2 * s * s * s, l * (s - 2 * s * s + s * s * s),
                                   3 * s * s - 2 * s * s * s, l * (s * s * s - s * s)};
    };
    // Kept per element because force recovery subtracts the same load terms again.
    std::vector<std::array<Real, 4>> loadVector(nodes - 1, {0, 0, 0, 0});
    for (int e = 0; e + 1 < nodes; ++e) {
        // k = EI / l^3 scales the Euler-Bernoulli element matrix below.
        const Real x0 = r.x[e], l = r.x[e + 1] - x0, k = ei(x0 + 0.5 * l) / (l * l * l);
        const Real K[4][4] = {{12 * k, 6 * k * l, -12 * k, 6 * k * l},
                              {6 * k * l, 4 * k * l * l, -6 * k * l, 2 * k * l * l},
                              {-12 * k, -6 * k * l, 12 * k, -6 * k * l},
                              {6 * k * l, 2 * k * l * l, -6 * k * l, 4 * k * l * l}};
        // The element takes its start node's right rotation and its end node's left rotation, so
        // at a hinge the two neighbouring elements turn independently.
        const int dof[4] = {wDof[e], right[e], wDof[e + 1], left[e + 1]};
        // Distributed loads and self-weight, by five-point Gauss (exact for these degrees).
        static const Real gx[5] = {-0.9061798459386640L, -0.5384693101056831L, 0.0L,
                                   0.5384693101056831L, 0.9061798459386640L};
        static const Real gw[5] = {0.2369268850561891L, 0.4786286704993665L, 0.5688888888888889L,
                                   0.4786286704993665L, 0.2369268850561891L};
        for (int g = 0; g < 5; ++g) {
            // t maps the abscissa from [-1, 1] onto [0, l]; the factor 0.5 l below is the matching
            // Jacobian.
            const Real t = 0.5L * l * (1 + gx[g]), xg = x0 + t;
            Real q = 0;
            for (const Load& load : model.loads) {
                // Gauss points lie strictly inside an element and load ends are nodes, so the open
                // test never meets a boundary. The intensity runs linearly from q1 to q2: a load
                // from 2 to 6 with q1 = 100 and q2 = 300 gives 150 at xg = 3.
                if (load.kind == LoadKind::Distributed && xg > load.from && xg < load.to) {
                    q += load.q1 + (static_cast<Real>(load.q2) - load.q1) * (xg - load.from) /
                                       (static_cast<Real>(load.to) - load.from);
                }
            }
            // Self-weight adds per unit length, like a uniform load over its segment.
            for (const Segment& s : model.segments) {
                if (xg > s.from && xg < s.to) {
                    q += s.selfWeight;
                }
            }
            const auto N = shape(t, l);
            for (int i = 0; i < 4; ++i) {
                // Positive loads enter with a minus sign, so the solved deflections point against
                // them; deflection is reported as -u further down.
                loadVector[e][i] -= 0.5L * l * gw[g] * N[i] * q;
            }
        }
        for (int i = 0; i < 4; ++i) {
            A[dof[i]][size] += loadVector[e][i];
            for (int j = 0; j < 4; ++j) {
                A[dof[i]][dof[j]] += K[i][j];
            }
        }
    }
    for (const Load& load : model.loads) {
        if (load.kind == LoadKind::Force) {
            // Point forces and couples go to their nearest node, which is exact because their
            // positions are nodes. A couple acts on the left rotation, which at a hinge node
            // belongs to the element ending there.
            A[wDof[nodeOf(load.x)]][size] -= load.F;
        } else if (load.kind == LoadKind::Moment) {
            A[left[nodeOf(load.x)]][size] += load.M;
        }
    }
    for (std::size_t s = 0; s < model.supports.size(); ++s) {
        const Support& support = model.supports[s];
        const int node = nodeOf(support.x);
        // Multiplier rows follow the freedoms, two per support in model order.
        const int rowW = freedoms + 2 * static_cast<int>(s), rowT = rowW + 1;
        // Pinned and fixed supports hold deflection, while fixed and guided ones hold rotation;
        // springs hold neither and act through stiffness.
        const bool holdsW =
            support.kind == SupportKind::Pinned || support.kind == SupportKind::Fixed;
        const bool holdsT =
            support.kind == SupportKind::Fixed || support.kind == SupportKind::Guided;
        // An unused multiplier row keeps the matrix regular: lambda = 0.
        if (holdsW) {
            // The symmetric pair adds the multiplier to the node's equilibrium and imposes u =
            // -settlement, which is w = settlement after the sign flip.
            A[rowW][wDof[node]] = A[wDof[node]][rowW] = 1;
            A[rowW][size] = -support.settlement;
        } else {
            // With zero right-hand side the unused multiplier couples to nothing, so that reaction
            // component reads zero.
            A[rowW][rowW] = 1;
        }
        if (holdsT) {
            // Rotation is held at zero; no rotation settlement exists.
            A[rowT][left[node]] = A[left[node]][rowT] = 1;
        } else {
            A[rowT][rowT] = 1;
        }
        if (support.kind == SupportKind::Spring) {
            // Stiffness adds to the diagonal of the sprung freedom, and both multiplier rows stay
            // unused.
            A[wDof[node]][wDof[node]] += support.k;
        } else if (support.kind == SupportKind::RotationalSpring) {
            A[left[node]][left[node]] += support.k;
        }
    }
    // Gaussian elimination with partial pivoting.
    for (int c = 0; c < size; ++c) {
        // Multiplier rows have zero diagonals, so elimination without row swaps would divide by
        // zero; the largest magnitude in the column becomes the pivot.
        int best = c;
        for (int i = c + 1; i < size; ++i) {
            if (std::fabs(A[i][c]) > std::fabs(A[best][c])) {
                best = i;
            }
        }
        // An exactly zero pivot means a mechanism or an unconnected freedom, and the reference
        // returns with solved false.
        if (A[best][c] == 0) {
            return r;
        }
        std::swap(A[c], A[best]);
        for (int i = c + 1; i < size; ++i) {
            const Real f = A[i][c] / A[c][c];
            if (f != 0) {
                // Columns left of c are already zero in these rows, so the update starts at c.
                for (int j = c; j <= size; ++j) {
                    A[i][j] -= f * A[c][j];
                }
            }
        }
    }
    std::vector<Real> u(size);
    for (int i = size - 1; i >= 0; --i) {
        Real sum = A[i][size];
        for (int j = i + 1; j < size; ++j) {
            sum -= A[i][j] * u[j];
        }
        u[i] = sum / A[i][i];
    }
    for (int i = 0; i < nodes; ++i) {
        // Deflection changes sign to the loads' sense; rotations keep the sign of u.
        r.w.push_back(-u[wDof[i]]);
        r.thetaL.push_back(u[left[i]]);
        r.thetaR.push_back(u[right[i]]);
    }
    for (int e = 0; e + 1 < nodes; ++e) {
        const Real x0 = r.x[e], l = r.x[e + 1] - x0, k = ei(x0 + 0.5 * l) / (l * l * l);
        const Real d[4] = {u[wDof[e]], u[right[e]], u[wDof[e + 1]], u[left[e + 1]]};
        // End forces on element e are its stiffness times its end displacements, minus its stored
        // load terms.
        const Real F1 =
            k * (12 * d[0] + 6 * l * d[1] - 12 * d[2] + 6 * l * d[3]) - loadVector[e][0];
        const Real M1 =
            k * l * (6 * d[0] + 4 * l * d[1] - 6 * d[2] + 2 * l * d[3]) - loadVector[e][1];
        const Real F2 =
            k * (-12 * d[0] - 6 * l * d[1] + 12 * d[2] - 6 * l * d[3]) - loadVector[e][2];
        const Real M2 =
            k * l * (6 * d[0] + 2 * l * d[1] - 6 * d[2] + 4 * l * d[3]) - loadVector[e][3];
        // The signs turn end forces on the element into internal shear and moment: F1 and -M1 just
        // right of node e, -F2 and M2 just left of node e + 1.
        r.shearRight.push_back(F1);
        r.momentRight.push_back(-M1);
        r.shearLeft.push_back(-F2);
        r.momentLeft.push_back(M2);
    }
    for (std::size_t s = 0; s < model.supports.size(); ++s) {
        const Support& support = model.supports[s];
        const int node = nodeOf(support.x);
        const int rowW = freedoms + 2 * static_cast<int>(s);
        // A constraint's reaction is the negated multiplier, and unused rows solved to 0, so a pin
        // reports zero moment. A spring's reaction is instead -k times the displacement of its
        // freedom.
        Real force = -u[rowW], moment = -u[rowW + 1];
        if (support.kind == SupportKind::Spring) {
            force = -support.k * u[wDof[node]];
        } else if (support.kind == SupportKind::RotationalSpring) {
            moment = -support.k * u[left[node]];
        }
        r.reactionForce.push_back(force);
        r.reactionMoment.push_back(moment);
    }
    // Set only here, after a full solve without a zero pivot.
    r.solved = true;
    return r;
}

// A random beam of 2 to 5 spans on random supports, with 0 to 2 hinges, 1 to 3 segments and 3 to
// 8 loads of every kind; positions on a grid of L / 40 so that several coincide.
Model RandomBeam(std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Grid points are multiples of L / 40 from L / 40 to 39 L / 40 and never an end; for L = 20
    // they run from 0.5 to 19.5 in steps of 0.5.
    auto grid = [&](double L) { return L * static_cast<int>(1 + 39 * unit(random)) / 40.0; };
    Model m;
    // Length lies between 4 and 20, and base EI between 1e6 and 1e7.
    m.length = 4.0 + 16.0 * unit(random);
    const double L = m.length, EI = 1e6 * (1.0 + 9.0 * unit(random));
    const int segments = 1 + static_cast<int>(3 * unit(random));
    std::vector<double> cuts{0.0};
    // On the loads' grid, computed as they are: the same place has the same bits.
    for (int i = 1; i < segments; ++i)
        cuts.push_back(L * (40 * i / segments) / 40.0);
    cuts.push_back(L);
    for (int i = 0; i < segments; ++i) {
        // Each segment gets E from 0.3 to 1.3 times EI with the next factor 1, and 30 percent of
        // segments get self-weight up to 500.
        m.segments.push_back({cuts[i], cuts[i + 1], EI * (0.3 + unit(random)), 1.0, 1e-4,
                              unit(random) < 0.3 ? 500.0 * unit(random) : 0.0});
    }
    // Two to five support attempts are made; a position already taken is skipped, so fewer may
    // remain.
    const int supports = 2 + static_cast<int>(4 * unit(random));
    for (int i = 0; i < supports; ++i) {
        const double x = i == 0 && unit(random) < 0.6 ? 0.0 : grid(L);
        bool taken = false;
        for (const Support& s : m.supports)
            taken = taken || s.x == x;
        if (taken)
            continue;
        const double pick = unit(random);
        // Spring stiffness spans 0.1 to 1000 times EI / L^3; the rotational one is scaled by L^2.
        const double k = EI / (L * L * L) * std::pow(10.0, 4.0 * unit(random) - 1.0);
        // Pins take 40 percent, a fifth of them settled by up to 0.001; clamps take 15, springs
        // 20, rotational springs 15 and guides 10 percent.
        if (pick < 0.4)
            m.supports.push_back(testing::Pin(x, unit(random) < 0.2 ? 0.001 * unit(random) : 0.0));
        else if (pick < 0.55)
            m.supports.push_back(testing::Clamp(x));
        else if (pick < 0.75)
            m.supports.push_back(testing::Spring(x, k));
        else if (pick < 0.9)
            m.supports.push_back(testing::TurnSpring(x, k * L * L));
        else
            m.supports.push_back(testing::Guide(x));
    }
    // Zero to two hinges are drawn, and each is dropped on an existing hinge or on a support other
    // than a pin or spring.
    const int hinges = static_cast<int>(3 * unit(random));
    for (int i = 0; i < hinges; ++i) {
        const double x = grid(L);
        bool clash = x >= L;
        for (const Hinge& h : m.hinges)
            clash = clash || h.x == x;
        for (const Support& s : m.supports)
            clash = clash ||
                    (s.x == x && s.kind != SupportKind::Pinned && s.kind != SupportKind::Spring);
        if (!clash)
            m.hinges.push_back({x});
    }
    const int loads = 3 + static_cast<int>(6 * unit(random));
    for (int i = 0; i < loads; ++i) {
        const double pick = unit(random);
        // Values run from -6000 to 14000, so most loads act in the positive sense.
        const double value = 2e4 * (unit(random) - 0.3);
        if (pick < 0.4) {
            // A tenth of the forces sit at the far end, x = L.
            m.loads.push_back(testing::Force(unit(random) < 0.1 ? L : grid(L), value));
        } else if (pick < 0.6) {
            const double x = grid(L);
            bool onHinge = false;
            for (const Hinge& h : m.hinges)
                onHinge = onHinge || h.x == x;
            if (!onHinge)
                m.loads.push_back(testing::Couple(x, value * L / 4));
        } else {
            // Spread loads run between two grid points, or over the whole length in 20 percent of
            // cases, with both intensities scaled by 1 / L; a zero-length pick is dropped.
            double a = grid(L), b = grid(L);
            if (a > b)
                std::swap(a, b);
            if (unit(random) < 0.2) {
                a = 0.0;
                b = L;
            }
            if (b > a)
                m.loads.push_back(testing::Spread(a, b, value / L, 2e4 * (unit(random) - 0.3) / L));
        }
    }
    return m;
}

TEST(GeneralBeamAgainstReference, RandomBeamsAgreeWithAFineHermiteMesh) {
    // With a fixed seed, every run meets the same 400 beams.
    std::mt19937_64 random(26);
    int compared = 0;
    double worstW = 0, worstTheta = 0, worstM = 0, worstV = 0, worstR = 0;
    for (int round = 0; round < 400; ++round) {
        const Model model = RandomBeam(random);
        const Solution mine = Solve(model);
        // Beams the engine refuses are skipped.
        if (!mine.ok) {
            continue;
        }
        // Three elements lie between neighbouring places; agreement at the nodes does not rest on
        // that count.
        const Reference ref = SolveReference(model, 3);
        ASSERT_TRUE(ref.solved) << "round " << round;
        ++compared;
        // Scales are the reference's largest magnitudes over nodes and element ends, so each
        // tolerance is relative to the whole beam's response.
        Real wScale = 0, tScale = 0, mScale = 0, vScale = 0;
        for (std::size_t i = 0; i < ref.x.size(); ++i) {
            wScale = std::max(wScale, std::fabs(ref.w[i]));
            tScale = std::max({tScale, std::fabs(ref.thetaL[i]), std::fabs(ref.thetaR[i])});
        }
        for (std::size_t e = 0; e < ref.momentLeft.size(); ++e) {
            mScale =
                std::max({mScale, std::fabs(ref.momentLeft[e]), std::fabs(ref.momentRight[e])});
            vScale = std::max({vScale, std::fabs(ref.shearLeft[e]), std::fabs(ref.shearRight[e])});
        }
        const double forceScale = mine.residual.forceScale;
        for (std::size_t i = 0; i < ref.x.size(); ++i) {
            // Deflection is read from the left, and rotations are read on both sides against
            // thetaL and thetaR.
            const PointValues v = ValuesAt(mine, ref.x[i]);
            const double dw = static_cast<double>(std::fabs(v.left.w - ref.w[i]) / wScale);
            const double dt =
                static_cast<double>(std::max(std::fabs(v.left.theta - ref.thetaL[i]),
                                             std::fabs(v.right.theta - ref.thetaR[i])) /
                                    tScale);
            worstW = std::max(worstW, dw);
            worstTheta = std::max(worstTheta, dt);
            EXPECT_LE(dw, 1e-9) << "round " << round << " w at " << ref.x[i];
            EXPECT_LE(dt, 1e-9) << "round " << round << " theta at " << ref.x[i];
            // The last node has no element on its right and the first none on its left, hence the
            // two guards.
            if (i + 1 < ref.x.size()) {
                const double dm =
                    static_cast<double>(std::fabs(v.right.M - ref.momentRight[i]) / mScale);
                const double dv =
                    static_cast<double>(std::fabs(v.right.V - ref.shearRight[i]) / vScale);
                worstM = std::max(worstM, dm);
                worstV = std::max(worstV, dv);
                EXPECT_LE(dm, 1e-9) << "round " << round << " M right of " << ref.x[i];
                EXPECT_LE(dv, 1e-9) << "round " << round << " V right of " << ref.x[i];
            }
            if (i > 0) {
                const double dm =
                    static_cast<double>(std::fabs(v.left.M - ref.momentLeft[i - 1]) / mScale);
                const double dv =
                    static_cast<double>(std::fabs(v.left.V - ref.shearLeft[i - 1]) / vScale);
                worstM = std::max(worstM, dm);
                worstV = std::max(worstV, dv);
                EXPECT_LE(dm, 1e-9) << "round " << round << " M left of " << ref.x[i];
                EXPECT_LE(dv, 1e-9) << "round " << round << " V left of " << ref.x[i];
            }
        }
        // Reactions pair by index with the model's supports; moments are measured against
        // forceScale times the length.
        for (std::size_t s = 0; s < model.supports.size(); ++s) {
            const double df = static_cast<double>(
                std::fabs(mine.reactions[s].force - ref.reactionForce[s]) / forceScale);
            const double dm =
                static_cast<double>(std::fabs(mine.reactions[s].moment - ref.reactionMoment[s]) /
                                    (forceScale * model.length));
            worstR = std::max({worstR, df, dm});
            EXPECT_LE(df, 1e-9) << "round " << round << " reaction force " << s;
            EXPECT_LE(dm, 1e-9) << "round " << round << " reaction moment " << s;
        }
    }
    // More than 150 of the 400 beams must have been compared.
    EXPECT_GT(compared, 150);
    std::printf(
        "largest relative differences over %d beams: w %.3g, theta %.3g, M %.3g, V %.3g, "
        "reactions %.3g\n",
        compared, worstW, worstTheta, worstM, worstV, worstR);
}

}  // namespace
}  // namespace karvela::beam
