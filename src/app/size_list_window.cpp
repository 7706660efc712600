#include "app/size_list_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/set_form_colors.h"
#include "app/ui_text.h"
#include "window_logic/check_area_texts.h"

namespace karvela {
namespace {

enum Column { kName, kMass, kStress, kDeflection, kResult, kColumnCount };

// Where a row keeps the size's position in the family.
constexpr int kPositionRole = Qt::UserRole;

QColor ToColor(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

SizeListWindow::SizeListWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    buildControls();
    configure();
    connectControls();
}

void SizeListWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);
    lblSizeListStatus_ = new QLabel(this);
    listSizes_ = new QTreeWidget(this);
    lblSizeListHint_ = new QLabel(this);
    layout->addWidget(lblSizeListStatus_);
    layout->addWidget(listSizes_, 1);
    layout->addWidget(lblSizeListHint_);
}

void SizeListWindow::configure() {
    setObjectName(QStringLiteral("frmSizeList"));
    lblSizeListStatus_->setObjectName(QStringLiteral("lblSizeListStatus"));
    listSizes_->setObjectName(QStringLiteral("listSizes"));
    lblSizeListHint_->setObjectName(QStringLiteral("lblSizeListHint"));
    lblSizeListStatus_->setWordWrap(true);
    listSizes_->setColumnCount(kColumnCount);
    listSizes_->setRootIsDecorated(false);
    listSizes_->setUniformRowHeights(true);
    listSizes_->setSelectionMode(QAbstractItemView::SingleSelection);
    listSizes_->header()->setStretchLastSection(true);
    listSizes_->header()->setSectionsMovable(false);
    resize(460, 420);
    SetFormColors(this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void SizeListWindow::connectControls() {
    // Enter on the current row, or a double-click (where single clicks do not activate).
    connect(listSizes_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        if (item != nullptr && (item->flags() & Qt::ItemIsEnabled)) {
            emit sizePicked(item->data(kName, kPositionRole).toInt());
        }
    });
}

void SizeListWindow::showTexts(int languageOffset) {
    setWindowTitle(UiText(kStringSizeListCaption, languageOffset));
    listSizes_->setHeaderLabels({UiText(kStringSizeColumn, languageOffset),
                                 UiText(kStringMassColumn, languageOffset),
                                 UiText(kStringStressColumn, languageOffset),
                                 UiText(kStringDeflectionColumn, languageOffset),
                                 UiText(kStringResultColumn, languageOffset)});
    lblSizeListHint_->setText(UiText(kStringSizeListHint, languageOffset));
}

void SizeListWindow::showSizes(const std::vector<SizeListRow>& rows, const QString& status,
                               int currentPosition) {
    lblSizeListStatus_->setText(status);
    listSizes_->clear();
    QTreeWidgetItem* current = nullptr;
    for (const SizeListRow& row : rows) {
        auto* item = new QTreeWidgetItem(listSizes_);
        item->setText(kName, ToQString(row.name));
        item->setText(kMass, ToQString(row.mass));
        item->setText(kStress, ToQString(row.stress));
        item->setText(kDeflection, ToQString(row.deflection));
        item->setText(kResult, ToQString(row.result));
        item->setData(kName, kPositionRole, row.position);
        for (const int column : {kMass, kStress, kDeflection}) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (row.banded) {
            const BandColors colors = ColorsOfBand(row.band);
            item->setBackground(kResult, ToColor(colors.face));
            item->setForeground(kResult, ToColor(colors.text));
        }
        if (!row.pickable) {
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        if (row.position == currentPosition) {
            current = item;
        }
    }
    for (int column = 0; column < kColumnCount; ++column) {
        listSizes_->resizeColumnToContents(column);
    }
    if (current != nullptr) {
        listSizes_->setCurrentItem(current);
        listSizes_->scrollToItem(current);
    }
    listSizes_->setFocus();
}

}  // namespace karvela
