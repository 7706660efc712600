#pragma once

#include <array>
#include <optional>

#include "analysis/load_inputs.h"
#include "sections/profile_tables.h"
#include "units/units.h"

namespace karvela {

// The input rules of the cross section and the material, shared by the window's box handlers and
// the command-line tool: they turn typed numbers into Ix, Zx and E in base units (m^4, m^3, Pa).

// What became of a typed number.
enum class EntryOutcome {
    Taken,     // the value now holds the number in base units
    Kept,      // the text is not a number: the value keeps its previous number
    Overflow,  // the number leaves a double's range in base units: the value keeps its number
};

// A typed number times its unit's factor into `value`; an empty text has been read as 0.
EntryOutcome EnterQuantity(double& value, TypedNumber typed, double factor);

// Zx = Ix / e, the one place the program divides them. Nothing when e is not positive (a
// section needs a farthest fibre) or the quotient leaves a double's range.
std::optional<double> SectionModulus(double Ix, double e);

struct SectionFigures {
    double Ix = 0.0;  // m^4
    double Zx = 0.0;  // m^3
};

// A user-defined shape (1 to 22) with its four dimensions in metres; nothing when the dimensions
// give no usable section.
std::optional<SectionFigures> UserDefinedSection(int shape, const std::array<double, 4>& dims);

// A profile size's published Ix and Zx as numbers. A size published with its mass only has none:
// it gives 0 and 0, which the calculation refuses.
SectionFigures StandardProfileSection(const ProfileSize& size);

// The size at `position` of the family at `family` (positions as the lists show them); nullptr
// when either is out of range.
const ProfileSize* ProfileSizeAt(int family, int position);

// Units of the typed stiffness values: mm or in for dimensions and e, cm4 or in4 for Ix, GPa or
// ksi for Young's modulus, MPa or psi for the maximum stress.
double SecondMomentFactor(units::UnitSystem system);
double ModulusFactor(units::UnitSystem system);
double StressFactor(units::UnitSystem system);

}  // namespace karvela
