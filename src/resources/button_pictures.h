#pragma once

#include <QIcon>
#include <QString>
#include <array>
#include <optional>

#include "resources/picture_recipe.h"

namespace karvela::resources {

// The pictures of the picture buttons "CMDSHOWELINE" (the elastic line), "CMDSHOWDIAGRAMS" (the
// diagrams window), "CMDCOPYCLIPBOARD",
// "CMDHELP" and "CMDEXIT" (32 x 32), and of the links "PICWWW" and "PICMAIL" (20 x 20). They are
// drawn on a transparent sheet so the button's own colour shows round them. Names in upper case.
std::optional<PictureRecipe> ButtonPictureRecipe(const QString& upperCaseName);

// The sizes of the program's icon a desktop asks for, in pixels.
inline constexpr std::array<int, 7> kProgramIconSizes{16, 24, 32, 48, 64, 128, 256};

// The program's icon at every size of kProgramIconSizes.
QIcon ProgramIcon();

// The program's icon at one size, in pixels: small sizes leave out the fine axis line.
PictureRecipe ProgramIconRecipe(int size);

}  // namespace karvela::resources
