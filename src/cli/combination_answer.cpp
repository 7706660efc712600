/*
 * Writes the load-combination part of a general beam's answer as JSON text.
 * AppendCombinationAnswer splits the beam's loads into a Basis of grouped units and generates the
 * combinations from the asked set and factors. It computes their envelopes, then uses Writer to
 * append in a fixed order: each combination with its factors, extremes and reactions, then the
 * strength and service envelopes, and optionally the envelope lines. Writer holds the output
 * string, the basis and the combination list, and remembers across every Number call whether any
 * value was not finite. At the end the caller reads that flag and cuts the output back to its
 * starting size, so no partial answer is left behind.
 */
#include "cli/combination_answer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "case_json/json_text.h"
#include "cli/beam_answer.h"
#include "combinations/envelope.h"

namespace karvela::cli {
namespace {

using combinations::Basis;
using combinations::CombinationEnvelope;
using combinations::GoverningExtreme;
using combinations::GoverningPair;

// Every number goes through Number, which clears finite_ on the first NaN or infinity and keeps it
// cleared. The text is still appended in full; removing it is left to the caller.
class Writer {
public:
    Writer(std::string& out, const Basis& basis,
           const std::vector<combinations::Combination>& combinations)
        : out_(out), basis_(basis), combinations_(combinations) {}

    void Raw(std::string_view text) { out_ += text; }
    // Writes the key unescaped and with no comma before it. Each caller passes a fixed literal and
    // writes its own separating comma.
    void Name(std::string_view name) {
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    void Text(std::string_view text) { case_json::AppendString(out_, text); }
    void Number(double value) {
        finite_ = finite_ && std::isfinite(value);
        case_json::AppendNumber(out_, value);
    }
    bool Finite() const { return finite_; }

    // The groups that act in a placement, each once, with the spans of a patterned one.
    void Pattern(const combinations::Placement& placement) {
        // For each group, the units of that group with a nonzero factor in this placement are
        // gathered, and a group with none is left out. The factor written is the last nonzero one
        // met, and a unit with a negative span adds no index. For example, units of a patterned
        // group with factors 0, 1.5 and 1.5 on spans 0, 1 and 2 give "factor":1.5,"spans":[1,2].
        Raw("\"pattern\":[");
        bool firstGroup = true;
        for (std::size_t g = 0; g < basis_.groups.size(); ++g) {
            double factor = 0.0;
            std::vector<int> spans;
            for (std::size_t u = 0; u < basis_.units.size(); ++u) {
                if (basis_.units[u].group == static_cast<int>(g) && placement[u] != 0.0) {
                    factor = placement[u];
                    if (basis_.units[u].span >= 0) {
                        spans.push_back(basis_.units[u].span);
                    }
                }
            }
            if (factor == 0.0) {
                continue;
            }
            Raw(firstGroup ? "{\"group\":" : ",{\"group\":");
            firstGroup = false;
            Text(basis_.groups[g].name);
            Raw(",\"factor\":");
            Number(factor);
            if (basis_.groups[g].patterned) {
                Raw(",\"spans\":[");
                for (std::size_t s = 0; s < spans.size(); ++s) {
                    Raw(s == 0 ? "" : ",");
                    // Span indices are integers written through to_string, so they never affect
                    // the finiteness flag.
                    Raw(std::to_string(spans[s]));
                }
                Raw("]");
            }
            Raw("}");
        }
        Raw("]");
    }

    // withX adds the position and the side, written "left", "right" or, for any other Side, "at";
    // reactions pass false. named adds the governing combination's name, looked up by index in the
    // list the Writer holds.
    void Governing(const GoverningExtreme& e, bool withX, bool named) {
        Raw("{\"value\":");
        Number(e.value);
        if (withX) {
            Raw(",\"x\":");
            Number(e.x);
            Raw(",\"side\":\"");
            Raw(e.side == beam::Side::Left ? "left" : e.side == beam::Side::Right ? "right" : "at");
            Raw("\"");
        }
        if (named) {
            Raw(",\"combination\":");
            Text(combinations_[e.combination].name);
        }
        Raw(",");
        Pattern(e.placement);
        Raw("}");
    }

    // Both ends of the pair carry x and side.
    void Pair(std::string_view name, const GoverningPair& pair, bool named) {
        Name(name);
        Raw("{\"max\":");
        Governing(pair.max, true, named);
        Raw(",\"min\":");
        Governing(pair.min, true, named);
        Raw("}");
    }

    // The r-th reaction is written at basis_.supportX[r], with a force and a moment, each with a
    // max and a min.
    void Reactions(const CombinationEnvelope& e, bool named) {
        Name("reactions");
        Raw("[");
        for (std::size_t r = 0; r < e.reactions.size(); ++r) {
            const combinations::ReactionEnvelope& reaction = e.reactions[r];
            Raw(r == 0 ? "{\"x\":" : ",{\"x\":");
            Number(basis_.supportX[r]);
            Raw(",\"force\":{\"max\":");
            Governing(reaction.forceMax, false, named);
            Raw(",\"min\":");
            Governing(reaction.forceMin, false, named);
            Raw("},\"moment\":{\"max\":");
            Governing(reaction.momentMax, false, named);
            Raw(",\"min\":");
            Governing(reaction.momentMin, false, named);
            Raw("}}");
        }
        Raw("]");
    }

    // The quantities found and wanted, in the answer's order and names.
    void Extremes(const CombinationEnvelope& e, bool named, bool strength, bool deflection) {
        bool first = true;
        // This list fixes the answer's order. Deflection is gated by `deflection` and the other
        // three by `strength`, and a quantity whose envelope found nothing is skipped. With
        // strength only and no stress found, the output is moment, then shear.
        for (const auto& [quantity, name] :
             {std::pair{combinations::kMoment, "moment"}, std::pair{combinations::kShear, "shear"},
              std::pair{combinations::kStress, "stress"},
              std::pair{combinations::kDeflection, "deflection"}}) {
            const bool wanted = quantity == combinations::kDeflection ? deflection : strength;
            if (wanted && e.extremes[quantity].found) {
                Raw(first ? "" : ",");
                first = false;
                Pair(name, e.extremes[quantity], named);
            }
        }
    }

    // Each value goes through Number, so a non-finite point in a line also fails the whole answer.
    void Numbers(const std::vector<double>& values) {
        Raw("[");
        for (std::size_t i = 0; i < values.size(); ++i) {
            Raw(i == 0 ? "" : ",");
            Number(values[i]);
        }
        Raw("]");
    }

    void Line(std::string_view name, const combinations::EnvelopeLines& lines,
              combinations::Quantity quantity) {
        Name(name);
        Raw("{\"max\":");
        Numbers(lines.max[quantity]);
        Raw(",\"min\":");
        Numbers(lines.min[quantity]);
        Raw("}");
    }

private:
    std::string& out_;
    const Basis& basis_;
    const std::vector<combinations::Combination>& combinations_;
    bool finite_ = true;
};

}  // namespace

// Returns true having written nothing when the case asks for no combinations.
bool AppendCombinationAnswer(const case_json::BeamCaseInput& input, bool lines, std::string& out) {
    if (!input.combinations) {
        return true;
    }
    const case_json::CombinationCase& asked = *input.combinations;
    combinations::GroupedModel grouped{input.model, asked.groups, asked.loadGroup,
                                       asked.selfWeightGroup};
    const Basis basis = combinations::Decompose(grouped);
    // A beam that cannot be decomposed returns false before anything is written.
    if (!basis.ok) {
        return false;
    }
    const std::vector<combinations::Combination> all =
        combinations::GenerateCombinations(basis.groups, asked.set, asked.factors);
    const combinations::CaseEnvelopes envelopes =
        combinations::EnvelopesOf(basis, all, asked.deflectionKind);
    // The size to restore if any written number turns out not to be finite.
    const std::size_t start = out.size();
    Writer w(out, basis, all);
    w.Raw(",\"combinations\":[");
    for (std::size_t c = 0; c < all.size(); ++c) {
        const combinations::Combination& combination = all[c];
        w.Raw(c == 0 ? "{\"name\":" : ",{\"name\":");
        w.Text(combination.name);
        w.Raw(",\"kind\":");
        w.Text(combinations::CombinationKindName(combination.kind));
        w.Raw(",\"factors\":[");
        for (std::size_t t = 0; t < combination.terms.size(); ++t) {
            const combinations::Term& term = combination.terms[t];
            w.Raw(t == 0 ? "{\"group\":" : ",{\"group\":");
            w.Text(basis.groups[term.group].name);
            w.Raw(",\"unfavourable\":");
            w.Number(term.unfavourable);
            w.Raw(",\"favourable\":");
            w.Number(term.favourable);
            w.Raw("}");
        }
        w.Raw("],\"extremes\":{");
        // Both flags are true here, so which quantities a single combination lists depends only on
        // what its envelope found. No governing name is written, since the combination is the
        // object itself.
        w.Extremes(envelopes.combinations[c], false, true, true);
        w.Raw("},");
        w.Reactions(envelopes.combinations[c], false);
        w.Raw("}");
    }
    w.Raw("],\"envelope\":{\"ULS\":{");
    // The ULS envelope takes strength quantities only and names the combination that governs each.
    // The SLS envelope below takes deflection only.
    w.Extremes(envelopes.strength, true, true, false);
    w.Raw(",");
    w.Reactions(envelopes.strength, true);
    w.Raw("},\"SLS\":{\"combination\":");
    w.Text(combinations::CombinationKindName(asked.deflectionKind));
    w.Raw(",");
    w.Extremes(envelopes.deflection, true, false, true);
    w.Raw(",");
    w.Reactions(envelopes.deflection, true);
    w.Raw("}");
    if (lines) {
        // One flag per combination, in the order of `all`. strength marks the kinds ForStrength
        // accepts; deflection marks those of the asked deflection kind.
        std::vector<bool> strength, deflection;
        for (const combinations::Combination& combination : all) {
            strength.push_back(combinations::ForStrength(combination.kind));
            deflection.push_back(combination.kind == asked.deflectionKind);
        }
        w.Raw(",\"lines\":{\"x\":");
        const combinations::EnvelopeLines uls =
            combinations::LinesOf(basis, all, strength, kBeamLineGridPoints);
        // Only the strength lines' x is written. The service lines below are computed from the
        // same basis with the same grid count.
        w.Numbers(uls.x);
        w.Raw(",\"ULS\":{");
        w.Line("moment", uls, combinations::kMoment);
        w.Raw(",");
        w.Line("shear", uls, combinations::kShear);
        const auto& Zx = basis.sectionModulus;
        // Stress lines appear only when every section modulus is positive. An empty list also
        // passes, since all_of is true on no elements.
        if (std::all_of(Zx.begin(), Zx.end(), [](double z) { return z > 0.0; })) {
            w.Raw(",");
            w.Line("stress", uls, combinations::kStress);
        }
        w.Raw("},\"SLS\":{");
        w.Line("deflection", combinations::LinesOf(basis, all, deflection, kBeamLineGridPoints),
               combinations::kDeflection);
        w.Raw("}}");
    }
    w.Raw("}");
    // On a non-finite number, everything appended since `start`, from the leading comma on, is
    // dropped and false is returned.
    if (!w.Finite()) {
        out.resize(start);
        return false;
    }
    return true;
}

}  // namespace karvela::cli
