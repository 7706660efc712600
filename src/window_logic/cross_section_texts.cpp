#include "window_logic/cross_section_texts.h"

#include "sections/profile_tables.h"
#include "units/number_format.h"

namespace karvela {

namespace {

struct IxFormats {
    const char* caption;
    const char* tooltip;
};

IxFormats IxFormatsFor(double shown, units::UnitSystem system) {
    const bool si = system == units::UnitSystem::SI;
    if (shown < 1.0) {
        return si ? IxFormats{"0.00E+0", "0.0000E+0"} : IxFormats{"#0.00E+00", "#0.0000E+00"};
    }
    if (shown < 100.0) {
        return {"#0.00", "#0.0000"};
    }
    return {"#0", "#0.00"};
}

}  // namespace

IxTexts IxResultTexts(double metres4, units::UnitSystem system, char decimalSeparator) {
    const bool si = system == units::UnitSystem::SI;
    const double shown = metres4 / (si ? units::kCm4 : units::kIn4);
    IxTexts texts;
    if (shown == 0.0) {
        texts.caption = " " + FormatNumber(metres4, "#0.00", decimalSeparator);
        texts.tooltip = " " + FormatNumber(metres4, "#0.0000", decimalSeparator);
        return texts;
    }
    const IxFormats formats = IxFormatsFor(shown, system);
    texts.caption = " " + FormatNumber(shown, formats.caption, decimalSeparator);
    texts.tooltip = " " + FormatNumber(shown, formats.tooltip, decimalSeparator);
    texts.unit = si ? "cm" : "in";
    return texts;
}

int ProfileDimensionField(ProfileDimension dimension) {
    switch (dimension) {
        case ProfileDimension::Width:
            return 3;
        case ProfileDimension::Depth:
            return 2;
        case ProfileDimension::WebThickness:
            return 4;
        case ProfileDimension::FlangeThickness:
            return 5;
    }
    return 3;
}

std::string ProfileDimensionText(std::string_view row, ProfileDimension dimension,
                                 units::UnitSystem system, char decimalSeparator) {
    const int field = ProfileDimensionField(dimension);
    if (system == units::UnitSystem::SI) {
        return " " + std::string(ProfileField(row, field).value_or(""));
    }
    const std::optional<double> millimetres = ReadProfileNumber(row, field);
    if (!millimetres) {
        return " ";
    }
    const bool thickness = dimension == ProfileDimension::WebThickness ||
                           dimension == ProfileDimension::FlangeThickness;
    return " " + FormatNumber(*millimetres * 0.001 / 0.0254, thickness ? "0.000" : "0.00",
                              decimalSeparator);
}

}  // namespace karvela
