/*
 * Shows a change list as a four-column report of time stamp, field name, old value and new value.
 * Undo and the optional recalculation are carried out by the callbacks the caller supplies. The
 * list is held by reference and is never changed here, so it must outlive the dialog. The report
 * is rebuilt from it each time the dialog is shown and after each action, so it shows whatever the
 * callbacks left in the list. OK and Cancel only close the dialog.
 */
#include "ui/edit_list_form.h"

#include "common/messages.h"
#include "ui/qt_text.h"
#include "ui/record_labels.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velmo::ui {

TEditListForm::TEditListForm(const ChangeList& changes, std::function<void(std::size_t)> undo,
                             std::function<void()> recalculate, QWidget* parent)
    : QDialog(parent), changes_(changes), undo_(std::move(undo)),
      recalculate_(std::move(recalculate)) {
    setObjectName(QStringLiteral("TEditListForm"));
    setWindowTitle(qs(msg::kChangeListCaption));
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setColumnCount(4);
    QStringList headers;
    for (std::string_view caption : msg::kChangeListColumns) {
        headers << qs(caption);
    }
    list_->setHeaderLabels(headers);
    // The header of the three value columns is right-aligned to match the cells that FormActivate
    // fills.
    for (int column = 1; column < 4; ++column) {
        list_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    list_->setColumnWidth(0, 150);
    list_->setMinimumWidth(520);
    layout->addWidget(list_);

    auto* buttons = new QHBoxLayout;
    auto* undoButton = dialogButton(this, "BitBtn3", msg::kChangeListUndo);
    undoButton->setToolTip(qs(msg::kChangeListUndoHint));
    buttons->addWidget(undoButton);
    connect(undoButton, &QPushButton::clicked, this, &TEditListForm::BitBtn3Click);
    // An empty recalculate function, as TEditListAusForm passes, leaves out the button and its
    // connection entirely.
    if (recalculate_) {
        auto* recalculateButton = dialogButton(this, "BitBtn4", msg::kChangeListRecalculate);
        recalculateButton->setToolTip(qs(msg::kChangeListRecalculateHint));
        buttons->addWidget(recalculateButton);
        connect(recalculateButton, &QPushButton::clicked, this, &TEditListForm::BitBtn4Click);
    }
    buttons->addStretch();
    auto* ok = dialogButton(this, "OKBtn", msg::kOkButton);
    ok->setDefault(true);
    auto* cancel = dialogButton(this, "CancelBtn", msg::kCancel);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* TEditListForm::button(const char* objectName) const {
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

void TEditListForm::showEvent(QShowEvent* event) {
    // The list is filled before the base class shows the dialog, so the first paint already has
    // the entries.
    FormActivate();
    QDialog::showEvent(event);
}

void TEditListForm::FormActivate() {
    // The report is built from scratch each time, one row per entry in the iteration order of the
    // change list. That row position is the index that BitBtn3Click passes to undo.
    list_->clear();
    for (const auto& [fieldName, entry] : changes_) {
        auto* item = new QTreeWidgetItem(list_, {qs(entry.timeStamp), qs(entry.fieldName),
                                                 qs(entry.oldValue), qs(entry.newValue)});
        for (int column = 1; column < 4; ++column) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void TEditListForm::BitBtn3Click() {
    QTreeWidgetItem* selected = list_->currentItem();
    // A current item can exist without being selected, so both conditions must hold; otherwise
    // nothing is undone.
    if (selected == nullptr || !selected->isSelected()) {
        return;
    }
    // The top-level row position is used as the index into the change list. For example, the third
    // row gives 2.
    undo_(static_cast<std::size_t>(list_->indexOfTopLevelItem(selected)));
    // The list is rebuilt after undo, so rows that the callback removed or changed are shown as
    // they now are.
    FormActivate();
}

void TEditListForm::BitBtn4Click() {
    recalculate_();
    FormActivate();
}

} // namespace velmo::ui
