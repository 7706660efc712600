// Undo and redo of the inputs.
#include "app/frm_karvela.h"

namespace karvela {

void FrmKarvela::connectUndo() {}

void FrmKarvela::clearUndoHistory() {}

}  // namespace karvela
