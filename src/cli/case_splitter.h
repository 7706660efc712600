#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/input_source.h"

namespace karvela::cli {

// Thrown when the input is not plainly a batch, a JSON array of objects with nothing else around
// them: a single case, a NUL byte, text beyond the size bound, unbalanced brackets, a source
// that cannot be read. The caller then reads the input as JSON from its first byte, which finds
// the fault and words it.
struct NotPlainBatch {};

// Cuts a batch into the text of each case without parsing it, so that the cases can be parsed
// and checked on every calculating thread. Only the brackets outside texts are followed, and a
// case's text is whatever its braces enclose: the JSON parser still reads each case in full.
// The blanks between tokens are the four of JSON.
class CaseSplitter {
public:
    CaseSplitter(ByteSource& source, std::size_t maxBytes = kMaxInputBytes);

    // The text of the next case, from its '{' to its '}', valid until the next call; nothing
    // after the closing ']' (and the blanks after it). Throws NotPlainBatch.
    std::optional<std::string_view> Next();

    // Where the text Next gave last begins in the input, in bytes.
    std::size_t CaseOffset() const { return caseOffset_; }

private:
    // Makes at least `count` unread bytes available from at_ on; false at the end of the input
    // with fewer.
    bool Have(std::size_t count);
    // Skips the blanks between tokens; the next byte, or -1 at the end of the input.
    int SkipBlanks();
    // Finds the end of the object that starts at at_; the index just past its '}'.
    std::size_t ObjectEnd();
    // Bytes ObjectEnd passes over unread, indexed by the byte.
    using ByteClass = std::array<bool, 256>;
    static const ByteClass kTextBytes;
    static const ByteClass kBetweenBytes;
    // The first index from `i` on, within the bytes read, whose byte is not `skipped`.
    std::size_t SkipWhile(std::size_t i, const ByteClass& skipped) const;

    ByteSource& source_;
    std::size_t maxBytes_;
    std::string buffer_;
    std::size_t at_ = 0;        // the next unread byte in buffer_
    std::size_t end_ = 0;       // the bytes read into buffer_
    std::size_t dropped_ = 0;   // input bytes before buffer_[0]
    std::size_t consumed_ = 0;  // bytes read from the source
    std::size_t caseOffset_ = 0;
    bool started_ = false;   // the opening '[' was read
    bool finished_ = false;  // the closing ']' was read
    bool atEnd_ = false;     // the source has no more bytes
};

}  // namespace karvela::cli
