#pragma once

#include <optional>

#include "resources/picture_recipe.h"

namespace karvela::resources {

// The 22 cross-section shapes: 1-22 are the strip icons (26 x 26, black silhouette on white),
// 101-122 the large pictures (84 x 55, silhouette with its dimensions marked by the letters of the
// shape's input fields, on the window's light blue). Anything else is not one of them.
std::optional<PictureRecipe> ShapePictureRecipe(int number);

}  // namespace karvela::resources
