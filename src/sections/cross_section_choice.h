#pragma once

namespace karvela {

// How the cross section is given: a steel profile from the tables, typed Ix and e, or a
// user-defined shape with its dimensions.
enum class CrossSectionChoice { StandardProfile, FixedValues, UserDefined };

}  // namespace karvela
