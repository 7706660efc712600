#include "sections/section_properties.h"

#include <algorithm>
#include <cmath>

#include "sections/shape_catalogue.h"

namespace karvela {
namespace {

// The program's value of pi: results are compared with values computed from this literal, so it
// is not replaced by a more precise one.
constexpr double kPi = 3.14159265358979;

double Cube(double value) {
    return value * value * value;
}
double Fourth(double value) {
    return value * value * value * value;
}

// Negative lengths have no geometric meaning (the input boxes admit no minus sign, but a pasted
// text can carry one), and a non-finite one would poison every formula. Only the fields the shape
// uses are looked at: hidden fields keep stale values on purpose.
bool UsedDimensionsUsable(const ShapeInfo& shape, const std::array<double, 4>& dims) {
    for (int field = 0; field < shape.fieldCount; ++field) {
        const double value = dims[static_cast<std::size_t>(field)];
        if (!std::isfinite(value) || value < 0.0) {
            return false;
        }
    }
    return true;
}

// Heights of the T, U and angle sections are measured from their closed side: the centroid lies
// at y, the far edge at H - y, and Zx divides by the larger of the two.
bool ZxFromCentroid(double Ix, double y, double H, double& Zx) {
    if (!(y > 0.0)) {
        Zx = 0.0;
        return false;
    }
    const double top = H - y;
    Zx = y > top ? Ix / y : Ix / top;
    return true;
}

// Ix of the star: a disc of diameter D with a horizontal and a vertical bar of thickness b and
// length H > D through its centre, D > b. Every horizontal slice of this figure is centred, so its
// width is the widest of the disc's chord and the two bars; the figure is integrated slice by slice
// in the upper half and doubled:
// - |y| <= b/2: the horizontal bar, H wide;
// - up to the height s where the disc's chord narrows to b: the chord, 2 sqrt(R^2 - y^2);
// - above s (or above b/2 when the bars' crossing already covers the disc there): the vertical
//   bar, b wide, up to its tip at H/2.
// This counts the bars' corners that stick out past the disc and the crossing square once.
double StarIx(double H, double b, double D) {
    const double tip = 0.5 * H;
    const double halfBar = 0.5 * b;
    const double R = 0.5 * D;
    const double chordEnd = std::sqrt(R * R - halfBar * halfBar);
    double Ix = 4.0 * tip * Cube(halfBar) / 3.0;
    double barFrom = halfBar;
    if (chordEnd > halfBar) {
        // Antiderivative of y^2 sqrt(R^2 - y^2).
        const auto F = [R](double y) {
            const double ratio = std::min(1.0, y / R);
            return (y * (2.0 * y * y - R * R) * std::sqrt(std::max(0.0, R * R - y * y)) +
                    Fourth(R) * std::asin(ratio)) /
                   8.0;
        };
        Ix += 4.0 * (F(chordEnd) - F(halfBar));
        barFrom = chordEnd;
    }
    Ix += 4.0 * halfBar * (Cube(tip) - Cube(barFrom)) / 3.0;
    return Ix;
}

// The length Zx divides by must be greater than 0; a failing length also zeroes Zx.
bool DivisorPositive(double length, double& Zx) {
    if (length > 0.0) {
        return true;
    }
    Zx = 0.0;
    return false;
}

// One shape's conditions, Ix, divisor test and Zx. Returns false for a failed condition (Zx
// untouched) or a failed divisor test (Zx = 0).
bool Evaluate(int shape, double& Ix, const std::array<double, 4>& d, double& Zx) {
    switch (shape) {
        case 1: {  // solid rectangle: B, H
            const double B = d[0], H = d[1];
            Ix = B * Cube(H) / 12.0;
            if (!DivisorPositive(H, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / H;
            return true;
        }
        case 2: {  // solid circle: D
            const double D = d[0];
            Ix = kPi * Fourth(D) / 64.0;
            if (!DivisorPositive(D, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / D;
            return true;
        }
        case 3: {  // solid square: A
            const double A = d[0];
            Ix = Fourth(A) / 12.0;
            if (!DivisorPositive(A, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / A;
            return true;
        }
        case 4:     // hollow rectangle: B, b, H, h
        case 12:    // C-section: the opening takes the same area out of the full rectangle
        case 13: {  // Z-section: the two overhangs together make up the same missing rectangle
            const double B = d[0], b = d[1], H = d[2], h = d[3];
            if (!(B > b && H > h)) {
                return false;
            }
            Ix = (B * Cube(H) - b * Cube(h)) / 12.0;
            if (!DivisorPositive(H, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / H;
            return true;
        }
        case 5: {  // hollow square: A, a
            const double A = d[0], a = d[1];
            if (!(A > a)) {
                return false;
            }
            Ix = (Fourth(A) - Fourth(a)) / 12.0;
            if (!DivisorPositive(A, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / A;
            return true;
        }
        case 6: {  // tube: D, d
            const double D = d[0], di = d[1];
            if (!(D > di)) {
                return false;
            }
            Ix = kPi * (Fourth(D) - Fourth(di)) / 64.0;
            if (!DivisorPositive(D, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / D;
            return true;
        }
        case 7: {  // I-section: flange width B, web thickness b, height H, clear web height h
            const double B = d[0], b = d[1], H = d[2], h = d[3];
            if (!(B > b && H > h)) {
                return false;
            }
            Ix = (B * Cube(H) - (B - b) * Cube(h)) / 12.0;
            if (!DivisorPositive(H, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / H;
            return true;
        }
        case 8: {  // T-section, flange at the bottom: B, H, flange thickness d, web thickness a
            const double B = d[0], H = d[1], flange = d[2], a = d[3];
            // A web wider than the flange or a flange deeper than the section is no T, and the
            // formula below would still give a number for it. Equality is a plain rectangle.
            if (!(a <= B && flange <= H)) {
                return false;
            }
            const double n = a * H * H + (B - a) * flange * flange;
            const double m = a * H + (B - a) * flange;
            if (m == 0.0) {
                return false;
            }
            const double y = 0.5 * n / m;
            const double t = H - y;
            Ix = (B * Cube(y) - (B - a) * Cube(y - flange) + a * Cube(t)) / 3.0;
            return ZxFromCentroid(Ix, y, H, Zx);
        }
        case 9:     // U-section open at the top: B, H, clear width b, base thickness d
        case 10: {  // angle: the same strip-plus-upright composition
            const double B = d[0], H = d[1], b = d[2], base = d[3];
            if (!(B > b && H > base)) {
                return false;
            }
            const double m = (B - b) * H + b * base;
            if (m == 0.0) {
                return false;
            }
            const double y = ((B - b) * H * H + b * base * base) / m / 2.0;
            const double t = H - y;
            Ix = (B * Cube(y) - b * Cube(y - base) + (B - b) * Cube(t)) / 3.0;
            return ZxFromCentroid(Ix, y, H, Zx);
        }
        case 11: {  // H-section: width B, clear width b, height H, bar thickness h
            const double B = d[0], b = d[1], H = d[2], h = d[3];
            if (!(B > b && H > h)) {
                return false;
            }
            Ix = ((B - b) * Cube(H) + b * Cube(h)) / 12.0;
            if (!DivisorPositive(H, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / H;
            return true;
        }
        case 14: {  // regular hexagon, flat top and bottom: side r
            const double r = d[0];
            Ix = 5.0 * std::sqrt(3.0) * Fourth(r) / 16.0;
            if (!DivisorPositive(r, Zx)) {
                return false;
            }
            Zx = Ix / (r * std::sqrt(0.75));
            return true;
        }
        case 15: {  // square A with a round hole d
            const double A = d[0], hole = d[1];
            if (!(A > hole)) {
                return false;
            }
            Ix = (Fourth(A) - 3.0 * kPi * Fourth(hole) / 16.0) / 12.0;
            if (!DivisorPositive(A, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / A;
            return true;
        }
        case 16: {  // solid square on a corner: A
            const double A = d[0];
            Ix = Fourth(A) / 12.0;
            if (!DivisorPositive(A, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / (std::sqrt(2.0) * A);
            return true;
        }
        case 17: {  // hollow square on a corner: A, a
            const double A = d[0], a = d[1];
            if (!(A > a)) {
                return false;
            }
            Ix = (Fourth(A) - Fourth(a)) / 12.0;
            if (!DivisorPositive(A, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / (A * std::sqrt(2.0));
            return true;
        }
        case 18: {  // triangle: base B, height H; the far fibre is the apex at 2H/3
            const double B = d[0], H = d[1];
            Ix = B * Cube(H) / 36.0;
            if (!DivisorPositive(H, Zx)) {
                return false;
            }
            Zx = 3.0 * Ix / (2.0 * H);
            return true;
        }
        case 19: {  // symmetric trapezium: bottom B, top b, height H
            const double B = d[0], b = d[1], H = d[2];
            const double s = 2.0 * b + (B - b);
            if (s == 0.0) {
                return false;
            }
            Ix = (6.0 * b * b + 6.0 * b * (B - b) + (B - b) * (B - b)) * Cube(H) / (36.0 * s);
            // Distance from side b to the centroid; the farthest fibre is on whichever side lies
            // farther, which is side B only while B >= b.
            const double fromTop = (3.0 * b + 2.0 * (B - b)) * H / (3.0 * s);
            const double e = std::max(fromTop, H - fromTop);
            if (!DivisorPositive(e, Zx)) {
                return false;
            }
            Zx = Ix / e;
            return true;
        }
        case 20: {  // ellipse: semi-axis a along the load, b across it
            const double a = d[0], b = d[1];
            Ix = kPi * b * Cube(a) / 4.0;
            if (!DivisorPositive(a, Zx)) {
                return false;
            }
            Zx = Ix / a;
            return true;
        }
        case 21: {  // star: bars of length H and thickness b crossing a disc D
            const double H = d[0], b = d[1], D = d[2];
            if (!(H > D && D > b)) {
                return false;
            }
            Ix = StarIx(H, b, D);
            if (!DivisorPositive(H, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / H;
            return true;
        }
        case 22: {  // star with a central hole d
            const double H = d[0], b = d[1], D = d[2], hole = d[3];
            if (!(H > D && D > b && D > hole)) {
                return false;
            }
            Ix = StarIx(H, b, D) - kPi * Fourth(hole) / 64.0;  // the hole lies inside the disc
            if (!DivisorPositive(H, Zx)) {
                return false;
            }
            Zx = 2.0 * Ix / H;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

bool CalcSectionProperties(int shape, double& Ix, const std::array<double, 4>& dims, double& Zx) {
    Ix = 0.0;
    const ShapeInfo* info = FindShape(shape);
    if (info == nullptr || !UsedDimensionsUsable(*info, dims)) {
        return false;
    }
    if (!Evaluate(shape, Ix, dims, Zx)) {
        Ix = 0.0;
        return false;
    }
    // Finite dimensions can still overflow (a 1e100 m side to the fourth power).
    if (!std::isfinite(Ix) || !std::isfinite(Zx)) {
        Ix = 0.0;
        Zx = 0.0;
        return false;
    }
    return true;
}

}  // namespace karvela
