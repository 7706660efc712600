/*
 * Turns a RefusalReason into text: RefusalName gives a short identifier from the reason alone, and
 * RefusalMessage gives a sentence that also uses the refusal's position and index. The position is
 * printed in metres with six significant digits, and an index is shown counting from 1. Both
 * switches end in a fallback for a value outside the enumerators.
 */
#include "beam/beam_refusal.h"

#include <cstdio>

namespace karvela::beam {

// Each enumerator maps to a string literal, so the returned view points at static storage and
// stays valid after the call.
std::string_view RefusalName(Refusal reason) {
    switch (reason) {
        case Refusal::None:
            return "none";
        case Refusal::NotFinite:
            return "not-finite";
        case Refusal::LengthNotPositive:
            return "length-not-positive";
        case Refusal::NoSegments:
            return "no-segments";
        case Refusal::SegmentGap:
            return "segment-gap";
        case Refusal::SegmentOverlap:
            return "segment-overlap";
        case Refusal::SegmentEmpty:
            return "segment-empty";
        case Refusal::SegmentsShort:
            return "segments-short";
        case Refusal::StiffnessNotPositive:
            return "stiffness-not-positive";
        case Refusal::SectionModulusNegative:
            return "section-modulus-negative";
        case Refusal::SupportOutsideBeam:
            return "support-outside-beam";
        case Refusal::SupportsCoincide:
            return "supports-coincide";
        case Refusal::SpringNegative:
            return "spring-negative";
        case Refusal::SettlementNotAllowed:
            return "settlement-not-allowed";
        case Refusal::HingeOutsideBeam:
            return "hinge-outside-beam";
        case Refusal::HingesCoincide:
            return "hinges-coincide";
        case Refusal::HingeAtClamp:
            return "hinge-at-clamp";
        case Refusal::LoadOutsideBeam:
            return "load-outside-beam";
        case Refusal::LoadReversed:
            return "load-reversed";
        case Refusal::MomentAtHinge:
            return "moment-at-hinge";
        case Refusal::NoSupport:
            return "no-support";
        case Refusal::Mechanism:
            return "mechanism";
        case Refusal::HingeMechanism:
            return "hinge-mechanism";
        case Refusal::NearlySingular:
            return "nearly-singular";
        case Refusal::OutOfRange:
            return "out-of-range";
    }
    // The switch has no default, so a compiler can warn about a new enumerator without a case;
    // only a value cast from outside the list reaches this line.
    return "unknown";
}

namespace {

// %.6g drops trailing zeros and switches to an exponent for very small or large values: 3.0 prints
// "3" and 0.0000125 prints "1.25e-05". Thirty-two characters hold any such result, the longest
// being of the form "-1.23457e+308".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// "segment 2", counting from 1 as a reader does.
std::string Item(const char* what, int index) {
    // An index of -1 (no item) gives the bare word: ("Support", -1) gives "Support", and
    // ("Support", 0) gives "Support 1".
    return index >= 0 ? std::string(what) + " " + std::to_string(index + 1) : std::string(what);
}

}  // namespace

// The position text is built once, before the switch, even for the reasons that do not print it: x
// = 3 gives "x = 3 m".
std::string RefusalMessage(const RefusalReason& refusal) {
    const std::string at = "x = " + Number(refusal.x) + " m";
    const int i = refusal.index;
    switch (refusal.reason) {
        case Refusal::None:
            return {};
        case Refusal::NotFinite:
            return "A number of the beam is not finite (NaN or infinite).";
        case Refusal::LengthNotPositive:
            return "The beam's length must be greater than 0.";
        case Refusal::NoSegments:
            return "The beam has no segments: give at least one with E and Ix.";
        case Refusal::SegmentGap:
            return Item("Segment", i) + " leaves a gap before it at " + at +
                   ": the segments must cover the beam without gaps.";
        case Refusal::SegmentOverlap:
            // The first segment has no segment before it, so it can only overlap the beam's start;
            // Check reports its own from here, so from = -0.5 reads "Segment 1 starts at x = -0.5
            // m, before the beam's start at x = 0."
            return i == 0 ? "Segment 1 starts at " + at + ", before the beam's start at x = 0."
                          : Item("Segment", i) + " overlaps the one before it at " + at + ".";
        case Refusal::SegmentEmpty:
            return Item("Segment", i) + " at " + at +
                   " has no length: its end must lie beyond its start.";
        case Refusal::SegmentsShort:
            // Check passes the end of the last segment here, not the beam's length.
            return "The segments end at " + at + ", not at the beam's length.";
        case Refusal::StiffnessNotPositive:
            return Item("Segment", i) + " at " + at + " needs E > 0 and Ix > 0.";
        case Refusal::SectionModulusNegative:
            return Item("Segment", i) + " at " + at + " has Zx < 0 (0 means no stress).";
        case Refusal::SupportOutsideBeam:
            return Item("Support", i) + " at " + at + " lies outside the beam.";
        case Refusal::SupportsCoincide:
            return Item("Support", i) + " lies at " + at +
                   " like another support: give one per position.";
        case Refusal::SpringNegative:
            return "The spring of " + Item("support", i) + " at " + at +
                   " has a negative stiffness.";
        case Refusal::SettlementNotAllowed:
            return Item("Support", i) + " at " + at +
                   " cannot settle: only a pinned or fixed support has a settlement.";
        case Refusal::HingeOutsideBeam:
            return "The hinge at " + at + " must lie inside the beam, not at or beyond an end.";
        case Refusal::HingesCoincide:
            return "Two hinges lie at " + at + ".";
        case Refusal::HingeAtClamp:
            return "The hinge at " + at +
                   " lies on a support that holds the rotation: the side it holds is unknown.";
        case Refusal::LoadOutsideBeam:
            return Item("Load", i) + " at " + at + " lies outside the beam.";
        case Refusal::LoadReversed:
            return Item("Load", i) + " at " + at + " ends before it starts.";
        case Refusal::MomentAtHinge:
            return "The couple of " + Item("load", i) + " acts on the hinge at " + at +
                   ": move it to one side of the hinge.";
        case Refusal::NoSupport:
            return "Nothing holds the beam: it has no support, or only springs of zero stiffness.";
        case Refusal::Mechanism:
            // Here x is where the rigid-body motion shows, not the position of an item of the
            // model.
            return "The beam is unstable: its supports let it move as a rigid body (the motion "
                   "shows at " +
                   at + "). Add a support.";
        case Refusal::HingeMechanism:
            return "The hinge at " + at +
                   " lets the beam turn freely: add a support or remove the hinge.";
        case Refusal::NearlySingular:
            return "The beam is held at " + at +
                   " only by a stiffness far below the beam's own: the answer would have no "
                   "correct digits. Stiffen the support or add one.";
        case Refusal::OutOfRange:
            return "The answer does not fit in numbers: the beam's values are too large or too "
                   "small to combine.";
    }
    // Reached only for a reason outside the enumerators, as in RefusalName.
    return "The beam was refused.";
}

}  // namespace karvela::beam
