#pragma once

#include <optional>

#include "resources/picture_recipe.h"

namespace karvela::resources {

// The pictures of the standard profile families, 70 x 55 on the window's light blue: 1001 a
// narrow-flange I-section, 1002 a wide-flange H-section, 1003 a channel, 1004 an equal-leg angle
// and 1005 an unequal-leg angle. Each marks the overall depth H, the width B, the web or leg
// thickness b, the flange or leg thickness h, and the axis of bending X. Anything else is not one
// of them.
std::optional<PictureRecipe> FamilyPictureRecipe(int number);

}  // namespace karvela::resources
