#include "cli/case_splitter.h"

#include <array>
#include <cstring>
#include <string_view>

#include "case_json/bad_input.h"

namespace karvela::cli {

using case_json::BadInput;
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

// A case is a few hundred bytes. One far larger is left to the reader that streams it, so the
// splitter never holds more than a few blocks.
constexpr std::size_t kMaxCaseBytes = std::size_t{16} << 20;

// The bytes that change nothing for ObjectEnd: inside a text all but its quote and a backslash,
// between the texts all but a quote and the brackets.
constexpr std::array<bool, 256> MakeByteClass(std::string_view stops) {
    std::array<bool, 256> skipped{};
    skipped.fill(true);
    for (const char stop : stops) {
        skipped[static_cast<unsigned char>(stop)] = false;
    }
    return skipped;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

const CaseSplitter::ByteClass CaseSplitter::kTextBytes = MakeByteClass("\"\\");
const CaseSplitter::ByteClass CaseSplitter::kBetweenBytes = MakeByteClass("\"{}[]");

CaseSplitter::CaseSplitter(ByteSource& source, std::size_t maxBytes)
    : source_(source), maxBytes_(maxBytes) {
    if (const auto size = source_.Size(); size && *size > maxBytes_) {
        throw NotPlainBatch{};
    }
}

bool CaseSplitter::Have(std::size_t count) {
    if (end_ - at_ >= count) {
        return true;
    }
    if (at_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + at_, end_ - at_);
        dropped_ += at_;
        end_ -= at_;
        at_ = 0;
    }
    while (end_ - at_ < count && !atEnd_) {
        if (buffer_.size() < end_ + kBlockBytes) {
            buffer_.resize(end_ + kBlockBytes);
        }
        // One byte past the bound is asked for, so an input of exactly the bound still passes.
        const std::size_t room = std::min(kBlockBytes, maxBytes_ + 1 - consumed_);
        std::size_t read = 0;
        try {
            read = source_.Read(buffer_.data() + end_, room);
        } catch (const BadInput&) {
            throw NotPlainBatch{};
        }
        if (read == 0) {
            atEnd_ = true;
            break;
        }
        consumed_ += read;
        if (consumed_ > maxBytes_ || std::memchr(buffer_.data() + end_, '\0', read) != nullptr) {
            throw NotPlainBatch{};
        }
        end_ += read;
    }
    return end_ - at_ >= count;
}

int CaseSplitter::SkipBlanks() {
    for (;;) {
        while (at_ < end_ && IsBlank(buffer_[at_])) {
            ++at_;
        }
        if (at_ < end_) {
            return static_cast<unsigned char>(buffer_[at_]);
        }
        if (!Have(1)) {
            return -1;
        }
    }
}

std::size_t CaseSplitter::ObjectEnd() {
    std::size_t depth = 0;
    bool inText = false;
    bool escaped = false;
    for (std::size_t i = at_;;) {
        if (i == end_) {
            const std::size_t scanned = i - at_;
            if (scanned > kMaxCaseBytes || !Have(scanned + 1)) {
                throw NotPlainBatch{};  // too large, or cut off: the parser words it
            }
            i = at_ + scanned;
        }
        const char c = buffer_[i++];
        if (escaped) {
            escaped = false;
        } else if (inText) {
            if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            } else {
                i = SkipWhile(i, kTextBytes);
            }
        } else {
            switch (c) {
                case '"':
                    inText = true;
                    break;
                case '{':
                case '[':
                    ++depth;
                    break;
                case '}':
                case ']':
                    if (--depth == 0) {
                        return i;
                    }
                    break;
                default:
                    i = SkipWhile(i, kBetweenBytes);
                    break;
            }
        }
    }
}

std::size_t CaseSplitter::SkipWhile(std::size_t i, const ByteClass& skipped) const {
    // This scan is the one part of a batch done on one thread only: a byte at a time through a
    // table, with one branch, runs of names, numbers and texts go by in a fraction of the time.
    const char* const data = buffer_.data();
    while (i < end_ && skipped[static_cast<unsigned char>(data[i])]) {
        ++i;
    }
    return i;
}

std::optional<std::string_view> CaseSplitter::Next() {
    if (finished_) {
        return std::nullopt;
    }
    int c = SkipBlanks();
    if (!started_) {
        if (c != '[') {
            throw NotPlainBatch{};
        }
        started_ = true;
        ++at_;
        c = SkipBlanks();
        if (c == ']') {
            ++at_;
            c = SkipBlanks();
            finished_ = true;
        }
    } else if (c == ',') {
        ++at_;
        c = SkipBlanks();
        if (c != '{') {
            throw NotPlainBatch{};
        }
    } else if (c == ']') {
        ++at_;
        c = SkipBlanks();
        finished_ = true;
    } else {
        throw NotPlainBatch{};
    }
    if (finished_) {
        if (c != -1) {
            throw NotPlainBatch{};
        }
        return std::nullopt;
    }
    if (c != '{') {
        throw NotPlainBatch{};
    }
    const std::size_t end = ObjectEnd();
    caseOffset_ = dropped_ + at_;
    const std::string_view text(buffer_.data() + at_, end - at_);
    at_ = end;
    return text;
}

}  // namespace karvela::cli
