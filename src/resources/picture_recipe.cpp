/*
 * Paints a picture recipe into a pixmap sized for the screen's pixel density, falling back to a
 * density of 1 when the ratio given is unusable.
 */
#include "resources/picture_recipe.h"

#include <QPixmap>
#include <cmath>

namespace karvela::resources {

namespace {

// Beyond this a picture would cost more memory than any screen can show.
constexpr qreal kLargestPixelRatio = 16.0;

qreal UsablePixelRatio(qreal ratio) {
    if (!std::isfinite(ratio) || ratio <= 0.0 || ratio > kLargestPixelRatio) {
        return 1.0;
    }
    return ratio;
}

}  // namespace

QPixmap PaintRecipe(const PictureRecipe& recipe, qreal devicePixelRatio) {
    const qreal ratio = UsablePixelRatio(devicePixelRatio);
    // At ratio 1.5, a 125 x 57 picture becomes 188 x 86 device pixels, because qRound takes 187.5
    // and 85.5 upward.
    const QSize devicePixels(qRound(recipe.size.width() * ratio),
                             qRound(recipe.size.height() * ratio));
    QPixmap pixmap(devicePixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(recipe.background);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A recipe without a draw function gives a pixmap filled only with its background.
    if (recipe.draw) {
        recipe.draw(painter);
    }
    return pixmap;
}

}  // namespace karvela::resources
