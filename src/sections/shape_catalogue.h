#pragma once

#include <array>
#include <span>
#include <string_view>

namespace karvela {

// The 22 user-defined cross-section shapes, numbered 1 to 22 in the order of the picture strip.
// Any other number is no shape.
inline constexpr int kFirstShape = 1;
inline constexpr int kLastShape = 22;

// Shape names live in the string table: the English name of shape n has id 2148 + n, its Dutch
// name that id + 500. The texts are kept here as UTF-8 so the string table and the report can
// take them by id without a copy of their own.
inline constexpr int kFirstShapeNameId = 2149;
inline constexpr int kLastShapeNameId = 2170;
inline constexpr int kDutchIdOffset = 500;

struct ShapeInfo {
    int number = 0;  // 1 to 22
    int nameId = 0;  // English string id; the Dutch text has nameId + kDutchIdOffset
    std::string_view englishName;
    std::string_view dutchName;
    // Letter beside each of the four dimension fields, the same in both languages; an empty
    // letter marks a hidden field. The used fields are always the first fieldCount ones.
    std::array<std::string_view, 4> fieldLetters;
    int fieldCount = 0;
    // The shape's own validity conditions in plain text ("B > b, H > h"), empty when it has
    // none. Every shape also needs the length its Zx divides by to be greater than 0.
    std::string_view conditions;
};

// All 22 shapes, index n - 1 holding shape n.
std::span<const ShapeInfo, 22> ShapeCatalogue();

// The shape with the given number, or nullptr for a number outside 1 to 22.
const ShapeInfo* FindShape(int number);

}  // namespace karvela
