/*
 * Turns a load-case picture number into a recipe that draws a beam with its supports and its load.
 * The number is looked up in a fixed catalogue that pairs each code with a support arrangement and
 * a loading. Numbers below 600 are shifted up by 400 and drawn with the small layout; all others
 * use the large, annotated layout. The recipe's lambda holds copies of the catalogue row and the
 * layout and builds a LoadCaseDrawing each time it paints. Its constructor fixes where x = 0 and x
 * = L fall. Draw then paints the load, the beam and the supports, and every load position and
 * dimension is measured from those two support positions.
 */
#include "resources/load_case_pictures.h"

#include <QString>
#include <array>
#include <cmath>

#include "resources/beam_drawing.h"
#include "resources/drawing_primitives.h"

namespace karvela::resources {

namespace {

// The first word is the left end and the second the right end, as DrawSupports reads them. Cant is
// a clamp, Free is nothing, and Simple is a pin on the left or a roller on the right.
enum class Supports { SimpleSimple, CantFree, CantSimple, CantCant };

// Chosen in DrawLoad. a1 and a2 are the distances labelled by the dimension lines, and every a1
// runs to or from a support.
enum class Loading {
    ForceAtA1,
    ForceAtEnd,
    ForceOnOverhang,    // one force a1 beyond the support at x = L
    ForcesOnOverhangs,  // two equal forces, each a1 beyond its support
    MomentAtA1,
    MomentAtEnd,
    EndMomentsOpposite,  // clockwise at x = 0, counter-clockwise at x = L
    EndMomentsSame,      // both counter-clockwise
    UniformFull,
    TriangularFull,  // q at x = 0 falling to 0 at x = L
    UniformPart,     // q from a1 over a2
    LinearPart,      // q1 at a1 to q2 at a1 + a2
};

// One catalogue row: a picture code with the supports and the loading it shows.
struct LoadCaseArt {
    int code;
    Supports supports;
    Loading loading;
};

// There are thirty-two codes in four series, one per support arrangement: 601-606 clamped at both
// ends, 701-708 clamped left and free right, 801-808 clamped and roller, and 901-910 pin and
// roller. Only 802 and 902 use the overhang loadings, which also move the supports in
// PlaceSupports.
constexpr std::array<LoadCaseArt, 32> kCatalogue{{
    {601, Supports::CantCant, Loading::ForceAtA1},
    {602, Supports::CantCant, Loading::MomentAtA1},
    {603, Supports::CantCant, Loading::UniformFull},
    {604, Supports::CantCant, Loading::TriangularFull},
    {605, Supports::CantCant, Loading::UniformPart},
    {606, Supports::CantCant, Loading::LinearPart},
    {701, Supports::CantFree, Loading::ForceAtEnd},
    {702, Supports::CantFree, Loading::ForceAtA1},
    {703, Supports::CantFree, Loading::MomentAtEnd},
    {704, Supports::CantFree, Loading::MomentAtA1},
    {705, Supports::CantFree, Loading::UniformFull},
    {706, Supports::CantFree, Loading::TriangularFull},
    {707, Supports::CantFree, Loading::UniformPart},
    {708, Supports::CantFree, Loading::LinearPart},
    {801, Supports::CantSimple, Loading::ForceAtA1},
    {802, Supports::CantSimple, Loading::ForceOnOverhang},
    {803, Supports::CantSimple, Loading::MomentAtEnd},
    {804, Supports::CantSimple, Loading::MomentAtA1},
    {805, Supports::CantSimple, Loading::UniformFull},
    {806, Supports::CantSimple, Loading::TriangularFull},
    {807, Supports::CantSimple, Loading::UniformPart},
    {808, Supports::CantSimple, Loading::LinearPart},
    {901, Supports::SimpleSimple, Loading::ForceAtA1},
    {902, Supports::SimpleSimple, Loading::ForcesOnOverhangs},
    {903, Supports::SimpleSimple, Loading::MomentAtEnd},
    {904, Supports::SimpleSimple, Loading::MomentAtA1},
    {905, Supports::SimpleSimple, Loading::EndMomentsOpposite},
    {906, Supports::SimpleSimple, Loading::EndMomentsSame},
    {907, Supports::SimpleSimple, Loading::UniformFull},
    {908, Supports::SimpleSimple, Loading::TriangularFull},
    {909, Supports::SimpleSimple, Loading::UniformPart},
    {910, Supports::SimpleSimple, Loading::LinearPart},
}};

// A small picture is numbered 400 below the large code of the same case, so 205 is drawn as 605.
constexpr int kSmallPictureOffset = 400;

// Where the loads sit along the span, as fractions of it. A force or moment at a1 stays clear of
// the middle so that a1 reads as a distance of its own, not as half the span.
constexpr qreal kForceAt = 0.42;
constexpr qreal kMomentAt = 0.45;
// The part loads cover 28% to 74% of the span. On the large pin-and-roller picture (span 93,
// starting at 16.5) that is x = 42.5 to 85.5 after AlongSpan.
constexpr qreal kPartStart = 0.28;
constexpr qreal kPartEnd = 0.74;
constexpr qreal kLinearStartHeight = 0.5;  // q1 relative to q2
constexpr qreal kOverhangSupport = 0.68;   // 802: the roller, as a fraction of the drawn length
constexpr qreal kOverhangsInset = 0.22;    // 902: each support, from its end

// Holds every measurement for one picture size, in logical pixels. The two layouts differ only in
// these numbers and in annotated, which alone decides whether Symbol and Dimension are called.
// dimensionY, symbolSize and dimension are therefore read only when annotated is set.
struct Layout {
    QSize size;
    qreal left = 0.0;  // the beam's ends
    qreal right = 0.0;
    BeamStyle beam;
    qreal forceTail = 0.0;   // where a point force's arrow starts
    qreal loadHeight = 0.0;  // the full height of a distributed load above the beam
    bool annotated = false;  // symbols and distances are marked
    qreal dimensionY = 0.0;
    qreal symbolSize = 0.0;
    DimensionStyle dimension;
};

// An 81 x 28 strip picture with the beam from x = 10 to 71, 61 pixels long. It has no annotations,
// so the dimension fields keep their defaults.
Layout SmallLayout() {
    Layout layout;
    layout.size = QSize(81, 28);
    layout.left = 10.0;
    layout.right = 71.0;
    BeamStyle& beam = layout.beam;
    beam.top = 13.0;
    beam.thickness = 3.0;
    beam.supportHeight = 7.0;
    beam.supportHalfWidth = 4.0;
    beam.hatchDepth = 3.0;
    beam.hatchPitch = 3.0;
    beam.clampReach = 5.0;
    beam.clampDepth = 4.0;
    beam.wheelRadius = 1.25;
    beam.forceLineWidth = 1.2;
    beam.forceHead = 4.0;
    beam.forceHalfWidth = 2.2;
    beam.loadLineWidth = 1.0;
    beam.loadHead = 3.0;
    beam.loadHalfWidth = 2.0;
    beam.loadPitch = 5.0;
    beam.momentRadius = 5.5;
    beam.momentLineWidth = 1.2;
    layout.forceTail = 1.0;
    layout.loadHeight = 8.5;  // the envelope on a pixel row's middle
    return layout;
}

// A 125 x 57 annotated picture with the beam from x = 15 to 110, 95 pixels long. The dimension
// lines run at y = 53.5, near the bottom edge.
Layout LargeLayout() {
    Layout layout;
    layout.size = QSize(125, 57);
    layout.left = 15.0;
    layout.right = 110.0;
    BeamStyle& beam = layout.beam;
    beam.top = 24.0;
    beam.thickness = 4.0;
    beam.supportHeight = 9.0;
    beam.supportHalfWidth = 5.5;
    beam.hatchDepth = 3.0;
    beam.hatchPitch = 4.0;
    beam.clampReach = 8.0;
    beam.clampDepth = 4.5;
    beam.wheelRadius = 1.8;
    beam.forceLineWidth = 1.5;
    beam.forceHead = 6.0;
    beam.forceHalfWidth = 2.8;
    beam.loadLineWidth = 1.0;
    beam.loadHead = 4.0;
    beam.loadHalfWidth = 2.2;
    beam.loadPitch = 7.0;
    beam.momentRadius = 8.0;
    beam.momentLineWidth = 1.5;
    layout.forceTail = 4.0;
    layout.loadHeight = 11.5;
    layout.annotated = true;
    layout.dimensionY = 53.5;
    layout.symbolSize = 11.0;
    layout.dimension.headLength = 5.0;
    layout.dimension.headHalfWidth = 2.2;
    layout.dimension.pixelSize = 10.0;
    return layout;
}

// A one-pixel line is crisp on a 1x screen when it runs through the middle of a pixel column.
qreal PixelCentre(qreal x) {
    // For example, 15 gives 15.5 and 55.56 gives 55.5. A value already on a pixel centre stays
    // there.
    return std::floor(x) + 0.5;
}

// A linear search that returns a pointer into the static catalogue, or null for a code that is not
// listed.
const LoadCaseArt* FindArt(int code) {
    for (const LoadCaseArt& art : kCatalogue) {
        if (art.code == code) {
            return &art;
        }
    }
    return nullptr;
}

// Paints one catalogue entry with one layout. It keeps references to the painter, the entry and
// the layout, so it must not outlive them; the recipe's lambda creates it as a temporary and draws
// at once.
class LoadCaseDrawing {
public:
    // The support positions are fixed here, before Draw, because every load position and dimension
    // reads them.
    LoadCaseDrawing(QPainter& painter, const LoadCaseArt& art, const Layout& layout)
        : painter_(painter), art_(art), layout_(layout), beam_(layout.beam) {
        PlaceSupports();
    }

    // Later strokes cover earlier ones, so the beam and supports are painted over any part of the
    // load they overlap.
    void Draw() {
        DrawLoad();
        DrawBeam(painter_, beam_, layout_.left, layout_.right);
        DrawSupports();
    }

private:
    // The drawn distance from x = 0 to x = L. It is 93 on the large pin-and-roller picture (16.5
    // to 109.5) and 95 on the large clamped ones (15 to 110).
    qreal Span() const { return supportRight_ - supportLeft_; }
    // Gives the point at a fraction of the span from the left support, moved onto a pixel centre.
    // For example, 0.42 of 93 from 16.5 is 55.56, which is drawn at 55.5.
    qreal AlongSpan(qreal fraction) const { return PixelCentre(supportLeft_ + Span() * fraction); }

    // The loading tests run first, so 802 and 902 skip the end placement below. On the large
    // layout, 802 puts the roller at PixelCentre(15 + 95 * 0.68) = 79.5, and 902 puts the supports
    // at 35.5 and 89.5. Other pin or roller cases sit at 109.5 on the right and 16.5 on the left.
    // A clamped end stays exactly at layout_.left or layout_.right.
    void PlaceSupports() {
        supportLeft_ = layout_.left;
        supportRight_ = layout_.right;
        const qreal length = layout_.right - layout_.left;
        if (art_.loading == Loading::ForceOnOverhang) {
            supportRight_ = PixelCentre(layout_.left + length * kOverhangSupport);
        } else if (art_.loading == Loading::ForcesOnOverhangs) {
            supportLeft_ = PixelCentre(layout_.left + length * kOverhangsInset);
            supportRight_ = PixelCentre(layout_.right - length * kOverhangsInset);
        } else if (art_.supports == Supports::SimpleSimple ||
                   art_.supports == Supports::CantSimple) {
            // Pins and rollers carry the beam at its ends, under the middle of a pixel column.
            supportRight_ = PixelCentre(layout_.right) - 1.0;
            // CantSimple keeps supportLeft_ equal to layout_.left, which IsClamped relies on to
            // recognise the clamp.
            if (art_.supports == Supports::SimpleSimple) {
                supportLeft_ = PixelCentre(layout_.left) + 1.0;
            }
        }
    }

    // Clamps go at the beam ends, while pins and rollers go at the placed support positions. On
    // 802 and 902 those positions lie inside the beam, which leaves the overhangs.
    void DrawSupports() {
        switch (art_.supports) {
            case Supports::CantCant:
                DrawClamp(painter_, beam_, layout_.left, BeamEnd::Left);
                DrawClamp(painter_, beam_, layout_.right, BeamEnd::Right);
                break;
            case Supports::CantFree:
                DrawClamp(painter_, beam_, layout_.left, BeamEnd::Left);
                break;
            case Supports::CantSimple:
                DrawClamp(painter_, beam_, layout_.left, BeamEnd::Left);
                DrawRoller(painter_, beam_, supportRight_);
                break;
            case Supports::SimpleSimple:
                DrawPin(painter_, beam_, supportLeft_);
                DrawRoller(painter_, beam_, supportRight_);
                break;
        }
    }

    // An exact comparison is enough. A clamped support position is a copy of layout_.left or
    // layout_.right, which are whole numbers in both layouts. Load positions always end in .5, so
    // they do not match.
    bool IsClamped(qreal x) const {
        const bool leftClamp = art_.supports != Supports::SimpleSimple;
        const bool rightClamp = art_.supports == Supports::CantCant;
        return (leftClamp && x == layout_.left) || (rightClamp && x == layout_.right);
    }

    // True only for the positions at which DrawSupports draws a pin or a roller.
    bool IsPinOrRoller(qreal x) const {
        return (art_.supports == Supports::SimpleSimple && x == supportLeft_) ||
               ((art_.supports == Supports::SimpleSimple ||
                 art_.supports == Supports::CantSimple) &&
                x == supportRight_);
    }

    // Extension lines start just below whatever stands at x, so they never cross a support.
    qreal ExtensionStart(qreal x) const {
        // Pins and rollers are tested first, so their lines begin below the hatching under the
        // ground line. Clamps reach below the beam by clampReach.
        if (IsPinOrRoller(x)) {
            return beam_.Ground() + beam_.hatchDepth + 2.0;
        }
        if (IsClamped(x)) {
            return beam_.Bottom() + beam_.clampReach + 1.5;
        }
        return beam_.Bottom() + 2.0;
    }

    // Called only on the annotated layout. Every caller passes the left end first.
    void Dimension(qreal x1, qreal x2, const QString& label) {
        // What stands at each end decides where its extension line starts; the lines themselves
        // run through the middle of a pixel column.
        DrawHorizontalDimension(painter_, PixelCentre(x1), PixelCentre(x2), layout_.dimensionY,
                                ExtensionStart(x1), ExtensionStart(x2), label, layout_.dimension);
    }

    // Letters such as F, M and q are drawn in the load colour at the layout's symbol size.
    void Symbol(QPointF anchor, const QString& symbol, Qt::Alignment alignment) {
        DrawSymbol(painter_, anchor, symbol, alignment, layout_.symbolSize, LoadColour());
    }

    // Draws the loading and, on the annotated layout, its letters and dimension lines. A letter
    // sits a few pixels beside its arrow, on the side facing the span, or two pixels above the top
    // of a distributed load.
    void DrawLoad() {
        const bool marked = layout_.annotated;
        const qreal top = beam_.top;
        switch (art_.loading) {
            case Loading::ForceAtA1: {
                const qreal x = AlongSpan(kForceAt);
                DrawPointForce(painter_, beam_, x, layout_.forceTail);
                if (marked) {
                    Symbol(QPointF(x + 3.0, layout_.forceTail), QStringLiteral("F"),
                           Qt::AlignLeft | Qt::AlignTop);
                    Dimension(supportLeft_, x, QStringLiteral("a1"));
                }
                break;
            }
            case Loading::ForceAtEnd: {
                // The force stands one pixel in from the beam's last pixel centre: 109.5 on the
                // large layout and 70.5 on the small one.
                const qreal x = PixelCentre(layout_.right) - 1.0;
                DrawPointForce(painter_, beam_, x, layout_.forceTail);
                if (marked) {
                    Symbol(QPointF(x - 3.0, layout_.forceTail), QStringLiteral("F"),
                           Qt::AlignRight | Qt::AlignTop);
                }
                break;
            }
            case Loading::ForceOnOverhang: {
                // On 802 the force stands at the beam end and the roller at 79.5. So a1 is the
                // overhang from 79.5 to 109.5, and L runs from the clamp at 15 to the roller.
                const qreal x = PixelCentre(layout_.right) - 1.0;
                DrawPointForce(painter_, beam_, x, layout_.forceTail);
                if (marked) {
                    Symbol(QPointF(x - 3.0, layout_.forceTail), QStringLiteral("F"),
                           Qt::AlignRight | Qt::AlignTop);
                    Dimension(supportLeft_, supportRight_, QStringLiteral("L"));
                    Dimension(supportRight_, x, QStringLiteral("a1"));
                }
                break;
            }
            case Loading::ForcesOnOverhangs: {
                // On the large layout the forces sit at 16.5 and 109.5, outside supports at 35.5
                // and 89.5. This gives three dimensions in a row: a1, L and a1 again.
                const qreal x1 = PixelCentre(layout_.left) + 1.0;
                const qreal x2 = PixelCentre(layout_.right) - 1.0;
                DrawPointForce(painter_, beam_, x1, layout_.forceTail);
                DrawPointForce(painter_, beam_, x2, layout_.forceTail);
                if (marked) {
                    Symbol(QPointF(x1 + 3.0, layout_.forceTail), QStringLiteral("F"),
                           Qt::AlignLeft | Qt::AlignTop);
                    Symbol(QPointF(x2 - 3.0, layout_.forceTail), QStringLiteral("F"),
                           Qt::AlignRight | Qt::AlignTop);
                    Dimension(x1, supportLeft_, QStringLiteral("a1"));
                    Dimension(supportLeft_, supportRight_, QStringLiteral("L"));
                    Dimension(supportRight_, x2, QStringLiteral("a1"));
                }
                break;
            }
            case Loading::MomentAtA1: {
                const qreal x = AlongSpan(kMomentAt);
                const qreal radius = beam_.momentRadius;
                // Nearly a full turn, head on top pointing left: counter-clockwise.
                DrawMoment(painter_, beam_, QPointF(x, beam_.Middle()), radius, 150.0, 300.0);
                if (marked) {
                    // The M sits just right of the circle, about level with its top.
                    Symbol(QPointF(x + radius + 1.5, beam_.Middle() - radius + 1.0),
                           QStringLiteral("M"), Qt::AlignLeft | Qt::AlignBottom);
                    Dimension(supportLeft_, x, QStringLiteral("a1"));
                }
                break;
            }
            // Only the right end carries a moment here, and it is drawn counter-clockwise.
            case Loading::MomentAtEnd:
                DrawEndMoment(BeamEnd::Right, true);
                break;
            case Loading::EndMomentsOpposite:
                DrawEndMoment(BeamEnd::Left, false);
                DrawEndMoment(BeamEnd::Right, true);
                break;
            case Loading::EndMomentsSame:
                DrawEndMoment(BeamEnd::Left, true);
                DrawEndMoment(BeamEnd::Right, true);
                break;
            case Loading::UniformFull: {
                const qreal height = layout_.loadHeight;
                // The load spans exactly x = 0 to x = L. On a cantilever that is the whole beam,
                // out to the free end.
                DrawDistributedLoad(painter_, beam_, supportLeft_, supportRight_, height, height);
                if (marked) {
                    Symbol(QPointF((supportLeft_ + supportRight_) / 2.0, top - height - 2.0),
                           QStringLiteral("q"), Qt::AlignHCenter | Qt::AlignBottom);
                }
                break;
            }
            case Loading::TriangularFull: {
                const qreal height = layout_.loadHeight;
                // The height falls from loadHeight at x = 0 to zero at x = L, so the q label goes
                // at the tall left end.
                DrawDistributedLoad(painter_, beam_, supportLeft_, supportRight_, height, 0.0);
                if (marked) {
                    Symbol(QPointF(supportLeft_ + 3.0, top - height - 2.0), QStringLiteral("q"),
                           Qt::AlignLeft | Qt::AlignBottom);
                }
                break;
            }
            case Loading::UniformPart: {
                const qreal x1 = AlongSpan(kPartStart);
                const qreal x2 = AlongSpan(kPartEnd);
                const qreal height = layout_.loadHeight;
                DrawDistributedLoad(painter_, beam_, x1, x2, height, height);
                if (marked) {
                    Symbol(QPointF((x1 + x2) / 2.0, top - height - 2.0), QStringLiteral("q"),
                           Qt::AlignHCenter | Qt::AlignBottom);
                    Dimension(supportLeft_, x1, QStringLiteral("a1"));
                    Dimension(x1, x2, QStringLiteral("a2"));
                }
                break;
            }
            case Loading::LinearPart: {
                const qreal x1 = AlongSpan(kPartStart);
                const qreal x2 = AlongSpan(kPartEnd);
                const qreal height2 = layout_.loadHeight;
                // q1 is half of q2, kept on the middle of a pixel row. The large height 11.5 gives
                // floor(5.75) + 0.5 = 5.5, and the small 8.5 gives 4.5.
                const qreal height1 = std::floor(height2 * kLinearStartHeight) + 0.5;
                DrawDistributedLoad(painter_, beam_, x1, x2, height1, height2);
                if (marked) {
                    // q1 is set left of the low start and q2 right of the high end, each one pixel
                    // above its own height.
                    Symbol(QPointF(x1 - 2.0, top - height1 - 1.0), QStringLiteral("q1"),
                           Qt::AlignRight | Qt::AlignBottom);
                    Symbol(QPointF(x2 + 2.0, top - height2 - 1.0), QStringLiteral("q2"),
                           Qt::AlignLeft | Qt::AlignBottom);
                    Dimension(supportLeft_, x1, QStringLiteral("a1"));
                    Dimension(x1, x2, QStringLiteral("a2"));
                }
                break;
            }
        }
    }

    // An end moment curls round the outside of its end, in sweeps of 135 degrees kept clear of
    // the support below.
    void DrawEndMoment(BeamEnd end, bool counterClockwise) {
        const qreal radius = beam_.momentRadius;
        const bool right = end == BeamEnd::Right;
        // The moment is centred on the support position, not on the beam end. On the
        // pin-and-roller layouts that is 16.5 or 109.5.
        const qreal x = right ? supportRight_ : supportLeft_;
        const QPointF centre(x, beam_.Middle());
        qreal start = 0.0;
        qreal span = 0.0;
        // Both directions cover the same 135-degree arc and differ only in the sign of the sweep.
        // At the right end the arc runs from -45 to 90 degrees; at the left end it runs from 90 to
        // 225.
        if (right) {
            start = counterClockwise ? -45.0 : 90.0;
            span = counterClockwise ? 135.0 : -135.0;
        } else {
            start = counterClockwise ? 90.0 : 225.0;
            span = counterClockwise ? 135.0 : -135.0;
        }
        DrawMoment(painter_, beam_, centre, radius, start, span);
        if (layout_.annotated) {
            // The label sits one pixel above the top of the circle, on the span side of the
            // moment.
            const qreal labelY = beam_.Middle() - radius - 1.0;
            if (right) {
                Symbol(QPointF(x - 2.0, labelY), QStringLiteral("M"),
                       Qt::AlignRight | Qt::AlignBottom);
            } else {
                Symbol(QPointF(x + 2.0, labelY), QStringLiteral("M"),
                       Qt::AlignLeft | Qt::AlignBottom);
            }
        }
    }

    QPainter& painter_;
    // These refer to the copies captured by the recipe's lambda, and stay valid only while that
    // lambda runs.
    const LoadCaseArt& art_;
    const Layout& layout_;
    const BeamStyle& beam_;
    qreal supportLeft_ = 0.0;   // x = 0 of the calculation
    qreal supportRight_ = 0.0;  // x = L of the calculation
};

}  // namespace

// Returns nothing for a number outside the catalogue. That includes 600 itself and small numbers
// whose shifted code is not listed, such as 100, which becomes 500.
std::optional<PictureRecipe> LoadCasePictureRecipe(int number) {
    // The small pictures are numbered below 600 and the large ones above; the range test comes
    // first so that no number can overflow the addition.
    const bool small = number > 0 && number < 600;
    const LoadCaseArt* art = FindArt(small ? number + kSmallPictureOffset : number);
    if (art == nullptr) {
        return std::nullopt;
    }
    const Layout layout = small ? SmallLayout() : LargeLayout();
    // The catalogue row and the layout are copied into the lambda, so the recipe stays usable
    // after this function returns and can be painted any number of times.
    const LoadCaseArt caseArt = *art;
    return PictureRecipe{layout.size, StripBackground(), [caseArt, layout](QPainter& painter) {
                             LoadCaseDrawing(painter, caseArt, layout).Draw();
                         }};
}

}  // namespace karvela::resources
