// Case files: a beam saved to a file and opened again.
#include <QDragEnterEvent>
#include <QDropEvent>

#include "app/frm_karvela.h"

namespace karvela {

void FrmKarvela::connectCaseFiles() {}

bool FrmKarvela::openCaseFile(const QString& /*path*/) {
    return false;
}

bool FrmKarvela::maySaveChanges() {
    return true;
}

void FrmKarvela::dragEnterEvent(QDragEnterEvent* event) {
    QWidget::dragEnterEvent(event);
}

void FrmKarvela::dropEvent(QDropEvent* event) {
    QWidget::dropEvent(event);
}

}  // namespace karvela
