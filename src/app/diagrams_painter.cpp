/*
 * Paints the beam diagrams sheet: a white background, then either a centred "no diagrams" message
 * or a full drawing made by DiagramsDrawing. The drawing lays out a vertical x grid, a sketch of
 * the beam with supports, loads and reactions, one plot per diagram in kDiagramOrder, the x axis,
 * a two-line legend and an optional probe line. DiagramsBands fixes the bands from the sheet size
 * and the font's line height, and DiagramsXMap maps beam positions 0..L onto the bands'
 * left..right pixels. Value labels go through PlaceLabel, which avoids earlier labels (placed_)
 * and the sketch's shapes (obstacles_). Both lists grow for the whole drawing, so the order of
 * Draw's steps decides which label gets the free room.
 */
#include "app/diagrams_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/ui_text.h"
#include "resources/beam_drawing.h"
#include "resources/drawing_primitives.h"

namespace karvela {

namespace {

// The sheet colour is also the labels' half-transparent backdrop and the fill of the open tip
// markers.
const QColor kSheet(255, 255, 255);
const QColor kText(20, 20, 20);
const QColor kGrid(226, 226, 226);
const QColor kZero(90, 90, 90);
const QColor kReaction(0, 120, 90);
// The probe's vertical line and its markers on each plot.
const QColor kProbe(220, 110, 0);

// V, M, theta, w.
const QColor kLineColours[kDiagramCount] = {QColor(30, 80, 200), QColor(190, 40, 40),
                                            QColor(120, 60, 170), QColor(20, 130, 60)};
// Caption texts, indexed by the plot index i exactly as kLineColours is.
constexpr int kCaptionIds[kDiagramCount] = {kStringDiagramShear, kStringDiagramMoment,
                                            kStringDiagramSlope, kStringDiagramDeflection};

// Callers pass the line's largest magnitude as scale for extreme and tip values, the largest
// reaction for reaction forces, and 0.0 for positions and load values.
QString Number(double value, double scale, char separator) {
    return ToQString(FormatDiagramValue(value, scale, separator));
}

// Largest magnitude of the line's two extremes, e.g. max 3.2 and min -5.0 give 5.0. Values within
// 1e-9 of it count as zero, and it is the formatting scale of extreme labels.
double Scale(const DiagramLine& line) {
    return std::max(std::fabs(line.max.value), std::fabs(line.min.value));
}

// Only moment and deflection are flipped when the picture asks for downward drawing; shear and
// slope keep positive values upward.
bool DrawnDownward(DiagramQuantity quantity, bool downward) {
    return downward &&
           (quantity == DiagramQuantity::Moment || quantity == DiagramQuantity::Deflection);
}

// The box of a text placed by `alignment` against the anchor, kept inside `bounds` sideways.
QRectF LabelBox(const QFontMetricsF& metrics, QPointF anchor, const QString& text,
                Qt::Alignment alignment, const QRectF& bounds) {
    // The box is the text's advance plus 2 px of padding wide and one font line high.
    const QSizeF box(metrics.horizontalAdvance(text) + 2.0, metrics.height());
    QPointF corner = anchor;
    // The alignment names the box side that touches the anchor: AlignRight puts the box left of
    // the anchor, AlignHCenter centres it on the anchor.
    if (alignment & Qt::AlignRight) {
        corner.rx() -= box.width();
    } else if (alignment & Qt::AlignHCenter) {
        corner.rx() -= box.width() / 2.0;
    }
    // AlignBottom puts the box above the anchor, AlignVCenter centres it vertically; the vertical
    // position is not held inside bounds here.
    if (alignment & Qt::AlignBottom) {
        corner.ry() -= box.height();
    } else if (alignment & Qt::AlignVCenter) {
        corner.ry() -= box.height() / 2.0;
    }
    // The left edge is held between bounds.left and bounds.right minus the box width. When the box
    // is wider than bounds, the inner max keeps the upper limit at bounds.left, so clamp's low <=
    // high holds and the box starts at the left edge. Example: bounds 0..100, a 30 px box anchored
    // left-aligned at 90 moves to x 70.
    corner.setX(std::clamp(corner.x(), bounds.left(),
                           std::max(bounds.left(), bounds.right() - box.width())));
    return {corner, box};
}

// Draws straight into the computed box with no overlap check; used for tick and axis labels, which
// do not enter placed_.
void DrawLabel(QPainter& painter, QPointF anchor, const QString& text, Qt::Alignment alignment,
               const QRectF& bounds) {
    painter.drawText(LabelBox(QFontMetricsF(painter.font()), anchor, text, alignment, bounds),
                     Qt::AlignCenter, text);
}

// Draws one sheet and is then dropped: it keeps references to the painter, picture, model and
// units, and its label and obstacle lists only ever grow during Draw.
class DiagramsDrawing {
public:
    // Dereferences picture.model, so it may only be built for a non-null model; PaintDiagrams
    // builds it only for a valid one. bands_ is declared before x_, so x_ is built from the
    // finished bands.
    DiagramsDrawing(QPainter& painter, QSizeF size, const QFont& font,
                    const DiagramsPicture& picture)
        : painter_(painter),
          size_(size),
          font_(font),
          picture_(picture),
          model_(*picture.model),
          shown_(picture.units),
          lineHeight_(QFontMetricsF(font).height()),
          bands_(DiagramsBands(size, font)),
          x_(DiagramsXMap(bands_, model_.L)) {}

    // The grid comes first so fills and curves cover it. The sketch comes before the plots, so its
    // loads, supports and reactions are obstacles for every later value label. The probe comes
    // last, over everything.
    void Draw() {
        DrawVerticalGrid();
        DrawSketch();
        for (int i = 0; i < kDiagramCount; ++i) {
            DrawDiagram(i);
        }
        DrawXAxis();
        DrawLegend();
        DrawProbe();
    }

private:
    QRectF Sheet() const { return {QPointF(0.0, 0.0), size_}; }

    // Where a label may go: its anchor and how the text sits against it.
    struct LabelPlace {
        QPointF anchor;
        Qt::Alignment alignment;
    };

    struct QueuedLabel {
        std::vector<LabelPlace> places;  // in order of preference
        QString text;
        QColor colour;
    };

    // Keeps a label to be placed after the sketch's shapes are all drawn and listed as obstacles.
    void Queue(std::vector<LabelPlace> places, const QString& text, const QColor& colour) {
        queued_.push_back({std::move(places), text, colour});
    }

    // A box is free when it overlaps neither a label placed so far nor an obstacle; shrinking it
    // by half a pixel each side lets boxes that share an edge count as apart.
    bool Free(const QRectF& box) const {
        // Boxes that merely touch are apart.
        const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
        const auto covers = [&](const QRectF& r) { return r.intersects(inner); };
        return std::none_of(placed_.begin(), placed_.end(), covers) &&
               std::none_of(obstacles_.begin(), obstacles_.end(), covers);
    }

    // A value label that must stay readable: at the first of its places, moved by half lines up
    // or down, at most two lines, where it covers no label placed before and no drawn load,
    // support or reaction; set on a light backdrop over the lines it crosses.
    void PlaceLabel(const std::vector<LabelPlace>& places, const QString& text,
                    const QRectF& bounds, const QColor& colour) {
        // Box sizes follow the painter's current font, which the caller has set before calling.
        const QFontMetricsF metrics(painter_.font());
        // When no candidate fits, the label falls back to the first place with no shift, even
        // though it overlaps something.
        const QRectF preferred =
            LabelBox(metrics, places.front().anchor, text, places.front().alignment, bounds);
        QRectF chosen = preferred;
        bool found = false;
        // For each shift, every place is tried in preference order before the next shift, so a
        // worse place at a smaller shift beats the preferred place at a larger one. With a 14 px
        // line the shifts are 0, -7, +7, -14, +14, ... up to ±28 px.
        for (const double lines : {0.0, -0.5, 0.5, -1.0, 1.0, -1.5, 1.5, -2.0, 2.0}) {
            for (const LabelPlace& place : places) {
                const QRectF candidate =
                    LabelBox(metrics, place.anchor, text, place.alignment, bounds)
                        .translated(0.0, lines * metrics.height());
                // The shifted box must also stay vertically within bounds, with 1 px of slack on
                // each side.
                if (Free(candidate) && candidate.top() >= bounds.top() - 1.0 &&
                    candidate.bottom() <= bounds.bottom() + 1.0) {
                    chosen = candidate;
                    found = true;
                    break;
                }
            }
            if (found) {
                break;
            }
        }
        // The chosen box is recorded even when it is the overlapping fallback, so later labels
        // keep clear of it.
        placed_.push_back(chosen);
        // White at alpha 210 dims the grid and curves under the text while leaving them faintly
        // visible.
        QColor backdrop = kSheet;
        backdrop.setAlpha(210);
        painter_.fillRect(chosen, backdrop);
        painter_.setPen(colour);
        painter_.drawText(chosen, Qt::AlignCenter, text);
    }

    // Converts band i's plot rectangle into a QRectF; i must be below kDiagramCount.
    QRectF PlotRect(int i) const {
        const DiagramRect& r = bands_.plots[static_cast<std::size_t>(i)];
        return {r.left, r.top, r.width, r.height};
    }

    // The x ticks within the beam, in shown units.
    AxisTicks XTicks() const {
        // As many ticks as "-0000000"-wide labels fit across the plots, plus one, and never fewer
        // than 3. Example: 600 px over a 60 px label gives 11.
        const QFontMetricsF metrics(font_);
        const double labelWidth = metrics.horizontalAdvance(QStringLiteral("-0000000"));
        const int maxTicks =
            std::max(3, static_cast<int>((bands_.right - bands_.left) / labelWidth) + 1);
        // The range is the beam length in shown units, so tick values are what the axis prints.
        return ChooseTicks(0.0, model_.L / shown_.length, maxTicks);
    }

    // Calls visit with the tick value, the tick set and the pixel for each tick inside the beam.
    // The relative tolerance keeps a last tick that rounds to just past the end, and later ticks
    // are skipped. The pixel converts back through shown_.length, because x_ maps model units.
    template <typename Visit>
    void ForEachXTick(Visit visit) const {
        const AxisTicks ticks = XTicks();
        const double end = model_.L / shown_.length;
        for (int i = 0; i < ticks.count; ++i) {
            const double tick = ticks.Tick(i);
            if (tick <= end * (1.0 + 1e-9)) {
                visit(tick, ticks, x_.ToPixel(tick * shown_.length));
            }
        }
    }

    // Vertical grid lines span each plot only, not the sketch band or the gaps between plots.
    void DrawVerticalGrid() {
        painter_.save();
        painter_.setPen(QPen(kGrid, 1.0));
        ForEachXTick([&](double, const AxisTicks&, double pixel) {
            for (int i = 0; i < kDiagramCount; ++i) {
                const QRectF plot = PlotRect(i);
                painter_.drawLine(QPointF(pixel, plot.top()), QPointF(pixel, plot.bottom()));
            }
        });
        painter_.restore();
    }

    // Tick marks stick 4 px below the last plot, and their labels sit bottom-aligned on the axis
    // label line.
    void DrawXAxis() {
        painter_.save();
        painter_.setPen(kText);
        painter_.setFont(font_);
        const QRectF last = PlotRect(kDiagramCount - 1);
        ForEachXTick([&](double tick, const AxisTicks& ticks, double pixel) {
            painter_.drawLine(QPointF(pixel, last.bottom()), QPointF(pixel, last.bottom() + 4.0));
            DrawLabel(painter_, QPointF(pixel, bands_.axisLabelY),
                      ToQString(FormatTick(tick, ticks, picture_.decimalSeparator)),
                      Qt::AlignHCenter | Qt::AlignBottom, Sheet());
        });
        // Under the value labels, where the last tick's label cannot reach.
        DrawLabel(painter_, QPointF(bands_.left - 6.0, bands_.axisLabelY),
                  QStringLiteral("x [%1]").arg(ToQString(shown_.lengthText)),
                  Qt::AlignRight | Qt::AlignBottom, Sheet());
        painter_.restore();
    }

    // The legend's two lines are the sign convention and whether moment and deflection are drawn
    // upward or downward.
    void DrawLegend() {
        painter_.save();
        QFont small = font_;
        // A font set in pixels reports pointSizeF() of zero or less; the legend then uses 8 pt
        // instead of 90 % of the size.
        small.setPointSizeF(font_.pointSizeF() > 0 ? font_.pointSizeF() * 0.9 : 8.0);
        painter_.setFont(small);
        painter_.setPen(kText);
        const int offset = picture_.languageOffset;
        const QString drawn =
            UiText(picture_.downward ? kStringDrawnDownward : kStringDrawnUpward, offset);
        // The first line's rectangle starts 0.85 of a line above legendY, and the second line is
        // that rectangle moved down one line.
        const QRectF first(4.0, bands_.legendY - lineHeight_ * 0.85, size_.width() - 8.0,
                           lineHeight_);
        painter_.drawText(first, Qt::AlignLeft | Qt::AlignVCenter,
                          UiText(kStringDiagramSigns, offset));
        painter_.drawText(first.translated(0.0, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                          drawn);
        painter_.restore();
    }

    // Normally low maps to the plot's bottom and high to its top, so larger values go up. For a
    // quantity drawn downward the ends are swapped.
    AxisMap ValueMap(int i, const AxisTicks& ticks) const {
        const QRectF plot = PlotRect(i);
        if (DrawnDownward(kDiagramOrder[static_cast<std::size_t>(i)], picture_.downward)) {
            return {ticks.low, ticks.high, plot.top(), plot.bottom()};
        }
        return {ticks.low, ticks.high, plot.bottom(), plot.top()};
    }

    // Ticks cover the line's min..max in shown units. DrawProbe recomputes them so its markers use
    // the same mapping as the plots.
    AxisTicks ValueTicks(int i) const {
        const DiagramQuantity quantity = kDiagramOrder[static_cast<std::size_t>(i)];
        const DiagramLine& line = model_.line(quantity);
        const double scale = Scale(line);
        // Rounding noise round zero (a shear of 1e-13 N under pure bending) is drawn as zero.
        double low = std::fabs(line.min.value) <= scale * 1e-9 ? 0.0 : line.min.value;
        double high = std::fabs(line.max.value) <= scale * 1e-9 ? 0.0 : line.max.value;
        if (quantity == DiagramQuantity::Deflection) {
            // The tips are drawn on the same scale, so it reaches them too.
            for (const DiagramTip& tip : model_.tips) {
                low = std::min(low, tip.deflection);
                high = std::max(high, tip.deflection);
            }
        }
        // Ticks spaced at least 1.1 lines apart, clamped to 3..7. Example: an 80 px plot with a 14
        // px line gives 80 / 15.4 = 5, plus 1, so 6.
        const int maxTicks =
            std::clamp(static_cast<int>(PlotRect(i).height() / (lineHeight_ * 1.1)) + 1, 3, 7);
        return ChooseTicks(shown_.Shown(quantity, low), shown_.Shown(quantity, high), maxTicks);
    }

    // Draws plot i in order: caption, horizontal grid with tick labels, frame, filled curve, zero
    // line, curve, extreme labels, and for deflection the overhang tips.
    void DrawDiagram(int i) {
        const DiagramQuantity quantity = kDiagramOrder[static_cast<std::size_t>(i)];
        const DiagramLine& line = model_.line(quantity);
        const QRectF plot = PlotRect(i);
        const AxisTicks ticks = ValueTicks(i);
        const AxisMap y = ValueMap(i, ticks);
        // The curve's points get the plot height as the margin of ToPixelClamped, while markers
        // and tips get 0. The clip rectangle below trims the curve to the plot.
        const double margin = plot.height();

        painter_.save();
        painter_.setFont(font_);
        // Caption with its unit.
        QFont bold = font_;
        bold.setBold(true);
        painter_.setFont(bold);
        painter_.setPen(kLineColours[i]);
        painter_.drawText(
            QPointF(plot.left(), bands_.captionY[static_cast<std::size_t>(i)]),
            QStringLiteral("%1 [%2]").arg(UiText(kCaptionIds[i], picture_.languageOffset),
                                          ToQString(shown_.Text(quantity))));
        painter_.setFont(font_);

        // Grid and tick labels.
        for (int t = 0; t < ticks.count; ++t) {
            const double value = ticks.Tick(t);
            const double pixel = y.ToPixel(value);
            painter_.setPen(QPen(kGrid, 1.0));
            painter_.drawLine(QPointF(plot.left(), pixel), QPointF(plot.right(), pixel));
            painter_.setPen(kText);
            DrawLabel(painter_, QPointF(plot.left() - 6.0, pixel),
                      ToQString(FormatTick(value, ticks, picture_.decimalSeparator)),
                      Qt::AlignRight | Qt::AlignVCenter, Sheet());
        }
        painter_.setPen(QPen(kZero, 1.0));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(plot);

        // The line, filled down to the zero line.
        const double zero = y.ToPixel(0.0);
        QPolygonF curve;
        curve.reserve(static_cast<qsizetype>(line.points.size()));
        for (const DiagramPoint& point : line.points) {
            curve << QPointF(x_.ToPixel(point.x),
                             y.ToPixelClamped(shown_.Shown(quantity, point.value), margin));
        }
        // Clips the fill and curve to the plot plus 1 px, so the stroke on the frame stays whole.
        painter_.setClipRect(plot.adjusted(-1.0, -1.0, 1.0, 1.0));
        // Closes the curve down to the zero line at x = 0 and x = L, so the fill lies between the
        // curve and the zero line.
        QPolygonF area = curve;
        area.prepend(QPointF(x_.ToPixel(0.0), zero));
        area.append(QPointF(x_.ToPixel(model_.L), zero));
        QColor fill = kLineColours[i];
        fill.setAlpha(45);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(fill);
        painter_.drawPolygon(area);
        painter_.setPen(QPen(kZero, 1.2));
        // The zero line is drawn after the fill and before the curve, so the curve stays on top.
        painter_.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
        painter_.setPen(QPen(kLineColours[i], 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(curve);
        // Clipping ends before the markers and labels, so a marker on the plot's edge is drawn
        // whole.
        painter_.setClipping(false);

        // Extremes are marked on every diagram; tips only on the deflection plot.
        DrawExtremes(i, quantity, line, y);
        if (quantity == DiagramQuantity::Deflection) {
            DrawTips(i, y);
        }
        painter_.restore();
    }

    // Each overhang's tip at the end of the plot it overhangs: a dashed leader from the line's
    // end to the tip's deflection, an open marker there and the value.
    void DrawTips(int i, const AxisMap& y) {
        // No points means no line end to start a leader from, so no tip is drawn.
        const QRectF plot = PlotRect(i);
        const DiagramLine& line = model_.line(DiagramQuantity::Deflection);
        if (line.points.empty()) {
            return;
        }
        // Tip values are formatted against the larger of the line's and the tips' scale, so tips
        // and extremes share one number style.
        const double scale = std::max(Scale(line), TipScale());
        for (const DiagramTip& tip : model_.tips) {
            // A tip at positive x is read as the right overhang, and its leader starts at the
            // line's last point; any other tip starts at the first point.
            const bool right = tip.x > 0.0;
            const double end = right ? line.points.back().value : line.points.front().value;
            const double px = x_.ToPixel(tip.x);
            const QPointF from(
                px, y.ToPixelClamped(shown_.Shown(DiagramQuantity::Deflection, end), 0.0));
            const QPointF at(
                px,
                y.ToPixelClamped(shown_.Shown(DiagramQuantity::Deflection, tip.deflection), 0.0));
            painter_.setPen(QPen(kLineColours[i], 1.4, Qt::DashLine));
            painter_.drawLine(from, at);
            painter_.setPen(QPen(kLineColours[i], 1.6));
            painter_.setBrush(kSheet);
            painter_.drawEllipse(at, 3.5, 3.5);
            // The sketch above shows where the tip is; the label keeps to the value, so two tips
            // fit side by side in the smallest window.
            const QString text =
                QStringLiteral("%1 %2 %3")
                    .arg(UiText(kStringReportOverhangTip, picture_.languageOffset),
                         Number(shown_.Shown(DiagramQuantity::Deflection, tip.deflection),
                                shown_.Shown(DiagramQuantity::Deflection, scale),
                                picture_.decimalSeparator),
                         ToQString(shown_.deflectionText));
            // Inward from the plot's end, on the tip's side of the zero line.
            const bool down = DrawnDownward(DiagramQuantity::Deflection, picture_.downward);
            // A positive deflection lies above the zero line unless the picture flips deflection
            // downward.
            const bool above = (tip.deflection > 0.0) != down;
            const double side = right ? -6.0 : 6.0;
            const Qt::Alignment across = right ? Qt::AlignRight : Qt::AlignLeft;
            // Two places at the same anchor: first the box on the tip's side of the zero line,
            // then the opposite vertical alignment when the first is taken.
            PlaceLabel({{QPointF(at.x() + side, at.y()),
                         across | (above ? Qt::AlignBottom : Qt::AlignTop)},
                        {QPointF(at.x() + side, at.y()),
                         across | (above ? Qt::AlignTop : Qt::AlignBottom)}},
                       text, plot, kText);
        }
    }

    // Largest absolute tip deflection, 0 when the model has no tips.
    double TipScale() const {
        double scale = 0.0;
        for (const DiagramTip& tip : model_.tips) {
            scale = std::max(scale, std::fabs(tip.deflection));
        }
        return scale;
    }

    // Marks the max and the min with a filled dot and a "value unit @ position unit" label.
    void DrawExtremes(int i, DiagramQuantity quantity, const DiagramLine& line, const AxisMap& y) {
        const double scale = Scale(line);
        // Written as a negation so a NaN scale also skips, as well as a line that is zero
        // everywhere.
        if (!(scale > 0.0)) {
            return;
        }
        const QRectF plot = PlotRect(i);
        const bool down = DrawnDownward(quantity, picture_.downward);
        for (const DiagramExtreme* extreme : {&line.max, &line.min}) {
            // Skips near-zero extremes, and skips the min when it equals the max so a constant
            // line gets one label.
            if (std::fabs(extreme->value) <= scale * 1e-9 ||
                (extreme == &line.min && line.min.value == line.max.value)) {
                continue;
            }
            const QPointF at(x_.ToPixel(extreme->x),
                             y.ToPixelClamped(shown_.Shown(quantity, extreme->value), 0.0));
            painter_.setPen(QPen(kText, 1.0));
            painter_.setBrush(kLineColours[i]);
            painter_.drawEllipse(at, 3.5, 3.5);
            const QString text =
                QStringLiteral("%1 %2 @ %3 %4")
                    .arg(Number(shown_.Shown(quantity, extreme->value),
                                shown_.Shown(quantity, scale), picture_.decimalSeparator),
                         ToQString(shown_.Text(quantity)),
                         Number(extreme->x / shown_.length, 0.0, picture_.decimalSeparator),
                         ToQString(shown_.lengthText));
            // Outward from the zero line: above a point drawn above it, below one below it.
            const bool above = (extreme->value > 0.0) != down;
            // The label sits 4 px off the marker, but at least one line inside the plot's top or
            // bottom, so the box's far edge stays inside.
            const double labelY = above ? std::max(at.y() - 4.0, plot.top() + lineHeight_)
                                        : std::min(at.y() + 4.0, plot.bottom() - lineHeight_);
            // Markers in the right half take their label to the left, others to the right.
            // Example: plot 100..500, a marker at 400 gets a right-aligned box ending at 394.
            const double side = at.x() > (plot.left() + plot.right()) / 2.0 ? -6.0 : 6.0;
            PlaceLabel(
                {{QPointF(at.x() + side, labelY), (side < 0 ? Qt::AlignRight : Qt::AlignLeft) |
                                                      (above ? Qt::AlignBottom : Qt::AlignTop)}},
                text, plot, kText);
        }
    }

    // The beam with its supports, the loads as the load pictures draw them and the reactions.
    void DrawSketch() {
        // Draws the caption, loads, beam, supports and reactions, then places every queued label
        // last.
        const DiagramRect& band = bands_.sketch;
        painter_.save();
        painter_.setFont(font_);
        QFont bold = font_;
        bold.setBold(true);
        painter_.setFont(bold);
        painter_.setPen(kText);
        const QString caption = UiText(kStringDiagramSketch, picture_.languageOffset);
        painter_.drawText(QPointF(bands_.left, band.top + lineHeight_ * 0.85), caption);
        // Where the bold caption ends; PlaceSelfWeight needs a line's width of room after it.
        const double captionEnd = bands_.left + QFontMetricsF(bold).horizontalAdvance(caption);
        painter_.setFont(font_);

        // Pixel sizes of the sketch's beam, supports and arrows, fixed whatever the sheet size.
        resources::BeamStyle style;
        style.thickness = 4.0;
        style.supportHeight = 10.0;
        style.supportHalfWidth = 7.0;
        style.hatchDepth = 4.0;
        style.hatchPitch = 4.0;
        style.clampReach = 10.0;
        style.clampDepth = 6.0;
        style.wheelRadius = 2.0;
        style.forceLineWidth = 1.6;
        style.forceHead = 7.0;
        style.forceHalfWidth = 3.5;
        style.loadLineWidth = 1.0;
        style.loadHead = 5.0;
        style.loadHalfWidth = 2.5;
        style.loadPitch = 12.0;
        style.momentLineWidth = 1.6;

        const double left = x_.ToPixel(0.0);
        const double right = x_.ToPixel(model_.L);
        // Overhangs reach into the margins, as far as there is room.
        double beamLeft = left;
        double beamRight = right;
        // The beam is stretched to every load's start, so an overhang's load sits on drawn beam;
        // LoadPixel keeps it 8 px inside the sheet.
        for (const SketchLoad& load : model_.loads) {
            beamLeft = std::min(beamLeft, LoadPixel(load.x1));
            beamRight = std::max(beamRight, LoadPixel(load.x1));
        }
        // From the top: the caption, a row for the loads' values, the loads standing on the beam,
        // the supports and two rows beside the reactions' arrows.
        labelRow_ = band.top + 2.1 * lineHeight_;
        // The height kept under the beam's top: beam, support, hatch, 3 px, and 2.4 lines for the
        // reaction arrows and their labels.
        const double below =
            style.thickness + style.supportHeight + style.hatchDepth + 3.0 + 2.4 * lineHeight_;
        const double loadRoom =
            std::max({12.0, 1.2 * lineHeight_, band.bottom() - below - labelRow_ - 2.0});
        style.top = std::round(labelRow_ + 2.0 + loadRoom);
        // Loads are drawn before the beam, so the beam lies over the arrow heads. The room passed
        // is measured from the rounded beam top.
        DrawLoads(style, style.top - labelRow_ - 2.0, captionEnd);
        resources::DrawBeam(painter_, style, beamLeft, beamRight);
        // The beam itself is an obstacle, so no label covers it.
        obstacles_.emplace_back(beamLeft, style.top, beamRight - beamLeft, style.thickness);
        const auto support = [&](double x) {
            obstacles_.emplace_back(x - style.supportHalfWidth - style.clampDepth, style.Bottom(),
                                    2.0 * (style.supportHalfWidth + style.clampDepth),
                                    style.supportHeight + style.hatchDepth);
        };
        // The left support is always listed as an obstacle; a right one only when the beam is not
        // a free cantilever. The box is wide enough for a clamp or a pin.
        support(left);
        if (model_.support != Support::CantFree) {
            support(right);
        }
        // Support::None draws no support, though its supports are still listed as obstacles above.
        switch (model_.support) {
            case Support::SimpleSimple:
                resources::DrawPin(painter_, style, left);
                resources::DrawRoller(painter_, style, right);
                break;
            case Support::CantFree:
                resources::DrawClamp(painter_, style, left, resources::BeamEnd::Left);
                break;
            case Support::CantSimple:
                resources::DrawClamp(painter_, style, left, resources::BeamEnd::Left);
                resources::DrawRoller(painter_, style, right);
                break;
            case Support::CantCant:
                resources::DrawClamp(painter_, style, left, resources::BeamEnd::Left);
                resources::DrawClamp(painter_, style, right, resources::BeamEnd::Right);
                break;
            case Support::None:
                break;
        }
        DrawReactions(style, band);
        // The labels last, so no arrow is drawn over one.
        const QRectF bounds(0.0, band.top + lineHeight_, size_.width(), band.height - lineHeight_);
        for (const QueuedLabel& label : queued_) {
            PlaceLabel(label.places, label.text, bounds, label.colour);
        }
        // Emptied so the queue holds only this sketch's labels.
        queued_.clear();
        painter_.restore();
    }

    // A load's position on screen; one on an overhang is held inside the drawing.
    double LoadPixel(double x) const { return std::clamp(x_.ToPixel(x), 8.0, size_.width() - 8.0); }

    // A load's value in the row above the loads: over its middle, or from either end outward.
    std::vector<LabelPlace> AboveLoad(double x1, double x2) const {
        // Three places in order: centred over the load, right of its right end, left of its left
        // end; all bottom-aligned on the value row.
        const double middle = (x1 + x2) / 2.0;
        return {{QPointF(middle, labelRow_), Qt::AlignHCenter | Qt::AlignBottom},
                {QPointF(std::max(x1, x2) + 4.0, labelRow_), Qt::AlignLeft | Qt::AlignBottom},
                {QPointF(std::min(x1, x2) - 4.0, labelRow_), Qt::AlignRight | Qt::AlignBottom}};
    }

    // The self-weight acts on the whole beam, under every other load: its value goes on the
    // caption's line, at the beam's right end, or in the loads' row when the caption leaves no
    // room.
    void PlaceSelfWeight(const QString& text, double captionEnd, const QColor& colour) {
        // Tried first at the top right of the sketch band, on the caption's line.
        const QRectF box =
            LabelBox(QFontMetricsF(painter_.font()), QPointF(bands_.right, bands_.sketch.top), text,
                     Qt::AlignRight | Qt::AlignTop, Sheet());
        // Taken only when a line's width of gap follows the caption and nothing is in the way;
        // otherwise queued over the whole beam's span.
        if (box.left() > captionEnd + lineHeight_ && Free(box)) {
            placed_.push_back(box);
            painter_.setPen(colour);
            painter_.drawText(box, Qt::AlignCenter, text);
            return;
        }
        Queue(AboveLoad(x_.ToPixel(0.0), x_.ToPixel(model_.L)), text, colour);
    }

    // The loads in `room` above the beam, their values in the row above them, where no value
    // crosses an arrow; the self-weight's value named, beside the caption ending at `captionEnd`.
    void DrawLoads(const resources::BeamStyle& style, double room, double captionEnd) {
        // The largest |q| of all distributed loads sets their common height scale, so distributed
        // loads can be compared by height.
        double largestQ = 0.0;
        for (const SketchLoad& load : model_.loads) {
            if (load.kind == LoadType::q) {
                largestQ = std::max({largestQ, std::fabs(load.value1), std::fabs(load.value2)});
            }
        }
        const QColor colour = resources::LoadColour();
        const char separator = picture_.decimalSeparator;
        for (const SketchLoad& load : model_.loads) {
            const double x1 = LoadPixel(load.x1);
            painter_.setPen(colour);
            switch (load.kind) {
                case LoadType::P: {
                    // A point load of zero or more points down onto the beam; a negative one
                    // points up from it.
                    const QPointF onBeam(x1, style.top);
                    const QPointF away(x1, style.top - room);
                    if (load.value1 >= 0.0) {
                        resources::DrawArrow(painter_, away, onBeam, style.forceLineWidth,
                                             style.forceHead, style.forceHalfWidth, colour);
                    } else {
                        resources::DrawArrow(painter_, onBeam, away, style.forceLineWidth,
                                             style.forceHead, style.forceHalfWidth, colour);
                    }
                    // The arrow's column, over the full load room, is an obstacle for labels.
                    obstacles_.emplace_back(x1 - style.forceHalfWidth, style.top - room,
                                            2.0 * style.forceHalfWidth, room);
                    // The value is printed in the shown force unit.
                    Queue(AboveLoad(x1, x1),
                          QStringLiteral("%1 %2").arg(
                              Number(load.value1 / shown_.force, 0.0, separator),
                              ToQString(shown_.forceText)),
                          colour);
                    break;
                }
                case LoadType::M: {
                    // The couple's radius is 12 px, or 0.6 of the room when the room is small.
                    const double radius = std::min(12.0, room * 0.6);
                    const QPointF centre(x1, style.Middle());
                    if (load.value1 >= 0.0) {
                        resources::DrawMoment(painter_, style, centre, radius, 150.0, 300.0);
                    } else {
                        resources::DrawMoment(painter_, style, centre, radius, 30.0, -300.0);
                    }
                    obstacles_.emplace_back(x1 - radius - 3.0, centre.y() - radius - 3.0,
                                            2.0 * radius + 6.0, 2.0 * radius + 6.0);
                    Queue(AboveLoad(x1, x1),
                          QStringLiteral("%1 %2").arg(
                              Number(load.value1 / shown_.moment, 0.0, separator),
                              ToQString(shown_.momentText)),
                          colour);
                    break;
                }
                case LoadType::q: {
                    const double x2 = LoadPixel(load.x2);
                    // Heights are proportional to |q|, and the largest takes 0.75 of the room.
                    // Example: room 100, largest 4000, value 2000 gives 37.5 px.
                    const double h1 = room * 0.75 * std::fabs(load.value1) / largestQ;
                    const double h2 = room * 0.75 * std::fabs(load.value2) / largestQ;
                    // A load with no negative end uses the shared drawing; any negative end goes
                    // through DrawUpwardLoad with the same height per unit.
                    if (load.value1 >= 0.0 && load.value2 >= 0.0) {
                        resources::DrawDistributedLoad(painter_, style, x1, x2, h1, h2);
                    } else {
                        DrawUpwardLoad(style, x1, x2, load, room * 0.75 / largestQ);
                    }
                    // The obstacle spans the load's width plus half an arrow head each side, and
                    // its taller end's height.
                    obstacles_.emplace_back(
                        std::min(x1, x2) - style.loadHalfWidth, style.top - std::max(h1, h2),
                        std::fabs(x2 - x1) + 2.0 * style.loadHalfWidth, std::max(h1, h2));
                    // The intensity is force per length, so it divides by the shown force unit and
                    // multiplies by the shown length unit.
                    QString text =
                        Number(load.value1 / shown_.force * shown_.length, 0.0, separator);
                    // Two values joined by ".." only when the ends differ; a uniform load shows
                    // one.
                    if (load.value2 != load.value1) {
                        text += QStringLiteral(" .. ") +
                                Number(load.value2 / shown_.force * shown_.length, 0.0, separator);
                    }
                    text += QLatin1Char(' ') + ToQString(shown_.distributedText);
                    // The self-weight's value goes into its own named text and a place of its own
                    // instead of the loads' row.
                    if (load.selfWeight) {
                        PlaceSelfWeight(
                            UiText(kStringDiagramSelfWeight, picture_.languageOffset).arg(text),
                            captionEnd, colour);
                    } else {
                        Queue(AboveLoad(x1, x2), text, colour);
                    }
                    break;
                }
                case LoadType::None:
                    break;
            }
        }
    }

    // A distributed load with a negative part: each arrow points the way its own value acts.
    // A distributed load with a negative part: the envelope stands |q| above the beam, down to
    // the beam where q changes sign, and each arrow points the way its own value acts.
    // `perUnit` is the height of one N/m.
    void DrawUpwardLoad(const resources::BeamStyle& style, double x1, double x2,
                        const SketchLoad& load, double perUnit) {
        const QColor colour = resources::LoadColour();
        const auto valueAt = [&](double t) {
            return load.value1 + (load.value2 - load.value1) * t;
        };
        painter_.save();
        painter_.setPen(QPen(colour, style.loadLineWidth));
        QPolygonF envelope;
        envelope << QPointF(x1, style.top - std::fabs(load.value1) * perUnit);
        // When the ends have opposite signs the envelope touches the beam where q is zero, at t =
        // v1 / (v1 - v2). Example: v1 = -300, v2 = 600 gives t = 1/3.
        if ((load.value1 < 0.0) != (load.value2 < 0.0)) {
            const double zero = load.value1 / (load.value1 - load.value2);
            envelope << QPointF(x1 + (x2 - x1) * zero, style.top);
        }
        envelope << QPointF(x2, style.top - std::fabs(load.value2) * perUnit);
        painter_.drawPolyline(envelope);
        // Arrows are at most loadPitch apart, with at least one gap, so both ends get one.
        // Example: 100 px at a 12 px pitch gives 9 gaps and 10 arrows.
        const int gaps = std::max(1, static_cast<int>(std::ceil((x2 - x1) / style.loadPitch)));
        for (int i = 0; i <= gaps; ++i) {
            const double t = static_cast<double>(i) / gaps;
            const double x = x1 + (x2 - x1) * t;
            const double value = valueAt(t);
            const double h = std::fabs(value) * perUnit;
            // Arrows no longer than their head plus 1 px are left out, such as those near a sign
            // change.
            if (h < style.loadHead + 1.0) {
                continue;
            }
            const QPointF onBeam(x, style.top);
            const QPointF tail(x, style.top - h);
            if (value >= 0.0) {
                resources::DrawArrow(painter_, tail, onBeam, style.loadLineWidth, style.loadHead,
                                     style.loadHalfWidth, colour);
            } else {
                resources::DrawArrow(painter_, onBeam, tail, style.loadLineWidth, style.loadHead,
                                     style.loadHalfWidth, colour);
            }
        }
        painter_.restore();
    }

    void DrawReactions(const resources::BeamStyle& style, const DiagramRect& band) {
        // Reaction arrows start below the ground hatch and run to the band's bottom, at least 10
        // px.
        const double top = style.Ground() + style.hatchDepth + 3.0;
        const double length = std::max(10.0, band.bottom() - top - 2.0);
        const char separator = picture_.decimalSeparator;
        for (const SketchReaction& reaction : model_.reactions) {
            const double x = x_.ToPixel(reaction.x);
            // A reaction at or left of x = 0 has its labels to the right of its arrow; any other
            // to the left.
            const bool atLeft = reaction.x <= 0.0;
            const Qt::Alignment side = atLeft ? Qt::AlignLeft : Qt::AlignRight;
            const double labelX = atLeft ? x + 6.0 : x - 6.0;
            if (reaction.hasForce) {
                const QPointF near(x, top);
                const QPointF far(x, top + length);
                obstacles_.emplace_back(x - style.forceHalfWidth, top, 2.0 * style.forceHalfWidth,
                                        length);
                // A reaction of zero or more points up at the beam; a negative one points down
                // away from it.
                if (reaction.force >= 0.0) {
                    resources::DrawArrow(painter_, far, near, style.forceLineWidth, style.forceHead,
                                         style.forceHalfWidth, kReaction);
                } else {
                    resources::DrawArrow(painter_, near, far, style.forceLineWidth, style.forceHead,
                                         style.forceHalfWidth, kReaction);
                }
                // The force label sits at the arrow's lower end and is formatted against the
                // largest reaction, so all reactions share one number style.
                Queue({{QPointF(labelX, top + length), side | Qt::AlignBottom}},
                      QStringLiteral("R = %1 %2")
                          .arg(Number(reaction.force / shown_.force, ReactionScale() / shown_.force,
                                      separator),
                               ToQString(shown_.forceText)),
                      kReaction);
            }
            if (reaction.hasMoment) {
                DrawReactionMoment(style, x, atLeft, reaction.moment);
                // Beside the force's arrow, a row above its value.
                Queue({{QPointF(labelX, top + length - lineHeight_), side | Qt::AlignBottom}},
                      QStringLiteral("M = %1 %2")
                          .arg(Number(reaction.moment / shown_.moment, 0.0, separator),
                               ToQString(shown_.momentText)),
                      kReaction);
            }
        }
    }

    // Largest absolute reaction force, 0 when there are none.
    double ReactionScale() const {
        double scale = 0.0;
        for (const SketchReaction& reaction : model_.reactions) {
            scale = std::max(scale, std::fabs(reaction.force));
        }
        return scale;
    }

    // The clamp's couple as a half circle beside the wall, its head showing the sense.
    void DrawReactionMoment(const resources::BeamStyle& style, double x, bool atLeft,
                            double moment) {
        const double radius = 11.0;
        const QPointF centre(x + (atLeft ? 14.0 : -14.0), style.Middle());
        const QRectF circle(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
        // The arc's box plus 3 px is an obstacle for labels.
        obstacles_.push_back(circle.adjusted(-3.0, -3.0, 3.0, 3.0));
        // Counter-clockwise positive: on screen a positive sweep of the arc.
        const double start = atLeft ? 120.0 : 60.0;
        const double span = atLeft ? 120.0 : -120.0;
        // The arc always sweeps the same way for a given side, so the head is moved to the arc's
        // start when the moment's sense opposes the sweep. Example: a left clamp, span +120,
        // moment -5, head at 120°.
        const bool reversed = (moment >= 0.0) != (span > 0.0);
        QPainterPath arc;
        arc.arcMoveTo(circle, start);
        arc.arcTo(circle, start, span);
        painter_.save();
        painter_.setPen(QPen(kReaction, 1.6));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(arc);
        painter_.restore();
        // Angles are turned from degrees to radians, and y is subtracted because screen y grows
        // downward. The base lies 15 % of the span back from the head, so the head follows the
        // arc.
        const double end = (reversed ? start : start + span) * std::numbers::pi / 180.0;
        const double before =
            (reversed ? start + span * 0.15 : start + span * 0.85) * std::numbers::pi / 180.0;
        const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
        const QPointF base(centre.x() + radius * std::cos(before),
                           centre.y() - radius * std::sin(before));
        resources::DrawArrowHead(painter_, base, tip, 6.0, 3.0, kReaction);
    }

    // Draws nothing without a probe position, or when ProbeAt finds no values there. A pinned
    // probe is solid and thicker, an unpinned one dashed.
    void DrawProbe() {
        if (!picture_.probeX) {
            return;
        }
        const std::optional<ProbeValues> probe = ProbeAt(model_, *picture_.probeX);
        if (!probe) {
            return;
        }
        const double pixel = x_.ToPixel(probe->x);
        painter_.save();
        QPen pen(kProbe, picture_.pinned ? 1.6 : 1.2);
        if (!picture_.pinned) {
            pen.setStyle(Qt::DashLine);
        }
        painter_.setPen(pen);
        painter_.drawLine(QPointF(pixel, bands_.sketch.top + lineHeight_ * 1.2),
                          QPointF(pixel, PlotRect(kDiagramCount - 1).bottom()));
        painter_.setPen(QPen(kProbe, 1.0));
        painter_.setBrush(kSheet);
        for (int i = 0; i < kDiagramCount; ++i) {
            const DiagramQuantity quantity = kDiagramOrder[static_cast<std::size_t>(i)];
            // Each marker uses the plot's own value mapping, rebuilt from its ticks, so it lands
            // on the drawn curve.
            const AxisMap y = ValueMap(i, ValueTicks(i));
            const double value = shown_.Shown(quantity, ValueOf(probe->values, quantity));
            painter_.drawEllipse(QPointF(pixel, y.ToPixelClamped(value, 0.0)), 3.0, 3.0);
        }
        painter_.restore();
    }

    QPainter& painter_;
    QSizeF size_;
    QFont font_;
    const DiagramsPicture& picture_;
    const DiagramsModel& model_;
    const DiagramUnits& shown_;
    double lineHeight_;
    DiagramBands bands_;
    AxisMap x_;
    std::vector<QRectF> placed_;     // the value labels drawn so far
    std::vector<QRectF> obstacles_;  // the sketch's loads, supports and reactions
    double labelRow_ = 0.0;          // the bottom of the loads' values in the sketch
    std::vector<QueuedLabel> queued_;
};

}  // namespace

// The bands come from the sheet's width and height and the font's line height.
DiagramBands DiagramsBands(QSizeF size, const QFont& font) {
    return PlanDiagramBands(size.width(), size.height(), QFontMetricsF(font).height());
}

// Maps beam positions 0..L, in model units, onto the plots' left..right pixels.
AxisMap DiagramsXMap(const DiagramBands& bands, double L) {
    return {0.0, L, bands.left, bands.right};
}

void PaintDiagrams(QPainter& painter, QSizeF size, const QFont& font,
                   const DiagramsPicture& picture) {
    // The painter's state is saved and restored, so the caller's pen, font and hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0.0, 0.0), size), kSheet);
    painter.setFont(font);
    // A null or invalid model gets only the centred message; DiagramsDrawing is built only for a
    // valid model, which it dereferences.
    if (picture.model == nullptr || !picture.model->valid) {
        painter.setPen(kText);
        painter.drawText(QRectF(QPointF(0.0, 0.0), size), Qt::AlignCenter,
                         UiText(kStringNoDiagrams, picture.languageOffset));
    } else {
        DiagramsDrawing(painter, size, font, picture).Draw();
    }
    painter.restore();
}

}  // namespace karvela
