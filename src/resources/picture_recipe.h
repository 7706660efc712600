#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <functional>
#include <optional>

namespace karvela::resources {

// What a picture needs before it can be painted: its size in logical pixels, the colour of the
// sheet it is drawn on, and the drawing itself in logical coordinates (the painter already scales
// to the screen's pixel density).
struct PictureRecipe {
    QSize size;
    QColor background;
    std::function<void(QPainter&)> draw;
};

// The sheet colours: strips and buttons are white, the large shape and family pictures sit on the
// window's own light blue.
inline QColor StripBackground() {
    return {255, 255, 255};
}
inline QColor PanelBackground() {
    return {216, 228, 248};
}

// Paints a recipe into a pixmap of size * devicePixelRatio device pixels, antialiased. A ratio that
// is not a positive finite number, or an absurdly large one, is drawn at 1.
QPixmap PaintRecipe(const PictureRecipe& recipe, qreal devicePixelRatio);

}  // namespace karvela::resources
