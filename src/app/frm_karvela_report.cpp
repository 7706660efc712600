// The printed report: a PDF file, the printer and its preview.
#include "app/frm_karvela.h"

namespace karvela {

void FrmKarvela::connectReport() {}

}  // namespace karvela
