#include "analysis/beam_state.h"

#include <array>
#include <utility>

namespace karvela {
namespace {

constexpr std::array<std::pair<Support, std::string_view>, 4> kSupportNames{{
    {Support::SimpleSimple, "SimpleSimple"},
    {Support::CantFree, "CantFree"},
    {Support::CantSimple, "CantSimple"},
    {Support::CantCant, "CantCant"},
}};

}  // namespace

std::string_view SupportTypeName(Support type) {
    for (const auto& [support, name] : kSupportNames) {
        if (support == type) {
            return name;
        }
    }
    return {};
}

std::optional<Support> SupportTypeFromName(std::string_view name) {
    for (const auto& [support, supportName] : kSupportNames) {
        if (supportName == name) {
            return support;
        }
    }
    return std::nullopt;
}

std::int16_t& BeamState::loadCase(int index) {
    return index == 0 ? LoadCase1 : index == 1 ? LoadCase2 : LoadCase3;
}

std::int16_t BeamState::loadCase(int index) const {
    return index == 0 ? LoadCase1 : index == 1 ? LoadCase2 : LoadCase3;
}

}  // namespace karvela
