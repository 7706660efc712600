/*
 * Ranks every size of a profile family for one beam. Each size that has section values, and a mass
 * when self-weight is asked for, is scanned on a copy of the state and checked against the limits.
 * The list is then sorted lightest first, and the first passing entry becomes the choice. The
 * first scan failure is kept for the caller.
 */
#include "design/size_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/self_weight.h"

namespace karvela {

SizeSearchResult FindLightestSize(const BeamState& state, const ProfileFamily& family,
                                  const DesignLimits& limits, bool withSelfWeight,
                                  ScanResults& scratch, const ScanOptions& options) {
    SizeSearchResult result;
    result.ranked.reserve(family.sizes.size());
    // Copied once. Each size overwrites only Ix, Zx and selfWeight, so every other setting of the
    // state is the same for all sizes.
    BeamState trial = state;
    const double L = state.slot[0].L;
    for (std::size_t p = 0; p < family.sizes.size(); ++p) {
        const ProfileSize& size = family.sizes[p];
        SizeCandidate candidate;
        candidate.position = static_cast<int>(p);
        // Points into family.sizes, so the result is valid only while that vector lives unchanged.
        candidate.size = &size;
        const std::optional<ProfileSectionValues> values = SectionValuesOf(size);
        const std::optional<double> weight = SelfWeightOf(size);
        // A size whose weight is unknown cannot carry it when the self-weight is asked for.
        candidate.available = values.has_value() && (!withSelfWeight || weight.has_value());
        if (candidate.available) {
            trial.Ix = values->Ix;
            trial.Zx = values->Zx;
            trial.selfWeight = withSelfWeight ? *weight : 0.0;
            // scratch is reused for every size, and CheckDesign reads it before the next scan
            // overwrites it. On return it holds the last scan made, which need not be the chosen
            // size's.
            const ScanOutcome outcome = DoCalculations(trial, scratch, options);
            candidate.calculated = outcome.ok;
            if (outcome.ok) {
                candidate.check = CheckDesign(state.SupportType, L, scratch, limits);
                candidate.passes = candidate.check.passes();
            } else if (!result.scanFailure.failed()) {
                // Only the first failure is kept. Later failing sizes still enter the ranking as
                // not calculated.
                result.scanFailure = outcome.failure;
            }
        }
        result.ranked.push_back(candidate);
    }
    // Lightest first. Of two sizes of one mass the larger margin is the better buy, so the lower
    // governing utilisation comes first; a size without one (not calculated, or a NaN) follows.
    // Anything still equal keeps table order.
    const auto governing = [](const SizeCandidate& c) -> std::optional<double> {
        const std::optional<double> u =
            c.calculated ? c.check.governingUtilisation() : std::nullopt;
        return u && !std::isnan(*u) ? u : std::nullopt;
    };
    std::stable_sort(result.ranked.begin(), result.ranked.end(),
                     [&governing](const SizeCandidate& a, const SizeCandidate& b) {
                         // A size without a tabulated mass goes after every size with one.
                         if (a.size->M.has_value() != b.size->M.has_value()) {
                             return a.size->M.has_value();
                         }
                         // When both masses are missing this returns false, so such sizes compare
                         // equal and keep table order. For example, 12.9 kg/m sorts before 14.0
                         // kg/m.
                         if (!a.size->M.has_value() || *a.size->M != *b.size->M) {
                             return a.size->M.has_value() && *a.size->M < *b.size->M;
                         }
                         const std::optional<double> ua = governing(a);
                         const std::optional<double> ub = governing(b);
                         if (ua.has_value() != ub.has_value()) {
                             return ua.has_value();
                         }
                         // Two sizes without a utilisation also return false, so they stay equal.
                         return ua.has_value() && *ua < *ub;
                     });
    // A passing size is always a calculated one, so this picks the lightest passing size, with
    // ties going to the lower utilisation. If none passes, chosen keeps its default.
    const auto first = std::find_if(result.ranked.begin(), result.ranked.end(),
                                    [](const SizeCandidate& c) { return c.passes; });
    if (first != result.ranked.end()) {
        result.chosen = static_cast<int>(first - result.ranked.begin());
    }
    return result;
}

// Uses its own scratch results and the default scan options. The scans are discarded on return.
SizeSearchResult FindLightestSize(const BeamState& state, const ProfileFamily& family,
                                  const DesignLimits& limits, bool withSelfWeight) {
    ScanResults scratch;
    return FindLightestSize(state, family, limits, withSelfWeight, scratch);
}

}  // namespace karvela
