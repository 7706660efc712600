#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/beam_diagrams.h"
#include "analysis/beam_polynomial.h"
#include "analysis/beam_scan.h"
#include "analysis/beam_state.h"
#include "units/units.h"

namespace karvela {

// What the diagrams window draws, in base units (m, N, N.m, rad, Pa): the four lines along the
// beam, their extremes, the loads and reactions of the beam sketch, and the positions the probe
// snaps to. Signs are the program's own (beam_state.h): deflection and loads downward positive,
// slope and moments counter-clockwise positive, bending moment sagging positive, V = dM/dx.

// The diagrams from top to bottom, below the beam sketch.
enum class DiagramQuantity { Shear, Moment, Slope, Deflection };
inline constexpr int kDiagramCount = 4;
inline constexpr std::array<DiagramQuantity, kDiagramCount> kDiagramOrder = {
    DiagramQuantity::Shear, DiagramQuantity::Moment, DiagramQuantity::Slope,
    DiagramQuantity::Deflection};

// The value of `quantity` in a set of beam values.
double ValueOf(const BeamValues& values, DiagramQuantity quantity);

struct DiagramPoint {
    double x = 0.0;  // m
    double value = 0.0;
};

struct DiagramExtreme {
    double x = 0.0;
    double value = 0.0;
};

struct DiagramLine {
    // Left to right. Where V or M jumps (a force, a couple) two points share one x: the value
    // just left of it and the one just right of it, so the line draws the jump upright.
    std::vector<DiagramPoint> points;
    // The exact largest and smallest signed values over the whole beam, also between the points
    // (from the polynomial, see analysis/extremes.h).
    DiagramExtreme max;
    DiagramExtreme min;
};

// A load as the sketch draws it, where the user put it: a force on an overhang lies beyond the
// beam's end (x < 0 or x > L), while the calculation carries it as a couple at the support.
struct SketchLoad {
    LoadType kind = LoadType::None;
    double x1 = 0.0;      // m; the force's or moment's position, the start of a distributed load
    double x2 = 0.0;      // m; the end of a distributed load, x1 otherwise
    double value1 = 0.0;  // N, N.m or N/m (at x1)
    double value2 = 0.0;  // N/m at x2 for a distributed load, value1 otherwise
    bool selfWeight = false;  // the beam's own weight, a uniform load over the whole beam
};

// What a support does to the beam, as analysis/reactions.h counts it: a force positive when the
// support pushes the beam up, a clamping moment as the couple the clamp puts on the beam,
// counter-clockwise positive.
struct SketchReaction {
    double x = 0.0;  // m, 0 or L
    bool hasForce = false;
    double force = 0.0;  // N
    bool hasMoment = false;
    double moment = 0.0;  // N.m
};

// The free end of an overhang: its deflection, drawn beside the deflection line's end at the
// support it overhangs (the lines themselves stop at 0 and L).
struct DiagramTip {
    double x = 0.0;           // m, the support: 0 or L
    double length = 0.0;      // m, a: how far beyond it the tip lies
    double deflection = 0.0;  // m, downward positive
};

struct DiagramsModel {
    bool valid = false;  // false: nothing to draw (no results)
    double L = 0.0;
    Support support = Support::None;
    double Zx = 0.0;  // m^3; the stress is M / Zx where Zx > 0
    std::array<DiagramLine, kDiagramCount> lines;
    std::vector<SketchLoad> loads;
    std::vector<SketchReaction> reactions;
    std::vector<DiagramTip> tips;  // left first
    // Supports, load points and the extremes, sorted and distinct, all within 0 .. L.
    std::vector<double> snapPositions;
    // The beam of the results, for the probe's exact values.
    BeamPolynomial beam;
    // The moment and shear lines at the scan points, the reactions and the exact extremes.
    BeamDiagrams forces;

    const DiagramLine& line(DiagramQuantity quantity) const {
        return lines[static_cast<std::size_t>(quantity)];
    }
};

// The model of the last scan: empty (not valid) when the results are not current. `samples` is
// about how many points each line gets over the whole beam, spread over the segments by their
// length, every segment at least its two ends.
DiagramsModel BuildDiagramsModel(const BeamState& state, const ScanResults& results,
                                 int samples = 2000);

// The loads of the state's active slots as the sketch draws them, and the self-weight as a
// uniform load over the whole beam.
std::vector<SketchLoad> SketchLoadsOf(const BeamState& state);

// The beam's values at x (0 <= x <= L; at a load point the loads' own rule), with the stress, or
// none when the model is empty.
struct ProbeValues {
    double x = 0.0;
    BeamValues values;
    std::optional<double> stress;  // Pa, when Zx > 0
};
std::optional<ProbeValues> ProbeAt(const DiagramsModel& model, double x);

// The snap position nearest to x within `tolerance` (both m), if there is one.
std::optional<double> SnapTo(std::span<const double> positions, double x, double tolerance);

// A key press on the probe: one pixel's worth of beam (`pixel`, m) left or right, to the
// previous or next snap position, or to either end. The result stays within 0 .. L.
enum class ProbeStep { Left, Right, PreviousSnap, NextSnap, Home, End };
double StepProbe(const DiagramsModel& model, double x, ProbeStep step, double pixel);

// The units the diagrams are shown in: those of the input rows (mm or in, the chosen force unit,
// force times length for moments) and of the results (mm or mil, MPa or psi, rad).
struct DiagramUnits {
    double length = units::kMillimetre;      // m per shown unit of x
    double force = 1.0;                      // N per shown unit of V
    double moment = units::kMillimetre;      // N.m per shown unit of M
    double deflection = units::kMillimetre;  // m per shown unit of w
    double stress = units::kMegaPascal;      // Pa per shown unit of sigma
    std::string lengthText = "mm";
    std::string forceText = "N";
    std::string momentText = "N.mm";
    std::string distributedText = "N/mm";
    std::string deflectionText = "mm";
    std::string slopeText = "rad";
    std::string stressText = "MPa";

    // Base units into shown units.
    double Shown(DiagramQuantity quantity, double value) const;
    const std::string& Text(DiagramQuantity quantity) const;
};

DiagramUnits DiagramUnitsFor(units::UnitSystem system, units::ForceUnit force);

// A value for a label, about three significant digits as the result labels show them. A value
// below a billionth of `scale` (the largest size of its diagram) is rounding noise and shows 0.
std::string FormatDiagramValue(double value, double scale, char decimalSeparator);

// The probe's readout: "x = 1250 mm   V = -2.50 kN   M = ..." in shown units (theta and sigma
// as Greek letters, UTF-8), the stress left out
// without a section modulus.
std::string ProbeReadout(const DiagramsModel& model, const ProbeValues& probe,
                         const DiagramUnits& shown, char decimalSeparator);

}  // namespace karvela
