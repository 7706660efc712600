#pragma once

#include <span>
#include <string_view>

namespace karvela {

// One line of the string table: the English id, its English text and its Dutch text (id + 500).
struct StringTableRow {
    int id;
    std::string_view english;
    std::string_view dutch;
};

// All rows, in ascending id order.
std::span<const StringTableRow> StringTableRows();

}  // namespace karvela
