/*
 * Shows a store table in a grid. setTable resets the model, clears the row cache and takes the
 * headers from the table's field names. data reads a row's display texts on demand through row(),
 * which caches up to 512 rows and evicts the one read earliest. After each read the table's
 * current record is put back, so the grid never moves it. reload and recordChanged are how callers
 * report changes; without them, cached texts stay stale.
 */
#include "ui/table_model.h"

#include "db/table.h"
#include "ui/qt_text.h"

namespace velmo::ui {

namespace {
constexpr int kCachedRows = 512;
}

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TableModel::setTable(Table* table) {
    beginResetModel();
    table_ = table;
    cache_.clear();
    cacheOrder_.clear();
    headers_.clear();
    // A null or closed table gives no headers, so both rowCount and columnCount report zero.
    if (table_ != nullptr && table_->isOpen()) {
        for (const std::string& name : table_->fieldNames()) {
            headers_ << qs(name);
        }
    }
    endResetModel();
}

void TableModel::reload() {
    setTable(table_);
}

void TableModel::recordChanged(long long recordNumber) {
    // Record numbers start at 1, rows at 0: record 5 is row 4. Dropping its cached texts makes the
    // next paint read the record again.
    const int rowIndex = static_cast<int>(recordNumber - 1);
    cache_.remove(rowIndex);
    // Signals the whole row, from column 0 to the last header.
    emit dataChanged(index(rowIndex, 0), index(rowIndex, columnCount() - 1));
}

int TableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || table_ == nullptr || !table_->isOpen()) {
        return 0;
    }
    return static_cast<int>(table_->recordCount());
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

const QStringList& TableModel::row(int rowIndex) const {
    const auto found = cache_.constFind(rowIndex);
    if (found != cache_.constEnd()) {
        return *found;
    }
    // Reading moves the table; its current record stays where the commands left it.
    const long long current = table_->recordNumber();
    // setRecordNumber counts from 1, hence rowIndex + 1.
    table_->setRecordNumber(rowIndex + 1);
    QStringList texts;
    texts.reserve(table_->fieldCount());
    for (int field = 0; field < table_->fieldCount(); ++field) {
        texts << qs(table_->displayText(field));
    }
    table_->setRecordNumber(current);

    // Evicting before inserting keeps the cache at no more than 512 rows.
    if (cacheOrder_.size() >= kCachedRows) {
        cache_.remove(cacheOrder_.takeFirst());
    }
    cacheOrder_.push_back(rowIndex);
    return *cache_.insert(rowIndex, texts);
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || table_ == nullptr || !table_->isOpen()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return row(index.row()).value(index.column());
    }
    // The key field keeps the default alignment; every other column is right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() != table_->keyField()) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return headers_.value(section);
    }
    return {};
}

} // namespace velmo::ui
