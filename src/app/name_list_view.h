// NameListView: the report-style list view of every result list.
//
// One row selected at a time, whole rows, icon 0 in the first column. Each
// column is as wide as its title, its widest value and its least width
// (from the model's column set), again whenever the font or style changes. Double-clicking a row and
// right-clicking the list are reported with the row (−1 when on no row).
#pragma once

#include <QTreeView>

#include "app/name_list_model.h"

namespace nuvelo::app {

class NameListView : public QTreeView {
    Q_OBJECT
public:
    // Creates its own model with `columns`; the list's objectName is `name`.
    NameListView(const QString& name, const QList<ListColumn>& columns, QWidget* parent = nullptr);

    NameListModel* listModel() const { return model_; }
    // The selected row, -1 when none.
    int selectedRow() const;
    // The current row (the one the keyboard or the last click is on), -1 when
    // none. A mouse press makes a row current before it selects it.
    int currentRow() const;
    void selectRow(int row);

signals:
    void rowDoubleClicked(int row);
    void rowContextMenuRequested(int row, const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitColumns();
    // The width a cell of `column` showing `text` needs.
    int cellWidth(int column, const QString& text) const;

    NameListModel* model_;
};

}  // namespace nuvelo::app
