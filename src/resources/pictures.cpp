/*
 * Looks pictures up by number or by name and hands them to PaintRecipe. A number is offered in
 * turn to the shape, load-case and family sources, and the first one that knows it wins. A name is
 * upper-cased and offered to the support source, then the button source. The size queries build
 * the same recipe but never paint it.
 */
#include "resources/pictures.h"

#include <optional>

#include "resources/button_pictures.h"
#include "resources/family_pictures.h"
#include "resources/load_case_pictures.h"
#include "resources/picture_recipe.h"
#include "resources/shape_pictures.h"
#include "resources/support_pictures.h"

namespace karvela::resources {

namespace {

std::optional<PictureRecipe> NumberedRecipe(int number) {
    if (auto recipe = ShapePictureRecipe(number)) {
        return recipe;
    }
    if (auto recipe = LoadCasePictureRecipe(number)) {
        return recipe;
    }
    return FamilyPictureRecipe(number);
}

// Resource names are matched without regard to case, as the window asks for "picSimpleSimple"
// where the picture is known as "PICSIMPLESIMPLE".
std::optional<PictureRecipe> NamedRecipe(const QString& name) {
    const QString upper = name.toUpper();
    if (auto recipe = SupportPictureRecipe(upper)) {
        return recipe;
    }
    return ButtonPictureRecipe(upper);
}

}  // namespace

// Returns an empty QSize for a number that no source knows, without drawing anything.
QSize PictureSize(int number) {
    const auto recipe = NumberedRecipe(number);
    return recipe ? recipe->size : QSize();
}

QPixmap Picture(int number, qreal devicePixelRatio) {
    const auto recipe = NumberedRecipe(number);
    return recipe ? PaintRecipe(*recipe, devicePixelRatio) : QPixmap();
}

QSize NamedPictureSize(const QString& name) {
    const auto recipe = NamedRecipe(name);
    return recipe ? recipe->size : QSize();
}

// The name is matched the same way as in NamedPictureSize, so a size and its picture always come
// from the same recipe.
QPixmap NamedPicture(const QString& name, qreal devicePixelRatio) {
    const auto recipe = NamedRecipe(name);
    return recipe ? PaintRecipe(*recipe, devicePixelRatio) : QPixmap();
}

QIcon WindowIcon() {
    return ProgramIcon();
}

}  // namespace karvela::resources
