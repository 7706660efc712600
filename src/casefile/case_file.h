#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/beam_case.h"

namespace karvela {

// A case file (".karvela") is JSON: a case karvela-calc runs as it stands, plus the version
// "format" and the window's own choices (see cli/window_fields.h). Text is UTF-8.

// No case the window writes comes near this; a larger file is refused unread.
inline constexpr std::uintmax_t kCaseFileLimit = 1024 * 1024;

// What the window knows that a case file names: the entries of its material list in their order
// (the prompt entry as the empty text) and the user's decimal separator, which the boxes' texts
// are written and shown in.
struct CaseFileContext {
    std::vector<std::string> materialEntries;
    char decimalSeparator = '.';
};

// The window's inputs as a case file's text, ending in a line break. The language is not part of
// a case.
std::string CaseFileText(const BeamCase& input, const CaseFileContext& context);

// Why a text could not be opened as a case.
enum class CaseFileRefusal {
    None,
    Empty,      // nothing but blanks
    NotJson,    // not JSON at all
    Truncated,  // JSON that stops before its end
    NotACase,   // JSON, but no case: neither a "format" nor a "support"
    Newer,      // a "format" this program does not read yet
    BadField,   // a case with a field that cannot be shown or calculated: see the detail
};

// Something the window opened differently from what was saved, to tell the user.
enum class CaseFileNoteKind {
    MissingMaterial,  // not in this list: its saved values are shown as typed values
    MissingProfile,   // not in the tables: its saved Ix and e are shown as typed values
};

struct CaseFileNote {
    CaseFileNoteKind kind = CaseFileNoteKind::MissingMaterial;
    std::string name;  // the material's entry, or the family and size ("W W 8x31")

    bool operator==(const CaseFileNote&) const = default;
};

struct CaseFileRead {
    CaseFileRefusal refusal = CaseFileRefusal::None;
    // For BadField the field and why ("loads[1].case: unknown load code 612"), for Newer the
    // version found; empty otherwise.
    std::string detail;
    // The inputs in the window's units and the context's number format, the language left at 0;
    // only for a case that was not refused.
    BeamCase input;
    std::vector<CaseFileNote> notes;

    bool opened() const { return refusal == CaseFileRefusal::None; }
};

// Reads a case file's text. The boxes show their saved texts, unless the case's number for a box
// no longer matches its text (a script changed it): the number wins and is shown in the case's
// units. A case without the window's fields (written by a script) shows its numbers that way.
CaseFileRead ReadCaseFile(std::string_view text, const CaseFileContext& context);

}  // namespace karvela
