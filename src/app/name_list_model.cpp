#include "app/name_list_model.h"

#include <algorithm>

#include "generation/run_host.h"
#include "platform/gbk_qstring.h"

namespace nuvelo::app {

// The widest values: a six-digit row number (a list holds up to 100,000
// rows), a two-character surname with a two-character given name (a record
// shows a space between them), four elements, five grid numbers with a
// three-digit total.
const QList<ListColumn>& nameListColumns() {
    static const QList<ListColumn> columns = {{QStringLiteral("编号"), 60, QStringLiteral("100000")},
                                              {QStringLiteral("姓名"), 70, QStringLiteral("欧阳 明轩")},
                                              {QStringLiteral("简体笔划"), 80, QStringLiteral("100")},
                                              {QStringLiteral("繁体笔划"), 80, QStringLiteral("100")},
                                              {QStringLiteral("五行"), 70, QStringLiteral("金木水火")},
                                              {QStringLiteral("五格"), 120, QStringLiteral("38,48,38,108,38")},
                                              {QStringLiteral("三才"), 50, QStringLiteral("金木水")},
                                              {QStringLiteral("评分"), 70, QStringLiteral("100")}};
    return columns;
}

const QList<ListColumn>& englishListColumns() {
    static const QList<ListColumn> columns = {{QStringLiteral("编号"), 60, QStringLiteral("100000")},
                                              {QStringLiteral("英文名"), 100, QStringLiteral("Christopher")},
                                              {QStringLiteral("中文读音"), 200, {}},
                                              {QStringLiteral("相关含义"), 280, {}}};
    return columns;
}

NameListModel::NameListModel(QList<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(std::move(columns)),
      stored_(columns_.isEmpty() ? 0 : static_cast<std::size_t>(columns_.size() - 1)),
      cellEnds_(1, 0) {}

void NameListModel::clear() {
    if (rows_.empty()) {
        dropTexts();
        return;
    }
    beginResetModel();
    rows_ = {};
    dropTexts();
    endResetModel();
}

void NameListModel::dropTexts() {
    text_ = {};
    cellEnds_.assign(1, 0);
}

// `given` cells of `cells` are there; cell 0 is the number and is skipped.
template <typename Cells>
void NameListModel::storeRow(const Cells& cells, std::size_t given, int sortKey) {
    rows_.push_back(Row{static_cast<std::uint32_t>(cellEnds_.size() - 1), sortKey});
    for (std::size_t column = 1; column <= stored_; ++column) {
        if (column < given) text_ += cells[column];
        cellEnds_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
}

void NameListModel::setRows(const std::vector<NameListRow>& rows) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    dropTexts();
    for (const NameListRow& row : rows) storeRow(row.cells, row.cells.size(), row.sortKey);
    endResetModel();
}

void NameListModel::appendRows(const std::vector<NameListRow>& rows) {
    if (rows.empty()) return;
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    for (const NameListRow& row : rows) storeRow(row.cells, row.cells.size(), row.sortKey);
    endInsertRows();
}

void NameListModel::appendRows(const std::vector<generation::NameRow>& rows) {
    if (rows.empty()) return;
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    for (const generation::NameRow& row : rows) storeRow(row.cells, row.cells.size(), row.sortKey);
    endInsertRows();
}

void NameListModel::appendRow(NameListRow row) {
    appendRows(std::vector<NameListRow>{std::move(row)});
}

bool NameListModel::removeListRow(int row) {
    if (row < 0 || row >= count()) return false;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    // The rows after it moved up one: their numbers changed.
    if (row < count()) emit dataChanged(index(row, 0), index(count() - 1, 0));
    return true;
}

void NameListModel::sortByKeyDescending() {
    beginResetModel();
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.sortKey > b.sortKey; });
    endResetModel();
}

int NameListModel::findByName(const std::string& name) const {
    for (int i = 0; i < count(); ++i)
        if (storedCell(i, generation::name_col::kName) == name) return i;
    return -1;
}

std::string_view NameListModel::storedCell(int row, int column) const {
    if (column < 1 || static_cast<std::size_t>(column) > stored_) return {};
    const std::size_t at = rows_[static_cast<std::size_t>(row)].cells + static_cast<std::size_t>(column);
    return std::string_view(text_).substr(cellEnds_[at - 1], cellEnds_[at] - cellEnds_[at - 1]);
}

std::string NameListModel::cellText(int row, int column) const {
    if (row < 0 || row >= count() || column < 0) return {};
    if (column == generation::name_col::kNumber) return std::to_string(row + 1);
    return std::string(storedCell(row, column));
}

int NameListModel::sortKey(int row) const {
    return row >= 0 && row < count() ? rows_[static_cast<std::size_t>(row)].sortKey : 0;
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

int NameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    if (role == Qt::DisplayRole) {
        if (index.column() == generation::name_col::kNumber) return QString::number(index.row() + 1);
        QString text = platform::fromGbk(cellText(index.row(), index.column()));
        // A record's 姓名 holds surname and given name on two lines; the list
        // shows them on one.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return text;
    }
    if (role == Qt::DecorationRole && index.column() == 0) return rowIcon_;
    return {};
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    if (role == Qt::DisplayRole) return columns_[section].title;
    return {};
}

}  // namespace nuvelo::app
