#include "i18n/string_table.h"

#include <algorithm>

#include "i18n/string_table_data.h"

namespace karvela {
namespace {

// English ids run up to the first Dutch one: every English id has its Dutch text 500 further.
constexpr int kFirstEnglishId = 2000;
constexpr int kLastEnglishId = kFirstEnglishId + kLanguageOffsetDutch - 1;

}  // namespace

int LanguageOffset(std::string_view languageText) {
    return languageText == "Nederlands" ? kLanguageOffsetDutch : kLanguageOffsetEnglish;
}

std::string_view LoadString(int id, int languageOffset) {
    if (id < kFirstEnglishId || id > kLastEnglishId ||
        (languageOffset != kLanguageOffsetEnglish && languageOffset != kLanguageOffsetDutch)) {
        return {};
    }
    const auto rows = StringTableRows();
    const auto row = std::ranges::lower_bound(rows, id, {}, &StringTableRow::id);
    if (row == rows.end() || row->id != id) {
        return {};
    }
    return languageOffset == kLanguageOffsetDutch ? row->dutch : row->english;
}

}  // namespace karvela
