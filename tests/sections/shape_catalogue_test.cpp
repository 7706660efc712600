/*
 * Checks the shape catalogue that ShapeCatalogue and FindShape expose. It checks that shapes are
 * numbered from 1 with name ids rising by one from kFirstShapeNameId. It checks that field letters
 * fill exactly the first fieldCount of four slots, with a few letter sets checked one at a time.
 * It checks that numbers outside 1 to 22 find no shape, and that the kNames rows resolve English
 * and Dutch names by string id.
 */
#include "sections/shape_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace karvela {
namespace {

// Position i in the catalogue must hold shape number i + 1 with name id kFirstShapeNameId + i, so
// the first entry is shape 1 with the first name id.
TEST(ShapeCatalogue, ShapesAreNumberedOneToTwentyTwoWithConsecutiveNameIds) {
    const auto shapes = ShapeCatalogue();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto& shape = shapes[i];
        SCOPED_TRACE(shape.englishName);
        EXPECT_EQ(shape.number, static_cast<int>(i) + 1);
        EXPECT_EQ(shape.nameId, kFirstShapeNameId + static_cast<int>(i));
        EXPECT_EQ(FindShape(shape.number), &shape);
        EXPECT_FALSE(shape.englishName.empty());
        EXPECT_FALSE(shape.dutchName.empty());
    }
}

TEST(ShapeCatalogue, UsedFieldsComeFirstAndCarryALetter) {
    for (const auto& shape : ShapeCatalogue()) {
        SCOPED_TRACE(shape.englishName);
        ASSERT_GE(shape.fieldCount, 1);
        ASSERT_LE(shape.fieldCount, 4);
        for (int field = 0; field < 4; ++field) {
            // Both sides are bools, so the check works both ways: with fieldCount 2, slots 0 and 1
            // need a letter and slots 2 and 3 must be empty.
            EXPECT_EQ(shape.fieldLetters[static_cast<std::size_t>(field)].empty(),
                      field >= shape.fieldCount);
        }
    }
}

TEST(ShapeCatalogue, FieldLettersFollowTheShapePictures) {
    EXPECT_EQ(FindShape(1)->fieldLetters, (std::array<std::string_view, 4>{"B", "H", "", ""}));
    EXPECT_EQ(FindShape(8)->fieldLetters, (std::array<std::string_view, 4>{"B", "H", "d", "a"}));
    EXPECT_EQ(FindShape(14)->fieldLetters, (std::array<std::string_view, 4>{"r", "", "", ""}));
    EXPECT_EQ(FindShape(18)->fieldLetters, (std::array<std::string_view, 4>{"B", "H", "", ""}));
    EXPECT_EQ(FindShape(19)->fieldLetters, (std::array<std::string_view, 4>{"B", "b", "H", ""}));
    EXPECT_EQ(FindShape(22)->fieldLetters, (std::array<std::string_view, 4>{"H", "b", "D", "d"}));
}

TEST(ShapeCatalogue, NumbersOutsideTheCatalogueAreNoShape) {
    EXPECT_EQ(FindShape(0), nullptr);
    EXPECT_EQ(FindShape(23), nullptr);
    EXPECT_EQ(FindShape(-1), nullptr);
}

struct NameRow {
    int id;
    const char* text;  // nullptr: no shape name has this id
};

const NameRow kNames[] = {
    {2149, "Rectangle - solid"},
    {2649, "Rechthoek - massief"},
    {2158, "Angle"},
    {2658, "Hoekbalk"},
    {2163, "Square with round hole"},
    {2663, "Vierkant met rond gat"},
    {2164, "Square - solid, tilted"},
    {2664, "Gekanteld vierkant - massief"},
    {2170, "Star - hollow"},
    {2670, "Ster - hol"},
    {2148, nullptr},
    {2171, nullptr},
    {2648, nullptr},
    {2671, nullptr},
    {0, nullptr},
};

// Each shape's names sit at its string id, English, and 500 above it, Dutch.
TEST(ShapeCatalogue, NamesAreFoundByStringId) {
    for (const auto& row : kNames) {
        SCOPED_TRACE(row.id);
        // Ids from kFirstShapeNameId + kDutchIdOffset upward count as Dutch and are brought back
        // to their English id, so 2649 becomes 2149 and must yield that shape's dutchName.
        const bool dutch = row.id >= kFirstShapeNameId + kDutchIdOffset;
        const int englishId = dutch ? row.id - kDutchIdOffset : row.id;
        // The id is turned into a shape number the way the first test pairs them, number = id -
        // kFirstShapeNameId + kFirstShape. Ids outside the name range, such as 0, give no shape
        // without calling FindShape.
        const ShapeInfo* shape = englishId >= kFirstShapeNameId && englishId <= kLastShapeNameId
                                     ? FindShape(englishId - kFirstShapeNameId + kFirstShape)
                                     : nullptr;
        if (row.text == nullptr) {
            EXPECT_EQ(shape, nullptr);
        } else {
            ASSERT_NE(shape, nullptr);
            EXPECT_EQ(shape->nameId, englishId);
            EXPECT_EQ(dutch ? shape->dutchName : shape->englishName, row.text);
        }
    }
}

}  // namespace
}  // namespace karvela
