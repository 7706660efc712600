// The settings file is whatever lies beside the program: any bytes must decode and read into
// values the window can apply, with defaults where the text is of no use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "errors/error_report.h"
#include "fuzz_check.h"
#include "persistence/settings_scrambler.h"
#include "persistence/settings_text.h"

namespace {

class CountingReporter : public karvela::ErrorReporter {
public:
    void Report(const karvela::ErrorRecord&) override { ++count; }
    int count = 0;
};

bool InList(const std::optional<int>& position, int count) {
    return !position || (*position >= 0 && *position < count);
}

void CheckReading(std::string_view text, char decimalSeparator) {
    karvela::SettingsContext context;
    context.decimalSeparator = decimalSeparator;
    context.systemLocale = "nl_NL";
    context.standardProfileCount = 11;
    context.materialCount = 13;
    CountingReporter reporter;
    const karvela::SettingsToApply read = karvela::ReadSettingsText(text, context, &reporter);

    FUZZ_CHECK(read.appliedLines >= 0 && read.appliedLines <= karvela::kSettingsLineCount);
    const bool stopped = read.appliedLines < karvela::kSettingsLineCount;
    FUZZ_CHECK(reporter.count == (stopped ? 1 : 0));
    if (!stopped) {
        FUZZ_CHECK(InList(read.standardProfile, context.standardProfileCount));
        FUZZ_CHECK(InList(read.material, context.materialCount));
        FUZZ_CHECK(InList(read.language, 2));
        FUZZ_CHECK(!read.length.empty() && !read.youngsModulus.empty());
        for (const karvela::LoadCaseSetting& slot : read.loadCases) {
            FUZZ_CHECK(slot.code >= 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string decoded = karvela::DecodeText(input, karvela::kSettingsKey);
    FUZZ_CHECK(decoded.size() == input.size());
    FUZZ_CHECK(karvela::EncodeText(decoded, karvela::kSettingsKey) == input);

    // The decoded bytes as the file would give them, and the input itself as a plain text, so
    // that seeds written in the clear reach the reader's rules.
    CheckReading(decoded, ',');
    CheckReading(input, '.');

    if (const auto switchedOff = karvela::SwitchOffSaving(input)) {
        FUZZ_CHECK(switchedOff->size() <= input.size());
    }
    return 0;
}
