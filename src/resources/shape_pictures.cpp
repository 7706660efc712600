/*
 * Draws 22 cross-section shapes, either as a large 84 x 55 picture with dimension lines (numbers
 * 101-122) or as a 26 x 26 icon (numbers 1-22). ShapeOutline builds one filled path per shape from
 * rectangles, circles and polygons combined by union and subtraction. The large picture fills that
 * path black on the panel colour, then DrawDimensions adds labelled lines on fixed tracks. The
 * icon scales the same path to fit the square and snaps its points to device pixels.
 */
#include "resources/shape_pictures.h"

#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "resources/drawing_primitives.h"

namespace karvela::resources {

namespace {

// Shapes are numbered 1 to 22, and large pictures add 100, giving 101 to 122.
constexpr int kShapeCount = 22;
constexpr int kLargeOffset = 100;
constexpr QSize kIconSize(26, 26);
constexpr QSize kLargeSize(84, 55);
constexpr qreal kIconMargin = 2.0;

// Every silhouette is drawn in the coordinates of the large picture; the icon scales it down.
// Dimension lines keep to fixed tracks round the silhouette: one above it, one below it and two
// on its right.
constexpr qreal kTopTrack = 5.5;
constexpr qreal kBottomTrack = 49.5;
constexpr qreal kRightTrack = 54.5;
constexpr qreal kFarRightTrack = 68.5;

QColor SilhouetteColour() {
    return {0, 0, 0};
}

// addPolygon leaves the figure open; closing it joins the last corner back to the first.
QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

// Takes the corners as left, top, right and bottom, not as a width and height.
QPainterPath Rect(qreal left, qreal top, qreal right, qreal bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath Circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A path with holes: the outer outline, then each hole.
QPainterPath WithHoles(QPainterPath outer, std::initializer_list<QPainterPath> holes) {
    // Each hole is cut in turn from what remains of the outline.
    for (const QPainterPath& hole : holes) {
        outer = outer.subtracted(hole);
    }
    return outer;
}

QPainterPath Hexagon(QPointF centre, qreal side) {
    // The corners lie at plus or minus side on the horizontal axis and plus or minus rise above
    // and below, so the top and bottom edges are flat. Side 18 gives a rise of about 15.59,
    // spanning y 11.41 to 42.59 around kCentre.
    const qreal rise = side * std::sqrt(3.0) / 2.0;
    return Polygon({centre + QPointF(side, 0), centre + QPointF(side / 2, -rise),
                    centre + QPointF(-side / 2, -rise), centre + QPointF(-side, 0),
                    centre + QPointF(-side / 2, rise), centre + QPointF(side / 2, rise)});
}

// The corners lie on the four axis points, so the square stands on a corner and its diagonal is 2
// * halfDiagonal.
QPainterPath Diamond(QPointF centre, qreal halfDiagonal) {
    return Polygon({centre + QPointF(0, -halfDiagonal), centre + QPointF(halfDiagonal, 0),
                    centre + QPointF(0, halfDiagonal), centre + QPointF(-halfDiagonal, 0)});
}

// A disc with a vertical and a horizontal bar through it, tip to tip `length`.
QPainterPath Star(QPointF centre, qreal length, qreal bar, qreal discRadius) {
    const qreal half = length / 2.0;
    const qreal halfBar = bar / 2.0;
    // The disc and both bars are united into one outline, so shape 22 can cut a single hole
    // through the middle.
    QPainterPath star = Circle(centre, discRadius);
    star = star.united(
        Rect(centre.x() - half, centre.y() - halfBar, centre.x() + half, centre.y() + halfBar));
    star = star.united(
        Rect(centre.x() - halfBar, centre.y() - half, centre.x() + halfBar, centre.y() + half));
    return star;
}

// The centre of the round and symmetric shapes, in large-picture coordinates.
constexpr QPointF kCentre(30.0, 27.0);
constexpr QPointF kHollowStarCentre(34.0, 27.0);  // leaves room on the left for the hole's d

// Returns an empty path for a number outside 1 to 22.
QPainterPath ShapeOutline(int shape) {
    switch (shape) {
        case 1:  // solid rectangle
            return Rect(18, 10, 42, 44);
        case 2:  // solid circle
            return Circle(kCentre, 17);
        case 3:  // solid square
            return Rect(14, 11, 46, 43);
        case 4:  // hollow rectangle
            return WithHoles(Rect(14, 10, 46, 44), {Rect(21, 16, 39, 38)});
        case 5:  // hollow square
            return WithHoles(Rect(14, 11, 46, 43), {Rect(21, 18, 39, 36)});
        case 6:  // tube
            return WithHoles(Circle(kCentre, 17), {Circle(kCentre, 9.5)});
        case 7:  // I-section
            // The web overlaps each flange by one unit (15-16 and 38-39), so together they form
            // one piece.
            return Rect(14, 10, 46, 16).united(Rect(27, 15, 33, 39)).united(Rect(14, 38, 46, 44));
        case 8:  // T-section, flange at the bottom
            return Rect(27, 10, 33, 39).united(Rect(14, 38, 46, 44));
        case 9:  // U-section open at the top
            return Polygon(
                {{14, 10}, {20, 10}, {20, 38}, {40, 38}, {40, 10}, {46, 10}, {46, 44}, {14, 44}});
        case 10:  // angle, horizontal leg at the bottom
            return Polygon({{14, 10}, {20, 10}, {20, 38}, {46, 38}, {46, 44}, {14, 44}});
        case 11:  // H-section: two plates and a bar
            // The bar overlaps each plate by one unit (19-20 and 40-41).
            return Rect(14, 10, 20, 44).united(Rect(19, 24, 41, 30)).united(Rect(40, 10, 46, 44));
        case 12:  // C-section open to the right
            return Polygon(
                {{14, 10}, {46, 10}, {46, 16}, {20, 16}, {20, 38}, {46, 38}, {46, 44}, {14, 44}});
        case 13:  // Z-section
            return Polygon(
                {{27, 10}, {47, 10}, {47, 16}, {33, 16}, {33, 44}, {13, 44}, {13, 38}, {27, 38}});
        case 14:  // hexagon, flat at top and bottom
            return Hexagon(kCentre, 18);
        case 15:  // square with a round hole
            return WithHoles(Rect(14, 11, 46, 43), {Circle(kCentre, 8)});
        case 16:  // square on a corner
            return Diamond(kCentre, 16);
        case 17:  // hollow square on a corner
            return WithHoles(Diamond(kCentre, 17), {Diamond(kCentre, 9)});
        case 18:  // triangle
            return Polygon({{14, 44}, {46, 44}, {30, 10}});
        case 19:  // trapezium
            return Polygon({{14, 44}, {46, 44}, {38, 12}, {22, 12}});
        case 20: {  // ellipse, semi-axis a upright
            QPainterPath ellipse;
            // The semi-axes are 12 across and 16 upright.
            ellipse.addEllipse(kCentre, 12, 16);
            return ellipse;
        }
        case 21:  // star
            return Star(kCentre, 34, 6, 9);
        case 22:  // star with a hole
            return WithHoles(Star(kHollowStarCentre, 34, 6, 9), {Circle(kHollowStarCentre, 4.5)});
        default:
            return {};
    }
}

// A thin wrapper over the shared dimension drawers, giving every shape picture the same style.
class ShapeDimensions {
public:
    explicit ShapeDimensions(QPainter& painter) : painter_(painter) {
        style_.headLength = 4.5;
        style_.headHalfWidth = 1.8;
        style_.pixelSize = 10.0;
        style_.extensionOvershoot = 2.0;
    }

    // Horizontal, labelled in a gap of the line unless told otherwise. Edges on whole pixels
    // (x1 < x2) get their extension lines half a pixel inside, where they stay one pixel wide.
    void Across(qreal x1, qreal x2, qreal y, qreal fromY1, qreal fromY2, const char* label,
                LabelPlace place = LabelPlace::Inline) {
        DrawHorizontalDimension(painter_, Inward(x1, 0.5), Inward(x2, -0.5), y, fromY1, fromY2,
                                QString::fromLatin1(label), style_, place);
    }
    // Upright, labelled on its right unless told otherwise; y1 < y2.
    void Upright(qreal y1, qreal y2, qreal x, qreal fromX1, qreal fromX2, const char* label,
                 LabelPlace place = LabelPlace::Right) {
        DrawVerticalDimension(painter_, Inward(y1, 0.5), Inward(y2, -0.5), x, fromX1, fromX2,
                              QString::fromLatin1(label), style_, place);
    }
    void Aligned(QPointF p1, QPointF p2, qreal offset, const char* label) {
        DrawAlignedDimension(painter_, p1, p2, offset, QString::fromLatin1(label), style_);
    }

    // Centre lines through a round outline, drawn in the sheet colour so they show on the
    // silhouette.
    void CentreLines(QPointF centre, qreal halfWidth, qreal halfHeight) {
        const QColor colour = PanelBackground();
        DrawAxisLine(painter_, centre - QPointF(halfWidth, 0), centre + QPointF(halfWidth, 0),
                     colour);
        DrawAxisLine(painter_, centre - QPointF(0, halfHeight), centre + QPointF(0, halfHeight),
                     colour);
    }

private:
    // For example, Across(18, 42) draws from 18.5 to 41.5, while a value such as 19.5 is left
    // unchanged.
    static qreal Inward(qreal edge, qreal shift) {
        return edge == std::floor(edge) ? edge + shift : edge;
    }

    QPainter& painter_;
    DimensionStyle style_;
};

// Each shape's letters go on the fixed tracks: 49.5 below, 5.5 above, and 54.5 or 68.5 for upright
// lines. The from-values say where each extension line starts; for shape 1 they sit 1.5 beyond the
// bottom edge at 44 and the right edge at 42.
void DrawDimensions(QPainter& painter, int shape) {
    ShapeDimensions d(painter);
    const qreal below = kBottomTrack;
    const qreal above = kTopTrack;
    const qreal right = kRightTrack;
    const qreal farRight = kFarRightTrack;
    switch (shape) {
        case 1:
            d.Across(18, 42, below, 45.5, 45.5, "B");
            d.Upright(10, 44, right, 43.5, 43.5, "H");
            break;
        case 2:
            // The line spans the full width of the circle, 13 to 47, and both extension lines
            // start at the height of its centre.
            d.Across(13, 47, below, 27, 27, "D");
            break;
        case 3:
            d.Across(14, 46, below, 44.5, 44.5, "A");
            break;
        case 4:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Across(21, 39, above, 16, 16, "b");
            d.Upright(10, 44, farRight, 47.5, 47.5, "H");
            d.Upright(16, 38, right, 39, 39, "h");
            break;
        case 5:
            d.Across(14, 46, below, 44.5, 44.5, "A");
            d.Across(21, 39, above, 18, 18, "a");
            break;
        case 6:
            d.Across(13, 47, below, 27, 27, "D");
            // Half a pixel outside the hole, so the lines leave no notch in it.
            d.Across(19.5, 40.5, above, 27, 27, "d");
            break;
        case 7:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            // b spans the 6-unit web at y = 27, across the web itself, with its label on the left.
            d.Across(27, 33, 27, 27, 27, "b", LabelPlace::Left);
            d.Upright(10, 44, farRight, 47.5, 47.5, "H");
            d.Upright(16, 38, right, 47.5, 47.5, "h");
            break;
        case 8:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Across(27, 33, 20, 20, 20, "a", LabelPlace::Left);
            d.Upright(10, 44, farRight, 34.5, 47.5, "H");
            d.Upright(38, 44, right, 47.5, 47.5, "d");
            break;
        case 9:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Across(20, 40, above, 9, 9, "b");
            d.Upright(10, 44, farRight, 47.5, 47.5, "H");
            d.Upright(38, 44, right, 47.5, 47.5, "d");
            break;
        case 10:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Across(20, 46, 31.5, 31.5, 36.5, "b", LabelPlace::Above);
            d.Upright(10, 44, farRight, 21.5, 47.5, "H");
            d.Upright(38, 44, right, 47.5, 47.5, "d");
            break;
        case 11:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Across(20, 40, above, 9, 9, "b");
            d.Upright(10, 44, farRight, 47.5, 47.5, "H");
            d.Upright(24, 30, right, 40, 40, "h");
            break;
        case 12:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Across(20, 46, 27, 27, 36.5, "b", LabelPlace::Above);
            d.Upright(10, 44, farRight, 47.5, 47.5, "H");
            d.Upright(16, 38, right, 47.5, 47.5, "h");
            break;
        case 13:
            d.Across(27, 47, above, 9, 9, "B");
            d.Across(13, 27, 32.5, 36.5, 32.5, "b", LabelPlace::Above);
            d.Upright(10, 44, farRight, 48.5, 34.5, "H");
            d.Upright(16, 38, right, 48.5, 34.5, "h");
            break;
        case 14: {
            const qreal rise = 18.0 * std::sqrt(3.0) / 2.0;
            // r measures the flat top edge from 21 to 39. Its extension lines start 1.5 above that
            // edge, at about y = 9.91.
            d.Across(21, 39, above, kCentre.y() - rise - 1.5, kCentre.y() - rise - 1.5, "r");
            break;
        }
        case 15:
            d.Across(14, 46, below, 44.5, 44.5, "A");
            d.Across(21.5, 38.5, above, 27, 27, "d");
            break;
        case 16:
            // Measures the upper-right edge, from the top corner to the right corner, offset by 6.
            d.Aligned(kCentre + QPointF(0, -16), kCentre + QPointF(16, 0), 6.0, "A");
            break;
        case 17:
            d.Aligned(kCentre + QPointF(0, -17), kCentre + QPointF(17, 0), 6.0, "A");
            d.Aligned(kCentre + QPointF(-9, 0), kCentre + QPointF(0, -9), 11.0, "a");
            break;
        case 18:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Upright(10, 44, right, 31.5, 47.5, "H");
            break;
        case 19:
            d.Across(14, 46, below, 45.5, 45.5, "B");
            d.Across(22, 38, above, 10.5, 10.5, "b");
            d.Upright(12, 44, right, 39.5, 47.5, "H");
            break;
        case 20:
            // The centre lines stop one unit short of the ellipse's semi-axes of 12 and 16.
            d.CentreLines(kCentre, 11.0, 15.0);
            // a runs from the top of the ellipse (27 - 16 = 11) down to the centre. b runs from
            // the centre at x = 30 to the right edge at 42.
            d.Upright(11, 27, right, 31.5, 43.5, "a");
            d.Across(30, 42, below, 27, 28.5, "b");
            break;
        case 21:
            d.Across(13, 47, below, 31.5, 31.5, "H");
            d.Across(21, 39, above, 27, 27, "D");
            d.Upright(24, 30, right, 48.5, 48.5, "b");
            break;
        case 22: {
            const QPointF c = kHollowStarCentre;
            d.Across(c.x() - 17, c.x() + 17, below, 31.5, 31.5, "H");
            d.Across(c.x() - 9, c.x() + 9, above, c.y(), c.y(), "D");
            // The star sits 4 units right of kCentre, so its upright track moves over by the same
            // amount. Its extension starts 1.5 past the tip at 51.
            d.Upright(24, 30, right + 4.0, c.x() + 18.5, c.x() + 18.5, "b");
            // d spans the hole's diameter plus one unit on each side (radius 4.5, so 21.5 to
            // 32.5), on a line at x = 10.5 left of the star.
            d.Upright(c.y() - 5.5, c.y() + 5.5, 10.5, c.x(), c.x(), "d", LabelPlace::Left);
            break;
        }
        default:
            break;
    }
}

// The silhouette is filled first, so the dimension and centre lines are painted on top of it.
void DrawLargeShape(QPainter& painter, int shape) {
    painter.fillPath(ShapeOutline(shape), SilhouetteColour());
    DrawDimensions(painter, shape);
}

// The icon is the same silhouette, scaled to fill the square but for a small margin.
void DrawShapeIcon(QPainter& painter, int shape) {
    const QPainterPath outline = ShapeOutline(shape);
    const QRectF bounds = outline.boundingRect();
    // An empty outline has no size to scale by, so nothing is drawn.
    if (bounds.isEmpty()) {
        return;
    }
    // This leaves 22 units of room. For shape 1 (24 x 34) the longer side decides, giving a scale
    // of 22 / 34, about 0.65.
    const qreal room = kIconSize.width() - 2.0 * kIconMargin;
    const qreal scale = room / std::max(bounds.width(), bounds.height());
    QTransform toIcon;
    // The calls apply to points in reverse order: the outline's centre moves to the origin, is
    // scaled, then moves to the icon centre at 13, 13.
    toIcon.translate(kIconSize.width() / 2.0, kIconSize.height() / 2.0);
    toIcon.scale(scale, scale);
    toIcon.translate(-bounds.center().x(), -bounds.center().y());
    // Straight edges land on whole device pixels, so that walls stay sharp at any density.
    QPainterPath icon = toIcon.map(outline);
    // Reads the density that PaintRecipe set on the pixmap, falling back to 1 when there is no
    // device.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    for (int i = 0; i < icon.elementCount(); ++i) {
        const QPainterPath::Element corner = icon.elementAt(i);
        // Every element is rounded, curve control points included. At ratio 2, a point at 5.3
        // moves to round(10.6) / 2 = 5.5.
        icon.setElementPositionAt(i, std::round(corner.x * ratio) / ratio,
                                  std::round(corner.y * ratio) / ratio);
    }
    painter.fillPath(icon, SilhouetteColour());
}

}  // namespace

// Icons are drawn on the strip white and large pictures on the panel blue. Each lambda captures
// only the shape number.
std::optional<PictureRecipe> ShapePictureRecipe(int number) {
    if (number >= 1 && number <= kShapeCount) {
        return PictureRecipe{kIconSize, StripBackground(),
                             [number](QPainter& painter) { DrawShapeIcon(painter, number); }};
    }
    // The test is greater than 100 and at most 122, so 100 itself is not a picture.
    if (number > kLargeOffset && number <= kLargeOffset + kShapeCount) {
        const int shape = number - kLargeOffset;
        return PictureRecipe{kLargeSize, PanelBackground(),
                             [shape](QPainter& painter) { DrawLargeShape(painter, shape); }};
    }
    return std::nullopt;
}

}  // namespace karvela::resources
