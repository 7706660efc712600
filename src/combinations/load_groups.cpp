/*
 * Builds the load groups that combinations draw on: the permanent, snow and wind groups from fixed
 * values, an imposed group whose psi comes from its category letter, and a lookup by name that
 * passes to these builders. Only the imposed group is patterned span by span. None of these set
 * gammaSup or gammaInf, which stay 0 for the built-in kinds.
 */
#include "combinations/load_groups.h"

namespace karvela::combinations {

// Categories with the same factors fall through to one return: A and B share 0.7, 0.5, 0.3 with G,
// and C, D and F share 0.7, 0.7, 0.6.
std::optional<Psi> ImposedCategoryPsi(char category) {
    switch (category) {
        case 'A':  // domestic, residential
        case 'B':  // offices
            return Psi{0.7, 0.5, 0.3};
        case 'C':  // congregation areas
        case 'D':  // shopping areas
            return Psi{0.7, 0.7, 0.6};
        case 'E':  // storage areas
            return Psi{1.0, 0.9, 0.8};
        case 'F':  // traffic, vehicles up to 30 kN
            return Psi{0.7, 0.7, 0.6};
        case 'G':  // traffic, vehicles of 30 kN to 160 kN
            return Psi{0.7, 0.5, 0.3};
        case 'H':  // roofs
            return Psi{0.0, 0.0, 0.0};
        default:
            return std::nullopt;
    }
}

LoadGroup PermanentGroup() {
    LoadGroup group;
    group.name = "G";
    group.kind = GroupKind::Permanent;
    return group;
}

// An unknown category gives nothing rather than a group with zero psi. The name appends the
// letter, so 'B' gives "Q-B".
std::optional<LoadGroup> ImposedGroup(char category) {
    const std::optional<Psi> psi = ImposedCategoryPsi(category);
    if (!psi) {
        return std::nullopt;
    }
    LoadGroup group;
    group.name = std::string("Q-") + category;
    group.kind = GroupKind::Imposed;
    group.category = category;
    group.psi = *psi;
    group.patterned = true;
    return group;
}

LoadGroup SnowGroup() {
    LoadGroup group;
    group.name = "S";
    group.kind = GroupKind::Snow;
    group.psi = kSnowPsi;
    return group;
}

LoadGroup WindGroup() {
    LoadGroup group;
    group.name = "W";
    group.kind = GroupKind::Wind;
    group.psi = kWindPsi;
    return group;
}

// The category is read only for "Q" and ignored for the other names. Matching is exact, so "g" or
// "Q-A" gives nothing.
std::optional<LoadGroup> BuiltInGroup(std::string_view name, char category) {
    if (name == "G") {
        return PermanentGroup();
    }
    if (name == "Q") {
        return ImposedGroup(category);
    }
    if (name == "S") {
        return SnowGroup();
    }
    if (name == "W") {
        return WindGroup();
    }
    return std::nullopt;
}

}  // namespace karvela::combinations
