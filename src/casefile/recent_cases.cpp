/*
 * Keeps the recent-case list as a vector of paths, newest first, and moves it to and from view
 * settings under numbered keys. Reading drops gaps and repeats, the two list helpers return a
 * changed copy, and RecentCaseSettings writes the whole list back, clearing any key past its end.
 */
#include "casefile/recent_cases.h"

#include <algorithm>

#include "persistence/view_settings.h"

namespace karvela {
namespace {

// Position 0 gives "recent1", so positions 0 to 7 cover "recent1" to "recent8".
std::string RecentKey(int position) {
    return "recent" + std::to_string(position + 1);
}

}  // namespace

std::vector<std::string> ReadRecentCases(const ViewSettings& settings) {
    std::vector<std::string> recent;
    for (int position = 0; position < kRecentCaseCount; ++position) {
        const auto path = settings.Get(RecentKey(position));
        // A missing key, an empty text or a repeated path is skipped without leaving a hole: "a",
        // "", "a", "b" reads as a, b.
        if (path && !path->empty() &&
            std::find(recent.begin(), recent.end(), *path) == recent.end()) {
            recent.push_back(*path);
        }
    }
    return recent;
}

std::vector<std::string> WithRecentCase(std::vector<std::string> recent, const std::string& path) {
    recent = WithoutRecentCase(std::move(recent), path);
    recent.insert(recent.begin(), path);
    if (recent.size() > static_cast<std::size_t>(kRecentCaseCount)) {
        recent.resize(kRecentCaseCount);
    }
    return recent;
}

std::vector<std::string> WithoutRecentCase(std::vector<std::string> recent,
                                           const std::string& path) {
    std::erase(recent, path);
    return recent;
}

ViewSettings RecentCaseSettings(const std::vector<std::string>& recent) {
    ViewSettings settings;
    int position = 0;
    for (const std::string& path : recent) {
        // The position only advances when Set takes the path, so a refused path leaves no empty
        // key and the next path takes its number.
        if (position < kRecentCaseCount && settings.Set(RecentKey(position), path)) {
            ++position;
        }
    }
    for (; position < kRecentCaseCount; ++position) {
        settings.Set(RecentKey(position), "");
    }
    return settings;
}

}  // namespace karvela
