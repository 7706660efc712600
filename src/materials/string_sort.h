#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvela {

// The order of the material lists: byte by byte with ASCII letters compared without regard to
// case. Negative, zero or positive, as for strcmp.
int CompareIgnoringCase(std::string_view a, std::string_view b);

// Sorts items[low..high] (both included) ascending in that order, in place. A quicksort that hands
// ranges of at most 51 items to an insertion sort and recurses only into the smaller part, so the
// stack stays shallow for any input. Not stable: lines that differ only in case may swap. Indexes
// outside the vector are clipped to it.
void SortStrings(std::vector<std::string>& items, long low, long high);

}  // namespace karvela
