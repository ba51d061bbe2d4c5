#include "app/name_list_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "app/app_icons.h"

namespace nuvelo::app {

NameListView::NameListView(const QString& name, const QList<ListColumn>& columns, QWidget* parent)
    : QTreeView(parent), model_(new NameListModel(columns, this)) {
    setObjectName(name);
    model_->setRowIcon(rowIcon());
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // keeps long lists cheap: no per-row sizing
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    fitColumns();
    // A removed row leaves nothing selected, whatever row takes its place.
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { clearSelection(); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
}

void NameListView::fitColumns() {
    const QList<ListColumn>& columns = model_->columns();
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, std::max({columns[i].width, header()->sectionSizeHint(i), cellWidth(i, columns[i].widest)}));
}

int NameListView::cellWidth(int column, const QString& text) const {
    if (text.isEmpty()) return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (column == 0) {
        option.icon = rowIcon();
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = iconSize();
    }
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
}

void NameListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitColumns();
}

int NameListView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int NameListView::currentRow() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void NameListView::selectRow(int row) {
    if (row < 0 || row >= model_->count()) {
        clearSelection();
        return;
    }
    setCurrentIndex(model_->index(row, 0));
}

void NameListView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    emit rowContextMenuRequested(index.isValid() ? index.row() : -1, event->globalPos());
    event->accept();
}

}  // namespace nuvelo::app
