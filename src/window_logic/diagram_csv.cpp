#include "window_logic/diagram_csv.h"

#include "units/number_format.h"

namespace karvela {

std::string DiagramLinesCsv(const DiagramsModel& model, const ScanResults& results,
                            const DiagramUnits& shown) {
    const BeamDiagrams& forces = model.forces;
    if (!model.valid || results.dblDeflectionLine.size() < kScanPoints ||
        results.dblSlopeLine.size() < kScanPoints || results.dblStressLine.size() < kScanPoints ||
        forces.x.size() < kScanPoints || forces.moment.size() < kScanPoints ||
        forces.shear.size() < kScanPoints) {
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
        text += "\r\n";
        AppendGeneral(text, forces.x[i] / shown.length, '.');
        text += ',';
        AppendGeneral(text, results.dblDeflectionLine[i] / shown.deflection, '.');
        text += ',';
        AppendGeneral(text, results.dblSlopeLine[i], '.');
        text += ',';
        AppendGeneral(text, forces.moment[i] / shown.moment, '.');
        text += ',';
        AppendGeneral(text, forces.shear[i] / shown.force, '.');
        text += ',';
        if (withStress) {
            AppendGeneral(text, results.dblStressLine[i] / shown.stress, '.');
        }
    }
    return text;
}

}  // namespace karvela
