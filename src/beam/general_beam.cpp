#include "beam/general_beam.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "beam/beam_extremes.h"

namespace karvela::beam {
namespace {

// Positions closer than this share of the length are one position: a load that near a support
// goes into it, and no element is so short that its stiffness swamps its neighbours'.
constexpr double kSamePlace = 1e-12;
// A pivot below this share of its row's own stiffness means the beam is held by (next to)
// nothing: a mechanism when no spring takes part, otherwise a support far too soft.
constexpr double kPivotShare = 1e-10;

bool Finite(double v) {
    return std::isfinite(v);
}

RefusalReason Refuse(Refusal reason, double x, int index = -1) {
    return {reason, x, index};
}

// Checks what can be checked without solving. Refusal::None when the model may be solved.
RefusalReason Check(const Model& model, double tolerance) {
    const double L = model.length;
    if (!Finite(L)) {
        return Refuse(Refusal::NotFinite, 0.0);
    }
    if (!(L > 0.0)) {
        return Refuse(Refusal::LengthNotPositive, L);
    }
    if (model.segments.empty()) {
        return Refuse(Refusal::NoSegments, 0.0);
    }
    double end = 0.0;
    for (std::size_t i = 0; i < model.segments.size(); ++i) {
        const Segment& s = model.segments[i];
        const int n = static_cast<int>(i);
        if (!Finite(s.from) || !Finite(s.to) || !Finite(s.E) || !Finite(s.Ix) || !Finite(s.Zx) ||
            !Finite(s.selfWeight)) {
            return Refuse(Refusal::NotFinite, Finite(s.from) ? s.from : 0.0, n);
        }
        if (s.from > end + tolerance) {
            return Refuse(Refusal::SegmentGap, end, n);
        }
        if (s.from < end - tolerance) {
            return Refuse(Refusal::SegmentOverlap, s.from, n);
        }
        if (!(s.to > s.from + tolerance)) {
            return Refuse(Refusal::SegmentEmpty, s.from, n);
        }
        if (!(s.E > 0.0) || !(s.Ix > 0.0) || !Finite(s.E * s.Ix)) {
            return Refuse(Refusal::StiffnessNotPositive, s.from, n);
        }
        if (s.Zx < 0.0) {
            return Refuse(Refusal::SectionModulusNegative, s.from, n);
        }
        end = s.to;
    }
    if (std::fabs(end - L) > tolerance) {
        return Refuse(Refusal::SegmentsShort, end);
    }
    for (std::size_t i = 0; i < model.supports.size(); ++i) {
        const Support& s = model.supports[i];
        const int n = static_cast<int>(i);
        if (!Finite(s.x) || !Finite(s.k) || !Finite(s.settlement)) {
            return Refuse(Refusal::NotFinite, Finite(s.x) ? s.x : 0.0, n);
        }
        if (s.x < -tolerance || s.x > L + tolerance) {
            return Refuse(Refusal::SupportOutsideBeam, s.x, n);
        }
        const bool elastic =
            s.kind == SupportKind::Spring || s.kind == SupportKind::RotationalSpring;
        if (elastic && s.k < 0.0) {
            return Refuse(Refusal::SpringNegative, s.x, n);
        }
        const bool holdsW = s.kind == SupportKind::Pinned || s.kind == SupportKind::Fixed;
        if (!holdsW && s.settlement != 0.0) {
            return Refuse(Refusal::SettlementNotAllowed, s.x, n);
        }
    }
    for (std::size_t i = 0; i < model.hinges.size(); ++i) {
        const Hinge& h = model.hinges[i];
        if (!Finite(h.x)) {
            return Refuse(Refusal::NotFinite, 0.0, static_cast<int>(i));
        }
        if (!(h.x > tolerance && h.x < L - tolerance)) {
            return Refuse(Refusal::HingeOutsideBeam, h.x, static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < model.loads.size(); ++i) {
        const Load& load = model.loads[i];
        const int n = static_cast<int>(i);
        switch (load.kind) {
            case LoadKind::Force:
            case LoadKind::Moment: {
                const double value = load.kind == LoadKind::Force ? load.F : load.M;
                if (!Finite(load.x) || !Finite(value)) {
                    return Refuse(Refusal::NotFinite, Finite(load.x) ? load.x : 0.0, n);
                }
                if (load.x < -tolerance || load.x > L + tolerance) {
                    return Refuse(Refusal::LoadOutsideBeam, load.x, n);
                }
                break;
            }
            case LoadKind::Distributed:
                if (!Finite(load.from) || !Finite(load.to) || !Finite(load.q1) ||
                    !Finite(load.q2)) {
                    return Refuse(Refusal::NotFinite, Finite(load.from) ? load.from : 0.0, n);
                }
                if (load.from < -tolerance || load.to > L + tolerance) {
                    return Refuse(Refusal::LoadOutsideBeam,
                                  load.from < -tolerance ? load.from : load.to, n);
                }
                if (load.to < load.from) {
                    return Refuse(Refusal::LoadReversed, load.from, n);
                }
                break;
        }
    }
    return {};
}

// A point of the stiffness model: a beam end, a support, a hinge or a segment end. Its degrees of
// freedom (indices into the system) are the deflection and the rotation; a hinge has a rotation
// on either side.
struct Node {
    double x = 0.0;
    int support = -1;
    int hinge = -1;
    int w = 0;         // upward deflection v = -w, m
    int rotation = 0;  // rotation phi = theta of the element on the left (and right, no hinge)
    int rotationRight = 0;
    double force = 0.0;   // N, downward, loads acting on the node
    double couple = 0.0;  // N.m, counter-clockwise
};

// A load inside an element, in the element's own coordinate t.
struct Item {
    int element = 0;
    double t = 0.0;
    double x = 0.0;  // the same place along the beam, as given
    double F = 0.0;  // N, downward
    double M = 0.0;  // N.m, counter-clockwise
};

// A distributed load's part on one element, from ta to tb, linear from qa to qb (N/m, down).
struct Portion {
    int element = 0;
    double ta = 0.0, tb = 0.0, qa = 0.0, qb = 0.0;
    double xa = 0.0, xb = 0.0;  // the ends along the beam, as given
};

struct Element {
    int left = 0, right = 0;  // nodes
    double x0 = 0.0, l = 0.0;
    double EI = 0.0, Zx = 0.0;
    int segment = 0;
    std::array<int, 4> dof{};            // v1, phi1, v2, phi2
    std::array<double, 4> consistent{};  // nodal loads equivalent to the loads inside, upward/ccw
    std::array<double, 4> endActions{};  // what the nodes do to the element, upward/ccw
};

// Cubic Hermite shape functions of an element of length l at t, and their slopes.
std::array<double, 4> Shape(double t, double l) {
    const double s = t / l, s2 = s * s, s3 = s2 * s;
    return {1.0 - 3.0 * s2 + 2.0 * s3, l * (s - 2.0 * s2 + s3), 3.0 * s2 - 2.0 * s3, l * (s3 - s2)};
}
std::array<double, 4> ShapeSlope(double t, double l) {
    const double s = t / l, s2 = s * s;
    return {6.0 * (s2 - s) / l, 1.0 - 4.0 * s + 3.0 * s2, 6.0 * (s - s2) / l, 3.0 * s2 - 2.0 * s};
}

// The element's stiffness times d (upward deflections, counter-clockwise rotations).
std::array<double, 4> StiffnessTimes(const Element& e, const std::array<double, 4>& d) {
    const double l = e.l, k = e.EI / (l * l * l);
    const double a = 12.0 * k, b = 6.0 * k * l, c = 4.0 * k * l * l, g = 2.0 * k * l * l;
    return {a * d[0] + b * d[1] - a * d[2] + b * d[3], b * d[0] + c * d[1] - b * d[2] + g * d[3],
            -a * d[0] - b * d[1] + a * d[2] - b * d[3], b * d[0] + g * d[1] - b * d[2] + c * d[3]};
}

// A symmetric banded system, half bandwidth 4 (an element's degrees of freedom lie within five
// consecutive indices), solved by elimination without pivoting: the matrix of a stable beam is
// positive definite.
class BandSystem {
public:
    static constexpr int kHalf = 4;
    static constexpr int kWidth = 2 * kHalf + 1;

    explicit BandSystem(int n) : n_(n), a_(static_cast<std::size_t>(n) * kWidth, 0.0), b_(n, 0.0) {}

    double& at(int i, int j) { return a_[static_cast<std::size_t>(i) * kWidth + (j - i + kHalf)]; }
    double& rhs(int i) { return b_[i]; }
    int size() const { return n_; }

    // Fixes degree of freedom p at value u, keeping the others' equations.
    void Prescribe(int p, double u) {
        for (int i = std::max(0, p - kHalf); i <= std::min(n_ - 1, p + kHalf); ++i) {
            if (i != p) {
                b_[i] -= at(i, p) * u;
                at(i, p) = 0.0;
                at(p, i) = 0.0;
            }
        }
        at(p, p) = 1.0;
        b_[p] = u;
    }

    // Forward elimination. Returns -1, or the first index whose pivot fell below kPivotShare of
    // its diagonal as it was before elimination.
    int Eliminate() {
        for (int k = 0; k < n_; ++k) {
            const double diagonal = at(k, k);
            diagonals_.push_back(diagonal);
        }
        for (int k = 0; k < n_; ++k) {
            const double pivot = at(k, k);
            if (!(pivot > kPivotShare * diagonals_[k])) {
                return k;
            }
            const int last = std::min(n_ - 1, k + kHalf);
            for (int i = k + 1; i <= last; ++i) {
                const double factor = at(i, k) / pivot;
                if (factor == 0.0) {
                    continue;
                }
                for (int j = k; j <= last; ++j) {
                    at(i, j) -= factor * at(k, j);
                }
                b_[i] -= factor * b_[k];
            }
        }
        return -1;
    }

    std::vector<double> BackSubstitute() {
        std::vector<double> x(n_, 0.0);
        for (int i = n_ - 1; i >= 0; --i) {
            double sum = b_[i];
            for (int j = i + 1; j <= std::min(n_ - 1, i + kHalf); ++j) {
                sum -= at(i, j) * x[j];
            }
            x[i] = sum / at(i, i);
        }
        return x;
    }

    // After Eliminate stopped at k: a motion the beam offers no resistance to, with component k
    // set to 1 and those beyond it to 0.
    std::vector<double> NullMotion(int k) {
        std::vector<double> x(n_, 0.0);
        x[k] = 1.0;
        for (int i = k - 1; i >= 0; --i) {
            double sum = 0.0;
            for (int j = i + 1; j <= std::min(k, i + kHalf); ++j) {
                sum -= at(i, j) * x[j];
            }
            x[i] = sum / at(i, i);
        }
        return x;
    }

private:
    int n_;
    std::vector<double> a_;
    std::vector<double> b_;
    std::vector<double> diagonals_;
};

// Says why the system would not solve: which motion the beam allows, from the null motion.
RefusalReason ClassifySingular(const Model& model, const std::vector<Node>& nodes,
                               const std::vector<double>& motion, int stuck, int stuckNode) {
    double largestV = 0.0, largestPhi = 0.0;
    for (const Node& node : nodes) {
        largestV = std::max(largestV, std::fabs(motion[node.w]));
        largestPhi = std::max(largestPhi, std::fabs(motion[node.rotation]));
        largestPhi = std::max(largestPhi, std::fabs(motion[node.rotationRight]));
    }
    const double scale = largestPhi + largestV / model.length;
    // A spring the motion moves: it holds the beam, but far too weakly.
    for (const Node& node : nodes) {
        if (node.support < 0) {
            continue;
        }
        const Support& s = model.supports[node.support];
        const double moved =
            s.kind == SupportKind::Spring             ? std::fabs(motion[node.w]) / model.length
            : s.kind == SupportKind::RotationalSpring ? std::fabs(motion[node.rotation])
                                                      : 0.0;
        if (s.k > 0.0 && moved > 1e-6 * scale) {
            return Refuse(Refusal::NearlySingular, s.x, node.support);
        }
    }
    // A kink at a hinge: the hinge is where the beam folds.
    for (const Node& node : nodes) {
        if (node.hinge >= 0 &&
            std::fabs(motion[node.rotation] - motion[node.rotationRight]) > 1e-6 * scale) {
            return Refuse(Refusal::HingeMechanism, node.x, node.hinge);
        }
    }
    (void)stuck;
    return Refuse(Refusal::Mechanism, nodes[stuckNode].x);
}

// The value of a distributed load at x, exact at its ends.
double IntensityAt(const Load& load, double x) {
    if (x <= load.from) {
        return load.q1;
    }
    if (x >= load.to) {
        return load.q2;
    }
    return load.q1 + (load.q2 - load.q1) * ((x - load.from) / (load.to - load.from));
}

// Three-point Gauss-Legendre: exact for the degree-4 products of a shape function and a linear
// load.
void AddPortionLoads(Element& e, const Portion& p) {
    static constexpr double kPoint = 0.7745966692414834;  // sqrt(3/5)
    static constexpr std::array<double, 3> kAt{-kPoint, 0.0, kPoint};
    static constexpr std::array<double, 3> kWeight{5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    const double half = 0.5 * (p.tb - p.ta), middle = 0.5 * (p.ta + p.tb);
    for (int g = 0; g < 3; ++g) {
        const double t = middle + half * kAt[g];
        const double share = 0.5 * (1.0 + kAt[g]);
        const double q = p.qa + (p.qb - p.qa) * share;
        const std::array<double, 4> N = Shape(t, e.l);
        for (int i = 0; i < 4; ++i) {
            e.consistent[i] -= kWeight[g] * half * N[i] * q;
        }
    }
}

}  // namespace

Solution Solve(const Model& model) {
    Solution solution;
    solution.length = model.length;
    const double L = model.length;
    const double tolerance = kSamePlace * (Finite(L) ? std::fabs(L) : 0.0);
    solution.refusal = Check(model, tolerance);
    if (solution.refusal.reason != Refusal::None) {
        return solution;
    }
    auto snap = [&](double x) { return std::clamp(x, 0.0, L); };

    // Nodes: the ends, supports, hinges and segment ends, in order, near ones merged.
    std::vector<double> places;
    places.reserve(2 + model.supports.size() + model.hinges.size() + model.segments.size());
    places.push_back(0.0);
    places.push_back(L);
    for (const Support& s : model.supports) {
        places.push_back(snap(s.x));
    }
    for (const Hinge& h : model.hinges) {
        places.push_back(h.x);
    }
    for (std::size_t i = 1; i < model.segments.size(); ++i) {
        places.push_back(model.segments[i].from);
    }
    std::sort(places.begin(), places.end());
    std::vector<Node> nodes;
    nodes.reserve(places.size());
    for (const double x : places) {
        if (nodes.empty() || x - nodes.back().x > tolerance) {
            Node node;
            node.x = x;
            nodes.push_back(node);
        }
    }
    nodes.front().x = 0.0;
    nodes.back().x = L;
    // The node nearest x, and whether it lies within the tolerance.
    auto nearestNode = [&](double x) -> int {
        const auto it = std::lower_bound(nodes.begin(), nodes.end(), x,
                                         [](const Node& n, double at) { return n.x < at; });
        const int k = static_cast<int>(it - nodes.begin());
        if (k == static_cast<int>(nodes.size())) {
            return k - 1;
        }
        return k > 0 && x - nodes[k - 1].x < nodes[k].x - x ? k - 1 : k;
    };
    auto nodeAt = [&](double x) -> int {
        const int k = nearestNode(x);
        return std::fabs(nodes[k].x - x) <= tolerance ? k : -1;
    };
    // The element holding x (its left node), for x not on a node.
    auto elementAt = [&](double x) -> int {
        const auto it = std::upper_bound(nodes.begin(), nodes.end(), x,
                                         [](double at, const Node& n) { return at < n.x; });
        const int k = static_cast<int>(it - nodes.begin()) - 1;
        return std::clamp(k, 0, static_cast<int>(nodes.size()) - 2);
    };
    for (std::size_t i = 0; i < model.supports.size(); ++i) {
        Node& node = nodes[nearestNode(snap(model.supports[i].x))];
        if (node.support >= 0) {
            solution.refusal = Refuse(Refusal::SupportsCoincide, node.x, static_cast<int>(i));
            return solution;
        }
        node.support = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < model.hinges.size(); ++i) {
        Node& node = nodes[nearestNode(model.hinges[i].x)];
        if (node.hinge >= 0) {
            solution.refusal = Refuse(Refusal::HingesCoincide, node.x, static_cast<int>(i));
            return solution;
        }
        node.hinge = static_cast<int>(i);
        if (node.support >= 0 && model.supports[node.support].kind != SupportKind::Pinned &&
            model.supports[node.support].kind != SupportKind::Spring) {
            solution.refusal = Refuse(Refusal::HingeAtClamp, node.x, static_cast<int>(i));
            return solution;
        }
    }
    bool held = false;
    for (const Support& s : model.supports) {
        const bool elastic =
            s.kind == SupportKind::Spring || s.kind == SupportKind::RotationalSpring;
        held = held || !elastic || s.k > 0.0;
    }
    if (!held) {
        solution.refusal = Refuse(Refusal::NoSupport, 0.0);
        return solution;
    }

    // Degrees of freedom, node by node: w, the rotation, and a hinge's second rotation.
    int dofCount = 0;
    for (Node& node : nodes) {
        node.w = dofCount++;
        node.rotation = dofCount++;
        node.rotationRight = node.hinge >= 0 ? dofCount++ : node.rotation;
    }
    const int elementCount = static_cast<int>(nodes.size()) - 1;
    std::vector<Element> elements(elementCount);
    int segment = 0;
    for (int k = 0; k < elementCount; ++k) {
        Element& e = elements[k];
        e.left = k;
        e.right = k + 1;
        e.x0 = nodes[k].x;
        e.l = nodes[k + 1].x - nodes[k].x;
        const double middle = e.x0 + 0.5 * e.l;
        while (segment + 1 < static_cast<int>(model.segments.size()) &&
               model.segments[segment].to <= middle) {
            ++segment;
        }
        const Segment& s = model.segments[segment];
        e.segment = segment;
        e.EI = s.E * s.Ix;
        e.Zx = s.Zx;
        e.dof = {nodes[k].w, nodes[k].rotationRight, nodes[k + 1].w, nodes[k + 1].rotation};
    }

    // Loads: on a node, or inside an element as items and portions.
    std::vector<Item> items;
    std::vector<Portion> portions;
    for (std::size_t i = 0; i < model.loads.size(); ++i) {
        const Load& load = model.loads[i];
        if (load.kind == LoadKind::Distributed) {
            const double from = snap(load.from), to = snap(load.to);
            if (!(to - from > tolerance) || (load.q1 == 0.0 && load.q2 == 0.0)) {
                continue;
            }
            for (int k = elementAt(from); k < elementCount; ++k) {
                const Element& e = elements[k];
                if (e.x0 >= to - tolerance) {
                    break;
                }
                const double a = std::max(from, e.x0), b = std::min(to, e.x0 + e.l);
                if (b - a <= tolerance) {
                    continue;
                }
                Portion p;
                p.element = k;
                p.ta = a - e.x0;
                p.tb = b == e.x0 + e.l ? e.l : b - e.x0;
                p.qa = IntensityAt(load, a);
                p.qb = IntensityAt(load, b);
                p.xa = a;
                p.xb = b;
                portions.push_back(p);
            }
            continue;
        }
        const double x = snap(load.x);
        const double F = load.kind == LoadKind::Force ? load.F : 0.0;
        const double M = load.kind == LoadKind::Moment ? load.M : 0.0;
        if (F == 0.0 && M == 0.0) {
            continue;
        }
        if (const int n = nodeAt(x); n >= 0) {
            if (M != 0.0 && nodes[n].hinge >= 0) {
                solution.refusal = Refuse(Refusal::MomentAtHinge, nodes[n].x, static_cast<int>(i));
                return solution;
            }
            nodes[n].force += F;
            nodes[n].couple += M;
            continue;
        }
        const int k = elementAt(x);
        items.push_back({k, x - elements[k].x0, x, F, M});
    }
    for (int k = 0; k < elementCount; ++k) {
        const Segment& s = model.segments[elements[k].segment];
        if (s.selfWeight != 0.0) {
            portions.push_back({k, 0.0, elements[k].l, s.selfWeight, s.selfWeight, elements[k].x0,
                                nodes[k + 1].x});
        }
    }
    auto byPlace = [](const auto& a, const auto& b) {
        return a.element != b.element ? a.element < b.element : a.t < b.t;
    };
    std::sort(items.begin(), items.end(), byPlace);
    std::sort(portions.begin(), portions.end(),
              [](const Portion& a, const Portion& b) { return a.element < b.element; });
    for (const Item& item : items) {
        Element& e = elements[item.element];
        const std::array<double, 4> N = Shape(item.t, e.l);
        const std::array<double, 4> slope = ShapeSlope(item.t, e.l);
        for (int i = 0; i < 4; ++i) {
            e.consistent[i] += -item.F * N[i] + item.M * slope[i];
        }
    }
    for (const Portion& p : portions) {
        AddPortionLoads(elements[p.element], p);
    }

    // The system in upward deflections and counter-clockwise rotations.
    BandSystem system(dofCount);
    for (const Element& e : elements) {
        const double l = e.l, k = e.EI / (l * l * l);
        const std::array<std::array<double, 4>, 4> ke{
            {{12.0 * k, 6.0 * k * l, -12.0 * k, 6.0 * k * l},
             {6.0 * k * l, 4.0 * k * l * l, -6.0 * k * l, 2.0 * k * l * l},
             {-12.0 * k, -6.0 * k * l, 12.0 * k, -6.0 * k * l},
             {6.0 * k * l, 2.0 * k * l * l, -6.0 * k * l, 4.0 * k * l * l}}};
        for (int i = 0; i < 4; ++i) {
            system.rhs(e.dof[i]) += e.consistent[i];
            for (int j = 0; j < 4; ++j) {
                system.at(e.dof[i], e.dof[j]) += ke[i][j];
            }
        }
    }
    for (const Node& node : nodes) {
        system.rhs(node.w) -= node.force;
        system.rhs(node.rotation) += node.couple;
        if (node.support < 0) {
            continue;
        }
        const Support& s = model.supports[node.support];
        if (s.kind == SupportKind::Spring) {
            system.at(node.w, node.w) += s.k;
        } else if (s.kind == SupportKind::RotationalSpring) {
            system.at(node.rotation, node.rotation) += s.k;
        }
    }
    std::vector<int> nodeOfDof(dofCount);
    for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
        nodeOfDof[nodes[n].w] = nodeOfDof[nodes[n].rotation] = nodeOfDof[nodes[n].rotationRight] =
            n;
    }
    for (const Node& node : nodes) {
        if (node.support < 0) {
            continue;
        }
        const Support& s = model.supports[node.support];
        if (s.kind == SupportKind::Pinned || s.kind == SupportKind::Fixed) {
            system.Prescribe(node.w, -s.settlement);
        }
        if (s.kind == SupportKind::Fixed || s.kind == SupportKind::Guided) {
            system.Prescribe(node.rotation, 0.0);
        }
    }
    const int stuck = system.Eliminate();
    if (stuck >= 0) {
        const std::vector<double> motion = system.NullMotion(stuck);
        solution.refusal = ClassifySingular(model, nodes, motion, stuck, nodeOfDof[stuck]);
        return solution;
    }
    const std::vector<double> d = system.BackSubstitute();

    // End actions and reactions.
    for (Element& e : elements) {
        const std::array<double, 4> de{d[e.dof[0]], d[e.dof[1]], d[e.dof[2]], d[e.dof[3]]};
        const std::array<double, 4> kd = StiffnessTimes(e, de);
        for (int i = 0; i < 4; ++i) {
            e.endActions[i] = kd[i] - e.consistent[i];
        }
    }
    solution.reactions.resize(model.supports.size());
    for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
        const Node& node = nodes[n];
        if (node.support < 0) {
            continue;
        }
        const Support& s = model.supports[node.support];
        Reaction& r = solution.reactions[node.support];
        r.x = s.x;
        double force = node.force, moment = -node.couple;
        if (n > 0) {
            force += elements[n - 1].endActions[2];
            moment += elements[n - 1].endActions[3];
        }
        if (n < elementCount) {
            force += elements[n].endActions[0];
            moment += elements[n].endActions[1];
        }
        switch (s.kind) {
            case SupportKind::Pinned:
                r.force = force;
                break;
            case SupportKind::Fixed:
                r.force = force;
                r.moment = moment;
                break;
            case SupportKind::Guided:
                r.moment = moment;
                break;
            case SupportKind::Spring:
                r.force = s.k * -d[node.w];
                break;
            case SupportKind::RotationalSpring:
                r.moment = -s.k * d[node.rotation];
                break;
        }
    }

    // Pieces: each element from its left end, cut at the loads inside it.
    std::vector<double> cuts;
    std::size_t nextItem = 0, nextPortion = 0;
    solution.pieces.reserve(elements.size() + items.size() + 2 * portions.size());
    for (int k = 0; k < elementCount; ++k) {
        const Element& e = elements[k];
        const std::size_t firstItem = nextItem, firstPortion = nextPortion;
        while (nextItem < items.size() && items[nextItem].element == k) {
            ++nextItem;
        }
        while (nextPortion < portions.size() && portions[nextPortion].element == k) {
            ++nextPortion;
        }
        // Cuts at the places as given, so that a load's own x finds the piece it starts.
        const double start = e.x0, end = nodes[k + 1].x;
        cuts.clear();
        cuts.push_back(start);
        for (std::size_t i = firstItem; i < nextItem; ++i) {
            cuts.push_back(items[i].x);
        }
        for (std::size_t i = firstPortion; i < nextPortion; ++i) {
            cuts.push_back(portions[i].xa);
            cuts.push_back(portions[i].xb);
        }
        std::sort(cuts.begin(), cuts.end());
        // Cuts within the tolerance of the one before, or of the element's end, are that one.
        std::size_t kept = 1;
        for (std::size_t c = 1; c < cuts.size(); ++c) {
            if (cuts[c] - cuts[kept - 1] > tolerance && cuts[c] < end - tolerance) {
                cuts[kept++] = cuts[c];
            }
        }
        cuts.resize(kept);
        Values at{-d[e.dof[0]], d[e.dof[1]], -e.endActions[1], e.endActions[0]};
        const double inverseEI = 1.0 / e.EI;
        std::size_t item = firstItem;
        for (std::size_t c = 0; c < cuts.size(); ++c) {
            const double x0 = cuts[c];
            const double x1 = c + 1 < cuts.size() ? cuts[c + 1] : end;
            // Loads at this cut act before the piece that starts here.
            while (item < nextItem && items[item].x < x1) {
                at.V -= items[item].F;
                at.M -= items[item].M;
                ++item;
            }
            // The load along the piece, from every portion that covers it.
            double qa = 0.0, qs = 0.0;
            for (std::size_t i = firstPortion; i < nextPortion; ++i) {
                const Portion& p = portions[i];
                if (p.xa <= x0 + tolerance && p.xb >= x1 - tolerance) {
                    const double slope = (p.qb - p.qa) / (p.tb - p.ta);
                    qa += p.qa + slope * ((x0 - start) - p.ta);
                    qs += slope;
                }
            }
            Piece piece;
            piece.from = x0;
            piece.to = x1;
            piece.segment = e.segment;
            piece.EI = e.EI;
            piece.Zx = e.Zx;
            piece.w = {at.w,
                       -at.theta,
                       -at.M * 0.5 * inverseEI,
                       -at.V * inverseEI / 6.0,
                       qa * inverseEI / 24.0,
                       qs * inverseEI / 120.0};
            piece.theta = {at.theta, at.M * inverseEI, at.V * 0.5 * inverseEI,
                           -qa * inverseEI / 6.0, -qs * inverseEI / 24.0};
            piece.M = {at.M, at.V, -0.5 * qa, -qs / 6.0};
            piece.V = {at.V, -qa, -0.5 * qs};
            piece.q = {qa, qs};
            at = piece.At(x1 - x0);
            solution.pieces.push_back(piece);
        }
    }
    // Spans: between consecutive supports and the ends.
    std::vector<double> spanEnds{0.0};
    for (const Node& node : nodes) {
        if (node.support >= 0 && node.x > 0.0 && node.x < L) {
            spanEnds.push_back(node.x);
        }
    }
    spanEnds.push_back(L);
    solution.spans.resize(spanEnds.size() - 1);
    for (std::size_t s = 0; s + 1 < spanEnds.size(); ++s) {
        solution.spans[s].from = spanEnds[s];
        solution.spans[s].to = spanEnds[s + 1];
    }
    int span = 0;
    solution.breakpoints.reserve(solution.pieces.size() + 1);
    solution.breakpoints.push_back(0.0);
    for (Piece& piece : solution.pieces) {
        while (span + 1 < static_cast<int>(solution.spans.size()) &&
               solution.spans[span].to <= piece.from) {
            ++span;
        }
        piece.span = span;
        solution.breakpoints.push_back(piece.to);
    }
    // A spring of no stiffness holds nothing: its end is as free as one without a support.
    const auto free = [&model](const Node& node) {
        return node.support < 0 || (model.supports[node.support].kind == SupportKind::Spring &&
                                    model.supports[node.support].k == 0.0);
    };
    for (const int end : {0, static_cast<int>(nodes.size()) - 1}) {
        if (free(nodes[end])) {
            const Piece& piece = end == 0 ? solution.pieces.front() : solution.pieces.back();
            const Values v = piece.At(end == 0 ? 0.0 : piece.to - piece.from);
            solution.freeEnds.push_back({nodes[end].x, v.w, v.theta});
        }
    }

    // Equilibrium: reactions against the loads.
    Residual& residual = solution.residual;
    auto addForce = [&](double F, double x) {  // upward force F at x
        residual.force += F;
        residual.forceScale += std::fabs(F);
        residual.moment += F * x;
        residual.momentScale += std::fabs(F * x);
    };
    auto addCouple = [&](double M) {
        residual.moment += M;
        residual.momentScale += std::fabs(M);
    };
    for (std::size_t i = 0; i < model.supports.size(); ++i) {
        addForce(solution.reactions[i].force, snap(model.supports[i].x));
        addCouple(solution.reactions[i].moment);
    }
    for (const Load& load : model.loads) {
        if (load.kind == LoadKind::Force) {
            addForce(-load.F, snap(load.x));
        } else if (load.kind == LoadKind::Moment) {
            addCouple(load.M);
        } else {
            const double a = snap(load.from), b = snap(load.to), h = b - a;
            if (h > tolerance) {
                residual.force -= 0.5 * (load.q1 + load.q2) * h;
                residual.forceScale += 0.5 * std::fabs(load.q1 + load.q2) * h;
                const double first = h * (load.q1 * (2.0 * a + b) + load.q2 * (a + 2.0 * b)) / 6.0;
                residual.moment -= first;
                residual.momentScale += std::fabs(first);
            }
        }
    }
    for (const Segment& s : model.segments) {
        const double h = s.to - s.from;
        residual.force -= s.selfWeight * h;
        residual.forceScale += std::fabs(s.selfWeight * h);
        residual.moment -= s.selfWeight * h * 0.5 * (s.from + s.to);
        residual.momentScale += std::fabs(s.selfWeight * h * 0.5 * (s.from + s.to));
    }

    FindExtremes(solution);

    // Nothing non-finite leaves as an answer.
    bool finite = Finite(residual.force) && Finite(residual.moment) &&
                  Finite(residual.forceScale) && Finite(residual.momentScale);
    for (const Piece& piece : solution.pieces) {
        for (const double c : piece.w)
            finite = finite && Finite(c);
        for (const double c : piece.theta)
            finite = finite && Finite(c);
        for (const double c : piece.M)
            finite = finite && Finite(c);
        for (const double c : piece.V)
            finite = finite && Finite(c);
    }
    for (const Reaction& r : solution.reactions) {
        finite = finite && Finite(r.force) && Finite(r.moment);
    }
    // Every piece's values at both ends are among the extremes' candidates, and Horner's rule on
    // finite coefficients gives a finite value or an infinity, never a NaN: finite extremes
    // mean finite values. A stress M / Zx may overflow where the moment does not.
    const Extremes& e = solution.extremes;
    for (const ExtremePair* pair : {&e.w, &e.theta, &e.M, &e.V, &e.stress}) {
        finite = finite && Finite(pair->max.value) && Finite(pair->min.value);
    }
    if (!finite) {
        Solution refused;
        refused.length = L;
        refused.refusal = Refuse(Refusal::OutOfRange, 0.0);
        return refused;
    }
    solution.ok = true;
    return solution;
}

}  // namespace karvela::beam
