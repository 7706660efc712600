#pragma once

#include <string>

#include "analysis/beam_scan.h"
#include "window_logic/diagram_model.h"

namespace karvela {

// The lines of the last scan (with the model's moment and shear lines) as comma-separated values,
// for a spreadsheet or a script: a header row naming each column and its unit ("x [mm],w [mm],theta
// [rad],M [N.mm],V [N],sigma [MPa]"), then one row per scan point in the shown units, numbers with
// a decimal point whatever the locale and up to 15 significant digits. The stress cells are empty
// without a section modulus. Rows end in CR LF except the last (a whole-file write adds it). Empty
// without results.
std::string DiagramLinesCsv(const DiagramsModel& model, const ScanResults& results,
                            const DiagramUnits& shown);

}  // namespace karvela
