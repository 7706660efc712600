#pragma once

#include <string>
#include <vector>

namespace karvela::beam {

// A straight beam from x = 0 to x = length, on any supports, with hinges, segments of their own
// stiffness and any number of loads. Everything in base units: m, N, N.m, N/m, Pa, m^4, m^3, rad.
//
// Signs, the same as the classic single-span results: x runs from the left end; deflection w is
// positive downward, slope theta = -dw/dx positive counter-clockwise; a positive bending moment M
// sags the beam, the shear force is V = dM/dx. Forces and distributed loads act downward when
// positive; a couple is positive counter-clockwise. A reaction force is positive when the support
// pushes the beam up, a reaction moment when the support turns the beam counter-clockwise (a
// clamp at the left end of a downward-loaded cantilever: positive). A settlement is the
// prescribed deflection of a support, downward positive like w.

enum class SupportKind {
    Pinned,            // w = settlement (a pin or a roller: vertical loads cannot tell them apart)
    Fixed,             // w = settlement and theta = 0
    Guided,            // theta = 0, w free
    Spring,            // a vertical spring of stiffness k, N/m (0 holds nothing)
    RotationalSpring,  // a rotational spring of stiffness k, N.m/rad; w free
};

struct Support {
    double x = 0.0;  // m
    SupportKind kind = SupportKind::Pinned;
    double k = 0.0;           // N/m for Spring, N.m/rad for RotationalSpring; unused otherwise
    double settlement = 0.0;  // m, downward; Pinned and Fixed only
};

// A moment release strictly inside the beam: M = 0 there, the slope may kink.
struct Hinge {
    double x = 0.0;  // m
};

// A stretch of one section and material. The segments, in order, cover 0 to length without gaps
// or overlaps.
struct Segment {
    double from = 0.0;        // m
    double to = 0.0;          // m
    double E = 0.0;           // Pa
    double Ix = 0.0;          // m^4
    double Zx = 0.0;          // m^3; 0: no stress is reported along the segment
    double selfWeight = 0.0;  // N/m, downward, over the whole segment
};

enum class LoadKind {
    Force,        // F at x
    Moment,       // M at x
    Distributed,  // from q1 at `from` to q2 at `to`, linear in between
};

// One load. Only the fields of its kind are read. The name and group are carried for the
// caller (load combinations come later); every load simply adds.
struct Load {
    LoadKind kind = LoadKind::Force;
    double x = 0.0;     // m, Force and Moment
    double F = 0.0;     // N, downward
    double M = 0.0;     // N.m, counter-clockwise
    double from = 0.0;  // m, Distributed; from <= to, a load of no length adds nothing
    double to = 0.0;    // m
    double q1 = 0.0;    // N/m at from, downward
    double q2 = 0.0;    // N/m at to
    std::string name;
    std::string group;
};

struct Model {
    double length = 0.0;  // m
    std::vector<Segment> segments;
    std::vector<Support> supports;
    std::vector<Hinge> hinges;
    std::vector<Load> loads;
};

}  // namespace karvela::beam
