/*
 * Draws the shared pieces of engineering pictures with a QPainter: filled arrows, italic symbols
 * whose trailing digit becomes a subscript, dimensions with extension lines and labels,
 * dash-dotted axes and ground hatching. Each public drawer wraps its own pen, brush, font, clip or
 * hint changes in save and restore, so callers can call them in any order. A dimension is built in
 * layers: extension lines first, then DrawDimensionLine draws the line and heads and returns the
 * ends it drew, and those ends place labels that sit beyond the line. Labels go through
 * DrawSymbol, which splits the text with Split and measures it the same way SymbolWidth does.
 */
#include "resources/drawing_primitives.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace karvela::resources {

namespace {

// A subscript is this much smaller than its symbol and sits this far (in symbol sizes) below the
// baseline.
constexpr qreal kSubscriptScale = 0.8;
// Both constants scale with the symbol's pixel size: at 10 px a subscript is set at 8 px and its
// baseline drops 2.5 px.
constexpr qreal kSubscriptDrop = 0.25;

// The first installed family of the list is used; the size is rounded and kept at least 1 so that
// very small requests still give a valid pixel size.
QFont SymbolFont(qreal pixelSize) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setItalic(true);
    return font;
}

struct SplitSymbol {
    QString base;
    QString subscript;
};

// Only one trailing digit is split off, and only when something precedes it: "a1" gives "a" and
// "1", "a12" gives "a1" and "2", and a lone "7" stays whole.
SplitSymbol Split(const QString& symbol) {
    if (symbol.size() > 1 && symbol.back().isDigit()) {
        return {symbol.left(symbol.size() - 1), symbol.right(1)};
    }
    return {symbol, {}};
}

}  // namespace

// A painter without a device counts as low density; the 1.5 threshold lies between ordinary 1x
// screens and 2x screens.
bool IsLowDensity(const QPainter& painter) {
    return painter.device() == nullptr || painter.device()->devicePixelRatioF() < 1.5;
}

// The head is a triangle whose base centre lies `length` back from the tip toward `from`; for tip
// (10,0), from (0,0), length 4 and halfWidth 1.5 the corners are (10,0), (6,1.5) and (6,-1.5). A
// zero-length shaft gives no direction, so nothing is drawn. The pen is switched off so no outline
// widens the head.
void DrawArrowHead(QPainter& painter, QPointF from, QPointF tip, qreal length, qreal halfWidth,
                   const QColor& colour) {
    const QLineF shaft(tip, from);
    if (shaft.length() <= 0.0) {
        return;
    }
    const QPointF along = (from - tip) / shaft.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip + along * length;
    const QPolygonF head{tip, base + across * halfWidth, base - across * halfWidth};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
    painter.restore();
}

void DrawArrow(QPainter& painter, QPointF from, QPointF tip, qreal lineWidth, qreal headLength,
               qreal headHalfWidth, const QColor& colour) {
    const QLineF line(from, tip);
    if (line.length() <= 0.0) {
        return;
    }
    // The shaft ends inside the head so that no blunt line end shows past the tip.
    const qreal shaftLength = std::max(0.0, line.length() - headLength * 0.6);
    QLineF shaft = line;
    shaft.setLength(shaftLength);
    painter.save();
    // A flat cap stops the line exactly at its end point instead of half a line width beyond it.
    painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(shaft);
    painter.restore();
    // The head is drawn last so that it covers the end of the shaft.
    DrawArrowHead(painter, from, tip, headLength, headHalfWidth, colour);
}

// Adds the base's advance at full size to the subscript's advance at 0.8 size, the same layout
// DrawSymbol uses, so a measured width matches what is drawn.
qreal SymbolWidth(const QString& symbol, qreal pixelSize) {
    const SplitSymbol parts = Split(symbol);
    qreal width = QFontMetricsF(SymbolFont(pixelSize)).horizontalAdvance(parts.base);
    if (!parts.subscript.isEmpty()) {
        width += QFontMetricsF(SymbolFont(pixelSize * kSubscriptScale))
                     .horizontalAdvance(parts.subscript);
    }
    return width;
}

void DrawSymbol(QPainter& painter, QPointF anchor, const QString& symbol, Qt::Alignment alignment,
                qreal pixelSize, const QColor& colour) {
    const SplitSymbol parts = Split(symbol);
    const QFont baseFont = SymbolFont(pixelSize);
    const QFont subscriptFont = SymbolFont(pixelSize * kSubscriptScale);
    const QFontMetricsF baseMetrics(baseFont);
    // The width includes the subscript, so centred and right-aligned symbols are placed as a
    // whole.
    const qreal width = SymbolWidth(symbol, pixelSize);
    // The box runs from the baseline up to the capital height; descenders hang below it, so "q"
    // and "F" placed side by side share one baseline.
    const qreal capHeight = baseMetrics.capHeight();

    qreal left = anchor.x();
    // With AlignLeft or no horizontal flag the box starts at the anchor; likewise AlignBottom or
    // no vertical flag leaves the baseline on the anchor. With AlignTop, an anchor at y 20 and a
    // cap height of 7 the baseline goes to 27.
    if (alignment & Qt::AlignRight) {
        left -= width;
    } else if (alignment & Qt::AlignHCenter) {
        left -= width / 2.0;
    }
    qreal baseline = anchor.y();
    if (alignment & Qt::AlignTop) {
        baseline += capHeight;
    } else if (alignment & Qt::AlignVCenter) {
        baseline += capHeight / 2.0;
    }

    painter.save();
    painter.setPen(colour);
    painter.setFont(baseFont);
    painter.drawText(QPointF(left, baseline), parts.base);
    if (!parts.subscript.isEmpty()) {
        painter.setFont(subscriptFont);
        // The subscript starts where the base's advance ends and sits a quarter of the symbol size
        // lower.
        painter.drawText(QPointF(left + baseMetrics.horizontalAdvance(parts.base),
                                 baseline + pixelSize * kSubscriptDrop),
                         parts.subscript);
    }
    painter.restore();
}

namespace {

// The line and heads of a dimension from p1 to p2 (any direction); returns the two ends of the
// drawn line, which reaches past p1 and p2 when the heads sit outside.
std::pair<QPointF, QPointF> DrawDimensionLine(QPainter& painter, QPointF p1, QPointF p2,
                                              const DimensionStyle& style, qreal gapLength) {
    // A zero-length span draws nothing and returns its own ends, so callers can still place a
    // label.
    const QLineF span(p1, p2);
    const qreal length = span.length();
    if (length <= 0.0) {
        return {p1, p2};
    }
    const QPointF along = (p2 - p1) / length;
    painter.save();
    painter.setPen(QPen(style.colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    std::pair<QPointF, QPointF> ends{p1, p2};
    // Heads go inside only if both fit with 2 px and the label gap to spare: with 4 px heads and
    // no gap the span must be at least 10 px.
    const bool headsInside = length >= 2.0 * style.headLength + 2.0 + gapLength;
    if (headsInside) {
        // Inside, the line starts half a head in from each end so its ends lie under the heads.
        const QPointF start = p1 + along * (style.headLength * 0.5);
        const QPointF end = p2 - along * (style.headLength * 0.5);
        if (gapLength > 0.0) {
            const QPointF middle = (p1 + p2) / 2.0;
            painter.drawLine(start, middle - along * (gapLength / 2.0));
            painter.drawLine(middle + along * (gapLength / 2.0), end);
        } else {
            painter.drawLine(start, end);
        }
        // Each head points outward: its tip is on one end and it is aimed away from the other.
        DrawArrowHead(painter, p2, p1, style.headLength, style.headHalfWidth, style.colour);
        DrawArrowHead(painter, p1, p2, style.headLength, style.headHalfWidth, style.colour);
    } else {
        // Outside, the line runs headLength + 2 beyond each end and the heads point inward onto p1
        // and p2; with a gap the span between them stays empty for the label.
        const qreal reach = style.headLength + 2.0;
        ends = {p1 - along * reach, p2 + along * reach};
        painter.drawLine(ends.first, p1);
        painter.drawLine(p2, ends.second);
        if (gapLength <= 0.0) {
            painter.drawLine(p1, p2);
        }
        DrawArrowHead(painter, ends.first, p1, style.headLength, style.headHalfWidth, style.colour);
        DrawArrowHead(painter, ends.second, p2, style.headLength, style.headHalfWidth,
                      style.colour);
    }
    painter.restore();
    return ends;
}

// Runs from `from` through `to` and on by extensionOvershoot; a zero-length request draws nothing,
// which is how passing the line's own coordinate leaves one extension out.
void DrawExtension(QPainter& painter, QPointF from, QPointF to, const DimensionStyle& style) {
    const QLineF line(from, to);
    if (line.length() <= 0.0) {
        return;
    }
    QLineF extended = line;
    extended.setLength(line.length() + style.extensionOvershoot);
    painter.save();
    painter.setPen(QPen(style.colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(extended);
    painter.restore();
}

// A subscript hangs below the baseline; a label above a line is lifted so that it stays off it.
qreal LabelLift(const QString& label, const DimensionStyle& style) {
    // Without a subscript the label sits 1.5 px above the line; with one it is lifted 1 + 0.25 ×
    // size, 3.5 px at 10 px, so the dropped subscript clears the line.
    return Split(label).subscript.isEmpty() ? 1.5 : 1.0 + kSubscriptDrop * style.pixelSize;
}

// A horizontal line is crossed by the label's width, a vertical one by its cap height; the extra 4
// px leaves about 2 px of air on each side.
qreal InlineGap(const QString& label, const DimensionStyle& style, bool horizontal) {
    if (label.isEmpty()) {
        return 0.0;
    }
    const qreal extent = horizontal ? SymbolWidth(label, style.pixelSize)
                                    : QFontMetricsF(SymbolFont(style.pixelSize)).capHeight();
    return extent + 4.0;
}

}  // namespace

void DrawHorizontalDimension(QPainter& painter, qreal x1, qreal x2, qreal y, qreal fromY1,
                             qreal fromY2, const QString& label, const DimensionStyle& style,
                             LabelPlace place) {
    // Swapping the extension starts together with the ends keeps each extension on its own end and
    // makes Left and Right mean left and right on screen.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(fromY1, fromY2);
    }
    DrawExtension(painter, QPointF(x1, fromY1), QPointF(x1, y), style);
    DrawExtension(painter, QPointF(x2, fromY2), QPointF(x2, y), style);
    // Only an inline label cuts a gap into the line.
    const qreal gap = place == LabelPlace::Inline ? InlineGap(label, style, true) : 0.0;
    const auto [start, end] =
        DrawDimensionLine(painter, QPointF(x1, y), QPointF(x2, y), style, gap);
    if (label.isEmpty()) {
        return;
    }
    const qreal middle = (x1 + x2) / 2.0;
    switch (place) {
        case LabelPlace::Above:
            DrawSymbol(painter, QPointF(middle, y - LabelLift(label, style)), label,
                       Qt::AlignHCenter | Qt::AlignBottom, style.pixelSize, style.colour);
            break;
        case LabelPlace::Below:
            DrawSymbol(painter, QPointF(middle, y + 2.0), label, Qt::AlignHCenter | Qt::AlignTop,
                       style.pixelSize, style.colour);
            break;
        case LabelPlace::Left:
            // Left and Right use the ends returned by DrawDimensionLine, which lie beyond the
            // outer heads when those are outside, so the label clears them.
            DrawSymbol(painter, QPointF(start.x() - 1.5, y), label,
                       Qt::AlignRight | Qt::AlignVCenter, style.pixelSize, style.colour);
            break;
        case LabelPlace::Right:
            DrawSymbol(painter, QPointF(end.x() + 1.5, y), label, Qt::AlignLeft | Qt::AlignVCenter,
                       style.pixelSize, style.colour);
            break;
        case LabelPlace::Inline:
            DrawSymbol(painter, QPointF(middle, y), label, Qt::AlignHCenter | Qt::AlignVCenter,
                       style.pixelSize, style.colour);
            break;
    }
}

void DrawVerticalDimension(QPainter& painter, qreal y1, qreal y2, qreal x, qreal fromX1,
                           qreal fromX2, const QString& label, const DimensionStyle& style,
                           LabelPlace place) {
    // The same ordering for the upright case: afterwards Above names the upper end and Below the
    // lower.
    if (y2 < y1) {
        std::swap(y1, y2);
        std::swap(fromX1, fromX2);
    }
    DrawExtension(painter, QPointF(fromX1, y1), QPointF(x, y1), style);
    DrawExtension(painter, QPointF(fromX2, y2), QPointF(x, y2), style);
    const qreal gap = place == LabelPlace::Inline ? InlineGap(label, style, false) : 0.0;
    const auto [start, end] =
        DrawDimensionLine(painter, QPointF(x, y1), QPointF(x, y2), style, gap);
    if (label.isEmpty()) {
        return;
    }
    const qreal middle = (y1 + y2) / 2.0;
    switch (place) {
        case LabelPlace::Left:
            DrawSymbol(painter, QPointF(x - 2.0, middle), label, Qt::AlignRight | Qt::AlignVCenter,
                       style.pixelSize, style.colour);
            break;
        case LabelPlace::Right:
            DrawSymbol(painter, QPointF(x + 2.5, middle), label, Qt::AlignLeft | Qt::AlignVCenter,
                       style.pixelSize, style.colour);
            break;
        case LabelPlace::Above:
            // Above and Below take the drawn ends, so they also clear heads placed outside.
            DrawSymbol(painter, QPointF(x, start.y() - 1.5), label,
                       Qt::AlignHCenter | Qt::AlignBottom, style.pixelSize, style.colour);
            break;
        case LabelPlace::Below:
            DrawSymbol(painter, QPointF(x, end.y() + 1.5), label, Qt::AlignHCenter | Qt::AlignTop,
                       style.pixelSize, style.colour);
            break;
        case LabelPlace::Inline:
            DrawSymbol(painter, QPointF(x, middle), label, Qt::AlignHCenter | Qt::AlignVCenter,
                       style.pixelSize, style.colour);
            break;
    }
}

void DrawAlignedDimension(QPainter& painter, QPointF p1, QPointF p2, qreal offset,
                          const QString& label, const DimensionStyle& style) {
    const QLineF edge(p1, p2);
    if (edge.length() <= 0.0) {
        return;
    }
    // For p1 (0,0) to p2 (10,0), along is (1,0) and normal (0,-1), so a positive offset moves the
    // dimension up on screen.
    const QPointF along = (p2 - p1) / edge.length();
    // Left of the walking direction on screen, where y runs down.
    const QPointF normal(along.y(), -along.x());
    const QPointF q1 = p1 + normal * offset;
    const QPointF q2 = p2 + normal * offset;
    // The extensions start 1 px off the edge, on the side of the dimension, so they do not touch
    // the edge itself.
    DrawExtension(painter, p1 + normal * (offset > 0 ? 1.0 : -1.0), q1, style);
    DrawExtension(painter, p2 + normal * (offset > 0 ? 1.0 : -1.0), q2, style);
    DrawDimensionLine(painter, q1, q2, style, 0.0);
    if (label.isEmpty()) {
        return;
    }
    // The label stands off the line by about half its own size, on the far side from the edge.
    const qreal side = offset >= 0.0 ? 1.0 : -1.0;
    // At a 10 px label the centre stands 6.5 px off the dimension line.
    const QPointF centre = (q1 + q2) / 2.0 + normal * side * (style.pixelSize * 0.55 + 1.0);
    DrawSymbol(painter, centre, label, Qt::AlignHCenter | Qt::AlignVCenter, style.pixelSize,
               style.colour);
}

void DrawAxisLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    painter.save();
    // A flat cap keeps the dot exactly one pen width long.
    QPen pen(colour, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    // Long dash, gap, dot, gap: in units of the pen width.
    pen.setDashPattern({6.0, 2.0, 1.0, 2.0});
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.restore();
}

// Draws the ground line, then strokes running down and left at 45 degrees, clipped to a band depth
// + 1 high below the line. The loop runs to x2 + depth so the band is filled up to its right end,
// and the clip trims any stroke that leaves the band. With x1 0, x2 20, depth 4 and pitch 5,
// strokes start at 5, 10, 15 and 20.
void DrawGroundHatching(QPainter& painter, qreal x1, qreal x2, qreal y, qreal depth, qreal pitch,
                        const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    painter.setClipRect(QRectF(x1, y, x2 - x1, depth + 1.0));
    // Antialiasing is turned off on low-density screens and on elsewhere.
    painter.setRenderHint(QPainter::Antialiasing, !IsLowDensity(painter));
    for (qreal x = x1 + pitch; x <= x2 + depth; x += pitch) {
        painter.drawLine(QPointF(x, y), QPointF(x - depth, y + depth));
    }
    painter.restore();
}

}  // namespace karvela::resources
