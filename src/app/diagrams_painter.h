#pragma once

#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <optional>

#include "window_logic/diagram_axes.h"
#include "window_logic/diagram_model.h"

namespace karvela {

// Everything one drawing of the diagrams needs besides the painter.
struct DiagramsPicture {
    const DiagramsModel* model =
        nullptr;  // none or not valid: the drawing says there are no results
    DiagramUnits units;
    bool downward = true;  // w and M drawn positive downward (V and theta always upward)
    int languageOffset = 0;
    char decimalSeparator = '.';
    std::optional<double> probeX;  // m
    bool pinned = false;
};

// The layout a drawing of `size` in `font` uses, so the mouse can be mapped back onto it.
DiagramBands DiagramsBands(QSizeF size, const QFont& font);
// x (m) to pixels and back over the plots of `bands`.
AxisMap DiagramsXMap(const DiagramBands& bands, double L);

// Paints the beam sketch and the four diagrams into the area (0, 0) .. size, in logical pixels. The
// drawing is always on a white sheet, as a printed chart: the pictures of supports and loads are
// drawn in black and red, and an exported picture looks the same as the screen. The same calls
// paint the window, a picture for the clipboard and a scalable drawing.
void PaintDiagrams(QPainter& painter, QSizeF size, const QFont& font,
                   const DiagramsPicture& picture);

}  // namespace karvela
