/*
 * Wraps the engine's Segment, Support and Load aggregates in short constructors with fixed
 * defaults, so a test can state a whole model in one expression. Beam assembles a Model of one
 * uniform segment from the support, load and hinge lists. At reads a Solution at a point and takes
 * one side of a possible jump.
 */
#pragma once

#include <initializer_list>

#include "beam/general_beam.h"

namespace karvela::beam::testing {

// Small constructors for test beams, in base units.
inline Segment Uniform(double from, double to, double EI, double Zx = 0.0) {
    // EI fills the slot for E and the next factor is 1, so their product is EI; the last field
    // stays zero.
    return {from, to, EI, 1.0, Zx, 0.0};
}
inline Support Pin(double x, double settlement = 0.0) {
    // Order is position, kind, stiffness, settlement; the rigid kinds get stiffness zero.
    return {x, SupportKind::Pinned, 0.0, settlement};
}
inline Support Clamp(double x, double settlement = 0.0) {
    return {x, SupportKind::Fixed, 0.0, settlement};
}
inline Support Guide(double x) {
    return {x, SupportKind::Guided, 0.0, 0.0};
}
inline Support Spring(double x, double k) {
    return {x, SupportKind::Spring, k, 0.0};
}
inline Support TurnSpring(double x, double k) {
    return {x, SupportKind::RotationalSpring, k, 0.0};
}
inline Load Force(double x, double F) {
    // Only kind, x and F are set; every other field keeps its default.
    Load load;
    load.kind = LoadKind::Force;
    load.x = x;
    load.F = F;
    return load;
}
inline Load Couple(double x, double M) {
    Load load;
    load.kind = LoadKind::Moment;
    load.x = x;
    load.M = M;
    return load;
}
inline Load Spread(double from, double to, double q1, double q2) {
    Load load;
    load.kind = LoadKind::Distributed;
    load.from = from;
    load.to = to;
    load.q1 = q1;
    load.q2 = q2;
    return load;
}

// One segment of stiffness EI over the whole length.
inline Model Beam(double L, double EI, std::initializer_list<Support> supports,
                  std::initializer_list<Load> loads, std::initializer_list<Hinge> hinges = {}) {
    Model model;
    model.length = L;
    model.segments = {Uniform(0.0, L, EI)};
    model.supports = supports;
    model.loads = loads;
    model.hinges = hinges;
    return model;
}

// The beam's value at x from the side that counts for a support: inside the beam.
inline Values At(const Solution& solution, double x, Side side = Side::Left) {
    const PointValues v = ValuesAt(solution, x);
    // Any side but Right, including the default Left, yields the left limit.
    return side == Side::Right ? v.right : v.left;
}

}  // namespace karvela::beam::testing
