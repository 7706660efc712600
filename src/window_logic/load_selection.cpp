/*
 * Turns the support type's load-case catalogue into strip arithmetic. Get_iScrollParms gives each
 * type's first small picture and its largest scroll value. StripPicture and PickedLoadCase turn a
 * strip position into a picture and a case code. SelectLoadInputFields and ShowHideLoadLabels
 * choose and place the input rows of a picked case. SetLoadCases and LoadCaseAtItsPlace run the
 * other way, from a stored code back to a strip position.
 */
#include "window_logic/load_selection.h"

#include "analysis/load_cases.h"

namespace karvela {

LoadStripRange Get_iScrollParms(Support support) {
    // The strip shows four pictures, so the largest scroll value is the catalogue's size less
    // four: ten cases give 6.
    const int cases = static_cast<int>(LoadCasesOf(support).size());
    switch (support) {
        case Support::SimpleSimple:
            return {501, cases - kStripPictures};
        case Support::CantFree:
            return {301, cases - kStripPictures};
        case Support::CantSimple:
            return {401, cases - kStripPictures};
        case Support::CantCant:
            return {201, cases - kStripPictures};
        case Support::None:
            break;
    }
    // Support::None gives offset 0 and maximum 0.
    return {};
}

int StripPicture(const LoadStripRange& range, int top, int k) {
    // SimpleSimple scrolled to 2, picture k = 1: 501 + 2 + 1 = 504.
    return range.iScrollLoadOffset + top + k;
}

int PickedLoadCase(const LoadStripRange& range, int top, int k) {
    // That picture 504 picks code 904.
    return StripPicture(range, top, k) + kLargePictureOffset;
}

namespace {

LoadUnitKind UnitOf(LoadType kind) {
    switch (kind) {
        case LoadType::P:
            return LoadUnitKind::Force;
        case LoadType::M:
            return LoadUnitKind::Moment;
        case LoadType::q:
            return LoadUnitKind::Distributed;
        case LoadType::None:
            break;
    }
    return LoadUnitKind::None;
}

}  // namespace

std::optional<LoadInputFields> SelectLoadInputFields(Support support, int p) {
    const auto cases = LoadCasesOf(support);
    // p is 1-based; 0, a negative value or one past the catalogue's end gives nothing.
    if (p < 1 || p > static_cast<int>(cases.size())) {
        return std::nullopt;
    }
    const LoadCaseInfo& info = cases[p - 1];
    LoadInputFields fields;
    fields.f1Caption = info.f1Caption;
    fields.f1Unit = UnitOf(info.kind);
    // Each flag in this chain implies the rows of the ones below it: F2 shows all four rows, a2
    // shows a1, a2 and F1, a1 shows a1 and F1, and otherwise only F1 shows.
    if (info.usesF2) {
        fields.f2Caption = info.f2Caption;
        fields.f2Unit = LoadUnitKind::Distributed;
        fields.mask = "1111";
    } else if (info.usesA2) {
        fields.mask = "1110";
    } else if (info.usesA1) {
        fields.mask = "1010";
    } else {
        fields.mask = "0010";
    }
    return fields;
}

std::optional<std::array<LoadRowPlace, kLoadRowCount>> ShowHideLoadLabels(std::string_view mask,
                                                                          int yBoxTop,
                                                                          int yLabelTop) {
    constexpr int kRowStep = 350;
    // Any other mask, the empty one included, leaves the rows untouched.
    if (mask != "0010" && mask != "1010" && mask != "1110" && mask != "1111") {
        return std::nullopt;
    }
    std::array<LoadRowPlace, kLoadRowCount> rows{};
    int row = 0;
    for (int r = 0; r < kLoadRowCount; ++r) {
        if (mask[r] != '1') {
            continue;
        }
        // F2 keeps the fourth row even though a1, a2 and F1 always fill the three above it.
        const int place = r == static_cast<int>(LoadRow::F2) ? 4 : ++row;
        // F1 in "1010" gets its box top at yBoxTop + 700. Rows not in the mask keep shown = false.
        rows[r] = {true, yBoxTop + kRowStep * place, yLabelTop + kRowStep * place};
    }
    return rows;
}

std::optional<StripSelection> SetLoadCases(int code, Support support) {
    int base = 0;
    // The hundreds band above 600 gives the base. p0 is the 0-based catalogue position: 905 gives
    // base 901 and p0 4, and 600 or less gives base 0.
    if (code > 900) {
        base = 901;
    } else if (code > 800) {
        base = 801;
    } else if (code > 700) {
        base = 701;
    } else if (code > 600) {
        base = 601;
    }
    const int p0 = code - base;
    // Codes such as 900 fall in the 801 band with p0 99 and fail this size check.
    if (base == 0 || p0 >= static_cast<int>(LoadCasesOf(support).size())) {
        return std::nullopt;
    }
    const int max = Get_iScrollParms(support).iScrollLoadMax;
    // A position past the last scroll value scrolls the strip fully and clicks further in: with a
    // maximum of 4, p0 5 gives top 4 and k 1.
    if (max < p0) {
        return StripSelection{max, p0 - max};
    }
    return StripSelection{p0, 0};
}

int LoadCaseAtItsPlace(int code, Support support) {
    const std::optional<StripSelection> selection = SetLoadCases(code, support);
    // Under CantFree, 905 gives p0 4, top 4 and k 0, so 301 + 4 + 0 + 400 = 705.
    return selection ? PickedLoadCase(Get_iScrollParms(support), selection->top, selection->k) : 0;
}

}  // namespace karvela
