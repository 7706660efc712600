#pragma once

#include <string>
#include <vector>

namespace karvela {

class ViewSettings;

// The case files opened or saved last, newest first, at most kRecentCaseCount, kept in the view
// settings as "recent1" to "recent8" (absolute paths as UTF-8 text).
inline constexpr int kRecentCaseCount = 8;

std::vector<std::string> ReadRecentCases(const ViewSettings& settings);

// `path` first; an earlier entry of the same path leaves its place, the oldest beyond eight go.
std::vector<std::string> WithRecentCase(std::vector<std::string> recent, const std::string& path);

std::vector<std::string> WithoutRecentCase(std::vector<std::string> recent,
                                           const std::string& path);

// Every recent key, set for an entry and removed (as an empty text) past the list's end, so a
// stored longer list loses its old tail. A path with a line break cannot be stored and is left
// out.
ViewSettings RecentCaseSettings(const std::vector<std::string>& recent);

}  // namespace karvela
