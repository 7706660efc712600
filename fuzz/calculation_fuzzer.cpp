// The calculation takes whatever the boxes hold: any support, any load case of it in any slot and
// any finite number in every box, entered through the window's input rules. No run may crash or
// show a number that is not finite. The bytes are read as the inputs one after the other.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "analysis/load_cases.h"
#include "analysis/load_inputs.h"
#include "calculation_check.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // A number a box can hold: finite. Mostly one of a few ordinary values, so that the input
    // check lets the case through, else raw bits.
    double Value() {
        static constexpr double kTyped[] = {
            0.0,  1.0, 0.5, 2.0, 3.0, 10.0,   1e-3,  2.1e11, 8e-6, 1e3,     -1e3,
            1e-9, 1e9, 0.1, 0.2, 0.3, 1e-300, 1e300, 5e-324, -0.0, 1.7e308, 4000.0};
        const std::uint8_t pick = Byte();
        if (pick < 2 * std::size(kTyped)) {
            return kTyped[pick % std::size(kTyped)];
        }
        double value = 0.0;
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) {
            bits = bits << 8 | Byte();
        }
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value) ? value : 1.0;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace karvela;
    Bytes bytes(data, size);
    BeamState state;
    const Support supports[] = {Support::SimpleSimple, Support::CantFree, Support::CantSimple,
                                Support::CantCant};
    state.SupportType = supports[bytes.Byte() % 4];
    EntryUnits units;
    units.length = bytes.Byte() % 2 == 0 ? units::kMillimetre : units::kInch;
    units.load = {bytes.Byte() % 2 == 0 ? 1.0 : units::kPoundForce, units.length};

    EnterLength(state, bytes.Value(), units);
    EnterPositionY(state, bytes.Value(), units);
    const auto cases = LoadCasesOf(state.SupportType);
    for (int s = 0; s < kSlotCount; ++s) {
        const std::uint8_t pick = bytes.Byte();
        const std::int16_t code =
            pick % 4 == 0 ? 0 : cases[static_cast<std::size_t>(pick) % cases.size()].code;
        SlotEntries entries;
        entries.a1 = bytes.Value();
        entries.a2 = bytes.Value();
        entries.f1 = bytes.Value();
        entries.f2 = bytes.Value();
        PickLoadCase(state, s, code, entries, units);
    }
    // Boxes typed after the load case was picked go through their own rules.
    while (true) {
        const std::uint8_t action = bytes.Byte();
        if (action == 0) {
            break;
        }
        const int s = action % kSlotCount;
        const double value = bytes.Value();
        switch (action / kSlotCount % 6) {
            case 0:
                EnterA1(state, s, value, units);
                break;
            case 1:
                EnterA2(state, s, value, units);
                break;
            case 2:
                EnterLoadValue(state, s, LoadBox::F1, value, units);
                break;
            case 3:
                EnterLoadValue(state, s, LoadBox::F2, value, units);
                break;
            case 4:
                EnterLength(state, value, units);
                break;
            default:
                EnterPositionY(state, value, units);
                break;
        }
    }
    state.E = bytes.Value();
    state.Ix = bytes.Value();
    state.Zx = bytes.Value();
    fuzzing::CheckCalculation(state);
    return 0;
}
