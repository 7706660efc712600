#include "i18n/scan_messages.h"

#include "i18n/string_table.h"

namespace karvela {

std::string ScanMessage(const ScanFailure& failure, int languageOffset) {
    const auto text = [languageOffset](int id) {
        return std::string(LoadString(id, languageOffset));
    };
    // The input check names the load case whose boxes to look at; the symbols are the same in
    // every language, and so is the two-blank gap after the colon.
    const auto seeLoadCase = [&](const char* test) {
        return text(kStringSeeLoadCase) + " " + std::to_string(failure.slot) + ":  " + test;
    };
    switch (failure.kind) {
        case ScanFailureKind::None:
            return {};
        case ScanFailureKind::NoLoadCase:
            return text(kStringNoLoadCase);
        case ScanFailureKind::PositionBeyondEnd:
            return seeLoadCase("X > L");
        case ScanFailureKind::StartBeyondEnd:
            return seeLoadCase("A1 > L");
        case ScanFailureKind::EndBeyondEnd:
            return seeLoadCase("A1 + A2 > L");
        case ScanFailureKind::NoStiffness:
            return "EI <= 0";
        case ScanFailureKind::ErrorAtPosition:
            return text(kStringErrorAtPosition) + " X" + std::to_string(failure.slot) + ".";
        case ScanFailureKind::LengthNotPositive:
            return text(kStringLengthNotPositive);
        case ScanFailureKind::ResultTooLarge:
            return text(kStringResultTooLarge);
    }
    return {};
}

}  // namespace karvela
