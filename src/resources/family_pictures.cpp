#include "resources/family_pictures.h"

#include <QPainterPath>
#include <QString>
#include <cmath>
#include <vector>

#include "resources/drawing_primitives.h"

namespace karvela::resources {

namespace {

constexpr QSize kFamilySize(70, 55);
constexpr int kFirstFamily = 1001;
constexpr int kLastFamily = 1005;

// Every section stands with its left side at x = 17, leaving room for H's dimension on the left;
// the thickness h is marked at a flange tip on the right.
constexpr qreal kLeft = 17.0;
constexpr qreal kHeightTrack = 10.5;
constexpr qreal kBottomTrack = 49.5;
constexpr qreal kAxisStart = 12.0;
constexpr qreal kAxisEnd = 56.0;

// A section as a set of non-overlapping rectangles, so that its centroid is a weighted mean.
struct Section {
    std::vector<QRectF> parts;

    QPainterPath Outline() const {
        QPainterPath path;
        for (const QRectF& part : parts) {
            QPainterPath piece;
            piece.addRect(part);
            path = path.united(piece);
        }
        return path;
    }

    // The axis of bending runs through the centroid.
    qreal CentroidY() const {
        qreal area = 0.0;
        qreal moment = 0.0;
        for (const QRectF& part : parts) {
            const qreal a = part.width() * part.height();
            area += a;
            moment += a * part.center().y();
        }
        return area > 0.0 ? moment / area : 0.0;
    }
};

// Where the two thicknesses are marked.
struct Thicknesses {
    qreal webLeft;  // b: across the web or upright leg at height webY
    qreal webRight;
    qreal webY;
    LabelPlace webLabel;
    qreal flangeTop;  // h: the flange or lower leg, beside its tip
    qreal flangeBottom;
    qreal flangeTip;
    bool axisLabelAbove = false;
};

DimensionStyle FamilyDimensionStyle() {
    DimensionStyle style;
    style.headLength = 4.5;
    style.headHalfWidth = 1.8;
    style.pixelSize = 10.0;
    return style;
}

// Dash-dotted across the picture; where it crosses the steel it is drawn in the sheet colour so
// that it stays visible. Drawn on the middle of a pixel row. Its label X goes after its end, or
// above the end where the thickness h of an angle's lower leg would crowd it.
void DrawBendingAxis(QPainter& painter, const QPainterPath& outline, qreal centroidY,
                     bool labelAbove, const DimensionStyle& style) {
    const qreal y = std::floor(centroidY) + 0.5;
    const QPointF from(kAxisStart, y);
    const QPointF to(kAxisEnd, y);
    DrawAxisLine(painter, from, to, style.colour);
    painter.save();
    painter.setClipPath(outline);
    DrawAxisLine(painter, from, to, PanelBackground());
    painter.restore();
    if (labelAbove) {
        DrawSymbol(painter, QPointF(kAxisEnd, y - 2.0), QStringLiteral("X"),
                   Qt::AlignRight | Qt::AlignBottom, style.pixelSize, style.colour);
    } else {
        DrawSymbol(painter, QPointF(kAxisEnd + 1.5, y), QStringLiteral("X"),
                   Qt::AlignLeft | Qt::AlignVCenter, style.pixelSize, style.colour);
    }
}

void DrawFamily(QPainter& painter, const Section& section, const Thicknesses& marks) {
    const QPainterPath outline = section.Outline();
    painter.fillPath(outline, QColor(0, 0, 0));
    const QRectF bounds = outline.boundingRect();
    const DimensionStyle style = FamilyDimensionStyle();
    // Lines on whole-pixel edges move half a pixel inward so they stay one pixel wide.
    const qreal left = bounds.left() + 0.5;
    const qreal right = bounds.right() - 0.5;
    const qreal top = bounds.top() + 0.5;
    const qreal bottom = bounds.bottom() - 0.5;

    DrawHorizontalDimension(painter, left, right, kBottomTrack, bounds.bottom() + 1.5,
                            bounds.bottom() + 1.5, QStringLiteral("B"), style, LabelPlace::Inline);
    DrawVerticalDimension(painter, top, bottom, kHeightTrack, bounds.left() - 1.5,
                          bounds.left() - 1.5, QStringLiteral("H"), style, LabelPlace::Left);
    const qreal hTrack = marks.flangeTip + 6.5;
    DrawVerticalDimension(painter, marks.flangeTop + 0.5, marks.flangeBottom - 0.5, hTrack,
                          marks.flangeTip + 1.5, marks.flangeTip + 1.5, QStringLiteral("h"), style);
    DrawHorizontalDimension(painter, marks.webLeft + 0.5, marks.webRight - 0.5, marks.webY,
                            marks.webY, marks.webY, QStringLiteral("b"), style, marks.webLabel);
    DrawBendingAxis(painter, outline, section.CentroidY(), marks.axisLabelAbove, style);
}

void DrawFamilyPicture(QPainter& painter, int number) {
    switch (number) {
        case 1001: {  // narrow-flange I: the flanges about half as wide as the section is deep
            const Section section{
                {QRectF(kLeft, 8, 20, 4), QRectF(kLeft + 8, 12, 4, 28), QRectF(kLeft, 40, 20, 4)}};
            DrawFamily(painter, section,
                       {kLeft + 8, kLeft + 12, 33.5, LabelPlace::Left, 8, 12, kLeft + 20});
            break;
        }
        case 1002: {  // wide-flange H: flanges nearly as wide as the section is deep
            const Section section{
                {QRectF(kLeft, 9, 30, 5), QRectF(kLeft + 13, 14, 4, 24), QRectF(kLeft, 38, 30, 5)}};
            DrawFamily(painter, section,
                       {kLeft + 13, kLeft + 17, 33.5, LabelPlace::Left, 9, 14, kLeft + 30});
            break;
        }
        case 1003: {  // channel, open to the right
            const Section section{
                {QRectF(kLeft, 8, 24, 5), QRectF(kLeft, 13, 5, 26), QRectF(kLeft, 39, 24, 5)}};
            DrawFamily(painter, section,
                       {kLeft, kLeft + 5, 33.5, LabelPlace::Right, 8, 13, kLeft + 24});
            break;
        }
        case 1004: {  // equal-leg angle, one leg up and one along the bottom
            const Section section{{QRectF(kLeft, 13, 5, 26), QRectF(kLeft, 39, 26, 5)}};
            DrawFamily(painter, section,
                       {kLeft, kLeft + 5, 20.5, LabelPlace::Right, 39, 44, kLeft + 26, true});
            break;
        }
        case 1005: {  // unequal-leg angle, the long leg up
            const Section section{{QRectF(kLeft, 8, 5, 31), QRectF(kLeft, 39, 22, 5)}};
            DrawFamily(painter, section,
                       {kLeft, kLeft + 5, 18.5, LabelPlace::Right, 39, 44, kLeft + 22, true});
            break;
        }
        default:
            break;
    }
}

}  // namespace

std::optional<PictureRecipe> FamilyPictureRecipe(int number) {
    if (number < kFirstFamily || number > kLastFamily) {
        return std::nullopt;
    }
    return PictureRecipe{kFamilySize, PanelBackground(),
                         [number](QPainter& painter) { DrawFamilyPicture(painter, number); }};
}

}  // namespace karvela::resources
