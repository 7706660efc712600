#pragma once

#include <string_view>

namespace karvela {

// Where the footer's pictures lead. Dutch readers get their own page of the site.
inline constexpr std::string_view kWebsiteEnglish = "https://karvela.example";
inline constexpr std::string_view kWebsiteDutch = "https://karvela.example/nl";
inline constexpr std::string_view kMailAddress = "info@karvela.example";
inline constexpr std::string_view kMailLink = "mailto:info@karvela.example";

}  // namespace karvela
