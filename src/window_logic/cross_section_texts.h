#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "units/units.h"

namespace karvela {

// What the cross-section panel shows beside the case: the picked shape, the chosen family's table
// and the shape's name in the language it was picked in. The sections themselves come from the
// case (SectionOf).
struct CrossSectionValues {
    int iUserCrossSection = 0;                // 1 to 22, 0 while none is picked
    int iProfileFamily = -1;                  // position in the family list, -1 for none
    std::vector<std::string> strProfileRows;  // the chosen family as a text table
    std::string strCrossSectionName;
};

// Caption, tooltip and unit of an Ix display. No unit when the value is 0: the unit label then
// keeps what it showed.
struct IxTexts {
    std::string caption;
    std::string tooltip;
    std::optional<std::string> unit;
};

// An Ix in m^4 as the display shows it: cm4 or in4, the format chosen by the size of the shown
// number, each text preceded by a blank.
IxTexts IxResultTexts(double metres4, units::UnitSystem system, char decimalSeparator);

// The four dimensions a profile size shows, in display order B, H, b, h.
enum class ProfileDimension { Width, Depth, WebThickness, FlangeThickness };

// A shown dimension of a stored profile row: in SI the stored millimetre text itself, in
// Imperial inches with two decimals (widths and depths) or three (thicknesses). Preceded by a
// blank; only the blank when the row has no such value.
std::string ProfileDimensionText(std::string_view row, ProfileDimension dimension,
                                 units::UnitSystem system, char decimalSeparator);

// Row field of each shown dimension.
int ProfileDimensionField(ProfileDimension dimension);

}  // namespace karvela
