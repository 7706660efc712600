#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvela::cli {

// The largest input karvela-calc reads: 1 GiB, about four million three-load cases. The checked
// cases are kept until the batch runs, so the bound is also what keeps memory in hand when the
// input never ends (an endless pipe, a device).
inline constexpr std::size_t kMaxInputBytes = std::size_t{1} << 30;

// Where the input's bytes come from: a file descriptor, or text in memory for tests and fuzzers.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end. Throws BadInput when reading fails.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // The whole size when known ahead (a regular file), so an oversized input is refused unread.
    virtual std::optional<std::size_t> Size() const { return std::nullopt; }
    // Whether Rewind can go back to the first byte (a regular file can, a pipe cannot).
    virtual bool CanRewind() const { return false; }
    // Starts again from the first byte. Throws BadInput when it cannot.
    virtual void Rewind();
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view text) : whole_(text), text_(text) {}
    std::size_t Read(char* buffer, std::size_t size) override;
    std::optional<std::size_t> Size() const override { return whole_.size(); }
    bool CanRewind() const override { return true; }
    void Rewind() override { text_ = whole_; }

private:
    std::string_view whole_;
    std::string_view text_;
};

// Standard input, or a file that must be a regular file: a folder, a device or a FIFO given as
// the input file is refused before anything is read (a FIFO is never waited on). Standard input
// may be anything; the size bound of InputReader ends an endless one.
class FileSource : public ByteSource {
public:
    // An empty path or "-" reads standard input. Throws BadInput naming the file.
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    std::size_t Read(char* buffer, std::size_t size) override;
    std::optional<std::size_t> Size() const override { return size_; }
    bool CanRewind() const override { return size_.has_value(); }
    void Rewind() override;

private:
    int fd_ = -1;
    std::optional<std::size_t> size_;  // for a regular file only
    off_t start_ = 0;                  // where a regular standard input began
    bool owned_ = false;
    std::string name_;
};

// A source read twice, first to check the whole input and then to calculate it: a source that
// can rewind is read again; any other is kept in memory as it is read the first time (at most
// the input's size, which InputReader bounds). A first reading may stop before the end: the
// second then goes on reading the source after the kept bytes.
class ReplayableSource : public ByteSource {
public:
    explicit ReplayableSource(ByteSource& source);
    std::size_t Read(char* buffer, std::size_t size) override;
    std::optional<std::size_t> Size() const override { return source_.Size(); }
    bool CanRewind() const override { return true; }
    void Rewind() override;

private:
    ByteSource& source_;
    bool keep_;  // the source cannot rewind: its bytes are kept here
    bool replaying_ = false;
    bool ended_ = false;  // the source gave its last byte
    std::vector<std::string> blocks_;
    std::size_t block_ = 0;   // where a replay from memory is
    std::size_t offset_ = 0;  // within blocks_[block_]
};

// Reads a source in blocks and hands it on byte by byte, refusing what no JSON text holds: more
// than `maxBytes`, or a NUL byte (the JSON parser would take a NUL for the end of the input and
// silently drop what follows). The refusals throw BadInput naming the byte offset.
class InputReader {
public:
    InputReader(ByteSource& source, std::size_t maxBytes = kMaxInputBytes);

    // The next byte, or -1 at the end of the input.
    int Next() {
        if (at_ == end_ && !Refill()) {
            return -1;
        }
        return static_cast<unsigned char>(*at_++);
    }
    // Bytes handed on so far.
    std::size_t Offset() const { return consumed_ - static_cast<std::size_t>(end_ - at_); }
    // Bytes up to and with the last one an Iterator's reader took from it: where a parser stopped.
    std::size_t ParsedOffset() const { return parsed_; }

    // An input iterator over the bytes, for the JSON parser. A run of blanks between tokens is
    // handed on as its first blank alone: the parser keeps every byte since its last token for its
    // messages, and a gigabyte of blank lines would be held a second time. Blanks inside a text
    // are its own and pass unchanged.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = char;

        Iterator() = default;
        explicit Iterator(InputReader* reader) : reader_(reader) {
            current_ = reader_->Next();
            end_ = reader_->Offset();
        }
        char operator*() const { return static_cast<char>(current_); }
        Iterator& operator++() {
            Follow(current_);
            reader_->parsed_ = end_;
            current_ = reader_->Next();
            while (afterBlank_ && IsBlank(current_)) {
                current_ = reader_->Next();
            }
            end_ = reader_->Offset();
            return *this;
        }
        Iterator& operator++(int) { return ++*this; }
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd(); }

    private:
        static bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
        // Whether the byte handed on opens or closes a text, or is a blank between tokens.
        void Follow(int c) {
            if (inText_) {
                inText_ = escaped_ || c != '"';
                escaped_ = !escaped_ && c == '\\';
            } else {
                inText_ = c == '"';
            }
            afterBlank_ = !inText_ && IsBlank(c);
        }
        bool AtEnd() const { return reader_ == nullptr || current_ < 0; }
        InputReader* reader_ = nullptr;
        int current_ = -1;
        std::size_t end_ = 0;  // the input's offset just past current_
        bool inText_ = false;
        bool escaped_ = false;     // the byte before was a backslash that escapes this one
        bool afterBlank_ = false;  // the byte handed on last was a blank between tokens
    };
    Iterator begin() { return Iterator(this); }
    Iterator end() { return Iterator(); }

private:
    bool Refill();

    ByteSource& source_;
    std::size_t maxBytes_;
    std::size_t consumed_ = 0;  // bytes read from the source
    std::size_t parsed_ = 0;
    std::string buffer_;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
};

// The whole input as one text, checked as InputReader checks it.
std::string ReadAll(ByteSource& source, std::size_t maxBytes = kMaxInputBytes);

}  // namespace karvela::cli
