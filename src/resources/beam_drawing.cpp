/*
 * Draws a beam diagram's parts with a QPainter in the coordinates of a BeamStyle. The beam is a
 * filled band from top to Bottom(), supports hang below it down to Ground(), and load arrows end
 * on the beam's upper edge. Pin and roller share one triangle helper and one ground helper, so
 * both stand on the same ground line. The roller shortens its triangle by a wheel diameter to make
 * room for the wheels. Functions that change pen, brush, clip or render hint wrap the change in
 * save() and restore(), so parts can be drawn in any order on one painter.
 */
#include "resources/beam_drawing.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/drawing_primitives.h"

namespace karvela::resources {

namespace {

QColor SupportFill() {
    return {205, 205, 205};
}

// Degrees count counter-clockwise from the positive x axis as seen on screen. The sine is negated
// because screen y grows downward, so 90 degrees at radius 5 around (10, 10) gives (10, 5). This
// matches the QPainterPath arc angles that DrawMoment uses.
QPointF OnCircle(QPointF centre, qreal radius, qreal degrees) {
    const qreal radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

// The triangle shared by pin and roller, apex on the beam's lower edge.
void DrawSupportTriangle(QPainter& painter, const BeamStyle& style, qreal x, qreal height) {
    // With the default style (top 0, thickness 3, supportHeight 6) the apex is at y 3 and a
    // full-height base is at y 9, which is Ground(). The base is 2 * supportHalfWidth wide.
    const qreal apex = style.Bottom();
    const QPolygonF triangle{QPointF(x, apex), QPointF(x + style.supportHalfWidth, apex + height),
                             QPointF(x - style.supportHalfWidth, apex + height)};
    painter.save();
    painter.setPen(QPen(StructureColour(), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(SupportFill());
    painter.drawPolygon(triangle);
    painter.restore();
}

void DrawGround(QPainter& painter, const BeamStyle& style, qreal x) {
    // The hatching overhangs the triangle's base by 1.5 on each side, so with a half-width of 4 it
    // runs from x - 5.5 to x + 5.5. It starts half a unit below the ground line.
    const qreal reach = style.supportHalfWidth + 1.5;
    DrawGroundHatching(painter, x - reach, x + reach, style.Ground() + 0.5, style.hatchDepth,
                       style.hatchPitch, StructureColour());
}

}  // namespace

QColor StructureColour() {
    return {0, 0, 0};
}
QColor LoadColour() {
    return {196, 24, 24};
}

void DrawBeam(QPainter& painter, const BeamStyle& style, qreal x1, qreal x2) {
    painter.fillRect(QRectF(x1, style.top, x2 - x1, style.thickness), StructureColour());
}

void DrawClamp(QPainter& painter, const BeamStyle& style, qreal x, BeamEnd end) {
    // With the defaults the wall runs from y -5 to y 8, which is 5 beyond the beam on each side.
    const qreal wallTop = style.top - style.clampReach;
    const qreal wallBottom = style.Bottom() + style.clampReach;
    // The sign puts the 2-wide wall and its hatching on the far side of x: a left clamp occupies x
    // - 2 to x, and a right clamp occupies x to x + 2.
    const qreal behind = end == BeamEnd::Left ? -1.0 : 1.0;
    const qreal wallWidth = 2.0;
    painter.save();
    painter.fillRect(
        QRectF(end == BeamEnd::Left ? x - wallWidth : x, wallTop, wallWidth, wallBottom - wallTop),
        StructureColour());
    const qreal hatchLeft = end == BeamEnd::Left ? x - wallWidth - style.clampDepth : x + wallWidth;
    // The clip is the strip clampDepth wide directly behind the wall face. Each stroke reaches 2 *
    // clampDepth across and up, and the loop runs clampDepth past wallBottom, so the clipped strip
    // is covered right into its lower corner.
    painter.setClipRect(QRectF(hatchLeft, wallTop, style.clampDepth, wallBottom - wallTop));
    painter.setPen(QPen(StructureColour(), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.setRenderHint(QPainter::Antialiasing, !IsLowDensity(painter));
    // Strokes at 45 degrees, leaning away from the beam like a section through a wall.
    const qreal wallFace = x + behind * wallWidth;
    for (qreal y = wallTop; y <= wallBottom + style.clampDepth; y += style.hatchPitch) {
        painter.drawLine(QPointF(wallFace, y), QPointF(wallFace + behind * style.clampDepth * 2.0,
                                                       y - style.clampDepth * 2.0));
    }
    painter.restore();
}

void DrawPin(QPainter& painter, const BeamStyle& style, qreal x) {
    DrawSupportTriangle(painter, style, x, style.supportHeight);
    DrawGround(painter, style, x);
}

void DrawRoller(QPainter& painter, const BeamStyle& style, qreal x) {
    // Two wheels under a shorter triangle; drawn solid they stay visible as dots at strip size.
    const qreal wheel = style.wheelRadius;
    // With the defaults the triangle is 6 - 2.4 = 3.6 high, so its base is at y 6.6. The wheels
    // are centred at 9 - 1.2 = 7.8 and span 6.6 to 9, touching both the base and the ground line.
    DrawSupportTriangle(painter, style, x, style.supportHeight - 2.0 * wheel);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(StructureColour());
    const qreal wheelY = style.Ground() - wheel;
    // An offset of 0.55 * 4 = 2.2 keeps both wheels under the 8-wide base.
    const qreal offset = style.supportHalfWidth * 0.55;
    painter.drawEllipse(QPointF(x - offset, wheelY), wheel, wheel);
    painter.drawEllipse(QPointF(x + offset, wheelY), wheel, wheel);
    painter.restore();
    DrawGround(painter, style, x);
}

void DrawPointForce(QPainter& painter, const BeamStyle& style, qreal x, qreal fromY) {
    // The head lands on style.top. A fromY above top gives a downward arrow.
    DrawArrow(painter, QPointF(x, fromY), QPointF(x, style.top), style.forceLineWidth,
              style.forceHead, style.forceHalfWidth, LoadColour());
}

void DrawDistributedLoad(QPainter& painter, const BeamStyle& style, qreal x1, qreal x2,
                         qreal height1, qreal height2) {
    const qreal span = x2 - x1;
    // An empty or reversed span draws nothing, which also keeps envelopeY from dividing by zero.
    if (span <= 0.0) {
        return;
    }
    const QColor colour = LoadColour();
    auto envelopeY = [&](qreal x) {
        return style.top - (height1 + (height2 - height1) * (x - x1) / span);
    };
    painter.save();
    painter.setPen(QPen(colour, style.loadLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x1, envelopeY(x1)), QPointF(x2, envelopeY(x2)));
    // The count is the number of intervals, and there is one arrow more than intervals. A span of
    // 10 with pitch 5 gives ceil(1.75) = 2 intervals and 3 arrows, while a span of 1 gives
    // ceil(-0.05) = 0, raised to 1, so at least one arrow is placed at each end.
    const int gaps = std::max(1, static_cast<int>(std::ceil(span / style.loadPitch - 0.25)));
    for (int i = 0; i <= gaps; ++i) {
        // Each shaft runs through the middle of a pixel column so that it stays one sharp line.
        const qreal x = std::clamp(std::floor(x1 + span * i / gaps) + 0.5, x1, x2);
        const qreal tail = envelopeY(x);
        // Where the envelope comes down to the beam there is no room for an arrow; the envelope
        // itself shows the load running out.
        if (style.top - tail >= style.loadHead + 1.0) {
            DrawArrow(painter, QPointF(x, tail), QPointF(x, style.top), style.loadLineWidth,
                      style.loadHead, style.loadHalfWidth, colour);
        }
    }
    painter.restore();
}

void DrawMoment(QPainter& painter, const BeamStyle& style, QPointF centre, qreal radius,
                qreal startDegrees, qreal spanDegrees) {
    // Skipping a non-positive radius also avoids the division by zero in degreesPerPixel.
    if (spanDegrees == 0.0 || radius <= 0.0) {
        return;
    }
    const qreal sense = spanDegrees > 0.0 ? 1.0 : -1.0;
    const qreal endDegrees = startDegrees + spanDegrees;
    // One degree of arc is pi * radius / 180 long. At radius 5 one unit of length spans about 11.5
    // degrees, so a head of 4 covers about 45.8 degrees.
    const qreal degreesPerPixel = 180.0 / (std::numbers::pi * radius);
    const qreal headDegrees = style.forceHead * degreesPerPixel;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);

    QPainterPath arc;
    arc.arcMoveTo(circle, startDegrees);
    // The stroke stops 0.6 of the head's angle short of the end, so it ends beneath the head and
    // not at its tip.
    arc.arcTo(circle, startDegrees, spanDegrees - sense * headDegrees * 0.6);
    painter.save();
    painter.setPen(QPen(LoadColour(), style.momentLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.restore();

    // The head lies along the chord of its own length, so it follows the curve.
    const QPointF tip = OnCircle(centre, radius, endDegrees);
    // Multiplying by sense puts the base behind the tip for clockwise sweeps as well.
    const QPointF base = OnCircle(centre, radius, endDegrees - sense * headDegrees);
    DrawArrowHead(painter, base, tip, style.forceHead, style.forceHalfWidth, LoadColour());
}

}  // namespace karvela::resources
