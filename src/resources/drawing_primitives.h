#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace karvela::resources {

// Small drawing tools shared by every picture. All coordinates are logical pixels; a one-pixel
// line lies crisp on a 1x screen only when it runs along a half-pixel coordinate (x + 0.5), so the
// callers place thin lines there.

// True when the painter draws on a screen of about one device pixel per logical pixel. There,
// antialiased diagonal hatching turns into grey mush; drawn aliased it stays a row of sharp
// strokes.
bool IsLowDensity(const QPainter& painter);

// A filled triangular head whose tip is at `tip`, pointing away from `from`.
void DrawArrowHead(QPainter& painter, QPointF from, QPointF tip, qreal length, qreal halfWidth,
                   const QColor& colour);

// A straight arrow from `from` to `tip`; the shaft stops where the head begins.
void DrawArrow(QPainter& painter, QPointF from, QPointF tip, qreal lineWidth, qreal headLength,
               qreal headHalfWidth, const QColor& colour);

// A symbol such as "F", "a1" or "q2": a trailing digit is set as a subscript. The anchor is the
// point of the text's box named by `alignment` (for example Qt::AlignLeft | Qt::AlignBottom puts
// the box's lower left corner on the anchor).
void DrawSymbol(QPainter& painter, QPointF anchor, const QString& symbol, Qt::Alignment alignment,
                qreal pixelSize, const QColor& colour);

// The width a symbol takes, for callers that must fit it between two lines.
qreal SymbolWidth(const QString& symbol, qreal pixelSize);

// The look of a dimension: thin line, small filled heads, the label's size.
struct DimensionStyle {
    QColor colour{0, 0, 0};
    qreal headLength = 4.0;
    qreal headHalfWidth = 1.5;
    qreal pixelSize = 10.0;
    qreal extensionOvershoot = 2.0;  // how far the extension lines run past the dimension line
};

// Where a dimension's label goes: on one side of the line, beyond one of its ends (Left and Above
// name the first end of a horizontal and a vertical dimension, Right and Below the second), or in
// a gap of the line itself.
enum class LabelPlace { Above, Below, Left, Right, Inline };

// A horizontal dimension between x1 and x2 on the line y. The extension lines start at fromY1 and
// fromY2 and run to just past the line; pass y to leave one out. When the span is too short for
// heads inside, the heads sit outside and point in, as drawings of thin walls show them.
void DrawHorizontalDimension(QPainter& painter, qreal x1, qreal x2, qreal y, qreal fromY1,
                             qreal fromY2, const QString& label, const DimensionStyle& style,
                             LabelPlace place = LabelPlace::Above);

// The same upright: between y1 and y2 on the line x, extension lines from fromX1 and fromX2.
void DrawVerticalDimension(QPainter& painter, qreal y1, qreal y2, qreal x, qreal fromX1,
                           qreal fromX2, const QString& label, const DimensionStyle& style,
                           LabelPlace place = LabelPlace::Right);

// A dimension parallel to the edge from p1 to p2, moved off it by `offset` to the edge's left
// (seen walking from p1 to p2; negative moves it right), labelled beyond the line.
void DrawAlignedDimension(QPainter& painter, QPointF p1, QPointF p2, qreal offset,
                          const QString& label, const DimensionStyle& style);

// The dash-dotted line drawings use for an axis.
void DrawAxisLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour);

// Short parallel strokes below a ground line from x1 to x2 at y: the sign of a fixed surface.
void DrawGroundHatching(QPainter& painter, qreal x1, qreal x2, qreal y, qreal depth, qreal pitch,
                        const QColor& colour);

}  // namespace karvela::resources
