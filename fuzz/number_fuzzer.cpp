// Numbers come from the keyboard, the clipboard and the program's files: every reader must give
// a finite number or nothing, for any text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "persistence/leading_number.h"
#include "units/units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        if (const auto value = karvela::units::ReadLocaleNumber(text, separator)) {
            FUZZ_CHECK(std::isfinite(*value));
        }
    }
    if (const auto value = karvela::ReadLeadingNumber(text)) {
        FUZZ_CHECK(std::isfinite(*value));
    }
    if (const auto value = karvela::ReadStoredNumber(text)) {
        FUZZ_CHECK(std::isfinite(*value));
        FUZZ_CHECK(karvela::ReadLeadingNumber(text) == value);
    }
    return 0;
}
