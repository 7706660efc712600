/*
 * Turns a profile size's tabulated mass per metre into weight.
 */
#include "design/self_weight.h"

namespace karvela {

std::optional<double> SelfWeightOf(const ProfileSize& size) {
    if (!size.M) {
        return std::nullopt;
    }
    return *size.M * kStandardGravity;
}

}  // namespace karvela
