// A checked case holds any doubles the JSON can carry: every support, load code and value, in
// any slot, must answer with finite numbers or a refusal, never a crash. The bytes are read as
// the case's fields one after the other.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "analysis/load_cases.h"
#include "case_json/section_input.h"
#include "cli/case_runner.h"
#include "fuzz_check.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    // A finite double: half the time one of the values a user types (so the input check lets
    // the case through), otherwise raw bits.
    double Value() {
        static constexpr std::array<double, 16> kTyped = {0.0,  1.0,    0.5,  2.0,    3.0,     10.0,
                                                          1e-3, 2.1e11, 8e-6, 1000.0, -1000.0, 1e-9,
                                                          1e9,  0.1,    0.2,  0.3};
        const std::uint8_t kind = Byte();
        if (kind < 128) {
            return kTyped[kind % kTyped.size()] * (kind & 16 ? -1.0 : 1.0);
        }
        std::uint64_t bits = 0;
        for (int b = 0; b < 8; ++b) {
            bits = bits << 8 | Byte();
        }
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return std::isfinite(value) ? value : 0.0;  // JSON cannot carry inf or nan
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    // The lines make an answer 6003 numbers long: asked for one case in four, so the search
    // covers more cases.
    const karvela::cli::RunOptions options{bytes.Byte() % 4 == 0};
    static constexpr std::array<karvela::Support, 4> kSupports = {
        karvela::Support::CantCant, karvela::Support::CantFree, karvela::Support::CantSimple,
        karvela::Support::SimpleSimple};
    // The case as ReadCase gives it: the window's inputs in base units, numbers as exact texts.
    karvela::case_json::CheckedCase checked;
    karvela::BeamCase& input = checked.input;
    input.baseUnits = true;
    input.support = kSupports[bytes.Byte() % kSupports.size()];
    input.material.youngsModulus = karvela::case_json::NumberText(bytes.Value());
    input.section.mode = karvela::CrossSectionChoice::FixedValues;
    input.section.ixFixed = karvela::case_json::NumberText(bytes.Value());
    input.section.zxFixed = karvela::case_json::NumberText(bytes.Value());
    input.length = karvela::case_json::NumberText(bytes.Value());
    input.position = karvela::case_json::NumberText(bytes.Value());
    for (auto& load : input.loads) {
        // A code of the support, as ReadCase lets through, or an empty slot.
        const auto codes = karvela::LoadCasesOf(input.support);
        const std::size_t pick = bytes.Byte() % (codes.size() + 1);
        load.code = pick < codes.size() ? codes[pick].code : std::int16_t{0};
        for (std::string& box : load.boxes) {
            box = karvela::case_json::NumberText(bytes.Value());
        }
    }
    karvela::ScanResults workspace;
    std::string text;
    karvela::cli::RunCase(checked, options, workspace, text);
    const nlohmann::json answer = nlohmann::json::parse(text);
    FUZZ_CHECK(answer.is_object() && answer["ok"].is_boolean());
    if (answer["ok"].get<bool>()) {
        for (const auto& [key, value] : answer.items()) {
            if (key == "checks") {
                // The checks that ran, by name.
                FUZZ_CHECK(value.is_array() && value.size() <= 2);
                for (const auto& name : value) {
                    FUZZ_CHECK(name == "stress" || name == "deflection");
                }
            } else if (key == "deflectionGovernedBy") {
                FUZZ_CHECK(value == "span" || value == "overhangTip");
            } else if (value.is_array()) {
                FUZZ_CHECK(options.lines && value.size() == 2001);
                for (const auto& point : value) {
                    FUZZ_CHECK(point.is_number_float() && std::isfinite(point.get<double>()));
                }
            } else if (value.is_object()) {
                // The reactions and the extremes: every number finite beside an extreme's side.
                for (const auto& item : value.flatten()) {
                    FUZZ_CHECK(item.is_string() ||
                               (item.is_number() && std::isfinite(item.get<double>())));
                }
            } else if (key != "ok") {
                FUZZ_CHECK(value.is_number() && std::isfinite(value.get<double>()));
            }
        }
    }
    // The same case again in the same workspace answers the same: nothing is carried over.
    std::string again;
    karvela::cli::RunCase(checked, options, workspace, again);
    FUZZ_CHECK(again == text);
    return 0;
}
