#pragma once

#include "qc/korrektur_durchgang.h"
#include "ui/kennwort_dialog.h"

class QTableView;

namespace velmo::ui {

class TableModel;

// The correction walk in the main window: the raw grid moves to each error, the Kennwort and
// correction dialogs open over the window, and the grid shows the table again after each error.
class QtKorrekturAnsicht : public KorrekturAnsicht {
public:
    QtKorrekturAnsicht(QTableView* grid, TableModel* model, QWidget* parent);

    void zeigeFehler(const std::string& fieldName, long long record) override;
    KennwortDialog& kennwortDialog() override { return kennwort_; }
    CorrectionResult zeigeKorrektur(CorrectionForm& form) override;
    void fehlerErledigt() override;

private:
    QTableView* grid_;
    TableModel* model_;
    QWidget* parent_;
    QtKennwortDialog kennwort_;
    int column_ = 0;
};

} // namespace velmo::ui
