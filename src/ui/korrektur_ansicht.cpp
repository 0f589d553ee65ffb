/*
 * Shows the core's correction walk in the raw grid. zeigeFehler selects the cell of an error,
 * zeigeKorrektur runs the correction form modally, and fehlerErledigt reloads the model and puts
 * the cursor back in the same column.
 */
#include "ui/korrektur_ansicht.h"

#include "db/table.h"
#include "ui/edit_form2.h"
#include "ui/qt_text.h"
#include "ui/table_model.h"

#include <QTableView>

namespace velmo::ui {

QtKorrekturAnsicht::QtKorrekturAnsicht(QTableView* grid, TableModel* model, QWidget* parent)
    : grid_(grid), model_(model), parent_(parent), kennwort_(parent) {}

void QtKorrekturAnsicht::zeigeFehler(const std::string& fieldName, long long record) {
    grid_->clearSelection();
    Table* table = model_->table();
    // Remembered so that fehlerErledigt can return to this column after the reload.
    column_ = table->fieldIndex(fieldName);
    // Records are 1-based and rows 0-based: record 1 is row 0.
    const QModelIndex cell = model_->index(static_cast<int>(record) - 1, column_);
    grid_->setCurrentIndex(cell);
    grid_->scrollTo(cell);
    grid_->setFocus();
}

CorrectionResult QtKorrekturAnsicht::zeigeKorrektur(CorrectionForm& form) {
    TEditForm2 dialog(form, parent_);
    return dialog.run();
}

void QtKorrekturAnsicht::fehlerErledigt() {
    model_->reload();
    Table* table = model_->table();
    // A closed or empty table gets no current cell.
    if (table != nullptr && table->isOpen() && !table->isEmpty()) {
        grid_->setCurrentIndex(model_->index(static_cast<int>(table->recordNumber()) - 1, column_));
    }
}

} // namespace velmo::ui
