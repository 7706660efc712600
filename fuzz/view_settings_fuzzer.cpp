// The view settings file is whatever lies in the settings folder: any bytes must read without
// failing, and what is read must write out to a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "persistence/view_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const karvela::ViewSettings read = karvela::ViewSettings::FromText(input);
    for (const auto& [key, value] : read.entries()) {
        FUZZ_CHECK(karvela::ViewSettings::IsValidKey(key));
        FUZZ_CHECK(value.find_first_of("\r\n") == std::string::npos);
        static_cast<void>(read.GetInt(key));
        static_cast<void>(read.GetBool(key));
    }
    const std::string text = read.ToText();
    FUZZ_CHECK(text.size() <= input.size() + read.entries().size());
    FUZZ_CHECK(karvela::ViewSettings::FromText(text).entries() == read.entries());
    return 0;
}
