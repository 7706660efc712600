#include "window_logic/diagram_model.h"

#include <algorithm>
#include <cmath>

#include "analysis/load_cases.h"
#include "analysis/result_format.h"
#include "window_logic/unit_labels.h"

namespace karvela {

namespace {

// Codes whose load the calculation replaces: forces on overhangs and pairs of end moments.
constexpr int kOverhangRight = 802;
constexpr int kOverhangsBoth = 902;
constexpr int kEndMomentsOpposite = 905;
constexpr int kEndMomentsSame = 906;

void AddLines(DiagramsModel& model, const BeamValues& values, double x) {
    for (const DiagramQuantity quantity : kDiagramOrder) {
        model.lines[static_cast<std::size_t>(quantity)].points.push_back(
            {x, ValueOf(values, quantity)});
    }
}

DiagramLine& LineOf(DiagramsModel& model, DiagramQuantity quantity) {
    return model.lines[static_cast<std::size_t>(quantity)];
}

void TakeExtremes(DiagramLine& line, const ExtremePair& pair) {
    line.max = {pair.max.x, pair.max.value};
    line.min = {pair.min.x, pair.min.value};
}

std::vector<SketchReaction> ReactionsOf(const SupportReactions& reactions, double L) {
    const Support support = reactions.support;
    SketchReaction left{0.0, true, reactions.leftForce, HasLeftMoment(support),
                        reactions.leftMoment};
    SketchReaction right{L, HasRightForce(support), reactions.rightForce, HasRightMoment(support),
                         reactions.rightMoment};
    return {left, right};
}

}  // namespace

double ValueOf(const BeamValues& values, DiagramQuantity quantity) {
    switch (quantity) {
        case DiagramQuantity::Shear:
            return values.V;
        case DiagramQuantity::Moment:
            return values.M;
        case DiagramQuantity::Slope:
            return values.theta;
        case DiagramQuantity::Deflection:
            break;
    }
    return values.w;
}

std::vector<SketchLoad> SketchLoadsOf(const BeamState& state) {
    std::vector<SketchLoad> loads;
    for (int s = 0; s < kSlotCount; ++s) {
        const int code = state.loadCase(s);
        const LoadCaseInfo* info = FindLoadCase(code);
        if (info == nullptr) {
            continue;
        }
        const LoadSlot& slot = state.slot[s];
        switch (info->kind) {
            case LoadType::P:
                if (code == kOverhangRight || code == kOverhangsBoth) {
                    // PosP holds the overhang's length.
                    loads.push_back(
                        {LoadType::P, slot.L + slot.PosP, slot.L + slot.PosP, slot.P, slot.P});
                    if (code == kOverhangsBoth) {
                        loads.push_back({LoadType::P, -slot.PosP, -slot.PosP, slot.P, slot.P});
                    }
                } else {
                    loads.push_back({LoadType::P, slot.PosP, slot.PosP, slot.P, slot.P});
                }
                break;
            case LoadType::M:
                loads.push_back({LoadType::M, slot.PosM, slot.PosM, slot.M, slot.M});
                if (code == kEndMomentsOpposite || code == kEndMomentsSame) {
                    const double left = code == kEndMomentsOpposite ? -slot.M : slot.M;
                    loads.push_back({LoadType::M, 0.0, 0.0, left, left});
                }
                break;
            case LoadType::q:
                if (slot.PosQ2 > slot.PosQ1) {
                    loads.push_back({LoadType::q, slot.PosQ1, slot.PosQ2, slot.Q1, slot.Q2});
                }
                break;
            case LoadType::None:
                break;
        }
    }
    if (state.selfWeight != 0.0) {
        const double L = state.slot[0].L;
        loads.push_back({LoadType::q, 0.0, L, state.selfWeight, state.selfWeight, true});
    }
    return loads;
}

DiagramsModel BuildDiagramsModel(const BeamState& state, const ScanResults& results, int samples) {
    DiagramsModel model;
    const BeamPolynomial& beam = results.beam;
    if (!results.linesCurrent || beam.pointCount() < 2 || !beam.finite() ||
        !CalcDiagrams(state, results, model.forces)) {
        return model;
    }
    model.valid = true;
    model.beam = beam;
    model.L = beam.length();
    model.support = state.SupportType;
    model.Zx = state.Zx;
    samples = std::max(samples, 1);
    const BeamExtremes& extremes = model.forces.extremes;
    TakeExtremes(LineOf(model, DiagramQuantity::Shear), extremes.V);
    TakeExtremes(LineOf(model, DiagramQuantity::Moment), extremes.M);
    TakeExtremes(LineOf(model, DiagramQuantity::Slope), extremes.theta);
    TakeExtremes(LineOf(model, DiagramQuantity::Deflection), extremes.w);
    // The extremes between the samples become samples too, so each marker sits on its line.
    std::vector<double> inner;
    for (const DiagramLine& line : model.lines) {
        inner.push_back(line.max.x);
        inner.push_back(line.min.x);
    }
    for (DiagramLine& line : model.lines) {
        line.points.reserve(static_cast<std::size_t>(samples + 2 * beam.pointCount()) +
                            inner.size());
    }
    std::vector<double> steps;
    for (int k = 0; k + 1 < beam.pointCount(); ++k) {
        const double start = beam.point(k);
        const double end = beam.point(k + 1);
        const double span = end - start;
        const int count = std::max(1, static_cast<int>(std::ceil(samples * span / model.L - 1e-9)));
        steps.clear();
        for (int i = 0; i < count; ++i) {
            steps.push_back(span * i / count);
        }
        for (const double x : inner) {
            if (x > start && x < end) {
                steps.push_back(x - start);
            }
        }
        std::sort(steps.begin(), steps.end());
        const BeamSegment& segment = beam.segment(k);
        for (const double t : steps) {
            AddLines(model, segment.At(t), start + t);
        }
        // The segment's own end, not start + span, which may round past it.
        AddLines(model, segment.At(span), end);
    }
    model.loads = SketchLoadsOf(state);
    model.reactions = ReactionsOf(model.forces.reactions, model.L);
    if (results.leftTip.length > 0.0) {
        model.tips.push_back({0.0, results.leftTip.length, results.leftTip.deflection});
    }
    if (results.rightTip.length > 0.0) {
        model.tips.push_back({model.L, results.rightTip.length, results.rightTip.deflection});
    }

    std::vector<double>& snap = model.snapPositions;
    for (int k = 0; k < beam.pointCount(); ++k) {
        snap.push_back(beam.point(k));
    }
    for (const DiagramLine& line : model.lines) {
        snap.push_back(line.max.x);
        snap.push_back(line.min.x);
    }
    std::sort(snap.begin(), snap.end());
    snap.erase(std::unique(snap.begin(), snap.end()), snap.end());
    return model;
}

std::optional<ProbeValues> ProbeAt(const DiagramsModel& model, double x) {
    if (!model.valid || std::isnan(x)) {
        return std::nullopt;
    }
    ProbeValues probe;
    probe.x = std::clamp(x, 0.0, model.L);
    probe.values = InsideBeamAt(model.beam, probe.x);
    if (model.Zx > 0.0) {
        probe.stress = probe.values.M / model.Zx;
    }
    return probe;
}

std::optional<double> SnapTo(std::span<const double> positions, double x, double tolerance) {
    std::optional<double> nearest;
    for (const double position : positions) {
        const double distance = std::fabs(position - x);
        if (distance <= tolerance && (!nearest || distance < std::fabs(*nearest - x))) {
            nearest = position;
        }
    }
    return nearest;
}

double StepProbe(const DiagramsModel& model, double x, ProbeStep step, double pixel) {
    if (!model.valid) {
        return 0.0;
    }
    const std::vector<double>& snap = model.snapPositions;
    // Snap positions closer than this count as where the probe already is.
    const double here = std::max(pixel, model.L * 1e-12) * 0.5;
    switch (step) {
        case ProbeStep::Left:
            x -= pixel;
            break;
        case ProbeStep::Right:
            x += pixel;
            break;
        case ProbeStep::Home:
            x = 0.0;
            break;
        case ProbeStep::End:
            x = model.L;
            break;
        case ProbeStep::PreviousSnap: {
            const auto found = std::find_if(snap.rbegin(), snap.rend(),
                                            [&](double position) { return position < x - here; });
            x = found != snap.rend() ? *found : 0.0;
            break;
        }
        case ProbeStep::NextSnap: {
            const auto found = std::find_if(snap.begin(), snap.end(),
                                            [&](double position) { return position > x + here; });
            x = found != snap.end() ? *found : model.L;
            break;
        }
    }
    return std::isnan(x) ? 0.0 : std::clamp(x, 0.0, model.L);
}

double DiagramUnits::Shown(DiagramQuantity quantity, double value) const {
    switch (quantity) {
        case DiagramQuantity::Shear:
            return value / force;
        case DiagramQuantity::Moment:
            return value / moment;
        case DiagramQuantity::Slope:
            return value;
        case DiagramQuantity::Deflection:
            break;
    }
    return value / deflection;
}

const std::string& DiagramUnits::Text(DiagramQuantity quantity) const {
    switch (quantity) {
        case DiagramQuantity::Shear:
            return forceText;
        case DiagramQuantity::Moment:
            return momentText;
        case DiagramQuantity::Slope:
            return slopeText;
        case DiagramQuantity::Deflection:
            break;
    }
    return deflectionText;
}

DiagramUnits DiagramUnitsFor(units::UnitSystem system, units::ForceUnit force) {
    const UnitLabelTexts labels = UnitLabelsFor(system, force);
    const units::LoadUnits load = units::LoadUnitsFor(system, force, units::DistanceOption::First);
    const bool si = system == units::UnitSystem::SI;
    DiagramUnits shown;
    shown.length = units::InputLengthFactor(system);
    shown.force = load.force;
    shown.moment = load.force * load.length;
    shown.deflection = si ? units::kMillimetre : units::kMil;
    shown.stress = si ? units::kMegaPascal : units::kPsi;
    shown.lengthText = labels.length;
    shown.forceText = labels.force;
    shown.momentText = labels.moment;
    shown.distributedText = labels.distributed;
    shown.deflectionText = si ? "mm" : "mil";
    shown.stressText = labels.stress;
    return shown;
}

std::string FormatDiagramValue(double value, double scale, char decimalSeparator) {
    if (std::fabs(value) <= std::fabs(scale) * 1e-9) {
        value = 0.0;
    }
    std::string text = SetCalcResult(value, "", false, decimalSeparator).label;
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

std::string ProbeReadout(const DiagramsModel& model, const ProbeValues& probe,
                         const DiagramUnits& shown, char decimalSeparator) {
    std::string text = "x = ";
    text += FormatDiagramValue(probe.x / shown.length, 0.0, decimalSeparator);
    text += ' ';
    text += shown.lengthText;
    const auto add = [&](const char* symbol, double value, double scale, const std::string& unit) {
        text += "   ";
        text += symbol;
        text += " = ";
        text += FormatDiagramValue(value, scale, decimalSeparator);
        text += ' ';
        text += unit;
    };
    const char* symbols[] = {"V", "M", "\u03b8", "w"};  // theta
    for (const DiagramQuantity quantity : kDiagramOrder) {
        const DiagramLine& line = model.line(quantity);
        const double scale = std::max(std::fabs(line.max.value), std::fabs(line.min.value));
        add(symbols[static_cast<int>(quantity)],
            shown.Shown(quantity, ValueOf(probe.values, quantity)), shown.Shown(quantity, scale),
            shown.Text(quantity));
    }
    if (probe.stress) {
        const double scale = std::max(std::fabs(model.line(DiagramQuantity::Moment).max.value),
                                      std::fabs(model.line(DiagramQuantity::Moment).min.value)) /
                             model.Zx;
        add("\u03c3", *probe.stress / shown.stress, scale / shown.stress, shown.stressText);
    }
    return text;
}

}  // namespace karvela
