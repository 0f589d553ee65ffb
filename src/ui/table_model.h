#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace velmo {
class Table;
}

namespace velmo::ui {

// A grid's view of a table of the store: rows are record numbers, columns the fields, texts in
// the table's display format. Only the rows on screen are read; a small cache keeps the rows
// read last, so repainting and scrolling do not go back to the file for every cell.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableModel(QObject* parent = nullptr);

    // The table shown (nullptr: nothing). The table stays owned by the caller.
    void setTable(Table* table);
    Table* table() const { return table_; }
    // Call after the table's records or columns changed.
    void reload();
    // Call after one record changed.
    void recordChanged(long long recordNumber);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QStringList& row(int rowIndex) const;

    Table* table_ = nullptr;
    QStringList headers_;
    mutable QHash<int, QStringList> cache_;
    mutable QVector<int> cacheOrder_;
};

} // namespace velmo::ui
