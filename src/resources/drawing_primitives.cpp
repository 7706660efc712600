#include "resources/drawing_primitives.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace karvela::resources {

namespace {

// A subscript is this much smaller than its symbol and sits this far (in symbol sizes) below the
// baseline.
constexpr qreal kSubscriptScale = 0.72;
constexpr qreal kSubscriptDrop = 0.28;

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

SplitSymbol Split(const QString& symbol) {
    if (symbol.size() > 1 && symbol.back().isDigit()) {
        return {symbol.left(symbol.size() - 1), symbol.right(1)};
    }
    return {symbol, {}};
}

}  // namespace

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
    painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(shaft);
    painter.restore();
    DrawArrowHead(painter, from, tip, headLength, headHalfWidth, colour);
}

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
    const qreal width = SymbolWidth(symbol, pixelSize);
    // The box runs from the baseline up to the capital height; descenders hang below it, so "q"
    // and "F" placed side by side share one baseline.
    const qreal capHeight = baseMetrics.capHeight();

    qreal left = anchor.x();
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
        painter.drawText(QPointF(left + baseMetrics.horizontalAdvance(parts.base),
                                 baseline + pixelSize * kSubscriptDrop),
                         parts.subscript);
    }
    painter.restore();
}

void DrawHorizontalDimension(QPainter& painter, qreal x1, qreal x2, qreal y, qreal fromY1,
                             qreal fromY2, const QString& label, const DimensionStyle& style,
                             bool labelBelow) {
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(fromY1, fromY2);
    }
    painter.save();
    painter.setPen(QPen(style.colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    auto extension = [&](qreal x, qreal fromY) {
        if (fromY == y) {
            return;
        }
        const qreal overshoot = fromY < y ? style.extensionOvershoot : -style.extensionOvershoot;
        painter.drawLine(QPointF(x, fromY), QPointF(x, y + overshoot));
    };
    extension(x1, fromY1);
    extension(x2, fromY2);

    const bool headsInside = x2 - x1 >= 2.0 * style.headLength + 2.0;
    if (headsInside) {
        painter.drawLine(QPointF(x1 + style.headLength * 0.5, y),
                         QPointF(x2 - style.headLength * 0.5, y));
        DrawArrowHead(painter, QPointF(x2, y), QPointF(x1, y), style.headLength,
                      style.headHalfWidth, style.colour);
        DrawArrowHead(painter, QPointF(x1, y), QPointF(x2, y), style.headLength,
                      style.headHalfWidth, style.colour);
    } else {
        const qreal reach = style.headLength + 2.0;
        painter.drawLine(QPointF(x1 - reach, y), QPointF(x2 + reach, y));
        DrawArrowHead(painter, QPointF(x1 - reach, y), QPointF(x1, y), style.headLength,
                      style.headHalfWidth, style.colour);
        DrawArrowHead(painter, QPointF(x2 + reach, y), QPointF(x2, y), style.headLength,
                      style.headHalfWidth, style.colour);
    }
    painter.restore();

    if (!label.isEmpty()) {
        const QPointF anchor((x1 + x2) / 2.0, labelBelow ? y + 2.0 : y - 1.5);
        DrawSymbol(painter, anchor, label,
                   Qt::AlignHCenter | (labelBelow ? Qt::AlignTop : Qt::AlignBottom),
                   style.pixelSize, style.colour);
    }
}

void DrawVerticalDimension(QPainter& painter, qreal y1, qreal y2, qreal x, qreal fromX1,
                           qreal fromX2, const QString& label, const DimensionStyle& style,
                           bool labelLeft) {
    if (y2 < y1) {
        std::swap(y1, y2);
        std::swap(fromX1, fromX2);
    }
    painter.save();
    painter.setPen(QPen(style.colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    auto extension = [&](qreal y, qreal fromX) {
        if (fromX == x) {
            return;
        }
        const qreal overshoot = fromX < x ? style.extensionOvershoot : -style.extensionOvershoot;
        painter.drawLine(QPointF(fromX, y), QPointF(x + overshoot, y));
    };
    extension(y1, fromX1);
    extension(y2, fromX2);

    const bool headsInside = y2 - y1 >= 2.0 * style.headLength + 2.0;
    if (headsInside) {
        painter.drawLine(QPointF(x, y1 + style.headLength * 0.5),
                         QPointF(x, y2 - style.headLength * 0.5));
        DrawArrowHead(painter, QPointF(x, y2), QPointF(x, y1), style.headLength,
                      style.headHalfWidth, style.colour);
        DrawArrowHead(painter, QPointF(x, y1), QPointF(x, y2), style.headLength,
                      style.headHalfWidth, style.colour);
    } else {
        const qreal reach = style.headLength + 2.0;
        painter.drawLine(QPointF(x, y1 - reach), QPointF(x, y2 + reach));
        DrawArrowHead(painter, QPointF(x, y1 - reach), QPointF(x, y1), style.headLength,
                      style.headHalfWidth, style.colour);
        DrawArrowHead(painter, QPointF(x, y2 + reach), QPointF(x, y2), style.headLength,
                      style.headHalfWidth, style.colour);
    }
    painter.restore();

    if (!label.isEmpty()) {
        const QPointF anchor(labelLeft ? x - 2.0 : x + 2.0, (y1 + y2) / 2.0);
        DrawSymbol(painter, anchor, label,
                   (labelLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, style.pixelSize,
                   style.colour);
    }
}

void DrawAxisLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    painter.save();
    QPen pen(colour, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    // Long dash, gap, dot, gap: in units of the pen width.
    pen.setDashPattern({6.0, 2.0, 1.0, 2.0});
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.restore();
}

void DrawGroundHatching(QPainter& painter, qreal x1, qreal x2, qreal y, qreal depth, qreal pitch,
                        const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    painter.setClipRect(QRectF(x1, y, x2 - x1, depth + 1.0));
    for (qreal x = x1 + pitch; x <= x2 + depth; x += pitch) {
        painter.drawLine(QPointF(x, y), QPointF(x - depth, y + depth));
    }
    painter.restore();
}

}  // namespace karvela::resources
