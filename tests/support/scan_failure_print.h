#pragma once

#include <iterator>
#include <ostream>

#include "analysis/scan_failure.h"

namespace karvela {

// Lets a failed expectation show a scan's reason as "ErrorAtPosition, slot 2" instead of bytes.
inline void PrintTo(const ScanFailure& failure, std::ostream* out) {
    static constexpr const char* kNames[] = {
        "None",        "NoLoadCase",      "PositionBeyondEnd", "StartBeyondEnd", "EndBeyondEnd",
        "NoStiffness", "ErrorAtPosition", "LengthNotPositive", "ResultTooLarge",
    };
    const auto kind = static_cast<unsigned>(failure.kind);
    *out << (kind < std::size(kNames) ? kNames[kind] : "?") << ", slot " << failure.slot;
}

}  // namespace karvela
