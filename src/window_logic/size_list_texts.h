#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/size_search.h"

namespace karvela {

// One line of the list of sizes by mass: every column as shown.
struct SizeListRow {
    int position = 0;  // in the family's size list
    std::string name;
    std::string mass;        // kg/m
    std::string stress;      // "53 %", empty when not checked or not calculated
    std::string deflection;  // "L/367"
    std::string result;      // "OK", "close", "not OK", "not available", "not calculated"
    bool pickable = false;   // calculated: the user may take it
    bool banded = false;
    CheckBand band = CheckBand::Comfortable;  // the worse of the two checks
};

std::vector<SizeListRow> SizeListRows(const SizeSearchResult& result, char decimalSeparator,
                                      int languageOffset);

// The line above the list: the lightest size that passes, or that none of the family does and
// the current size stays; the scan's own message when it refused the loads themselves.
std::string SizeListStatus(const SizeSearchResult& result, std::string_view familyKey,
                           int languageOffset);

}  // namespace karvela
