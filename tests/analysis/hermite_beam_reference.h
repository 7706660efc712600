#pragma once

// An independent solution of a beam for comparison: finite elements with cubic Hermite shape
// functions (two nodes, deflection and rotation at each), written from the textbook stiffness
// matrix and consistent load vectors and solved by Gaussian elimination. With the loads'
// positions among the nodes and consistent loads, such elements give the Euler-Bernoulli beam's
// exact deflections and rotations at the nodes and its exact end forces per element, whatever
// the mesh: nothing of the program's own calculation is used.
//
// The system is solved in long double: a fine mesh makes it stiff, and the comparison wants
// the exact solution to about twelve digits.
//
// Its own signs are the textbook's: v upward, rotation phi = dv/dx counter-clockwise, nodal
// forces upward, nodal moments counter-clockwise. The accessors give the program's: deflection
// downward, bending moment sagging, V = dM/dx.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace karvela::testing {

class HermiteBeam {
    using Real = long double;

public:
    struct Force {  // downward positive, N
        double x, P;
    };
    struct Couple {  // counter-clockwise positive, N.m
        double x, M;
    };
    struct Distributed {  // downward positive, N/m, linear from q1 at `from` to q2 at `to`
        double from, to, q1, q2;
    };
    struct Supports {
        bool leftForce, leftMoment, rightForce, rightMoment;
    };

    // `extraNodes`: positions that must be nodes besides the ends, the loads' positions and an
    // even division into `elements` pieces.
    HermiteBeam(double L, double EI, Supports supports, std::vector<Force> forces,
                std::vector<Couple> couples, std::vector<Distributed> distributed,
                const std::vector<double>& extraNodes, int elements = 60)
        : L_(L), EI_(EI), distributed_(std::move(distributed)) {
        for (int e = 0; e <= elements; ++e) {
            nodes_.push_back(L * e / elements);
        }
        nodes_.back() = L;
        for (const Force& f : forces)
            nodes_.push_back(f.x);
        for (const Couple& c : couples)
            nodes_.push_back(c.x);
        for (const Distributed& d : distributed_) {
            nodes_.push_back(d.from);
            nodes_.push_back(d.to);
        }
        for (const double x : extraNodes)
            nodes_.push_back(x);
        std::sort(nodes_.begin(), nodes_.end());
        nodes_.erase(std::unique(nodes_.begin(), nodes_.end(),
                                 [L](double a, double b) { return std::fabs(a - b) < 1e-12 * L; }),
                     nodes_.end());
        const std::size_t n = 2 * nodes_.size();
        std::vector<std::vector<Real>> K(n, std::vector<Real>(n, 0.0L));
        std::vector<Real> f(n, 0.0L);
        for (const Force& force : forces)
            f[2 * Node(force.x)] -= force.P;
        for (const Couple& couple : couples)
            f[2 * Node(couple.x) + 1] += couple.M;
        for (std::size_t e = 0; e + 1 < nodes_.size(); ++e) {
            const auto k = ElementStiffness(e);
            const auto load = ElementLoad(e);
            for (std::size_t i = 0; i < 4; ++i) {
                f[2 * e + i] += load[i];
                for (std::size_t j = 0; j < 4; ++j) {
                    K[2 * e + i][2 * e + j] += k[i][j];
                }
            }
        }
        fixed_ = {supports.leftForce ? 0 : -1, supports.leftMoment ? 1 : -1,
                  supports.rightForce ? static_cast<int>(n) - 2 : -1,
                  supports.rightMoment ? static_cast<int>(n) - 1 : -1};
        // Fixed degrees of freedom: their rows become u = 0.
        std::vector<std::vector<Real>> A = K;
        std::vector<Real> b = f;
        for (const int dof : fixed_) {
            if (dof < 0)
                continue;
            std::fill(A[dof].begin(), A[dof].end(), 0.0);
            A[dof][dof] = 1.0;
            b[dof] = 0.0;
        }
        u_ = Solve(A, b);
        // Reactions: what the supports add so that K u = f + R.
        reactions_.fill(0.0);
        for (std::size_t r = 0; r < fixed_.size(); ++r) {
            const int dof = fixed_[r];
            if (dof < 0)
                continue;
            Real sum = -f[dof];
            for (std::size_t j = 0; j < n; ++j)
                sum += K[dof][j] * u_[j];
            reactions_[r] = static_cast<double>(sum);
        }
    }

    // Support force upward on the beam (N) and clamping moment counter-clockwise on the beam
    // (N.m), as the program counts them.
    double LeftForce() const { return reactions_[0]; }
    double LeftMoment() const { return reactions_[1]; }
    double RightForce() const { return reactions_[2]; }
    double RightMoment() const { return reactions_[3]; }

    // At a node: deflection (m, downward) and slope (rad, counter-clockwise).
    double Deflection(double x) const { return static_cast<double>(-u_[2 * Node(x)]); }
    double Slope(double x) const { return static_cast<double>(u_[2 * Node(x) + 1]); }
    // The bending moment (sagging positive) and shear force (V = dM/dx) at a node, just right of
    // it (from the element that starts there) or, with fromLeft, just left of it.
    double Moment(double x, bool fromLeft = false) const {
        const std::size_t k = Node(x);
        if (fromLeft || k + 1 == nodes_.size()) {
            return static_cast<double>(EndForces(k - 1)[3]);
        }
        return static_cast<double>(-EndForces(k)[1]);
    }
    double Shear(double x, bool fromLeft = false) const {
        const std::size_t k = Node(x);
        if (fromLeft || k + 1 == nodes_.size()) {
            return static_cast<double>(-EndForces(k - 1)[2]);
        }
        return static_cast<double>(EndForces(k)[0]);
    }

    const std::vector<double>& nodes() const { return nodes_; }

private:
    std::size_t Node(double x) const {
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            if (std::fabs(nodes_[k] - x) < 1e-12 * L_)
                return k;
        }
        throw std::logic_error("not a node");
    }

    std::array<std::array<Real, 4>, 4> ElementStiffness(std::size_t e) const {
        const Real h = static_cast<Real>(nodes_[e + 1]) - nodes_[e];
        const Real c = EI_ / (h * h * h);
        return {{{12 * c, 6 * h * c, -12 * c, 6 * h * c},
                 {6 * h * c, 4 * h * h * c, -6 * h * c, 2 * h * h * c},
                 {-12 * c, -6 * h * c, 12 * c, -6 * h * c},
                 {6 * h * c, 2 * h * h * c, -6 * h * c, 4 * h * h * c}}};
    }

    // The consistent nodal loads of the distributed loads over element e; each load is linear
    // over the whole element, since its ends are nodes.
    std::array<Real, 4> ElementLoad(std::size_t e) const {
        const Real a = nodes_[e], b = nodes_[e + 1], h = b - a;
        std::array<Real, 4> load{};
        for (const Distributed& d : distributed_) {
            if (!(a >= d.from - 1e-12 * L_ && b <= d.to + 1e-12 * L_) || d.to <= d.from)
                continue;
            const auto at = [&](Real x) {
                return d.q1 + (d.q2 - d.q1) * (x - d.from) / (d.to - d.from);
            };
            const Real p1 = -at(a), p2 = -at(b);  // upward
            load[0] += h * (7 * p1 + 3 * p2) / 20;
            load[1] += h * h * (3 * p1 + 2 * p2) / 60;
            load[2] += h * (3 * p1 + 7 * p2) / 20;
            load[3] -= h * h * (2 * p1 + 3 * p2) / 60;
        }
        return load;
    }

    // The forces and moments the rest of the beam puts on element e's ends: upward force and
    // counter-clockwise moment at its start, then at its end.
    std::array<Real, 4> EndForces(std::size_t e) const {
        const auto k = ElementStiffness(e);
        const auto load = ElementLoad(e);
        std::array<Real, 4> end{};
        for (std::size_t i = 0; i < 4; ++i) {
            end[i] = -load[i];
            for (std::size_t j = 0; j < 4; ++j)
                end[i] += k[i][j] * u_[2 * e + j];
        }
        return end;
    }

    static std::vector<Real> Solve(std::vector<std::vector<Real>> A, std::vector<Real> b) {
        const std::size_t n = b.size();
        for (std::size_t c = 0; c < n; ++c) {
            std::size_t pivot = c;
            for (std::size_t r = c + 1; r < n; ++r)
                if (std::fabs(A[r][c]) > std::fabs(A[pivot][c]))
                    pivot = r;
            std::swap(A[c], A[pivot]);
            std::swap(b[c], b[pivot]);
            for (std::size_t r = c + 1; r < n; ++r) {
                const Real factor = A[r][c] / A[c][c];
                if (factor == 0.0)
                    continue;
                for (std::size_t j = c; j < n; ++j)
                    A[r][j] -= factor * A[c][j];
                b[r] -= factor * b[c];
            }
        }
        std::vector<Real> x(n);
        for (std::size_t r = n; r-- > 0;) {
            Real sum = b[r];
            for (std::size_t j = r + 1; j < n; ++j)
                sum -= A[r][j] * x[j];
            x[r] = sum / A[r][r];
        }
        return x;
    }

    double L_;
    Real EI_;
    std::vector<Distributed> distributed_;
    std::vector<double> nodes_;
    std::vector<Real> u_;
    std::array<int, 4> fixed_{};
    std::array<double, 4> reactions_{};
};

}  // namespace karvela::testing
