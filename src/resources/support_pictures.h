#pragma once

#include <QString>
#include <optional>

#include "resources/picture_recipe.h"

namespace karvela::resources {

// The pictures beside the four support-type buttons ("PICSIMPLESIMPLE", "PICCANTFREE",
// "PICCANTSIMPLE", "PICCANTCANT", 72 x 28: the bare beam on its supports) and "YCOORDINAAT"
// (88 x 17: the position Y measured from the beam's left end). Names in upper case.
std::optional<PictureRecipe> SupportPictureRecipe(const QString& upperCaseName);

}  // namespace karvela::resources
