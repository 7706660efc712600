#pragma once

#include <QWidget>
#include <vector>

#include "window_logic/size_list_texts.h"

class QLabel;
class QTreeWidget;

namespace karvela {

// The small window that lists every size of a family by mass, with its stress utilisation, its
// deflection ratio and its result, so the runners-up of the lightest size are in view. A size
// that was calculated is taken by double-click or Enter; the others are greyed.
class SizeListWindow : public QWidget {
    Q_OBJECT
public:
    explicit SizeListWindow(QWidget* parent = nullptr);

    // The rows in their order, the status line above them, and the size shown as current.
    void showSizes(const std::vector<SizeListRow>& rows, const QString& status,
                   int currentPosition);
    void showTexts(int languageOffset);

signals:
    // The size at this position of the family's size list was taken.
    void sizePicked(int position);

private:
    void buildControls();
    void configure();
    void connectControls();

    QLabel* lblSizeListStatus_ = nullptr;
    QTreeWidget* listSizes_ = nullptr;
    QLabel* lblSizeListHint_ = nullptr;
};

}  // namespace karvela
