#pragma once

#include <string>

#include "case_json/beam_input.h"

namespace karvela::cli {

// Appends to a general beam's answer, after its own fields, what its load combinations give:
//   ,"combinations": [{"name", "kind", "factors": [{"group", "unfavourable", "favourable"}],
//                      "extremes": {"moment", "shear"[, "stress"]} (strength) or
//                                  {"deflection"} (service),
//                      "reactions": [{"x", "force": {"max", "min"}, "moment": {...}}]}, ...]
//   ,"envelope": {"ULS": {"moment", "shear"[, "stress"], "reactions"},
//                 "SLS": {"combination": kind, "deflection", "reactions"}}
// Each extreme: {"value", "x", "side", "pattern"} with, in the envelope, the "combination" that
// governs; the pattern lists the groups that act with their factor and, for a group placed span
// by span, the "spans" it loads (indices into the answer's "spans"). Returns false, having
// appended nothing, when the beam cannot be decomposed or a number is not finite.
// With `lines`, the envelope adds "lines": {"x", "ULS": {"moment", "shear"[, "stress"]},
// "SLS": {"deflection"}}, each {"max": [...], "min": [...]} at x: every breakpoint (an inner one
// twice, its left limit first) and 2001 even points.
bool AppendCombinationAnswer(const case_json::BeamCaseInput& input, bool lines, std::string& out);

}  // namespace karvela::cli
