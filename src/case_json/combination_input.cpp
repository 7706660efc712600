/*
 * Reads a general beam case's load-combination settings into a CombinationCase and stores it on
 * the BeamCaseInput. ReadCombinations checks the set name and which fields that set allows, then
 * reads the factors and the deflection combination. It reads the case's own groups and gives them
 * to a GroupResolver, which turns each load's group and each segment's self-weight group into an
 * index. Finish then puts the groups in answer order and rewrites those indices. The input's
 * model, loadHasGroup, loadCategories, selfWeightGroups and selfWeightCategories must already hold
 * one entry per load or segment.
 */
#include "case_json/combination_input.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "case_json/bad_input.h"
#include "case_json/beam_input.h"
#include "case_json/json_fields.h"
#include "combinations/grouped_beam.h"

namespace karvela::case_json {
namespace {

using json = nlohmann::ordered_json;
using combinations::CombinationKind;
using combinations::CombinationSet;
using combinations::GroupKind;
using combinations::LoadGroup;

std::string NumberWord(double value) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same double, so 1.35 becomes "1.35"
    // in a message. 32 characters leave room for any double.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Text(const json& value, const std::string& field) {
    if (!value.is_string()) {
        throw BadInput(field + ": must be a text");
    }
    return value.get<std::string>();
}

// A factor: a finite number from `low` to `high`.
double Factor(const json& object, const char* key, const std::string& where, double absent,
              double low, double high) {
    // A missing key returns `absent` as it is, without the range check. A present key goes through
    // FiniteNumber, so a non-number is refused before the range is tested.
    const auto it = object.find(key);
    if (it == object.end()) {
        return absent;
    }
    const std::string field = where + key;
    const double value = FiniteNumber(*it, field);
    // Both bounds are included, so a value equal to `low` or `high` is accepted.
    if (value < low || value > high) {
        throw BadInput(field + ": must be a number from " + NumberWord(low) + " to " +
                       NumberWord(high) + ", got " + NumberWord(value));
    }
    return value;
}

constexpr double kMostFactor = 10.0;  // no code factors a load by more

// The names the answer gives built-in groups, imposed ones by category ("Q-B") included: an own
// group of such a name could not be told from them.
bool IsBuiltInName(std::string_view name) {
    // "Q-B" matches this, while "Q-I", "Q-a" and "Q-BB" do not.
    const bool imposed =
        name.size() == 3 && name.substr(0, 2) == "Q-" && name[2] >= 'A' && name[2] <= 'H';
    return imposed || name == "G" || name == "Q" || name == "S" || name == "W";
}

std::vector<LoadGroup> ReadOwnGroups(const json& caseObject) {
    std::vector<LoadGroup> own;
    const auto it = caseObject.find("groups");
    if (it == caseObject.end()) {
        return own;
    }
    if (!it->is_array()) {
        throw BadInput("groups: must be an array");
    }
    for (std::size_t g = 0; g < it->size(); ++g) {
        const json& item = (*it)[g];
        const std::string where = "groups[" + std::to_string(g) + "].";
        if (!item.is_object()) {
            throw BadInput("groups[" + std::to_string(g) + "]: must be an object");
        }
        const auto name = item.find("name");
        if (name == item.end()) {
            throw BadInput(where + "name: missing");
        }
        LoadGroup group;
        group.name = Text(*name, where + "name");
        // The name must pass through Excerpt at kMaxBeamLabelCharacters unchanged, which is the
        // bound the message quotes.
        if (group.name.empty() || Excerpt(group.name, kMaxBeamLabelCharacters) != group.name) {
            throw BadInput(where + "name: must be a text of 1 to " +
                           std::to_string(kMaxBeamLabelCharacters) + " characters");
        }
        if (IsBuiltInName(group.name)) {
            throw BadInput(where + "name: \"" + group.name +
                           "\" is a built-in group; give the case's own group another name");
        }
        // Each name is compared with the groups read before it, so the second use of a name is the
        // one reported.
        for (const LoadGroup& before : own) {
            if (before.name == group.name) {
                throw BadInput(where + "name: \"" + Excerpt(group.name) + "\" is named twice");
            }
        }
        const auto kind = item.find("kind");
        if (kind == item.end()) {
            throw BadInput(where + "kind: missing");
        }
        const std::string kindName = Text(*kind, where + "kind");
        if (kindName == "permanent") {
            RejectUnknownKeys(item, where, {"name", "kind", "gammaSup", "gammaInf"});
            group.kind = GroupKind::OwnPermanent;
            group.gammaSup = Factor(item, "gammaSup", where, 1.35, 0.0, kMostFactor);
            // The upper bound is the gammaSup just read, so gammaSup 1.2 with gammaInf 1.3 is
            // refused.
            group.gammaInf = Factor(item, "gammaInf", where, 1.0, 0.0, group.gammaSup);
        } else if (kindName == "variable") {
            RejectUnknownKeys(item, where,
                              {"name", "kind", "gamma", "psi0", "psi1", "psi2", "pattern"});
            group.kind = GroupKind::OwnVariable;
            group.gammaSup = Factor(item, "gamma", where, 1.5, 0.0, kMostFactor);
            // Without its own values a variable group counts in full in every combination.
            group.psi.psi0 = Factor(item, "psi0", where, 1.0, 0.0, 1.0);
            group.psi.psi1 = Factor(item, "psi1", where, 1.0, 0.0, 1.0);
            group.psi.psi2 = Factor(item, "psi2", where, 1.0, 0.0, 1.0);
            // Without "pattern" the group keeps LoadGroup's default for `patterned`.
            if (const auto pattern = item.find("pattern"); pattern != item.end()) {
                if (!pattern->is_boolean()) {
                    throw BadInput(where + "pattern: must be true or false");
                }
                group.patterned = pattern->get<bool>();
            }
        } else {
            throw BadInput(where + "kind: unknown kind \"" + Excerpt(kindName) +
                           "\" (permanent or variable)");
        }
        own.push_back(std::move(group));
    }
    return own;
}

// Keys not given keep PartialFactors' own defaults. Each present key is range-checked as it is
// read.
combinations::PartialFactors ReadFactors(const json& caseObject) {
    combinations::PartialFactors factors;
    const auto it = caseObject.find("factors");
    if (it == caseObject.end()) {
        return factors;
    }
    if (!it->is_object()) {
        throw BadInput("factors: must be an object");
    }
    RejectUnknownKeys(*it, "factors.", {"gammaGSup", "gammaGInf", "gammaQ", "xi"});
    factors.gammaGSup = Factor(*it, "gammaGSup", "factors.", factors.gammaGSup, 0.0, kMostFactor);
    factors.gammaGInf =
        Factor(*it, "gammaGInf", "factors.", factors.gammaGInf, 0.0, factors.gammaGSup);
    factors.gammaQ = Factor(*it, "gammaQ", "factors.", factors.gammaQ, 0.0, kMostFactor);
    factors.xi = Factor(*it, "xi", "factors.", factors.xi, 0.0, 1.0);
    return factors;
}

// The order groups are answered in: G, the imposed ones by category, S, W, the case's own.
int Rank(const LoadGroup& group) {
    switch (group.kind) {
        case GroupKind::Permanent:
            return 0;
        case GroupKind::Imposed:
            // ASCE's single "Q" (category 0) ranks 1, 'A' ranks 2 and 'H' ranks 9. All of these
            // come before S (20) and W (21).
            return 1 + (group.category == 0 ? 0 : group.category - 'A' + 1);
        case GroupKind::Snow:
            return 20;
        case GroupKind::Wind:
            return 21;
        case GroupKind::OwnPermanent:
        case GroupKind::OwnVariable:
            break;
    }
    return 30;
}

// A segment without self-weight or a group of its own: it joins no group.
constexpr int kNoGroup = -1000000;

// Resolve gives a built-in group an index of 0 or more, in order of first use, and gives the g-th
// own group -1-g. Finish must run after every Resolve call, because it rewrites those indices into
// answer positions.
class GroupResolver {
public:
    GroupResolver(std::vector<LoadGroup> own, bool eurocode)
        : own_(std::move(own)), eurocode_(eurocode) {}

    // The index of the group a load or segment names, in the order of first use for now.
    int Resolve(const std::string& name, char category, const std::string& where) {
        // Own names are matched first. ReadOwnGroups refuses built-in names, so the two kinds
        // cannot clash.
        for (std::size_t g = 0; g < own_.size(); ++g) {
            if (own_[g].name == name) {
                return -1 - static_cast<int>(g);
            }
        }
        std::optional<LoadGroup> group;
        // A bare "Q" has no psi factors under EN1990, so it is refused there. Otherwise it becomes
        // one group built from ImposedGroup('A') and renamed "Q" with category 0, which Rank
        // places before any lettered category.
        if (name == "Q" && category == 0) {
            if (eurocode_) {
                throw BadInput(where +
                               "category: missing: an imposed load (group \"Q\") names "
                               "its category, A to H, which gives its psi factors");
            }
            // ASCE 7 combines live load without psi factors: one group for all.
            group = combinations::ImposedGroup('A');
            group->name = "Q";
            group->category = 0;
        } else {
            group = combinations::BuiltInGroup(name, category);
        }
        if (!group) {
            throw BadInput(where + "group: unknown group \"" + Excerpt(name) +
                           "\" (G, Q, S, W or a name of the case's \"groups\")");
        }
        // Groups are shared by the name the resolved group carries. Two loads that resolve to the
        // same name therefore get the same index, and used_ holds each name once.
        for (std::size_t g = 0; g < used_.size(); ++g) {
            if (used_[g].name == group->name) {
                return static_cast<int>(g);
            }
        }
        used_.push_back(std::move(*group));
        return static_cast<int>(used_.size()) - 1;
    }

    // The groups in their answer order, and the map from Resolve's indices to it.
    std::vector<LoadGroup> Finish(std::vector<int>& loads, std::vector<int>& segments) {
        std::vector<int> order(used_.size());
        for (std::size_t g = 0; g < order.size(); ++g) {
            order[g] = static_cast<int>(g);
        }
        // The sort is stable, so groups of equal rank keep their order of first use.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return Rank(used_[a]) < Rank(used_[b]); });
        std::vector<int> place(used_.size());
        std::vector<LoadGroup> groups;
        for (std::size_t g = 0; g < order.size(); ++g) {
            // place maps a first-use index to the group's position in the answer.
            place[order[g]] = static_cast<int>(g);
            groups.push_back(used_[order[g]]);
        }
        const int builtIn = static_cast<int>(groups.size());
        groups.insert(groups.end(), own_.begin(), own_.end());
        // Example: used_ is [S, G] in first use, which sorts to [G, S], so place is [1, 0] and
        // builtIn is 2. Own index -1 maps to 2, -2 maps to 3, and kNoGroup maps to -1.
        const auto remap = [&](int index) {
            return index == kNoGroup ? -1 : index >= 0 ? place[index] : builtIn - 1 - index;
        };
        std::transform(loads.begin(), loads.end(), loads.begin(), remap);
        std::transform(segments.begin(), segments.end(), segments.begin(), remap);
        return groups;
    }

private:
    std::vector<LoadGroup> own_;
    std::vector<LoadGroup> used_;
    bool eurocode_;
};

}  // namespace

void ReadCombinations(const json& caseObject, BeamCaseInput& input) {
    const auto setField = caseObject.find("combinations");
    if (setField == caseObject.end()) {
        // Without "combinations" these fields have nothing to combine by, so each one is refused.
        for (const char* key : {"groups", "factors", "deflectionCombination"}) {
            if (caseObject.contains(key)) {
                throw BadInput(std::string(key) +
                               ": only with \"combinations\", the set the groups combine by");
            }
        }
        return;
    }
    const std::string setName = Text(*setField, "combinations");
    const std::optional<CombinationSet> set = combinations::CombinationSetFromName(setName);
    if (!set) {
        throw BadInput("combinations: unknown set \"" + Excerpt(setName) +
                       "\" (EN1990-6.10, EN1990-6.10ab, ASCE7-LRFD or ASCE7-ASD)");
    }
    // Only the two EN1990 sets accept "factors" and "deflectionCombination". For ASCE sets
    // ReadFactors therefore always returns the defaults.
    const bool eurocode =
        *set == CombinationSet::En1990Eq610 || *set == CombinationSet::En1990Eq610ab;
    CombinationCase out;
    out.set = *set;
    if (!eurocode) {
        for (const char* key : {"factors", "deflectionCombination"}) {
            if (caseObject.contains(key)) {
                throw BadInput(std::string(key) +
                               ": only with the EN1990 sets; ASCE7's "
                               "combinations fix their own factors");
            }
        }
    }
    out.factors = ReadFactors(caseObject);
    // The default deflection kind follows the set: Service for ASCE7-LRFD, Allowable for
    // ASCE7-ASD, and Characteristic for both EN1990 sets. "deflectionCombination" can override it.
    out.deflectionKind = *set == CombinationSet::Asce7Lrfd  ? CombinationKind::Service
                         : *set == CombinationSet::Asce7Asd ? CombinationKind::Allowable
                                                            : CombinationKind::Characteristic;
    if (const auto kind = caseObject.find("deflectionCombination"); kind != caseObject.end()) {
        const std::string name = Text(*kind, "deflectionCombination");
        const std::optional<CombinationKind> chosen = combinations::ServiceKindFromName(name);
        if (!chosen) {
            throw BadInput("deflectionCombination: unknown combination \"" + Excerpt(name) +
                           "\" (characteristic, frequent or quasi-permanent)");
        }
        out.deflectionKind = *chosen;
    }
    GroupResolver resolver(ReadOwnGroups(caseObject), eurocode);
    const beam::Model& model = input.model;
    for (std::size_t l = 0; l < model.loads.size(); ++l) {
        const std::string where = "beam.loads[" + std::to_string(l) + "].";
        // Once "combinations" is given, a load without a group is an error rather than falling
        // back to a default group.
        if (!input.loadHasGroup[l]) {
            throw BadInput(where +
                           "group: missing: with \"combinations\" every load names its "
                           "group (G, Q, S, W or a name of the case's \"groups\")");
        }
        out.loadGroup.push_back(
            resolver.Resolve(model.loads[l].group, input.loadCategories[l], where));
    }
    for (std::size_t s = 0; s < model.segments.size(); ++s) {
        const std::string where = "beam.segments[" + std::to_string(s) + "].";
        // Self-weight is permanent unless the segment says otherwise.
        const std::string& name = input.selfWeightGroups[s];
        // A segment with no named group and zero self-weight joins no group. A named group is
        // resolved even when the self-weight is zero, and an empty name with weight joins "G".
        if (name.empty() && model.segments[s].selfWeight == 0.0) {
            out.selfWeightGroup.push_back(kNoGroup);
            continue;
        }
        out.selfWeightGroup.push_back(
            resolver.Resolve(name.empty() ? "G" : name, input.selfWeightCategories[s], where));
    }
    out.groups = resolver.Finish(out.loadGroup, out.selfWeightGroup);
    // Units are counted after Finish, so the indices passed in are already in answer order.
    const int units =
        combinations::CountUnits({model, out.groups, out.loadGroup, out.selfWeightGroup});
    if (units > combinations::kMostUnits) {
        throw BadInput("combinations: the loads make " + std::to_string(units) +
                       " parts that act on their own (each group as a whole, an imposed one on "
                       "each span it loads), more than the " +
                       std::to_string(combinations::kMostUnits) +
                       " combined at once: use fewer groups, or fewer spans under imposed load");
    }
    input.combinations = std::move(out);
}

}  // namespace karvela::case_json
