// A case file comes from anywhere: a script, another program, a damaged disk. Any bytes are
// either refused with a short reason on one line, or opened into inputs every box can hold; a
// case that opened is saved and opened again into the same inputs, with nothing refused. Run it
// with -max_len=1048576: a case file may hold up to a mebibyte, and nesting a field a hundred
// thousand deep (the seed deep_window_units.karvela) takes 200 KB.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "case_json/bad_input.h"
#include "casefile/case_file.h"
#include "fuzz_check.h"
#include "window_logic/key_filter.h"

namespace {

bool FitsABox(const std::string& text) {
    return karvela::CheckTextLength(text);
}

void CheckBoxes(const karvela::BeamCase& input) {
    FUZZ_CHECK(FitsABox(input.length) && FitsABox(input.position));
    for (const auto& slot : input.loads) {
        for (const auto& box : slot.boxes) {
            FUZZ_CHECK(FitsABox(box));
        }
    }
    for (const auto& dim : input.section.dims) {
        FUZZ_CHECK(FitsABox(dim));
    }
    FUZZ_CHECK(FitsABox(input.section.ixFixed) && FitsABox(input.section.eFixed));
    FUZZ_CHECK(input.section.zxFixed.empty() && !input.baseUnits);
    FUZZ_CHECK(FitsABox(input.material.youngsModulus) && FitsABox(input.material.maxStress));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const karvela::CaseFileContext context{{"", "Steel S235, 1.0037", "Wood C24, -"},
                                           size % 2 == 0 ? '.' : ','};
    const karvela::CaseFileRead read = karvela::ReadCaseFile(text, context);
    if (!read.opened()) {
        FUZZ_CHECK(read.detail.find('\n') == std::string::npos);
        // Characters of up to four bytes.
        FUZZ_CHECK(read.detail.size() <= 4 * karvela::case_json::kMaxMessageCharacters);
        return 0;
    }
    CheckBoxes(read.input);
    FUZZ_CHECK(read.input.material.entry >= 0 && read.input.material.entry < 3);
    const karvela::CaseFileRead again =
        karvela::ReadCaseFile(karvela::CaseFileText(read.input, context), context);
    FUZZ_CHECK(again.opened());
    FUZZ_CHECK(again.input == read.input);
    return 0;
}
