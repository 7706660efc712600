#pragma once

#include <string>

namespace karvela::cli {

// --list-profiles --json. For an empty key, the families in the order of the family list:
//   [{"key": "IPE", "title": "IPE", "sizes": 75}, ...]
// otherwise the sizes of the family with that key, in table order, with their published values
// in the tables' units (M kg/m; h, b, s, t, r mm; Ix, Iy cm4; A cm2; Zx, Zy cm3), null where
// none is published, and whether the size can be calculated with:
//   {"key": "HEA", "title": "...", "sizes": [{"name": "HE 100 A", "available": true,
//    "M": 16.7, "h": 96, ...}, ...]}
// Throws BadInput for an unknown key.
std::string ProfileListJson(const std::string& key);

}  // namespace karvela::cli
