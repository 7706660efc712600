/*
 * Holds the JSON rules shared by the case readers: refusing unknown keys, requiring finite
 * numbers, bounding nesting depth during parsing, and quoting values briefly in messages.
 * ParseCaseText runs json::parse with a DepthWatch callback that keeps a stack of open containers.
 * The callback throws at the first container that would pass kMaxCaseDepth, before its contents
 * are built, and names its path. In batch mode the outermost array of cases adds no level, and the
 * message names the case's index.
 */
#include "case_json/json_fields.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "case_json/bad_input.h"

namespace karvela::case_json {

void RejectUnknownKeys(const nlohmann::ordered_json& object, std::string_view where,
                       std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        // ordered_json keeps keys in their written order, so the first unknown key as written is
        // the one reported.
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw BadInput(std::string(where) + Excerpt(key) + ": unknown field");
        }
    }
}

double FiniteNumber(const nlohmann::ordered_json& value, const std::string& field) {
    if (!value.is_number()) {
        throw BadInput(field + ": must be a number");
    }
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
        throw BadInput(field + ": must be a finite number");
    }
    return number;
}

namespace {

using json = nlohmann::ordered_json;

// Follows json::parse's events to name where a container opens, as the batch reader names it.
class DepthWatch {
public:
    explicit DepthWatch(bool batch) : batch_(batch) {}

    // The callback always returns true, so every parsed value is kept. A refusal leaves parse only
    // by throwing.
    bool operator()(int, json::parse_event_t event, const json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start: {
                // In batch mode the outermost array is the list of cases, and it is exempt from
                // the depth check.
                const bool batchArray =
                    batch_ && levels_.empty() && event == json::parse_event_t::array_start;
                // InBatch implies levels_ is non-empty, so subtracting one cannot underflow. In a
                // batch, a case's first nested array opens with levels_ = [batch, case] and counts
                // as 1.
                const std::size_t caseLevels = levels_.size() - (InBatch() ? 1 : 0);
                if (!batchArray) {
                    try {
                        CheckCaseDepth(caseLevels, Path());
                    } catch (const BadInput& error) {
                        // When the error is thrown, the batch array's count already includes the
                        // current case, so count - 1 is that case's zero-based index.
                        throw BadInput(InBatch() ? "case " + std::to_string(levels_[0].count - 1) +
                                                       ": " + error.what()
                                                 : std::string(error.what()));
                    }
                }
                // The new container is counted as an element of its parent array before it is
                // pushed, so Path's count - 1 is its index.
                CountElement();
                levels_.push_back({event == json::parse_event_t::array_start, {}, 0});
                break;
            }
            case json::parse_event_t::key:
                levels_.back().key = Excerpt(parsed.get_ref<const std::string&>());
                break;
            case json::parse_event_t::value:
                CountElement();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                levels_.pop_back();
                break;
        }
        return true;
    }

private:
    struct Level {
        bool array = false;
        std::string key;        // an object's current member
        std::size_t count = 0;  // an array's elements begun so far
    };

    bool InBatch() const { return batch_ && !levels_.empty() && levels_[0].array; }

    void CountElement() {
        if (!levels_.empty() && levels_.back().array) {
            ++levels_.back().count;
        }
    }

    // The innermost open container as each level names its current member: "loads[0].F1".
    std::string Path() const {
        std::string path;
        // The loop stops before the last open level. With [case object at "loads", loads array at
        // count 1, object at "F1"], the path is "loads[0]": it names the innermost open container
        // but not the member now being opened.
        for (std::size_t level = InBatch() ? 1 : 0; level + 1 < levels_.size(); ++level) {
            const Level& at = levels_[level];
            if (at.array) {
                path += "[" + std::to_string(at.count - 1) + "]";
            } else {
                path += (path.empty() ? "" : ".") + at.key;
            }
        }
        // A container opened directly in the case object has an empty path, so it is named "case".
        return path.empty() ? "case" : path;
    }

    bool batch_;
    std::vector<Level> levels_;
};

}  // namespace

void CheckCaseDepth(std::size_t openContainers, const std::string& path) {
    // With kMaxCaseDepth 8, a container may open inside 0 to 7 open ones. Opening one inside 8 is
    // refused.
    if (openContainers >= kMaxCaseDepth) {
        throw BadInput(path + ": nested deeper than a case is");
    }
}

json ParseCaseText(std::string_view text, bool batch) {
    DepthWatch watch(batch);
    return json::parse(text, [&watch](int depth, json::parse_event_t event, json& parsed) {
        return watch(depth, event, parsed);
    });
}

std::string ValueExcerpt(const json& value) {
    switch (value.type()) {
        case json::value_t::array:
            return value.empty() ? "[]" : "[...]";
        case json::value_t::object:
            return value.empty() ? "{}" : "{...}";
        case json::value_t::string:
            // Dumping with error_handler_t::replace replaces invalid UTF-8 bytes instead of
            // letting dump throw.
            return json(Excerpt(value.get_ref<const std::string&>()))
                .dump(-1, ' ', false, json::error_handler_t::replace);
        default:
            // Numbers, booleans and null are dumped as JSON text and then shortened by Excerpt.
            return Excerpt(value.dump());
    }
}

}  // namespace karvela::case_json
