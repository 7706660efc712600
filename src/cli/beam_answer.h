#pragma once

#include <string>
#include <vector>

#include "beam/beam_solution.h"
#include "case_json/beam_input.h"

namespace karvela::cli {

// The points of --lines for a general beam: the breakpoints and an even grid of this many points.
// As many as the classic lines, so a plot of either looks alike.
inline constexpr int kBeamLineGridPoints = 2001;

// Solves a general beam and appends its answer as compact JSON to `out`:
//   {"ok": true,
//    "reactions": [{"x", "force", "moment"}, ...]   in the order of the supports
//    "extremes": {"deflection", "slope", "moment", "shear"[, "stress"]}  as the classic answer's
//    "spans": [{"from", "to", "extremes"}, ...]     between supports, and the overhangs
//    "freeEnds": [{"x", "deflection", "slope"}, ...]
//    "residual": {"force", "moment"}                 equilibrium, N and N.m about x = 0
//    "at": [{"x", "deflection", "slope", "moment", "shear"[, "stress"][, "left": {...}]}, ...]}
// "at" gives the values just right of x (a load there counts as passed; at the far end those
// inside the beam) and, where the slope (at a hinge), moment, shear or stress jump, "left" with
// their values just left.
// With `lines`: "x", "deflection", "slope", "moment", "shear" (and "stress" when every segment
// gives Zx) at the breakpoints and kBeamLineGridPoints even points; where a value jumps, its
// position comes twice, the left value first.
// A beam the solver refuses answers {"ok": false, "message": ..., "reason": ...}; so does one
// whose results pass the range of a double.
void AppendBeamAnswer(const case_json::BeamCaseInput& input, bool lines, std::string& out);
// The same answer for a solution of the input's model already at hand.
void AppendBeamAnswer(const case_json::BeamCaseInput& input, const beam::Solution& solution,
                      bool lines, std::string& out);

// The lines of --lines as numbers, each the same length: x (m), deflection (m), slope (rad),
// moment (N m), shear (N) and, when hasStress, stress (Pa; else empty).
struct BeamLines {
    std::vector<double> x;
    std::vector<double> deflection;
    std::vector<double> slope;
    std::vector<double> moment;
    std::vector<double> shear;
    std::vector<double> stress;
    bool hasStress = false;
};
BeamLines LinesOf(const beam::Model& model, const beam::Solution& solution,
                  int gridPoints = kBeamLineGridPoints);

}  // namespace karvela::cli
