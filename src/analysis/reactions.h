#pragma once

#include "analysis/beam_polynomial.h"
#include "analysis/beam_state.h"

namespace karvela {

// What the supports do to hold the beam, superposed over the three slots.
//
// Signs: a reaction force counts positive when the support pushes the beam up. That is the load
// the beam passes down into the support, downward positive as every load of the program: under
// downward loads the reactions are positive, and they balance the loads (sum of the reactions =
// sum of the loads). A clamping moment is the couple the clamp puts on the beam, counter-clockwise
// positive as every moment of the program: a clamp at x = 0 holding a downward-loaded beam turns
// it counter-clockwise (positive), a clamp at x = L clockwise (negative). In terms of the bending
// moment (sagging positive) the left clamp's moment is -M(0) and the right clamp's M(L).
//
// The overhanging cases 802 and 902 are calculated on the span with the overhang's force moved
// to the support as a couple; their reactions are those of the real beam: the support next to an
// overhang also carries the overhang's force.
struct SupportReactions {
    Support support = Support::None;
    double leftForce = 0.0;    // N, at x = 0 (every support type holds x = 0)
    double rightForce = 0.0;   // N, at x = L; 0 for the free end of CantFree
    double leftMoment = 0.0;   // N.m, at the clamp at x = 0; 0 for SimpleSimple
    double rightMoment = 0.0;  // N.m, at the clamp at x = L; CantCant only
};

// Which reactions a support type has: a force at x = 0 always.
bool HasLeftMoment(Support support);   // clamped at x = 0
bool HasRightForce(Support support);   // supported at x = L
bool HasRightMoment(Support support);  // clamped at x = L

// The reactions of the state's active slots and its self-weight. Meant for a state the scan
// accepted (DoCalculations succeeded): false, with the result not written, when a slot cannot be
// solved (no support type, no stiffness, L <= 0). Cheap: three support solutions and three point
// values.
bool CalcReactions(const BeamState& state, SupportReactions& reactions);

// The same from the slots a scan's polynomial was built of: nothing is solved again.
SupportReactions ReactionsOf(const BeamPolynomial& beam, Support support);

}  // namespace karvela
