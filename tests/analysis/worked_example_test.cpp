// The manual's worked example: a 6 m steel beam with a point force, a partial uniform load and a
// partial linear load, on each of the four support types, checked against an independent finite
// element solution (hermite_beam_reference.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/beam_diagrams.h"
#include "analysis/beam_fixture.h"
#include "analysis/beam_scan.h"
#include "hermite_beam_reference.h"
#include "support/file_bytes.h"

namespace karvela {
namespace {

using testing::HermiteBeam;
using testing::MakeBeam;

// The example as the manual gives it: L = 6 m, E = 210 GPa, Ix = 3892 cm^4, Zx = 324 cm^3, Y = 3 m;
// F = 20 kN at 2 m; q = 5 kN/m from 1 m over 3 m; q1 = 2 kN/m to q2 = 8 kN/m from 3.5 m over 2 m.
constexpr double kL = 6.0, kE = 2.1e11, kIx = 3.892e-5, kZx = 3.24e-4;

// One support type, the load-case codes it uses for the three loads, and the matching restraints
// for the reference model.
struct Example {
    Support support;
    std::int16_t force, uniform, linear;  // the load-case codes of the support type
    HermiteBeam::Supports supports;
};

// The order follows the manual table's columns, which the second test relies on. The flags mirror
// the support names: a clamped end sets two, a simple end one, a free end none.
const Example kExamples[] = {
    {Support::SimpleSimple, 901, 909, 910, {true, false, true, false}},
    {Support::CantFree, 702, 707, 708, {true, true, false, false}},
    {Support::CantSimple, 801, 807, 808, {true, true, true, false}},
    {Support::CantCant, 601, 605, 606, {true, true, true, true}},
};

// Y is 3.0. Each load's first two numbers are its start and length (the uniform load runs from 1
// to 4 m), then come its intensities; the point force has length 0.
BeamState ExampleState(const Example& example) {
    return MakeBeam(example.support, kL, 3.0,
                    {{example.force, 2.0, 0.0, 20000.0},
                     {example.uniform, 1.0, 3.0, 5000.0},
                     {example.linear, 3.5, 2.0, 2000.0, 8000.0}},
                    kE, kIx, kZx);
}

// Largest absolute entry, or 0 for an empty line; it serves as each line's scale for relative
// tolerances.
double Largest(const std::vector<double>& line) {
    double largest = 0.0;
    for (const double v : line)
        largest = std::max(largest, std::fabs(v));
    return largest;
}

TEST(WorkedExample, AgreesWithHermiteFiniteElements) {
    const double EI = kE * kIx;
    for (const Example& example : kExamples) {
        SCOPED_TRACE(std::string(SupportTypeName(example.support)));
        const BeamState state = ExampleState(example);
        ScanResults scan;
        // CalcDiagrams works from the scan that DoCalculations fills, so the calls must come in
        // this order.
        ASSERT_TRUE(DoCalculations(state, scan).ok);
        BeamDiagrams ours;
        ASSERT_TRUE(CalcDiagrams(state, scan, ours));
        const BeamExtremes& e = ours.extremes;
        // The maximum and minimum positions of deflection, slope, moment and shear, eight in all,
        // are handed to the reference's constructor.
        std::vector<double> extremePositions;
        for (const ExtremePair* pair : {&e.w, &e.theta, &e.M, &e.V}) {
            extremePositions.push_back(pair->max.x);
            extremePositions.push_back(pair->min.x);
        }
        // The reference takes distributed loads by start and end, not start and length: 1 to 4 m
        // for the uniform load and 3.5 to 5.5 m for the linear one.
        const HermiteBeam fem(kL, EI, example.supports, {{2.0, 20000.0}}, {},
                              {{1.0, 4.0, 5000.0, 5000.0}, {3.5, 5.5, 2000.0, 8000.0}},
                              extremePositions, 120);

        // Reactions: the loads total 20 + 15 + 10 = 45 kN.
        const double forceTolerance = 1e-9 * 45000.0, momentTolerance = forceTolerance * kL;
        // The tolerances are 1e-9 of the 45 kN total: 4.5e-5 N for forces and, times 6 m, 2.7e-4
        // N.m for moments.
        EXPECT_NEAR(ours.reactions.leftForce, fem.LeftForce(), forceTolerance);
        EXPECT_NEAR(ours.reactions.rightForce, fem.RightForce(), forceTolerance);
        EXPECT_NEAR(ours.reactions.leftMoment, fem.LeftMoment(), momentTolerance);
        EXPECT_NEAR(ours.reactions.rightMoment, fem.RightMoment(), momentTolerance);

        // The lines every 0.15 m, where the mesh has nodes.
        const double wScale = Largest(scan.dblDeflectionLine);
        const double tScale = Largest(scan.dblSlopeLine);
        const double mScale = Largest(ours.moment);
        const double vScale = Largest(ours.shear);
        // Each line's tolerance is 1e-9 of that line's own largest magnitude, so lines in
        // different units are judged alike.
        for (int i = 0; i <= kScanIntervals; i += 50) {
            const double x = ours.x[i];
            SCOPED_TRACE("x = " + std::to_string(x));
            EXPECT_NEAR(scan.dblDeflectionLine[i], fem.Deflection(x), 1e-9 * wScale);
            EXPECT_NEAR(scan.dblSlopeLine[i], fem.Slope(x), 1e-9 * tScale);
            EXPECT_NEAR(ours.moment[i], fem.Moment(x), 1e-9 * mScale);
            EXPECT_NEAR(ours.shear[i], fem.Shear(x), 1e-9 * vScale);
        }

        // Each extreme: its value is the beam's at its position, on its side; no node of the
        // fine mesh goes beyond it; an extreme inside a segment is where the derivative is zero.
        struct Check {
            const char* name;
            const ExtremePair& pair;
            // The side flag asks for the value just left of x. Only the reference's Moment and
            // Shear take it; the deflection and slope lambdas ignore it.
            double (*value)(const HermiteBeam&, double, bool);
            // The quantity whose zero marks an interior extreme: slope for deflection, moment for
            // slope, shear for moment. Shear has none, so its extremes skip that check.
            double (*derivative)(const HermiteBeam&, double);
            double scale, derivativeScale;
        };
        const Check checks[] = {
            {"w", e.w, [](const HermiteBeam& f, double x, bool) { return f.Deflection(x); },
             [](const HermiteBeam& f, double x) { return f.Slope(x); }, wScale, tScale},
            {"theta", e.theta, [](const HermiteBeam& f, double x, bool) { return f.Slope(x); },
             [](const HermiteBeam& f, double x) { return f.Moment(x); }, tScale, mScale},
            {"M", e.M, [](const HermiteBeam& f, double x, bool left) { return f.Moment(x, left); },
             [](const HermiteBeam& f, double x) { return f.Shear(x); }, mScale, vScale},
            {"V", e.V, [](const HermiteBeam& f, double x, bool left) { return f.Shear(x, left); },
             nullptr, vScale, 0.0},
        };
        // The supports and load ends, where a line can kink or jump and an extreme need not have a
        // zero derivative.
        const double loadPoints[] = {0.0, 1.0, 2.0, 3.5, 4.0, 5.5, kL};
        for (const Check& check : checks) {
            SCOPED_TRACE(check.name);
            // Every node is read from both sides, except the left side at x = 0, where the beam
            // has nothing to its left.
            double nodeMax = -INFINITY, nodeMin = INFINITY;
            for (const double x : fem.nodes()) {
                for (const bool left : {false, true}) {
                    if (left && x == 0.0)
                        continue;
                    nodeMax = std::max(nodeMax, check.value(fem, x, left));
                    nodeMin = std::min(nodeMin, check.value(fem, x, left));
                }
            }
            // No node value may go beyond the reported extremes by more than the tolerance.
            EXPECT_GE(check.pair.max.value, nodeMax - 1e-9 * check.scale);
            EXPECT_LE(check.pair.min.value, nodeMin + 1e-9 * check.scale);
            for (const Extreme* extreme : {&check.pair.max, &check.pair.min}) {
                const bool left = extreme->side == Side::Left;
                // The reported value must equal the reference's on the side the extreme records,
                // which matters where shear jumps, as at the 2 m force.
                EXPECT_NEAR(extreme->value, check.value(fem, extreme->x, left), 1e-9 * check.scale);
                const bool atLoadPoint = std::find(std::begin(loadPoints), std::end(loadPoints),
                                                   extreme->x) != std::end(loadPoints);
                // Checked only off the load points, with a looser 1e-7 of the derivative line's
                // largest magnitude.
                if (!atLoadPoint && check.derivative != nullptr) {
                    EXPECT_NEAR(check.derivative(fem, extreme->x), 0.0,
                                1e-7 * check.derivativeScale)
                        << "at x = " << extreme->x;
                }
            }
        }
    }
}

// The manual's table of the example holds the program's answers, rounded as printed there.
std::string Cell(double value, const char* unit, char separator) {
    // Prints the magnitude with three decimals, swaps in the separator, and prefixes &minus; only
    // below -0.0005. So -0.0004 reads "0.000" with no sign, and -12.3456 kN with ',' gives
    // "&minus;12,346 kN".
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", std::fabs(value));
    std::string number = text;
    std::replace(number.begin(), number.end(), '.', separator);
    return (value < -0.0005 ? "&minus;" : "") + number + " " + unit;
}

// The cells of the table row that starts with `label`.
std::vector<std::string> Row(const std::string& html, const std::string& label) {
    // Finds the row whose first cell is exactly label and returns every cell, that first one
    // included, so the data columns start at 1.
    const std::size_t start = html.find("<tr><td>" + label + "</td>");
    EXPECT_NE(start, std::string::npos) << label;
    const std::string row = html.substr(start, html.find("</tr>", start) - start);
    std::vector<std::string> cells;
    // Each pass steps past the opening tag and takes the text up to the next closing tag.
    for (std::size_t at = row.find("<td>"); at != std::string::npos; at = row.find("<td>", at)) {
        at += 4;
        cells.push_back(row.substr(at, row.find("</td>", at) - at));
    }
    return cells;
}

// Compares the manual's printed table, in both languages, with values computed now, so any change
// in results or rounding means updating both HTML files.
TEST(WorkedExample, TheManualShowsTheProgramsAnswers) {
    struct Language {
        const char* file;
        char separator;
        const char* at;
        const char* leftForce;
        const char* leftMoment;
        const char* rightForce;
        const char* rightMoment;
        const char* deflection;
    };
    const Language languages[] = {
        {"English.html", '.', " at ", "Force at x = 0", "Clamping moment at x = 0",
         "Force at x = L", "Clamping moment at x = L", "Largest deflection"},
        {"Nederlands.html", ',', " op ", "Kracht bij x = 0", "Inklemmingsmoment bij x = 0",
         "Kracht bij x = L", "Inklemmingsmoment bij x = L", "Grootste doorbuiging"},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.file);
        const std::string html =
            testing::ReadBytes(std::string(KARVELA_HELP_DIR "/") + language.file);
        // The test treats empty text as a missing help file.
        ASSERT_FALSE(html.empty()) << language.file;
        const auto leftForce = Row(html, language.leftForce);
        const auto leftMoment = Row(html, language.leftMoment);
        const auto rightForce = Row(html, language.rightForce);
        const auto rightMoment = Row(html, language.rightMoment);
        const auto deflection = Row(html, language.deflection);
        // Five cells: the label and one per support type.
        ASSERT_EQ(deflection.size(), 5u);
        for (std::size_t column = 1; column <= 4; ++column) {
            // Column c holds kExamples[c - 1], so the table and the array must list support types
            // in the same order.
            const Example& example = kExamples[column - 1];
            SCOPED_TRACE(std::string(SupportTypeName(example.support)));
            const BeamState state = ExampleState(example);
            ScanResults scan;
            ASSERT_TRUE(DoCalculations(state, scan).ok);
            BeamDiagrams ours;
            ASSERT_TRUE(CalcDiagrams(state, scan, ours));
            const SupportReactions& r = ours.reactions;
            const char sep = language.separator;
            // A support that lacks a given reaction shows an en dash in that cell.
            const std::string none = "&ndash;";
            // Forces in N become kN and moments kN.m; the largest deflection goes from m to mm,
            // and its position stays in m.
            EXPECT_EQ(leftForce[column], Cell(r.leftForce / 1000.0, "kN", sep));
            EXPECT_EQ(leftMoment[column],
                      HasLeftMoment(r.support) ? Cell(r.leftMoment / 1000.0, "kN.m", sep) : none);
            EXPECT_EQ(rightForce[column],
                      HasRightForce(r.support) ? Cell(r.rightForce / 1000.0, "kN", sep) : none);
            EXPECT_EQ(rightMoment[column],
                      HasRightMoment(r.support) ? Cell(r.rightMoment / 1000.0, "kN.m", sep) : none);
            const Extreme& w = ours.extremes.w.max;
            // The deflection cell joins value and position with the language's word, as "x mm at y
            // m".
            EXPECT_EQ(deflection[column],
                      Cell(w.value * 1000.0, "mm", sep) + language.at + Cell(w.x, "m", sep));
        }
    }
}

}  // namespace
}  // namespace karvela
