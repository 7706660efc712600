#pragma once

#include <optional>
#include <string_view>

namespace karvela::units {

// Factors that turn a value in the named unit into base units (m, N, Pa, m^4, m^3). The literals
// are the program's definitions and are used exactly as written.
inline constexpr double kMillimetre = 0.001;
inline constexpr double kInch = 0.0254;
inline constexpr double kFoot = 0.3048;
inline constexpr double kYard = 0.9144;
inline constexpr double kMil = 2.54e-5;
inline constexpr double kKiloNewton = 1000.0;
inline constexpr double kPoundForce = 4.4482216152605;
inline constexpr double kKiloPoundForce = 4448.2216152605;
inline constexpr double kGigaPascal = 1e9;
inline constexpr double kMegaPascal = 1000000.0;
inline constexpr double kPsi = 6894.757293168361;
inline constexpr double kKsi = 6894757.293168361;
inline constexpr double kCm4 = 1e-8;
inline constexpr double kCm3 = 1e-6;
inline constexpr double kIn4 = 4.1623142559999997e-7;  // 0.0254 to the fourth power

enum class UnitSystem { SI, Imperial };
enum class ForceUnit { Small, Large };  // N or kN; Lbf or kLbf
// The distance option behind the load units; only the first position is ever offered, but
// typed loads still honour it: mm/in, m/ft, yd.
enum class DistanceOption { First, Second, Third };

// Reads a number typed in a box. The empty text reads as 0. Leading and trailing blanks are
// allowed around a number; the decimal separator is the given one (a point is not accepted in a
// comma locale). Returns nothing for a text that is not a number (only blanks, a lone sign or
// separator, letters) or that does not fit in a double.
std::optional<double> ReadLocaleNumber(std::string_view text, char decimalSeparator);

// Factor of a unit name of the conversion vocabulary ("nm", "mm", "in", "cm4", "MPa", "kLbf", ...);
// nothing for a name that is not in it. Names are exact and case-sensitive.
std::optional<double> UnitFactor(std::string_view unit);

// Sets target to the text's number in base units. An empty text gives 0; an unreadable text or an
// unknown unit leaves target as it was.
void SetValueFromUnit(double& target, std::string_view unit, std::string_view text,
                      char decimalSeparator);

// Length unit of every input box: mm in SI, in in Imperial.
double InputLengthFactor(UnitSystem system);

// How a typed load value reaches base units: times the force factor, then for moments times the
// length factor and for distributed loads divided by it.
struct LoadUnits {
    double force = 1.0;   // N per typed force unit
    double length = 1.0;  // m per length unit of moments and distributed loads
};

LoadUnits LoadUnitsFor(UnitSystem system, ForceUnit force, DistanceOption distance);

// Result display: base units into the units shown.
double DeflectionForDisplay(double metres, UnitSystem system);  // mm or mil
double StressForDisplay(double pascals, UnitSystem system);     // MPa or psi
// Position of scan index i on a beam of length L metres, in mm or in.
double ScanPositionForDisplay(double length, int index, UnitSystem system);
double SecondMomentForDisplay(double metres4, UnitSystem system);  // cm4 or in4
// Profile-table dimensions are stored in mm.
double ProfileDimensionForDisplay(double millimetres, UnitSystem system);

}  // namespace karvela::units
