#pragma once

#include <QIcon>
#include <QString>
#include <optional>

#include "resources/picture_recipe.h"

namespace karvela::resources {

// The pictures of the picture buttons "CMDSHOWELINE" (the elastic line), "CMDCOPYCLIPBOARD",
// "CMDHELP" and "CMDEXIT" (32 x 32), and of the links "PICWWW" and "PICMAIL" (20 x 20). They are
// drawn on a transparent sheet so the button's own colour shows round them. Names in upper case.
std::optional<PictureRecipe> ButtonPictureRecipe(const QString& upperCaseName);

// The program's icon at the sizes a desktop asks for, 16 to 256 pixels.
QIcon ProgramIcon();

}  // namespace karvela::resources
