#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combinations/load_groups.h"

namespace karvela::combinations {

// The rules a case's combinations follow.
enum class CombinationSet {
    En1990Eq610,    // EN 1990 ULS STR by (6.10), with the serviceability combinations
    En1990Eq610ab,  // the same by the less favourable of (6.10a) and (6.10b)
    Asce7Lrfd,      // ASCE 7 strength design, with service-level combinations for deflection
    Asce7Asd,       // ASCE 7 allowable stress design
};

// "EN1990-6.10", "EN1990-6.10ab", "ASCE7-LRFD", "ASCE7-ASD".
std::optional<CombinationSet> CombinationSetFromName(std::string_view name);
std::string_view CombinationSetName(CombinationSet set);

enum class CombinationKind {
    Ultimate,        // factored, for strength
    Characteristic,  // serviceability, irreversible limit states
    Frequent,        // serviceability, reversible
    QuasiPermanent,  // serviceability, long-term
    Allowable,       // ASCE 7 allowable stress: for strength and, at service level, deflection
    Service,         // ASCE 7 service-level loads beside strength design: for deflection
};

// "ULS", "characteristic", "frequent", "quasi-permanent", "ASD", "service".
std::string_view CombinationKindName(CombinationKind kind);
std::optional<CombinationKind> ServiceKindFromName(std::string_view name);

// Whether a kind's combinations give the strength envelope.
bool ForStrength(CombinationKind kind);

// The partial factors of the EN 1990 sets. The recommended values by default.
struct PartialFactors {
    double gammaGSup = 1.35;  // permanent, unfavourable
    double gammaGInf = 1.0;   // permanent, favourable
    double gammaQ = 1.5;      // variable, unfavourable (favourable: 0)
    double xi = 0.85;         // reduction of the unfavourable permanent factor in (6.10b)
};

// One group's factor in a combination: where it is unfavourable and where favourable. A
// permanent group acts as a whole with one of the two; a variable group's favourable factor is
// 0, so it is left off where it would help (and, patterned, left off span by span).
struct Term {
    int group = 0;  // index into the groups the combination was made for
    double unfavourable = 0.0;
    double favourable = 0.0;
};

struct Combination {
    std::string name;  // "6.10b, Q-A leading", "LRFD 2: 1.2D + 1.6L + 0.5S"
    CombinationKind kind = CombinationKind::Ultimate;
    std::vector<Term> terms;  // the groups that act; a group without a term is left off
};

// Every combination of the set for these groups: each variable group leading in turn where the
// set has a leading action. Groups without loads may be passed; they then add nothing.
std::vector<Combination> GenerateCombinations(const std::vector<LoadGroup>& groups,
                                              CombinationSet set,
                                              const PartialFactors& factors = {});

}  // namespace karvela::combinations
