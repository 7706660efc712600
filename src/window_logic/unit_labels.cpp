#include "window_logic/unit_labels.h"

namespace karvela {

UnitLabelTexts UnitLabelsFor(units::UnitSystem system, units::ForceUnit force) {
    const bool si = system == units::UnitSystem::SI;
    const bool large = force == units::ForceUnit::Large;
    UnitLabelTexts texts;
    texts.length = si ? "mm" : "in";
    texts.force = si ? (large ? "kN" : "N") : (large ? "kLbf" : "Lbf");
    texts.distributed = texts.force + "/" + texts.length;
    texts.moment = texts.force + "." + texts.length;
    texts.modulus = si ? "GPa" : "ksi";
    texts.stress = si ? "MPa" : "psi";
    return texts;
}

}  // namespace karvela
