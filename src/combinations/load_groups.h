#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karvela::combinations {

// What a group of loads is. The built-in kinds take the factors of the chosen combination set;
// a group of the case's own takes its own.
enum class GroupKind {
    Permanent,     // G: self-weight, finishes; ASCE 7's dead load D
    Imposed,       // Q of one category (A to H); ASCE 7's live load L
    Snow,          // S
    Wind,          // W, with the sign its loads are given
    OwnPermanent,  // the case's own, permanent: gammaSup and gammaInf its own
    OwnVariable,   // the case's own, variable: gammaSup (its gamma) and psi its own
};

// The combination factors of a variable action: psi0 the combination value, psi1 the frequent,
// psi2 the quasi-permanent.
struct Psi {
    double psi0 = 0.0;
    double psi1 = 0.0;
    double psi2 = 0.0;
};

// The recommended psi of imposed loads in buildings by category, A (domestic) to H (roofs);
// nothing for another letter.
std::optional<Psi> ImposedCategoryPsi(char category);

// Snow on sites up to 1000 m above sea level, and wind on buildings: recommended values. A
// higher site or another value is a group of the case's own.
inline constexpr Psi kSnowPsi{0.5, 0.2, 0.0};
inline constexpr Psi kWindPsi{0.6, 0.2, 0.0};

struct LoadGroup {
    std::string name;  // as the answer names it: "G", "Q-A", "S", "W", or the case's own
    GroupKind kind = GroupKind::Permanent;
    char category = 0;  // Imposed: 'A' to 'H'
    Psi psi;            // variable groups
    // Own groups: a permanent one's factors where it is unfavourable and favourable; a variable
    // one's gammaSup is its partial factor (favourable it is left off).
    double gammaSup = 0.0;
    double gammaInf = 0.0;
    // Placed span by span where adverse (imposed loads), rather than on or off as a whole.
    bool patterned = false;

    bool IsPermanent() const {
        return kind == GroupKind::Permanent || kind == GroupKind::OwnPermanent;
    }
};

LoadGroup PermanentGroup();
// Nothing for a category outside A to H.
std::optional<LoadGroup> ImposedGroup(char category);
LoadGroup SnowGroup();
LoadGroup WindGroup();

// The built-in group of a name: "G", "S", "W", or "Q" with its category; nothing for another.
std::optional<LoadGroup> BuiltInGroup(std::string_view name, char category);

}  // namespace karvela::combinations
