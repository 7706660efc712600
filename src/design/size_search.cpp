#include "design/size_search.h"

#include <algorithm>

#include "design/self_weight.h"

namespace karvela {

SizeSearchResult FindLightestSize(const BeamState& state, const ProfileFamily& family,
                                  const DesignLimits& limits, bool withSelfWeight,
                                  ScanResults& scratch, const ScanOptions& options) {
    SizeSearchResult result;
    result.ranked.reserve(family.sizes.size());
    BeamState trial = state;
    const double L = state.slot[0].L;
    for (std::size_t p = 0; p < family.sizes.size(); ++p) {
        const ProfileSize& size = family.sizes[p];
        SizeCandidate candidate;
        candidate.position = static_cast<int>(p);
        candidate.size = &size;
        const std::optional<ProfileSectionValues> values = SectionValuesOf(size);
        const std::optional<double> weight = SelfWeightOf(size);
        // A size whose weight is unknown cannot carry it when the self-weight is asked for.
        candidate.available = values.has_value() && (!withSelfWeight || weight.has_value());
        if (candidate.available) {
            trial.Ix = values->Ix;
            trial.Zx = values->Zx;
            trial.selfWeight = withSelfWeight ? *weight : 0.0;
            const ScanOutcome outcome = DoCalculations(trial, scratch, options);
            candidate.calculated = outcome.ok;
            if (outcome.ok) {
                candidate.check = CheckDesign(state.SupportType, L, scratch, limits);
                candidate.passes = candidate.check.passes();
            } else if (result.scanMessage.empty()) {
                result.scanMessage = outcome.message;
            }
        }
        result.ranked.push_back(candidate);
    }
    std::stable_sort(result.ranked.begin(), result.ranked.end(),
                     [](const SizeCandidate& a, const SizeCandidate& b) {
                         if (a.size->M.has_value() != b.size->M.has_value()) {
                             return a.size->M.has_value();
                         }
                         return a.size->M.has_value() && *a.size->M < *b.size->M;
                     });
    const auto first = std::find_if(result.ranked.begin(), result.ranked.end(),
                                    [](const SizeCandidate& c) { return c.passes; });
    if (first != result.ranked.end()) {
        result.chosen = static_cast<int>(first - result.ranked.begin());
    }
    return result;
}

SizeSearchResult FindLightestSize(const BeamState& state, const ProfileFamily& family,
                                  const DesignLimits& limits, bool withSelfWeight) {
    ScanResults scratch;
    return FindLightestSize(state, family, limits, withSelfWeight, scratch);
}

}  // namespace karvela
