#pragma once

#include <optional>

#include "resources/picture_recipe.h"

namespace karvela::resources {

// The pictures of the load-case catalogue: 601-910 are the large pictures (125 x 57) that show the
// chosen case with its symbol and the distances it asks for; 201-510 are the same cases small
// (81 x 28) for the selection strips, numbered code - 400. Anything else is not one of them.
std::optional<PictureRecipe> LoadCasePictureRecipe(int number);

}  // namespace karvela::resources
