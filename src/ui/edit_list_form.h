#pragma once

#include "config/messprog.h"

#include <QDialog>
#include <cstddef>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace velmo::ui {

// "Liste der geänderten Werte" of the raw change list: a report list of the entries with
// "&Rückgängig", "&Berechnung", "&OK" (default) and "&Abbrechen" (Escape); OK and Abbrechen
// only close it. The list rebuilds itself at every activation and after every action.
class TEditListForm : public QDialog {
    Q_OBJECT
public:
    // undo: undoes the entry at the index. recalculate: the recalculation; without it the
    // dialog has no "&Berechnung" (the averages list).
    TEditListForm(const ChangeList& changes, std::function<void(std::size_t)> undo,
                  std::function<void()> recalculate, QWidget* parent = nullptr);

    QTreeWidget* reportList() const { return list_; }
    QPushButton* button(const char* objectName) const;

    // Rebuilds the report list from the change list.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BitBtn3Click();
    void BitBtn4Click();

    const ChangeList& changes_;
    std::function<void(std::size_t)> undo_;
    std::function<void()> recalculate_;
    QTreeWidget* list_;
};

// The same dialog over the averages change list: no recalculation.
class TEditListAusForm : public TEditListForm {
    Q_OBJECT
public:
    TEditListAusForm(const ChangeList& changes, std::function<void(std::size_t)> undo,
                     QWidget* parent = nullptr)
        : TEditListForm(changes, std::move(undo), nullptr, parent) {
        setObjectName(QStringLiteral("TEditListAusForm"));
    }
};

} // namespace velmo::ui
