/*
 * Turns a case's load groups into named combinations, each a list of terms giving a group index,
 * an upper factor and a lower factor, for EN 1990 equation 6.10, equations 6.10a and 6.10b, ASCE 7
 * LRFD or ASCE 7 ASD. GenerateCombinations picks the generator from the set. The Eurocode path
 * makes one combination per leading variable group for each equation and serviceability kind; the
 * ASCE path applies fixed rows of factors by the role each group plays and skips rows whose
 * variable loads are all absent. The name functions map the set and kind enums to their text and
 * back.
 */
#include "combinations/combination_sets.h"

#include <array>

namespace karvela::combinations {
namespace {

// Indices of the groups that are not permanent, in group order: the candidates for the leading
// action.
std::vector<int> VariableGroups(const std::vector<LoadGroup>& groups) {
    std::vector<int> variable;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g].IsPermanent()) {
            variable.push_back(static_cast<int>(g));
        }
    }
    return variable;
}

// The permanent groups' terms: own groups with their own factors, the built-in one with the
// set's. `scale` multiplies the unfavourable factor (xi in (6.10b)).
void AddPermanent(const std::vector<LoadGroup>& groups, double sup, double inf, double scale,
                  std::vector<Term>& terms) {
    // Example: with sup 1.35, inf 1.0 and scale 0.85, a built-in permanent group gets 1.1475 and
    // 1.0; an own permanent group gets 0.85 times its gammaSup and its gammaInf unscaled. Variable
    // groups are skipped here.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const LoadGroup& group = groups[g];
        if (!group.IsPermanent()) {
            continue;
        }
        const bool own = group.kind == GroupKind::OwnPermanent;
        terms.push_back({static_cast<int>(g), scale * (own ? group.gammaSup : sup),
                         own ? group.gammaInf : inf});
    }
}

// An own variable group keeps its own gammaSup; every other variable group takes the set's gammaQ.
double Gamma(const LoadGroup& group, const PartialFactors& factors) {
    return group.kind == GroupKind::OwnVariable ? group.gammaSup : factors.gammaQ;
}

// A lead of -1 leaves the base name as it is, e.g. "6.10"; a lead naming a group called Snow gives
// "6.10, Snow leading".
std::string Leading(std::string_view base, const std::vector<LoadGroup>& groups, int lead) {
    std::string name(base);
    if (lead >= 0) {
        name += ", " + groups[lead].name + " leading";
    }
    return name;
}

void AddEurocode(const std::vector<LoadGroup>& groups, bool split, const PartialFactors& f,
                 std::vector<Combination>& out) {
    const std::vector<int> variable = VariableGroups(groups);
    // Without a variable group there is still the permanent load alone.
    std::vector<int> leads = variable;
    if (leads.empty()) {
        // -1 matches no group index, so each loop over leads still runs once, and Leading adds no
        // suffix.
        leads.push_back(-1);
    }
    const auto variableTerms = [&](int lead, auto leadFactor, auto otherFactor,
                                   std::vector<Term>& terms) {
        // The lead group takes leadFactor and each other variable group otherFactor; a zero factor
        // leaves the term out, so a group with psi2 of 0 is absent from the quasi-permanent
        // combination. Variable terms get a lower factor of 0.
        for (const int g : variable) {
            const double factor = g == lead ? leadFactor(groups[g]) : otherFactor(groups[g]);
            if (factor != 0.0) {
                terms.push_back({g, factor, 0.0});
            }
        }
    };
    const auto full = [&](const LoadGroup& g) { return Gamma(g, f); };
    const auto combinationValue = [&](const LoadGroup& g) { return Gamma(g, f) * g.psi.psi0; };
    // With variable groups Q1 and Q2 and no split this gives two ULS combinations, Q1 leading and
    // Q2 leading; with split it gives 6.10a and then two 6.10b, whose permanent upper factors are
    // scaled by xi.
    if (!split) {
        for (const int lead : leads) {
            Combination c{Leading("6.10", groups, lead), CombinationKind::Ultimate, {}};
            AddPermanent(groups, f.gammaGSup, f.gammaGInf, 1.0, c.terms);
            variableTerms(lead, full, combinationValue, c.terms);
            out.push_back(std::move(c));
        }
    } else {
        // (6.10a) has no leading action: every variable one at its combination value.
        Combination a{"6.10a", CombinationKind::Ultimate, {}};
        AddPermanent(groups, f.gammaGSup, f.gammaGInf, 1.0, a.terms);
        // lead -1 matches no group, so every variable group takes gamma times psi0.
        variableTerms(-1, full, combinationValue, a.terms);
        out.push_back(std::move(a));
        for (const int lead : leads) {
            Combination c{Leading("6.10b", groups, lead), CombinationKind::Ultimate, {}};
            AddPermanent(groups, f.gammaGSup, f.gammaGInf, f.xi, c.terms);
            variableTerms(lead, full, combinationValue, c.terms);
            out.push_back(std::move(c));
        }
    }
    // Serviceability: every factor 1, the variable actions at their representative values.
    const auto one = [](const LoadGroup&) { return 1.0; };
    const auto psi0 = [](const LoadGroup& g) { return g.psi.psi0; };
    const auto psi1 = [](const LoadGroup& g) { return g.psi.psi1; };
    const auto psi2 = [](const LoadGroup& g) { return g.psi.psi2; };
    // Characteristic: the leading group at 1, the others at psi0.
    for (const int lead : leads) {
        Combination c{Leading("characteristic", groups, lead), CombinationKind::Characteristic, {}};
        AddPermanent(groups, 1.0, 1.0, 1.0, c.terms);
        variableTerms(lead, one, psi0, c.terms);
        out.push_back(std::move(c));
    }
    // Frequent: the leading group at psi1, the others at psi2.
    for (const int lead : leads) {
        Combination c{Leading("frequent", groups, lead), CombinationKind::Frequent, {}};
        AddPermanent(groups, 1.0, 1.0, 1.0, c.terms);
        variableTerms(lead, psi1, psi2, c.terms);
        out.push_back(std::move(c));
    }
    Combination q{"quasi-permanent", CombinationKind::QuasiPermanent, {}};
    AddPermanent(groups, 1.0, 1.0, 1.0, q.terms);
    // Every variable group at psi2 with no leading one, so this is made once however many variable
    // groups there are.
    variableTerms(-1, psi2, psi2, q.terms);
    out.push_back(std::move(q));
}

// The loads ASCE 7 combines; a group of the case's own counts as dead load when permanent and
// as live load when variable.
enum Role { kD, kL, kS, kW, kRoles };

Role RoleOf(const LoadGroup& group) {
    switch (group.kind) {
        case GroupKind::Permanent:
        case GroupKind::OwnPermanent:
            return kD;
        case GroupKind::Imposed:
        case GroupKind::OwnVariable:
            return kL;
        case GroupKind::Snow:
            return kS;
        case GroupKind::Wind:
            return kW;
    }
    return kD;
}

struct AsceRow {
    const char* name;
    // Indexed by Role, so the order of the factors must stay that of the enum.
    std::array<double, kRoles> factor;  // D, L, S, W
};

// The basic combinations with dead, live, snow and wind load; roof live load and rain share the
// snow term and are not told apart, earthquake is not combined. L at its full factor in the
// strength combinations 3 and 4 (the reduction to 0.5 is an exception the engineer may take
// with a group of the case's own).
constexpr std::array<AsceRow, 6> kStrength{{
    {"LRFD 1: 1.4D", {1.4, 0.0, 0.0, 0.0}},
    {"LRFD 2: 1.2D + 1.6L + 0.5S", {1.2, 1.6, 0.5, 0.0}},
    {"LRFD 3: 1.2D + 1.6S + L", {1.2, 1.0, 1.6, 0.0}},
    {"LRFD 3: 1.2D + 1.6S + 0.5W", {1.2, 0.0, 1.6, 0.5}},
    {"LRFD 4: 1.2D + 1.0W + L + 0.5S", {1.2, 1.0, 0.5, 1.0}},
    {"LRFD 6: 0.9D + 1.0W", {0.9, 0.0, 0.0, 1.0}},
}};
constexpr std::array<AsceRow, 7> kAllowable{{
    {"ASD 1: D", {1.0, 0.0, 0.0, 0.0}},
    {"ASD 2: D + L", {1.0, 1.0, 0.0, 0.0}},
    {"ASD 3: D + S", {1.0, 0.0, 1.0, 0.0}},
    {"ASD 4: D + 0.75L + 0.75S", {1.0, 0.75, 0.75, 0.0}},
    {"ASD 5: D + 0.6W", {1.0, 0.0, 0.0, 0.6}},
    {"ASD 6: D + 0.75L + 0.75(0.6W) + 0.75S", {1.0, 0.75, 0.75, 0.45}},
    {"ASD 7: 0.6D + 0.6W", {0.6, 0.0, 0.0, 0.6}},
}};

template <std::size_t N>
void AddAsce(const std::vector<LoadGroup>& groups, const std::array<AsceRow, N>& rows,
             CombinationKind kind, std::string_view prefix, std::vector<Combination>& out) {
    // present marks each role taken by at least one group.
    std::array<bool, kRoles> present{};
    for (const LoadGroup& group : groups) {
        present[RoleOf(group)] = true;
    }
    for (const AsceRow& row : rows) {
        // A combination whose every variable load is absent repeats the dead load alone.
        bool variableAsked = false, variablePresent = false;
        for (int r = kL; r < kRoles; ++r) {
            variableAsked = variableAsked || row.factor[r] != 0.0;
            variablePresent = variablePresent || (row.factor[r] != 0.0 && present[r]);
        }
        // Example: with only dead and snow groups, ASD 2, 5 and 7 are skipped, ASD 1 stays as it
        // asks no variable load, and ASD 4 and 6 stay for their snow term.
        if (variableAsked && !variablePresent) {
            continue;
        }
        Combination c{std::string(prefix) + row.name, kind, {}};
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Role role = RoleOf(groups[g]);
            // Every group of one role gets the row's factor for that role: two live-load groups in
            // LRFD 2 are each at 1.6.
            const double factor = row.factor[role];
            if (factor == 0.0) {
                continue;
            }
            // The dead load takes the combination's one factor whether it helps or not: the
            // combinations with 0.9D and 0.6D are there for the favourable case.
            c.terms.push_back({static_cast<int>(g), factor, role == kD ? factor : 0.0});
        }
        out.push_back(std::move(c));
    }
}

}  // namespace

// Compares with CombinationSetName's text exactly, case included; any other name gives nullopt.
std::optional<CombinationSet> CombinationSetFromName(std::string_view name) {
    for (const CombinationSet set : {CombinationSet::En1990Eq610, CombinationSet::En1990Eq610ab,
                                     CombinationSet::Asce7Lrfd, CombinationSet::Asce7Asd}) {
        if (CombinationSetName(set) == name) {
            return set;
        }
    }
    return std::nullopt;
}

// Asce7Asd, and any value outside the enumerators, ends at ASCE7-ASD.
std::string_view CombinationSetName(CombinationSet set) {
    switch (set) {
        case CombinationSet::En1990Eq610:
            return "EN1990-6.10";
        case CombinationSet::En1990Eq610ab:
            return "EN1990-6.10ab";
        case CombinationSet::Asce7Lrfd:
            return "ASCE7-LRFD";
        case CombinationSet::Asce7Asd:
            break;
    }
    return "ASCE7-ASD";
}

std::string_view CombinationKindName(CombinationKind kind) {
    switch (kind) {
        case CombinationKind::Ultimate:
            return "ULS";
        case CombinationKind::Characteristic:
            return "characteristic";
        case CombinationKind::Frequent:
            return "frequent";
        case CombinationKind::QuasiPermanent:
            return "quasi-permanent";
        case CombinationKind::Allowable:
            return "ASD";
        case CombinationKind::Service:
            break;
    }
    return "service";
}

// Only the three Eurocode serviceability kinds are named here; ULS, ASD and service give nullopt.
std::optional<CombinationKind> ServiceKindFromName(std::string_view name) {
    for (const CombinationKind kind : {CombinationKind::Characteristic, CombinationKind::Frequent,
                                       CombinationKind::QuasiPermanent}) {
        if (CombinationKindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// The service combinations made for ASCE7-LRFD have kind Service and so count as not for strength.
bool ForStrength(CombinationKind kind) {
    return kind == CombinationKind::Ultimate || kind == CombinationKind::Allowable;
}

std::vector<Combination> GenerateCombinations(const std::vector<LoadGroup>& groups,
                                              CombinationSet set, const PartialFactors& factors) {
    std::vector<Combination> out;
    switch (set) {
        case CombinationSet::En1990Eq610:
        case CombinationSet::En1990Eq610ab:
            AddEurocode(groups, set == CombinationSet::En1990Eq610ab, factors, out);
            break;
        case CombinationSet::Asce7Lrfd:
            // LRFD gives its strength rows and also the allowable rows as service combinations
            // named with a "service, " prefix; ASD gives only the allowable rows, as strength
            // combinations.
            AddAsce(groups, kStrength, CombinationKind::Ultimate, "", out);
            AddAsce(groups, kAllowable, CombinationKind::Service, "service, ", out);
            break;
        case CombinationSet::Asce7Asd:
            AddAsce(groups, kAllowable, CombinationKind::Allowable, "", out);
            break;
    }
    return out;
}

}  // namespace karvela::combinations
