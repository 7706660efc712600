/*
 * Turns selection changes of a list widget into one call of a row handler per choice, and lets
 * code choose a row so that the handler runs exactly once either way.
 */
#include "app/list_choice.h"

#include <QListWidget>

namespace karvela {

namespace {

int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

}  // namespace

void OnRowChosen(QListWidget* list, std::function<void(int row)> chosen) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [list, chosen = std::move(chosen)] {
                         const int row = SelectedRow(list);
                         // Clearing the selection also emits itemSelectionChanged, with nothing
                         // selected; the -1 from SelectedRow is dropped here.
                         if (row >= 0) {
                             chosen(row);
                         }
                     });
}

void ChooseRow(QListWidget* list, int row, const std::function<void(int row)>& chosen) {
    // A valid row that is not yet selected is left to the handler OnRowChosen connected. Any other
    // row, such as -1 or the one already selected, reaches `chosen` directly.
    if (row >= 0 && row < list->count() && SelectedRow(list) != row) {
        list->setCurrentRow(row);
        return;
    }
    chosen(row);
}

}  // namespace karvela
