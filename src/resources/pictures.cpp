#include "resources/pictures.h"

#include <optional>

#include "resources/load_case_pictures.h"
#include "resources/picture_recipe.h"

namespace karvela::resources {

namespace {

std::optional<PictureRecipe> NumberedRecipe(int number) {
    if (auto recipe = LoadCasePictureRecipe(number)) {
        return recipe;
    }
    return std::nullopt;
}

std::optional<PictureRecipe> NamedRecipe(const QString&) {
    return std::nullopt;
}

}  // namespace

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

QPixmap NamedPicture(const QString& name, qreal devicePixelRatio) {
    const auto recipe = NamedRecipe(name);
    return recipe ? PaintRecipe(*recipe, devicePixelRatio) : QPixmap();
}

QIcon WindowIcon() {
    return {};
}

}  // namespace karvela::resources
