#pragma once

#include <string>
#include <string_view>

namespace karvela::beam {

// Why a beam was not solved. The position and the index say where; an index counts within its
// own list of the model (segments, supports, hinges or loads), -1 where none applies.
enum class Refusal {
    None,
    NotFinite,               // a number of the model is NaN or infinite
    LengthNotPositive,       // length <= 0
    NoSegments,              // no segment at all
    SegmentGap,              // a segment starts after the previous one ends (or after 0)
    SegmentOverlap,          // a segment starts before the previous one ends
    SegmentEmpty,            // to <= from
    SegmentsShort,           // the last segment ends before or beyond the beam's length
    StiffnessNotPositive,    // E <= 0 or Ix <= 0
    SectionModulusNegative,  // Zx < 0
    SupportOutsideBeam,
    SupportsCoincide,      // two supports at one position
    SpringNegative,        // k < 0
    SettlementNotAllowed,  // a settlement on a support that does not hold w rigidly
    HingeOutsideBeam,      // a hinge at an end or outside: it releases nothing there
    HingesCoincide,
    HingeAtClamp,  // a hinge where a support holds the rotation: which side is held?
    LoadOutsideBeam,
    LoadReversed,    // a distributed load with to < from
    MomentAtHinge,   // a couple on a hinge: which side does it turn?
    NoSupport,       // nothing holds the beam (no supports, or springs of zero stiffness)
    Mechanism,       // the beam can move as a rigid body: too few supports
    HingeMechanism,  // a hinge lets part of the beam turn freely
    NearlySingular,  // held only by a stiffness far below the beam's own: no digits left
    OutOfRange,      // the answer overflows: numbers too large or too small to combine
};

struct RefusalReason {
    Refusal reason = Refusal::None;
    double x = 0.0;  // m, where (the item's position, or where the motion shows)
    int index = -1;  // the item in its list of the model
};

// A short identifier ("mechanism", "hinge-mechanism", ...), stable for scripts.
std::string_view RefusalName(Refusal reason);

// One English sentence that says what is wrong and where, e.g. "The hinge at x = 3 m lets the
// beam turn freely: add a support or remove the hinge." Empty for Refusal::None.
std::string RefusalMessage(const RefusalReason& refusal);

}  // namespace karvela::beam
