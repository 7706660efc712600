/*
 * Builds the drawing recipes for the support-type pictures and for the Y-position strip, which
 * SupportPictureRecipe picks by name. The four support arrangements share one size, one BeamStyle
 * and the strip background. SupportRecipe stores the arrangement in a lambda, which draws the beam
 * first and then the supports over it. The Y picture has its own size and a bare beam style with
 * no supports. An unknown name gives nothing.
 */
#include "resources/support_pictures.h"

#include "resources/beam_drawing.h"
#include "resources/drawing_primitives.h"

namespace karvela::resources {

namespace {

// SupportRecipe's lambda copies one of these values, so a recipe depends on no caller state.
enum class Arrangement { SimpleSimple, CantFree, CantSimple, CantCant };

constexpr QSize kSupportSize(72, 28);
// The beam spans x 10 to 62 of the 72-pixel width. That leaves 10 pixels at each end for the clamp
// reach (6) and the pin and roller half widths (5).
constexpr qreal kBeamLeft = 10.0;
constexpr qreal kBeamRight = 62.0;

BeamStyle SupportStyle() {
    BeamStyle style;
    style.top = 8.0;
    style.thickness = 3.0;
    style.supportHeight = 9.0;
    style.supportHalfWidth = 5.0;
    style.hatchDepth = 3.0;
    style.hatchPitch = 3.0;
    style.clampReach = 6.0;
    style.clampDepth = 4.0;
    style.wheelRadius = 1.5;
    return style;
}

void DrawArrangement(QPainter& painter, Arrangement arrangement) {
    const BeamStyle style = SupportStyle();
    DrawBeam(painter, style, kBeamLeft, kBeamRight);
    // The pin and roller are centred 1.5 pixels inside the beam ends, so the pin sits at x 11.5
    // and the roller at 60.5. The clamps instead take the beam end itself and the side it faces.
    const qreal pinX = kBeamLeft + 1.5;
    const qreal rollerX = kBeamRight - 1.5;
    switch (arrangement) {
        case Arrangement::SimpleSimple:
            DrawPin(painter, style, pinX);
            DrawRoller(painter, style, rollerX);
            break;
        // Only the left clamp is drawn; the right end of the beam stays free.
        case Arrangement::CantFree:
            DrawClamp(painter, style, kBeamLeft, BeamEnd::Left);
            break;
        case Arrangement::CantSimple:
            DrawClamp(painter, style, kBeamLeft, BeamEnd::Left);
            DrawRoller(painter, style, rollerX);
            break;
        case Arrangement::CantCant:
            DrawClamp(painter, style, kBeamLeft, BeamEnd::Left);
            DrawClamp(painter, style, kBeamRight, BeamEnd::Right);
            break;
    }
}

PictureRecipe SupportRecipe(Arrangement arrangement) {
    return {kSupportSize, StripBackground(),
            [arrangement](QPainter& painter) { DrawArrangement(painter, arrangement); }};
}

// The beam with the distance Y from its left end to a marked point, in a strip only 17 pixels
// high: beam, label and dimension line stacked without a spare row.
void DrawPositionY(QPainter& painter) {
    const qreal left = 5.0;
    const qreal right = 83.0;
    const qreal point = 52.5;
    BeamStyle style;
    style.top = 1.0;
    style.thickness = 3.0;
    DrawBeam(painter, style, left, right);
    // The point itself: a red tick through the beam, on whole pixels round the extension line.
    painter.fillRect(QRectF(point - 0.5, 0.0, 2.0, style.Bottom() + 1.0), LoadColour());
    DimensionStyle dimension;
    dimension.headLength = 5.0;
    dimension.headHalfWidth = 2.0;
    dimension.pixelSize = 10.0;
    dimension.extensionOvershoot = 1.5;
    // The dimension runs from just inside the beam's left end (x 5.5) to the point (52.5). Its
    // line sits at y 14.5, near the bottom of the 17-pixel strip, and the two heights below it are
    // taken one and two pixels under the beam's bottom.
    DrawHorizontalDimension(painter, left + 0.5, point, 14.5, style.Bottom() + 1.0,
                            style.Bottom() + 2.0, QStringLiteral("Y"), dimension);
}

}  // namespace

// The comparisons are exact and case-sensitive, so callers must upper-case the name first:
// "picsimplesimple" returns nothing.
std::optional<PictureRecipe> SupportPictureRecipe(const QString& upperCaseName) {
    if (upperCaseName == QLatin1String("PICSIMPLESIMPLE")) {
        return SupportRecipe(Arrangement::SimpleSimple);
    }
    if (upperCaseName == QLatin1String("PICCANTFREE")) {
        return SupportRecipe(Arrangement::CantFree);
    }
    if (upperCaseName == QLatin1String("PICCANTSIMPLE")) {
        return SupportRecipe(Arrangement::CantSimple);
    }
    if (upperCaseName == QLatin1String("PICCANTCANT")) {
        return SupportRecipe(Arrangement::CantCant);
    }
    if (upperCaseName == QLatin1String("YCOORDINAAT")) {
        // The Y strip is not an Arrangement, so it is given its own size and a plain function as
        // drawer.
        return PictureRecipe{QSize(88, 17), StripBackground(), DrawPositionY};
    }
    return std::nullopt;
}

}  // namespace karvela::resources
