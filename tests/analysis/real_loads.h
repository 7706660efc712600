#pragma once

#include <cmath>
#include <vector>

#include "analysis/beam_state.h"

namespace karvela::testing {

// The loads of a state as the load-case pictures draw them, written out without the program's
// substitutions: the overhang forces of 802 and 902 where they really act (beyond the supports)
// and both end moments of 905 and 906. Signs as everywhere: forces and loads downward positive,
// couples counter-clockwise positive. The self-weight is a uniform load over the beam.
struct RealLoads {
    struct Force {
        double x, P;
    };
    struct Couple {
        double x, M;
    };
    struct Distributed {
        double from, to, q1, q2;  // linear from q1 at `from` to q2 at `to`
        double At(double x) const { return q1 + (q2 - q1) * (x - from) / (to - from); }
    };
    std::vector<Force> forces;
    std::vector<Couple> couples;
    std::vector<Distributed> distributed;

    // The total downward load (N) and its moment about x = 0 (N.m, counter-clockwise positive:
    // a downward force at x > 0 turns the beam clockwise), couples included.
    double Total() const {
        double total = 0.0;
        for (const Force& f : forces)
            total += f.P;
        for (const Distributed& d : distributed)
            total += 0.5 * (d.q1 + d.q2) * (d.to - d.from);
        return total;
    }
    double MomentAboutLeftEnd() const {
        double moment = 0.0;
        for (const Force& f : forces)
            moment -= f.x * f.P;
        for (const Couple& c : couples)
            moment += c.M;
        for (const Distributed& d : distributed) {
            // Uniform part q1 plus a triangle rising to q2 - q1 at `to`.
            const double h = d.to - d.from;
            moment -= d.q1 * h * (d.from + h / 2.0);
            moment -= 0.5 * (d.q2 - d.q1) * h * (d.from + 2.0 * h / 3.0);
        }
        return moment;
    }
    // The size of the loads, for relative tolerances: every load's magnitude times a length L.
    double Scale(double L) const {
        double scale = 0.0;
        for (const Force& f : forces)
            scale += std::abs(f.P) * L;
        for (const Couple& c : couples)
            scale += std::abs(c.M);
        for (const Distributed& d : distributed)
            scale += (std::abs(d.q1) + std::abs(d.q2)) * L * L;
        return scale;
    }
    // The intensity at x (N/m); at a load's own end either side's value.
    double Intensity(double x) const {
        double q = 0.0;
        for (const Distributed& d : distributed) {
            if (x >= d.from && x <= d.to && d.to > d.from) {
                q += d.At(x);
            }
        }
        return q;
    }
};

inline RealLoads RealLoadsOf(const BeamState& state) {
    RealLoads loads;
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        const LoadSlot& slot = state.slot[s];
        const double L = slot.L;
        switch (code) {
            case 0:
                break;
            case 802:  // a1 beyond the support at x = L
                loads.forces.push_back({L + slot.PosP, slot.P});
                break;
            case 902:  // a1 beyond each support
                loads.forces.push_back({-slot.PosP, slot.P});
                loads.forces.push_back({L + slot.PosP, slot.P});
                break;
            case 905:  // counter-clockwise at L, clockwise at 0
                loads.couples.push_back({L, slot.M});
                loads.couples.push_back({0.0, -slot.M});
                break;
            case 906:  // both counter-clockwise
                loads.couples.push_back({L, slot.M});
                loads.couples.push_back({0.0, slot.M});
                break;
            default:
                if (slot.P != 0.0) {
                    loads.forces.push_back({slot.PosP, slot.P});
                }
                if (slot.M != 0.0) {
                    loads.couples.push_back({slot.PosM, slot.M});
                }
                if (slot.PosQ2 != slot.PosQ1) {
                    loads.distributed.push_back({slot.PosQ1, slot.PosQ2, slot.Q1, slot.Q2});
                }
        }
    }
    if (state.selfWeight != 0.0) {
        const double L = state.slot[0].L;
        loads.distributed.push_back({0.0, L, state.selfWeight, state.selfWeight});
    }
    return loads;
}

}  // namespace karvela::testing
