#pragma once

#include <string>

#include "analysis/beam_diagrams.h"

namespace karvela::cli {

// The fields every successful answer gains, appended as compact JSON (each with a leading comma):
//   "reactions": {"leftForce": N, "leftMoment": N.m, "rightForce": N, "rightMoment": N.m}
//     with only the reactions the supports have (a force at x = 0 always, a moment at a clamp,
//     a force where x = L is supported); a force positive when the support pushes the beam up,
//     a moment counter-clockwise positive on the beam;
//   "extremes": {"deflection": {"max": E, "min": E}, "slope": ..., "moment": ..., "shear": ...}
//     with E = {"value": v, "x": m, "side": "at" | "left" | "right"}: the exact signed extremes,
//     "left"/"right" for the limit beside a jump at x.
void AppendDiagramFields(std::string& out, const BeamDiagrams& diagrams);

// The lines --lines adds beside deflection, slope and stress: "x" (m), "moment" (N.m), "shear"
// (N).
void AppendForceLines(std::string& out, const BeamDiagrams& diagrams);

}  // namespace karvela::cli
