// NameListModel: the rows of one result list (names, records, English names,
// poets, poems).
//
// A list may hold 100,000 rows, so a row is small: the cells' GBK bytes go
// one after another into one text block, and the row keeps the index of its
// first cell's bounds and its sort key (the score, not shown). A cell is
// decoded only when the view asks for it, which it does for visible rows.
// Column 0 (编号) is not stored: it is the row's position plus one, so a
// removal or a sort renumbers without touching a row. Rows that arrive in a
// batch go in with one insert notification. Window-thread only.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generation/run_host.h"

namespace nuvelo::app {

struct ListColumn {
    QString title;
    int width = 0;   // the least width in pixels
    QString widest;  // the widest value the column shows; the view makes room for it
};

// "编号","姓名","简体笔划","繁体笔划","五行","五格","三才","评分".
const QList<ListColumn>& nameListColumns();
// "编号","英文名","中文读音","相关含义".
const QList<ListColumn>& englishListColumns();

struct NameListRow {
    std::vector<std::string> cells;  // GBK, in column order; cell 0 (编号) is ignored, missing cells read as empty
    int sortKey = 0;
};

class NameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit NameListModel(QList<ListColumn> columns, QObject* parent = nullptr);

    void setRowIcon(const QIcon& icon) { rowIcon_ = icon; }

    void clear();
    // Replaces every row with `rows` in one reset, numbered from 1.
    void setRows(const std::vector<NameListRow>& rows);
    // Appends the rows in one insertion.
    void appendRows(const std::vector<NameListRow>& rows);
    // The same for rows as a run hands them over; cells past the list's
    // columns are left out (the English list shows four).
    void appendRows(const std::vector<generation::NameRow>& rows);
    void appendRow(NameListRow row);
    // False when `row` does not exist. The rows after it are renumbered.
    bool removeListRow(int row);
    // Stable sort by sort key, highest first; numbered from 1 in the new order.
    void sortByKeyDescending();
    // First row whose 姓名 cell (column 1) equals `name` (GBK), -1 when none.
    int findByName(const std::string& name) const;

    // The columns as the list was made with them (captions, widths).
    const QList<ListColumn>& columns() const { return columns_; }

    int count() const { return static_cast<int>(rows_.size()); }
    // GBK text of a cell, "" outside the list; column 0 is the row number.
    std::string cellText(int row, int column) const;
    int sortKey(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        std::uint32_t cells;  // index in cellEnds_ of the end of the cell before column 1
        int sortKey;
    };

    template <typename Cells>
    void storeRow(const Cells& cells, std::size_t given, int sortKey);
    // The stored text of column 1.., empty when the row has none.
    std::string_view storedCell(int row, int column) const;
    void dropTexts();

    QList<ListColumn> columns_;
    std::size_t stored_;  // columns 1..n-1 are stored
    std::vector<Row> rows_;
    // The cells' bytes, row after row; a removed row's bytes stay until the
    // list is cleared or replaced (removal is for short lists, records).
    std::string text_;
    // Where each stored cell ends in text_, after a leading 0: the cell
    // `column` of a row spans [cellEnds_[cells + column - 1], cellEnds_[cells + column]).
    std::vector<std::uint32_t> cellEnds_;
    QIcon rowIcon_;
};

}  // namespace nuvelo::app
