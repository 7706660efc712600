#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "analysis/beam_case.h"

namespace karvela::case_json {

// A case's "section" object as the window's cross-section input, in base units. invalidMessage is
// set when the section cannot carry a calculation, as the window shows Ix 0 and calculates
// nothing: the case then answers "ok": false with that message.
struct SectionRead {
    SectionInput section;
    std::string invalidMessage;
};

// Reads one of the three forms of a cross section, lengths in metres:
//   {"shape": 1..22, "dims": [d1, d2, d3, d4]}   a user-defined shape; unused dimensions may be
//                                                left out
//   {"profile": "HEA", "size": "HE 200 A"}       a size of a standard profile family
//   {"Ix": m4, "e": m}                           typed values, Zx = Ix / e
// Throws BadInput, naming the field ("section.size: unknown size ..."), for input the tool
// cannot run: wrong types, missing or unknown fields, an unknown shape number, family or size.
// A shape whose dimensions give no section, a size without published values or e <= 0 is a
// valid request for an invalid section: it comes back with invalidMessage.
SectionRead ReadSection(const nlohmann::ordered_json& section);

// A number as a base-unit box holds it: the shortest text that reads back to the same double.
std::string NumberText(double value);

// Writes the profile families, one per line, for an empty key; otherwise the sizes of the family
// with that key and their published values, one per line. Throws BadInput for an unknown key.
void ListProfiles(std::ostream& out, const std::string& key);

}  // namespace karvela::case_json
