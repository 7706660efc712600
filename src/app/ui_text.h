#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "i18n/string_table.h"

namespace karvela {

// The string table's text of English id `id` in the language of `languageOffset`, for a control.
inline QString UiText(int id, int languageOffset) {
    const std::string_view text = LoadString(id, languageOffset);
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

}  // namespace karvela
