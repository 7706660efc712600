#include "cli/batch_reader.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "case_json/bad_input.h"
#include "case_json/json_fields.h"

namespace karvela::cli {

using case_json::BadInput;
using case_json::CheckCaseDepth;
using case_json::CheckedCase;
using case_json::Excerpt;
using case_json::kExcerptCharacters;
using case_json::kMaxCaseDepth;
using case_json::ReadCase;
namespace {

using json = nlohmann::ordered_json;

// The parser's own words for what is wrong, without its position (counted in what it was handed,
// not in the input's bytes) and with the text it last read cut to an excerpt.
std::string ParseErrorReason(const nlohmann::detail::exception& error) {
    std::string_view what = error.what();
    if (const auto start = what.find("] "); start != std::string_view::npos) {
        what.remove_prefix(start + 2);
    }
    if (what.starts_with("parse error")) {
        if (const auto colon = what.find(": "); colon != std::string_view::npos) {
            what.remove_prefix(colon + 2);
        }
    }
    // "...; last read: '<the token so far>'": the token may be megabytes long.
    constexpr std::string_view kLastRead = "; last read: '";
    const auto token = what.find(kLastRead);
    if (token == std::string_view::npos) {
        return Excerpt(what, 3 * kExcerptCharacters);
    }
    std::string_view read = what.substr(token + kLastRead.size());
    read.remove_suffix(read.ends_with('\'') ? 1 : 0);
    return Excerpt(what.substr(0, token), 3 * kExcerptCharacters) + std::string(kLastRead) +
           Excerpt(read) + "'";
}

// nlohmann's SAX interface: builds the current case as a JSON tree, hands it to ReadCase when it
// is complete and forgets it.
class CaseCollector {
public:
    CaseCollector(const InputReader* reader, const CaseSink& onCase, std::size_t firstIndex = 0,
                  std::size_t offset = 0)
        : reader_(reader), onCase_(onCase), offset_(offset), count_(firstIndex) {}

    bool null() { return Add(json(nullptr)); }
    bool boolean(bool value) { return Add(json(value)); }
    bool number_integer(json::number_integer_t value) { return Add(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(json(value)); }
    bool number_float(json::number_float_t value, const std::string&) { return Add(json(value)); }
    bool string(std::string& value) { return Add(json(std::move(value))); }
    bool binary(json::binary_t&) { return Add(json(nullptr)); }  // never in JSON text

    bool start_object(std::size_t) {
        Open(json::object());
        return true;
    }
    bool key(std::string& name) {
        const json& object = *open_.back().value;
        if (object.contains(name)) {
            Refuse(PathTo(name) + ": given twice");
        }
        if (object.size() >= kMaxCaseMembers) {
            Refuse(PathTo("") + ": more than " + std::to_string(kMaxCaseMembers) + " fields");
        }
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }

    bool start_array(std::size_t) {
        if (!started_) {
            started_ = true;
            isArray_ = true;  // the batch itself: its elements are the cases
            return true;
        }
        Open(json::array());
        return true;
    }
    bool end_array() {
        if (open_.empty()) {
            return true;  // the end of the batch
        }
        return Close();
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) {
        // Syntax errors and numbers beyond the range of a double alike, at the last byte the
        // parser took.
        const std::size_t offset =
            reader_ != nullptr ? reader_->ParsedOffset() : offset_ + position;
        throw BadInput("input is not valid JSON at byte offset " +
                       std::to_string(offset > 0 ? offset - 1 : 0) + ": " +
                       ParseErrorReason(error));
    }

    InputShape Shape() const { return {isArray_, count_}; }

private:
    struct Level {
        json* value;
        std::string segment;  // how the parent names it: "loads", "[1]"
    };

    [[noreturn]] void Refuse(const std::string& message) const {
        throw BadInput("case " + std::to_string(count_) + ": " + message);
    }

    // The field's name as the messages of ReadCase give it: "loads[0].case", "section.dims".
    std::string PathTo(const std::string& name) const {
        std::string path;
        for (std::size_t level = 1; level < open_.size(); ++level) {
            const std::string& segment = open_[level].segment;
            if (!path.empty() && segment.front() != '[') {
                path += '.';
            }
            path += segment;
        }
        if (!name.empty()) {
            path += path.empty() ? "" : ".";
            path += Excerpt(name);
        }
        return path.empty() ? "case" : path;
    }

    json* Place(json&& value, std::string& segment) {
        started_ = true;
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *open_.back().value;
        if (parent.is_array()) {
            if (parent.size() >= kMaxCaseMembers) {
                Refuse(PathTo("") + ": more than " + std::to_string(kMaxCaseMembers) + " elements");
            }
            segment = "[" + std::to_string(parent.size()) + "]";
            parent.push_back(std::move(value));
            return &parent.back();
        }
        segment = Excerpt(pendingKey_);
        json& member = parent[pendingKey_];
        member = std::move(value);
        return &member;
    }

    bool Add(json&& value) {
        std::string segment;
        Place(std::move(value), segment);
        if (open_.empty()) {
            Finish();
        }
        return true;
    }

    void Open(json&& container) {
        try {
            CheckCaseDepth(open_.size(), PathTo(""));
        } catch (const BadInput& error) {
            Refuse(error.what());
        }
        std::string segment;
        json* value = Place(std::move(container), segment);
        open_.push_back({value, std::move(segment)});
    }

    bool Close() {
        open_.pop_back();
        if (open_.empty()) {
            Finish();
        }
        return true;
    }

    void Finish() {
        CheckedCase checked;
        try {
            checked = ReadCase(root_);
        } catch (const BadInput& error) {
            Refuse(error.what());
        } catch (const json::exception& error) {
            Refuse(error.what());
        }
        root_ = nullptr;
        onCase_(count_, std::move(checked));
        ++count_;
    }

    const InputReader* reader_;  // none for a case's text alone, which starts at offset_
    const CaseSink& onCase_;
    std::size_t offset_ = 0;
    std::vector<Level> open_;  // the containers of the current case still open, outermost first
    json root_;
    std::string pendingKey_;
    bool started_ = false;
    bool isArray_ = false;
    std::size_t count_ = 0;
};

}  // namespace

InputShape ReadCases(InputReader& reader, const CaseSink& onCase) {
    CaseCollector collector(&reader, onCase);
    json::sax_parse(reader.begin(), reader.end(), &collector);
    return collector.Shape();
}

CheckedCase ReadCaseText(std::string_view text, std::size_t index, std::size_t offset) {
    CheckedCase checked;
    const CaseSink keep = [&checked](std::size_t, CheckedCase&& read) {
        checked = std::move(read);
    };
    CaseCollector collector(nullptr, keep, index, offset);
    json::sax_parse(text.data(), text.data() + text.size(), &collector);
    if (collector.Shape().caseCount != index + 1 || collector.Shape().isArray) {
        throw BadInput("case " + std::to_string(index) + ": case: must be an object");
    }
    return checked;
}

}  // namespace karvela::cli
