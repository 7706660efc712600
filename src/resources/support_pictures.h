#pragma once

#include <QString>
#include <optional>

#include "resources/picture_recipe.h"

namespace karvela::resources {

// The pictures beside the four support-type buttons ("PICSIMPLESIMPLE", "PICCANTFREE",
// "PICCANTSIMPLE", "PICCANTCANT", 64 x 24: the bare beam on its supports) and "YCOORDINAAT"
// (90 x 22: the position Y measured from the beam's left end). Names in upper case.
std::optional<PictureRecipe> SupportPictureRecipe(const QString& upperCaseName);

}  // namespace karvela::resources
