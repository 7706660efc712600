#include "window_logic/diagram_csv.h"

#include "units/number_format.h"

namespace karvela {

std::string DiagramLinesCsv(const DiagramsModel& model, const ScanResults& results,
                            const DiagramUnits& shown) {
    if (!model.valid || results.dblDeflectionLine.size() < kScanPoints ||
        results.dblSlopeLine.size() < kScanPoints || results.dblStressLine.size() < kScanPoints) {
        return {};
    }
    std::string text;
    text.reserve(kScanPoints * 110);
    const auto header = [&](const char* name, const std::string& unit) {
        text += name;
        text += " [";
        text += unit;
        text += ']';
    };
    header("x", shown.lengthText);
    text += ',';
    header("w", shown.deflectionText);
    text += ',';
    header("theta", shown.slopeText);
    text += ',';
    header("M", shown.momentText);
    text += ',';
    header("V", shown.forceText);
    text += ',';
    header("sigma", shown.stressText);
    const bool withStress = model.Zx > 0.0;
    for (int i = 0; i < kScanPoints; ++i) {
        // The scan's own positions: the last one is L itself.
        const double x = i == kScanIntervals ? model.L : model.L * i / kScanIntervals;
        const BeamValues values = model.beam.At(x);
        text += "\r\n";
        AppendGeneral(text, x / shown.length, '.');
        text += ',';
        AppendGeneral(text, results.dblDeflectionLine[i] / shown.deflection, '.');
        text += ',';
        AppendGeneral(text, results.dblSlopeLine[i], '.');
        text += ',';
        AppendGeneral(text, values.M / shown.moment, '.');
        text += ',';
        AppendGeneral(text, values.V / shown.force, '.');
        text += ',';
        if (withStress) {
            AppendGeneral(text, results.dblStressLine[i] / shown.stress, '.');
        }
    }
    return text;
}

}  // namespace karvela
