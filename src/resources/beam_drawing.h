#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace karvela::resources {

// The beam, its supports and its loads as engineers draw them: a clamp is a wall hatched on its
// far side, a pin a triangle on hatched ground, a roller a triangle on two wheels. Loads point in
// the sense of the program's sign conventions: a positive force or distributed load downward, a
// positive moment counter-clockwise.

QColor StructureColour();
QColor LoadColour();

// The proportions of one family of pictures (small strip, large picture, support button).
struct BeamStyle {
    qreal top = 0.0;  // upper edge of the beam
    qreal thickness = 3.0;
    qreal supportHeight = 6.0;  // from the beam's lower edge to the ground line
    qreal supportHalfWidth = 4.0;
    qreal hatchDepth = 3.0;
    qreal hatchPitch = 2.5;
    qreal clampReach = 5.0;  // how far the wall reaches beyond the beam above and below
    qreal clampDepth = 3.5;  // width of the hatching behind the wall
    qreal wheelRadius = 1.2;
    qreal forceLineWidth = 1.2;
    qreal forceHead = 4.0;
    qreal forceHalfWidth = 2.2;
    qreal loadLineWidth = 1.0;
    qreal loadHead = 2.5;
    qreal loadHalfWidth = 1.5;
    qreal loadPitch = 5.0;  // largest distance between two arrows of a distributed load
    qreal momentRadius = 5.0;
    qreal momentLineWidth = 1.2;

    qreal Bottom() const { return top + thickness; }
    qreal Middle() const { return top + thickness / 2.0; }
    qreal Ground() const { return Bottom() + supportHeight; }
};

enum class BeamEnd { Left, Right };

void DrawBeam(QPainter& painter, const BeamStyle& style, qreal x1, qreal x2);
void DrawClamp(QPainter& painter, const BeamStyle& style, qreal x, BeamEnd end);
void DrawPin(QPainter& painter, const BeamStyle& style, qreal x);
void DrawRoller(QPainter& painter, const BeamStyle& style, qreal x);

// A downward point force acting on the beam's upper edge at x; its tail is at fromY.
void DrawPointForce(QPainter& painter, const BeamStyle& style, qreal x, qreal fromY);

// A distributed load from x1 to x2 as a row of arrows under its envelope, which stands height1
// above the beam at x1 and height2 at x2 and varies linearly between.
void DrawDistributedLoad(QPainter& painter, const BeamStyle& style, qreal x1, qreal x2,
                         qreal height1, qreal height2);

// A curved moment arrow around centre: an arc that starts at startDegrees and sweeps spanDegrees
// (positive is counter-clockwise as seen on screen, zero degrees pointing right), with its head at
// the end of the sweep.
void DrawMoment(QPainter& painter, const BeamStyle& style, QPointF centre, qreal radius,
                qreal startDegrees, qreal spanDegrees);

}  // namespace karvela::resources
