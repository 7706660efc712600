#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "analysis/beam_state.h"

namespace karvela {

// The arithmetic behind the three load sections: which small pictures a strip shows, which load
// case a click picks, which input rows the picked case shows and where they go. Every strip shows
// four consecutive pictures of the support type's catalogue; its scroll bar moves the first one.

inline constexpr int kStripPictures = 4;
// A large load-case picture and the code it stands for are the small picture's number + 400.
inline constexpr int kLargePictureOffset = 400;

struct LoadStripRange {
    int iScrollLoadOffset = 0;  // number of the first small picture of the support type
    int iScrollLoadMax = 0;     // largest scroll value: the cases less the four shown
};

// 501 / 301 / 401 / 201 with maxima 6 / 4 / 4 / 2; no support type gives an empty range.
LoadStripRange Get_iScrollParms(Support support);

// Small picture k (0..3) of a strip scrolled to `top`.
int StripPicture(const LoadStripRange& range, int top, int k);
// The load-case code (and large picture) that clicking that picture picks.
int PickedLoadCase(const LoadStripRange& range, int top, int k);

// Input rows of a load section, in their order: a1, a2, F1, F2.
enum class LoadRow { A1, A2, F1, F2 };
inline constexpr int kLoadRowCount = 4;

// Which unit label a load value row shows.
enum class LoadUnitKind { None, Force, Moment, Distributed };

struct LoadInputFields {
    std::string_view f1Caption;  // "F", "M", "q" or "q1"
    std::string_view f2Caption;  // "q2", or empty when the F2 row is hidden
    std::string_view mask;       // rows a1, a2, F1, F2: "1" shown
    LoadUnitKind f1Unit = LoadUnitKind::None;
    LoadUnitKind f2Unit = LoadUnitKind::None;
};

// The rows and captions of the case at catalogue position p (1 = first) of the support type;
// nothing for a position the catalogue does not have.
std::optional<LoadInputFields> SelectLoadInputFields(Support support, int p);

// Where a shown row goes, in twips inside the input panel.
struct LoadRowPlace {
    bool shown = false;
    int boxTop = 0;
    int labelTop = 0;
};

// Rows are stacked 350 twips apart below the Y row (box top yBoxTop, label top yLabelTop); the F2
// row always sits four rows down. Nothing for a mask outside the four the catalogue uses, which
// leaves the rows as they are.
std::optional<std::array<LoadRowPlace, kLoadRowCount>> ShowHideLoadLabels(std::string_view mask,
                                                                          int yBoxTop,
                                                                          int yLabelTop);

// How a stored load-case code is shown again: the scroll value of the strip and the picture to
// click. The code's position in its own catalogue is kept; the click then makes it a code of the
// current support type (905 under CantFree becomes 705).
struct StripSelection {
    int top = 0;
    int k = 0;
};

// Nothing when the code names no catalogue position, or a position the current support type's
// catalogue does not have (an edited settings file): that slot is left empty.
std::optional<StripSelection> SetLoadCases(int code, Support support);

// The code a stored load case is shown again as: the case at its place in the support type's
// strip, 0 for none.
int LoadCaseAtItsPlace(int code, Support support);

}  // namespace karvela
