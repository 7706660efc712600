/*
 * Turns typed stiffness inputs into base-unit figures. A typed number is scaled by its unit's
 * factor and stored only when the product is finite. Zx is Ix over e, refused when e is not
 * positive or the quotient overflows. A section's Ix and Zx come either from the user-defined
 * shape calculation or from a profile size's published values, found by family and position with
 * bounds checks. The three factor functions pick each typed value's unit from the unit system.
 */
#include "analysis/stiffness_inputs.h"

#include <cmath>

#include "sections/section_properties.h"

namespace karvela {

EntryOutcome EnterQuantity(double& value, TypedNumber typed, double factor) {
    if (!typed) {
        return EntryOutcome::Kept;
    }
    const double base = *typed * factor;
    // For example, a typed 1e308 times a factor of 1e9 gives infinity, so the value keeps its
    // previous number.
    if (!std::isfinite(base)) {
        return EntryOutcome::Overflow;
    }
    value = base;
    return EntryOutcome::Taken;
}

std::optional<double> SectionModulus(double Ix, double e) {
    // Written as a negated comparison so that a NaN e is refused as well as zero and negative
    // values.
    if (!(e > 0.0)) {
        return std::nullopt;
    }
    const double zx = Ix / e;
    if (!std::isfinite(zx)) {
        return std::nullopt;
    }
    return zx;
}

std::optional<SectionFigures> UserDefinedSection(int shape, const std::array<double, 4>& dims) {
    SectionFigures figures;
    if (!CalcSectionProperties(shape, figures.Ix, dims, figures.Zx)) {
        return std::nullopt;
    }
    return figures;
}

SectionFigures StandardProfileSection(const ProfileSize& size) {
    const auto published = SectionValuesOf(size);
    if (!published) {
        return {};
    }
    return {published->Ix, published->Zx};
}

const ProfileSize* ProfileSizeAt(int family, int position) {
    const auto families = ProfileFamilies();
    if (family < 0 || family >= static_cast<int>(families.size())) {
        return nullptr;
    }
    const auto sizes = families[static_cast<std::size_t>(family)].sizes;
    if (position < 0 || position >= static_cast<int>(sizes.size())) {
        return nullptr;
    }
    return &sizes[static_cast<std::size_t>(position)];
}

double SecondMomentFactor(units::UnitSystem system) {
    return system == units::UnitSystem::SI ? units::kCm4 : units::kIn4;
}

double ModulusFactor(units::UnitSystem system) {
    return system == units::UnitSystem::SI ? units::kGigaPascal : units::kKsi;
}

double StressFactor(units::UnitSystem system) {
    return system == units::UnitSystem::SI ? units::kMegaPascal : units::kPsi;
}

}  // namespace karvela
