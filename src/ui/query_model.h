#pragma once

#include "export/query_rows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace velmo {
class ViewQuery;
}

namespace velmo::ui {

// A grid's view of the rows of a view query (a column and period view): rows in key order,
// read a page at a time when they come on screen; the last pages read stay cached. Serves the
// raw and the averages grid alike.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The query must be open; the model reads its rows through queries of its own.
    explicit QueryModel(const ViewQuery& query, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QVector<QStringList>& page(int pageIndex) const;

    mutable QueryRows rows_;
    QStringList headers_;
    mutable QHash<int, QVector<QStringList>> pages_;
    mutable QVector<int> pageOrder_;
};

} // namespace velmo::ui
