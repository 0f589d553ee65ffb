/*
 * Backs a grid with the rows of a view query. The constructor reads the column names once. Each
 * displayed cell maps to a page of 256 rows, which page() reads through the rows reader the first
 * time it is needed and converts to Qt strings. Up to eight pages stay cached in a hash, and the
 * order list records which page was read first. Both are mutable, so the const model calls can
 * fill them.
 */
#include "ui/query_model.h"

#include "ui/qt_text.h"

namespace velmo::ui {

namespace {
constexpr int kPageRows = 256;
constexpr int kCachedPages = 8;
} // namespace

QueryModel::QueryModel(const ViewQuery& query, QObject* parent)
    : QAbstractTableModel(parent), rows_(query) {
    for (int column = 0; column < rows_.columnCount(); ++column) {
        headers_ << qs(rows_.columnName(column));
    }
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.rowCount());
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

// A page already in the hash is returned without being moved in the order list, so eviction goes
// by when a page was first read, not by when it was last used.
const QVector<QStringList>& QueryModel::page(int pageIndex) const {
    const auto found = pages_.constFind(pageIndex);
    if (found != pages_.constEnd()) {
        return *found;
    }
    QVector<QStringList> texts;
    for (const auto& row :
         rows_.readRows(static_cast<long long>(pageIndex) * kPageRows, kPageRows)) {
        QStringList line;
        for (const std::string& text : row) {
            line << qs(text);
        }
        texts.push_back(line);
    }
    // Evicts before inserting, so the hash never holds more than eight pages at once.
    if (pageOrder_.size() >= kCachedPages) {
        pages_.remove(pageOrder_.takeFirst());
    }
    pageOrder_.push_back(pageIndex);
    return *pages_.insert(pageIndex, texts);
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        // Row 600 lies in page 2 (600 / 256) at offset 88. A short last page yields an empty value
        // for offsets past its end instead of reading beyond it.
        const auto& rows = page(index.row() / kPageRows);
        const int row = index.row() % kPageRows;
        return row < rows.size() ? rows[row].value(index.column()) : QVariant();
    }
    if (role == Qt::TextAlignmentRole && index.column() != 0) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        return headers_.value(section);
    }
    return {};
}

} // namespace velmo::ui
