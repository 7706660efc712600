/*
 * Holds the fixed table of the 22 user-defined shapes and gives callers either the whole table or
 * one shape looked up by its number. Lookup needs no search because the table is kept in number
 * order, so a shape's number minus 1 is its index.
 */
#include "sections/shape_catalogue.h"

namespace karvela {
namespace {

// Keep entries in number order (shape n at index n - 1, nameId 2148 + n), because FindShape
// indexes by number - 1; each fieldCount equals the count of non-empty letters, which lead each
// letter array.
constexpr std::array<ShapeInfo, 22> kShapes{{
    {1, 2149, "Rectangle - solid", "Rechthoek - massief", {"B", "H", "", ""}, 2, ""},
    {2, 2150, "Round - solid", "Rond - massief", {"D", "", "", ""}, 1, ""},
    {3, 2151, "Square - solid", "Vierkant - massief", {"A", "", "", ""}, 1, ""},
    {4, 2152, "Rectangle - hollow", "Rechthoek - hol", {"B", "b", "H", "h"}, 4, "B > b, H > h"},
    {5, 2153, "Square - hollow", "Vierkant - hol", {"A", "a", "", ""}, 2, "A > a"},
    {6, 2154, "Round - hollow", "Rond - hol", {"D", "d", "", ""}, 2, "D > d"},
    {7, 2155, "I-beam", "I-balk", {"B", "b", "H", "h"}, 4, "B > b, H > h"},
    {8, 2156, "T-beam", "T-balk", {"B", "H", "d", "a"}, 4, "a <= B, d <= H, a*H + (B - a)*d not 0"},
    {9, 2157, "U-beam", "U-balk", {"B", "H", "b", "d"}, 4, "B > b, H > d"},
    {10, 2158, "Angle", "Hoekbalk", {"B", "H", "b", "d"}, 4, "B > b, H > d"},
    {11, 2159, "H-beam", "H-balk", {"B", "b", "H", "h"}, 4, "B > b, H > h"},
    {12, 2160, "C-beam", "C-balk", {"B", "b", "H", "h"}, 4, "B > b, H > h"},
    {13, 2161, "Z-beam", "Z-balk", {"B", "b", "H", "h"}, 4, "B > b, H > h"},
    {14, 2162, "Hexagon", "Zeskant", {"r", "", "", ""}, 1, ""},
    // Dutch name chosen here: the string table had none for this shape.
    {15, 2163, "Square with round hole", "Vierkant met rond gat", {"A", "d", "", ""}, 2, "A > d"},
    {16, 2164, "Square - solid, tilted", "Gekanteld vierkant - massief", {"A", "", "", ""}, 1, ""},
    {17,
     2165,
     "Square - hollow, tilted",
     "Gekanteld vierkant - hol",
     {"A", "a", "", ""},
     2,
     "A > a"},
    {18, 2166, "Triangle", "Driehoek", {"B", "H", "", ""}, 2, ""},
    {19, 2167, "Trapezium", "Trapezium", {"B", "b", "H", ""}, 3, "B + b not 0"},
    {20, 2168, "Ellipse", "Ellips", {"a", "b", "", ""}, 2, ""},
    {21, 2169, "Star - solid", "Ster - massief", {"H", "b", "D", ""}, 3, "H > D, D > b"},
    {22, 2170, "Star - hollow", "Ster - hol", {"H", "b", "D", "d"}, 4, "H > D, D > b, D > d"},
}};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const ShapeInfo, 22> ShapeCatalogue() {
    return kShapes;
}

const ShapeInfo* FindShape(int number) {
    // Checked first so that 0, negatives or 23 return nullptr instead of reading past the table.
    if (number < kFirstShape || number > kLastShape) {
        return nullptr;
    }
    // Example: number 7 gives index 6, the I-beam.
    return &kShapes[static_cast<std::size_t>(number - kFirstShape)];
}

}  // namespace karvela
