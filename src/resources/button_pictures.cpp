/*
 * Builds the button pictures, link pictures and program icon as PictureRecipe values, each holding
 * a size, a transparent background and a function that paints in a 32 by 32 or 20 by 20 frame.
 * ButtonPictureRecipe maps an upper-case name to one of seven painting functions and returns
 * nullopt for any other name. ProgramIconRecipe captures a size and scales the 32-unit drawing to
 * it. ProgramIcon paints one such recipe for each entry of kProgramIconSizes through PaintRecipe
 * and gathers the pixmaps into one QIcon. The icon reuses the beam drawing functions with a
 * BeamStyle of its own.
 */
#include "resources/button_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <cmath>

#include "resources/beam_drawing.h"
#include "resources/drawing_primitives.h"

namespace karvela::resources {

namespace {

// The painting functions draw in exactly these frames: button pictures in 32 units and link
// pictures in 20.
constexpr QSize kButtonSize(32, 32);
constexpr QSize kLinkSize(20, 20);

// Zero alpha leaves every pixel outside the drawing see-through.
QColor Transparent() {
    return {0, 0, 0, 0};
}

// The deflected axis as the plot window shows it: a row of dots under the straight axis, with a
// cross where the deflection is largest.
void DrawElasticLine(QPainter& painter) {
    // The rounded sheet is drawn first so the axis, dots and cross lie on top of it.
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 4.5, 29.0, 23.0), 2.0, 2.0);
    DrawAxisLine(painter, QPointF(4.0, 10.5), QPointF(28.0, 10.5), QColor(110, 110, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 80, 200));
    constexpr int kDots = 9;
    // The loop runs from 0 to kDots inclusive, so it draws 10 dots, including both ends.
    for (int i = 0; i <= kDots; ++i) {
        const qreal t = static_cast<qreal>(i) / kDots;
        const qreal x = 4.5 + 23.0 * t;
        // Half a sine wave is level with the axis at both ends and deepest at t = 0.5. No dot
        // falls there: i = 4 and i = 5 give y of about 21.3 at x of about 14.7 and 17.3, and the
        // cross marks the 21.5 peak between them.
        const qreal y = 10.5 + 11.0 * std::sin(t * 3.14159265358979);
        painter.drawEllipse(QPointF(x, y), 1.3, 1.3);
    }
    painter.setPen(QPen(QColor(200, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF deepest(16.0, 21.5);
    painter.drawLine(deepest + QPointF(-2.5, -2.5), deepest + QPointF(2.5, 2.5));
    painter.drawLine(deepest + QPointF(-2.5, 2.5), deepest + QPointF(2.5, -2.5));
    painter.restore();
}

// Two small diagrams on one sheet, as the diagrams window stacks them: the shear force stepping
// down under a point force, and the moment's bulge below its zero line.
void DrawDiagrams(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 2.5, 29.0, 27.0), 2.0, 2.0);
    const QColor zero(70, 70, 70);
    painter.setPen(QPen(QColor(30, 80, 200), 1.2));
    painter.setBrush(QColor(120, 160, 235));
    // The first and last points lie on the zero line at y 10.5, so the fill closes along it. The
    // shear stands 5 above zero until x 17.5, then steps to 3.5 below.
    painter.drawPolygon(QPolygonF{QPointF(4.5, 10.5), QPointF(4.5, 5.5), QPointF(17.5, 5.5),
                                  QPointF(17.5, 14.0), QPointF(27.5, 14.0), QPointF(27.5, 10.5)});
    painter.setPen(QPen(QColor(190, 40, 40), 1.2));
    painter.setBrush(QColor(240, 150, 140));
    QPainterPath bulge;
    // The moment's peak is at x 17.5, the same x as the shear step, and lies 7.5 below its zero
    // line at y 19.5.
    bulge.moveTo(4.5, 19.5);
    bulge.lineTo(17.5, 27.0);
    bulge.lineTo(27.5, 19.5);
    bulge.closeSubpath();
    painter.drawPath(bulge);
    // The zero lines are drawn last so they lie over both fills.
    painter.setPen(QPen(zero, 1.0));
    painter.drawLine(QPointF(3.5, 10.5), QPointF(28.5, 10.5));
    painter.drawLine(QPointF(3.5, 19.5), QPointF(28.5, 19.5));
    painter.restore();
}

void DrawClipboard(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(QColor(95, 60, 25), 1.0));
    painter.setBrush(QColor(176, 122, 62));
    painter.drawRoundedRect(QRectF(5.5, 3.5, 21.0, 27.0), 2.5, 2.5);
    painter.setPen(QPen(QColor(150, 150, 150), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8.5, 7.5, 15.0, 20.0));
    painter.setPen(QPen(QColor(80, 80, 80), 1.0));
    // This draws lines at y 12.5, 15.5, 18.5, 21.5 and 24.5. Only the last passes y 23, so it
    // stops at 17.5 like the short final line of a paragraph.
    for (qreal y = 12.5; y <= 24.5; y += 3.0) {
        painter.drawLine(QPointF(10.5, y), QPointF(y > 23.0 ? 17.5 : 21.5, y));
    }
    // The clip.
    painter.setPen(QPen(QColor(70, 70, 70), 1.0));
    // The clip is drawn after the board so it covers the board's top edge at y 3.5, while staying
    // above the paper, which starts at 7.5.
    painter.setBrush(QColor(190, 190, 195));
    painter.drawRoundedRect(QRectF(11.5, 1.5, 9.0, 5.0), 1.5, 1.5);
    painter.restore();
}

void DrawHelp(QPainter& painter) {
    painter.save();
    // The gradient runs vertically from y 2 to 30, roughly the circle's extent of 2.5 to 29.5.
    QLinearGradient fill(QPointF(0, 2), QPointF(0, 30));
    fill.setColorAt(0.0, QColor(80, 140, 235));
    fill.setColorAt(1.0, QColor(25, 75, 180));
    painter.setPen(QPen(QColor(20, 55, 140), 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(16.0, 16.0), 13.5, 13.5);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    // A pixel size keeps the glyph the same size within the 32-unit frame whatever the screen's
    // resolution. The families are tried in the order listed.
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Centring in the whole 32 by 32 frame puts the mark on the circle's centre at (16, 16).
    painter.drawText(QRectF(0.0, 0.0, 32.0, 32.0), Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
}

// An open door with an arrow leading out of it.
void DrawExit(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(QRectF(4.75, 3.75, 15.5, 25.5));
    // The leaf hangs from the frame's left edge, and its free edge reaches down to y 31, below the
    // frame's bottom at 29.25.
    const QPolygonF leaf{QPointF(4.75, 3.75), QPointF(13.5, 7.0), QPointF(13.5, 31.0),
                         QPointF(4.75, 29.25)};
    painter.setPen(QPen(QColor(90, 50, 20), 1.0));
    painter.setBrush(QColor(165, 100, 45));
    painter.drawPolygon(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 200, 80));
    painter.drawEllipse(QPointF(11.5, 18.0), 1.1, 1.1);
    painter.restore();
    // The arrow is drawn after restore() and last, so it lies over the door. It runs from inside
    // the opening past the frame's right edge at 20.25 to almost the picture's edge.
    DrawArrow(painter, QPointF(15.0, 16.5), QPointF(30.5, 16.5), 3.0, 7.0, 4.5,
              QColor(30, 150, 50));
}

void DrawGlobe(QPainter& painter) {
    painter.save();
    const QPointF centre(10.0, 10.0);
    const qreal radius = 9.0;
    QLinearGradient fill(QPointF(0, 1), QPointF(0, 19));
    fill.setColorAt(0.0, QColor(90, 160, 240));
    fill.setColorAt(1.0, QColor(30, 90, 190));
    painter.setPen(QPen(QColor(20, 60, 150), 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.0));
    // A narrower ellipse, 0.45 of the radius wide, gives one meridian on each side of the central
    // one.
    painter.drawEllipse(centre, radius * 0.45, radius);
    painter.drawLine(QPointF(centre.x(), centre.y() - radius),
                     QPointF(centre.x(), centre.y() + radius));
    painter.drawLine(QPointF(centre.x() - radius, centre.y()),
                     QPointF(centre.x() + radius, centre.y()));
    const qreal latitude = radius * 0.55;
    // The latitude lines sit 4.95 from the centre, so their half-length is sqrt(81 - 24.5), about
    // 7.5, which ends them on the outline.
    const qreal halfChord = std::sqrt(radius * radius - latitude * latitude);
    painter.drawLine(QPointF(centre.x() - halfChord, centre.y() - latitude),
                     QPointF(centre.x() + halfChord, centre.y() - latitude));
    painter.drawLine(QPointF(centre.x() - halfChord, centre.y() + latitude),
                     QPointF(centre.x() + halfChord, centre.y() + latitude));
    painter.restore();
}

void DrawEnvelope(QPainter& painter) {
    painter.save();
    const QRectF body(1.5, 4.5, 17.0, 11.0);
    painter.setPen(QPen(QColor(70, 70, 90), 1.0));
    painter.setBrush(QColor(252, 248, 226));
    painter.drawRect(body);
    painter.setBrush(Qt::NoBrush);
    // The flap's point is at the body's centre x, 10, and the two lower folds meet it from the
    // bottom corners at 7.5 and 12.5.
    painter.drawPolyline(
        QPolygonF{body.topLeft(), QPointF(body.center().x(), 11.0), body.topRight()});
    painter.drawLine(body.bottomLeft(), QPointF(7.5, 10.0));
    painter.drawLine(body.bottomRight(), QPointF(12.5, 10.0));
    painter.restore();
}

// The program's own sign: a beam bent under a load between its two supports, over the dash-dot
// line of its straight axis.
void DrawProgramIcon(QPainter& painter, int size) {
    // Scaling maps the 32-unit drawing onto the requested size: a size of 16 gives 0.5 and halves
    // every coordinate.
    const qreal s = size / 32.0;
    painter.save();
    painter.scale(s, s);
    QLinearGradient fill(QPointF(0, 0), QPointF(0, 32));
    fill.setColorAt(0.0, QColor(236, 242, 252));
    fill.setColorAt(1.0, QColor(190, 208, 240));
    painter.setPen(QPen(QColor(60, 90, 150), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31.0, 31.0), 5.0, 5.0);

    BeamStyle style;
    style.top = 14.0;
    // Zero thickness gives the beam no band, so Bottom() equals top at 14 and both triangle apexes
    // sit at the height where the bent curve starts and ends.
    style.thickness = 0.0;
    style.supportHeight = 7.0;
    style.supportHalfWidth = 4.0;
    style.hatchDepth = 2.5;
    style.hatchPitch = 2.5;
    style.wheelRadius = 1.2;
    style.forceHead = 5.5;
    style.forceHalfWidth = 3.0;
    style.forceLineWidth = 2.2;
    // Sizes below 32 leave out the dash-dot axis.
    if (size >= 32) {
        DrawAxisLine(painter, QPointF(3.0, 14.0), QPointF(29.0, 14.0), QColor(90, 90, 90));
    }
    QPainterPath bent;
    bent.moveTo(4.0, 14.0);
    // The quadratic curve from (4, 14) to (28, 14) with its control point at (16, 28) is lowest at
    // its midpoint, where y = 0.25 * 14 + 0.5 * 28 + 0.25 * 14 = 21.
    bent.quadTo(16.0, 28.0, 28.0, 14.0);
    painter.setPen(QPen(QColor(20, 60, 170), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bent);
    DrawPin(painter, style, 5.0);
    DrawRoller(painter, style, 27.0);
    // The load ends on the bent beam's lowest point.
    style.top = 19.5;
    DrawPointForce(painter, style, 16.0, 2.5);
    painter.restore();
}

}  // namespace

// The comparison is exact and case-sensitive, so names must already be upper case, and every
// unmatched name yields nullopt.
std::optional<PictureRecipe> ButtonPictureRecipe(const QString& upperCaseName) {
    if (upperCaseName == QLatin1String("CMDSHOWELINE")) {
        return PictureRecipe{kButtonSize, Transparent(), DrawElasticLine};
    }
    if (upperCaseName == QLatin1String("CMDSHOWDIAGRAMS")) {
        return PictureRecipe{kButtonSize, Transparent(), DrawDiagrams};
    }
    if (upperCaseName == QLatin1String("CMDCOPYCLIPBOARD")) {
        return PictureRecipe{kButtonSize, Transparent(), DrawClipboard};
    }
    if (upperCaseName == QLatin1String("CMDHELP")) {
        return PictureRecipe{kButtonSize, Transparent(), DrawHelp};
    }
    if (upperCaseName == QLatin1String("CMDEXIT")) {
        return PictureRecipe{kButtonSize, Transparent(), DrawExit};
    }
    // The two link pictures use the smaller 20 by 20 frame.
    if (upperCaseName == QLatin1String("PICWWW")) {
        return PictureRecipe{kLinkSize, Transparent(), DrawGlobe};
    }
    if (upperCaseName == QLatin1String("PICMAIL")) {
        return PictureRecipe{kLinkSize, Transparent(), DrawEnvelope};
    }
    return std::nullopt;
}

QIcon ProgramIcon() {
    QIcon icon;
    // QIcon chooses among the added pixmaps by size when it is shown.
    for (const int size : kProgramIconSizes) {
        icon.addPixmap(PaintRecipe(ProgramIconRecipe(size), 1.0));
    }
    return icon;
}

PictureRecipe ProgramIconRecipe(int size) {
    // The size is captured by value, so the recipe keeps its size after this call returns.
    return PictureRecipe{QSize(size, size), Transparent(),
                         [size](QPainter& painter) { DrawProgramIcon(painter, size); }};
}

}  // namespace karvela::resources
