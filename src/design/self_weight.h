#pragma once

#include <optional>

#include "sections/profile_tables.h"

namespace karvela {

// Standard gravity, m/s2: the weight of a mass per metre is M g.
inline constexpr double kStandardGravity = 9.80665;

// The weight per metre of a profile size, N/m: its mass per metre (kg/m) times g. Nothing when
// the table gives no mass.
std::optional<double> SelfWeightOf(const ProfileSize& size);

}  // namespace karvela
