#pragma once

#include <QFont>

namespace karvela {

// The window's font: Tahoma at 9 points as designed, or the nearest sans font the machine has.
QFont WindowFont();

}  // namespace karvela
