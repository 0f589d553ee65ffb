/*
 * Main window over the active program's raw and averages tables, their queries and change lists.
 * Menu items, speed-bar buttons and grid pop-ups lead to handlers that mostly follow the same
 * pattern: stop the status timer, run a core step, show any Failure through Interaction, then
 * reloadGrids, whose tablesChanged signal makes open chart windows reload. FormCreate opens the
 * tables after construction and closeEvent closes them. A 200 ms timer keeps status panels 3 and 4
 * showing the current table's file name and record position.
 */
#include "ui/main_window.h"

#include "averaging/auswertung.h"
#include "averaging/averages_table.h"
#include "common/failure.h"
#include "common/messages.h"
#include "config/active_program_reader.h"
#include "config/caption_reads.h"
#include "config/raw_table_path.h"
#include "db/query_init.h"
#include "derived/zusatzwerte.h"
#include "editing/editable_cell.h"
#include "editing/recalculation.h"
#include "export/export_run.h"
#include "importing/raw_import.h"
#include "qc/quali_test_lauf.h"
#include "ui/about_box.h"
#include "ui/animate_dlg.h"
#include "ui/ansicht_dialog.h"
#include "ui/ansicht_quali_dlg.h"
#include "ui/chart_window.h"
#include "ui/edit_form.h"
#include "ui/edit_list_form.h"
#include "ui/einstellungen_dialog.h"
#include "ui/export_save.h"
#include "ui/korrektur_ansicht.h"
#include "ui/period_dialog.h"
#include "ui/qt_text.h"
#include "ui/query_model.h"
#include "ui/table_model.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <string>

namespace velmo::ui {

TMainForm::TMainForm(std::filesystem::path programDirectory, Interaction* interaction,
                     QWidget* parent)
    : QMainWindow(parent), programDirectory_(std::move(programDirectory)), boxes_(this),
      interaction_(interaction != nullptr ? *interaction : boxes_) {
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(qs(msg::kSystemName));
    setMinimumSize(744, 480);
    // This is smaller than the minimum width, so Qt clamps it: the window opens 744 by 480.
    resize(640, 480);
    buildMenu();
    buildSpeedBar();
    buildPages();
    buildStatusBar();
    timer1_ = new QTimer(this);
    timer1_->setInterval(200);
    // Connected here but only started in FormCreate, once the tables are open.
    connect(timer1_, &QTimer::timeout, this, &TMainForm::DBGridRohColEnter);
}

// False means the program should end (missing raw table, or tables or queries that cannot be
// opened or created). True also covers a malformed active program, where the window stays without
// tables.
bool TMainForm::FormCreate() {
    // Caption and status panel 1 come from single-key reads of the active program.
    setWindowTitle(qs(std::string(msg::kSystemName) + std::string(msg::kCaptionSeparator) +
                      std::to_string(readStationNumber(programDirectory_)) + " " +
                      readStationName(programDirectory_)));
    statusPanels_[0]->setText(qs(readProgramTitle(programDirectory_)));
    try {
        program_ = readActiveProgram(programDirectory_);
    } catch (const Failure& failure) {
        // A malformed channel line: the window stays, without tables.
        interaction_.error(failure.what());
        return true;
    }

    const std::filesystem::path rawPath =
        resolveRawTablePath(programDirectory_, program_.rawTablePath);
    // A missing raw table is a warning and ends the start, not an error.
    if (!std::filesystem::is_regular_file(rawPath)) {
        interaction_.warning(std::string(msg::kRawTableMissingStart) + "\n" + rawPath.string() +
                             std::string(msg::kRawTableMissingEnd));
        return false;
    }
    const std::filesystem::path averagesPath = averagesTablePath(rawPath);
    try {
        raw_.open(rawPath);
        // Both tables are ordered by their key index: "Zeit" for raw and "Datum" for averages.
        raw_.setCurrentIndex("Zeit");
        if (Table::exists(averagesPath)) {
            averages_.open(averagesPath);
            program_.averagesTablePath = averagesPath.string();
            averages_.setCurrentIndex("Datum");
        } else {
            // No question: there is no table to lose.
            showPage(1);
            // The averages tab is shown first so that the creation runs over that page.
            try {
                Auswertunganlegen(program_, rawPath, averages_, interaction_);
            } catch (const Failure& failure) {
                interaction_.error(std::string(msg::kAveragesCannotCreate) + failure.what() +
                                   std::string(msg::kProgramEnds));
                return false;
            }
        }
    } catch (const Failure& failure) {
        interaction_.error(std::string(failure.what()) + std::string(msg::kProgramEnds));
        return false;
    }
    timer1_->start();
    // The change lists start empty for every opened pair of tables.
    program_.rawChanges.clear();
    program_.averageChanges.clear();

    // Short-circuit: the raw query is set up only if the averages query did not ask to end the
    // program.
    if (InitQueryMittel(averages_, averagesPath, averagesQuery_, interaction_) ==
            QueryStart::EndProgram ||
        InitQueryRoh(raw_, rawQuery_, interaction_) == QueryStart::EndProgram) {
        return false;
    }
    connectGrid(rawGrid_, rawModel_, raw_);
    connectGrid(averagesGrid_, averagesModel_, averages_);
    return true;
}

void TMainForm::connectGrid(QTableView* grid, TableModel* model, Table& table) {
    // The table is put at its first record and the grid at row 0, so the grid's cursor and the
    // table's record agree from the start.
    model->setTable(&table);
    if (table.isOpen() && !table.isEmpty()) {
        table.first();
        grid->setCurrentIndex(model->index(0, 0));
    }
    // The key column shows the whole time stamp without measuring every row.
    grid->setColumnWidth(
        0, grid->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00")) + 16);
}

void TMainForm::reloadGrids() {
    // The table pointer is read before the reload. The grid cursor then goes back to the table's
    // current record, for example record 5 to row 4.
    for (auto [grid, model] : {std::pair{rawGrid_, rawModel_}, {averagesGrid_, averagesModel_}}) {
        Table* table = model->table();
        model->reload();
        if (table != nullptr && table->isOpen() && !table->isEmpty()) {
            grid->setCurrentIndex(model->index(static_cast<int>(table->recordNumber()) - 1, 0));
        }
    }
    // Open chart windows are connected to this signal and reload.
    emit tablesChanged();
}

void TMainForm::showPage(int index) {
    // setCurrentIndex emits currentChanged at once. The flag makes PageControl1Change skip its
    // pending-changes check for switches the program makes.
    pageByProgram_ = true;
    pageControl_->setCurrentIndex(index);
    pageByProgram_ = false;
}

QAction* TMainForm::addAction(QMenu* menu, std::string_view caption, void (TMainForm::*handler)()) {
    QAction* action = menu->addAction(qs(caption));
    // A null handler leaves the action unconnected; the Edit menu uses this for its disabled
    // items.
    if (handler != nullptr) {
        connect(action, &QAction::triggered, this, handler);
    }
    return action;
}

void TMainForm::buildMenu() {
    QMenu* file = menuBar()->addMenu(qs(msg::kMenuFile));
    addAction(file, msg::kMenuImportRaw, &TMainForm::ImportRohClick);
    addAction(file, msg::kMenuFileQuit, &TMainForm::BeendenClick);

    QMenu* edit = menuBar()->addMenu(qs(msg::kMenuEdit));
    const struct {
        std::string_view caption;
        QKeySequence shortcut;
        bool separatorAfter;
    } editItems[] = {
        {msg::kMenuEditUndo, QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        {msg::kMenuEditRepeat, {}, true},
        {msg::kMenuEditCut, QKeySequence(Qt::CTRL | Qt::Key_X), false},
        {msg::kMenuEditCopy, QKeySequence(Qt::CTRL | Qt::Key_C), false},
        {msg::kMenuEditPaste, QKeySequence(Qt::CTRL | Qt::Key_V), false},
        {msg::kMenuEditPasteSpecial, {}, true},
        {msg::kMenuEditFind, {}, false},
        {msg::kMenuEditReplace, {}, false},
        {msg::kMenuEditGoTo, {}, false},
    };
    // Every Edit item is added disabled. Their shortcuts are set but cannot trigger while the item
    // is disabled.
    for (const auto& item : editItems) {
        QAction* action = addAction(edit, item.caption, nullptr);
        action->setShortcut(item.shortcut);
        action->setEnabled(false);
        if (item.separatorAfter) {
            edit->addSeparator();
        }
    }

    QMenu* actions = menuBar()->addMenu(qs(msg::kMenuActions));
    addAction(actions, msg::kMenuCreateAverages, &TMainForm::NeuMittelClick);
    addAction(actions, msg::kMenuQualityControl, &TMainForm::PlausiBtnClick);
    addAction(actions, msg::kMenuDerived, &TMainForm::BerechnungsSpeedButton1Click);
    addAction(actions, msg::kMenuAverage, &TMainForm::CalcBtnClick);
    QMenu* raw = actions->addMenu(qs(msg::kMenuRawEditing));
    addAction(raw, msg::kMenuEditData, &TMainForm::DatenEditieren1Click);
    addAction(raw, msg::kMenuChangeList, &TMainForm::RohListeClick);
    addAction(raw, msg::kMenuRecalculate, &TMainForm::NeuBerechnenClick);
    QMenu* averages = actions->addMenu(qs(msg::kMenuAveragesEditing));
    addAction(averages, msg::kMenuEditData, &TMainForm::DatenEditierenClick);
    addAction(averages, msg::kMenuChangeList, &TMainForm::MittelListeClick);
    addAction(actions, msg::kMenuChart, &TMainForm::DiagrammClick);

    QMenu* exports = menuBar()->addMenu(qs(msg::kMenuExport));
    addAction(exports, msg::kMenuExportRaw, &TMainForm::Export1Click);
    addAction(exports, msg::kMenuExportAverages, &TMainForm::Mittelwerttabelle1Click);

    QMenu* help = menuBar()->addMenu(qs(msg::kMenuHelp));
    addAction(help, msg::kMenuHelpInfo, &TMainForm::InfoClick);
}

void TMainForm::buildSpeedBar() {
    speedBar_ = addToolBar(QString());
    speedBar_->setObjectName(QStringLiteral("SpeedBar"));
    speedBar_->setMovable(false);
    speedBar_->setFloatable(false);
    // Hiding the toggle action keeps the bar from being switched off through the tool bar's
    // context menu.
    speedBar_->toggleViewAction()->setVisible(false);
    const struct {
        std::string_view hint;
        QStyle::StandardPixmap icon;
        void (TMainForm::*handler)();
    } buttons[] = {
        {msg::kHintQualityControl, QStyle::SP_MessageBoxWarning, &TMainForm::PlausiBtnClick},
        {msg::kHintAverage, QStyle::SP_BrowserReload, &TMainForm::CalcBtnClick},
        {msg::kHintDerived, QStyle::SP_FileDialogInfoView,
         &TMainForm::BerechnungsSpeedButton1Click},
        {msg::kHintExport, QStyle::SP_DialogSaveButton, &TMainForm::ExportBtnClick},
        {msg::kHintSettings, QStyle::SP_FileDialogDetailedView, &TMainForm::SetupBtnClick},
        {msg::kHintQuit, QStyle::SP_DialogCloseButton, &TMainForm::BeendenClick},
    };
    for (const auto& button : buttons) {
        QAction* action = speedBar_->addAction(style()->standardIcon(button.icon), qs(button.hint));
        action->setStatusTip(qs(button.hint));
        connect(action, &QAction::triggered, this, button.handler);
    }

    // The record navigator sits at the right end of the speed bar.
    auto* spacer = new QWidget(speedBar_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    speedBar_->addWidget(spacer);
    const struct {
        std::string_view hint;
        QStyle::StandardPixmap icon;
        // Step codes for navigate: -2 first, -1 prior, 1 next, 2 last.
        int step;
    } navigator[] = {
        {msg::kHintFirst, QStyle::SP_MediaSkipBackward, -2},
        {msg::kHintPrior, QStyle::SP_MediaSeekBackward, -1},
        {msg::kHintNext, QStyle::SP_MediaSeekForward, 1},
        {msg::kHintLast, QStyle::SP_MediaSkipForward, 2},
    };
    for (const auto& button : navigator) {
        QAction* action = speedBar_->addAction(style()->standardIcon(button.icon), qs(button.hint));
        action->setStatusTip(qs(button.hint));
        action->setObjectName(QStringLiteral("Navigator"));
        navigatorActions_.push_back(action);
        // Copied so that each lambda captures its own step value.
        const int step = button.step;
        connect(action, &QAction::triggered, this, [this, step] { navigate(step); });
    }
}

void TMainForm::buildPages() {
    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    const auto makeGrid = [this](std::string_view hint) {
        auto* grid = new QTableView(pageControl_);
        // The grids are read-only; changes go through the edit dialogs from the menus and pop-ups.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setToolTip(qs(hint));
        grid->setStatusTip(qs(hint));
        // The pop-up menu of each grid is made of the actions added to it by addPopup.
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        // Rows of equal height and no row numbers: a grid of half a million records needs no
        // per-row measuring.
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        grid->verticalHeader()->hide();
        return grid;
    };
    rawGrid_ = makeGrid(msg::kHintRawGrid);
    rawGrid_->setObjectName(QStringLiteral("DBGridRoh"));
    averagesGrid_ = makeGrid(msg::kHintAveragesGrid);
    averagesGrid_->setObjectName(QStringLiteral("DBGridMittel"));

    const auto addPopup = [this](QTableView* grid, std::string_view caption,
                                 void (TMainForm::*handler)()) {
        auto* action = new QAction(qs(caption), grid);
        connect(action, &QAction::triggered, this, handler);
        grid->addAction(action);
    };
    addPopup(rawGrid_, msg::kMenuEditData, &TMainForm::DatenEditieren1Click);
    addPopup(rawGrid_, msg::kMenuChangeList, &TMainForm::RohListeClick);
    addPopup(rawGrid_, msg::kPopupRecalculate, &TMainForm::NeuBerechnenClick);
    addPopup(averagesGrid_, msg::kMenuEditData, &TMainForm::DatenEditierenClick);
    addPopup(averagesGrid_, msg::kMenuChangeList, &TMainForm::MittelListeClick);
    addPopup(rawGrid_, msg::kMenuChart, &TMainForm::DiagrammRohClick);
    addPopup(averagesGrid_, msg::kMenuChart, &TMainForm::DiagrammMittelClick);

    pageControl_->addTab(rawGrid_, qs(msg::kTabRaw));
    pageControl_->addTab(averagesGrid_, qs(msg::kTabAverages));
    setCentralWidget(pageControl_);

    rawModel_ = new TableModel(this);
    averagesModel_ = new TableModel(this);
    setGridModel(rawGrid_, rawModel_);
    setGridModel(averagesGrid_, averagesModel_);
    connect(pageControl_, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);
}

void TMainForm::setGridModel(QTableView* grid, QAbstractItemModel* model) {
    QItemSelectionModel* previous = grid->selectionModel();
    // setModel makes a new selection model and does not delete the old one, so the old one is
    // deleted here after the swap.
    grid->setModel(model);
    delete previous;
    auto* tableModel = qobject_cast<TableModel*>(model);
    // Query-backed view models get no link to the table: moving in a filtered view does not move
    // the table's record.
    if (tableModel == nullptr) {
        return;
    }
    // The grid's current row is the table's current record.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [tableModel](const QModelIndex& current) {
                Table* table = tableModel->table();
                // Only in Browse state, so a record being edited is not moved away from. Row 0
                // sets record 1.
                if (current.isValid() && table != nullptr && table->isOpen() &&
                    table->state() == Table::State::Browse) {
                    table->setRecordNumber(current.row() + 1);
                }
            });
}

void TMainForm::buildStatusBar() {
    // Pixel widths of the four panels: program title, hint, file name and record position.
    const int widths[4] = {150, 200, 150, 50};
    for (int i = 0; i < 4; ++i) {
        statusPanels_[i] = new QLabel(statusBar());
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
        statusPanels_[i]->setFixedWidth(widths[i]);
        statusBar()->addWidget(statusPanels_[i]);
    }
    statusBar()->setSizeGripEnabled(true);
}

bool TMainForm::event(QEvent* event) {
    // The hint of the control under the mouse goes to status panel 2.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps QMainWindow from also showing the tip as a status bar message.
        statusPanels_[1]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TMainForm::rawTabActive() const {
    return pageControl_->currentIndex() == 0;
}

bool TMainForm::rawChangesPending() const {
    return !program_.rawChanges.empty();
}

void TMainForm::PageControl1Change(int index) {
    // The user leaving the raw tab (shownPage_ 0) while raw changes are pending is undone.
    // shownPage_ is not changed here. The nested showPage(0) re-enters this handler with the flag
    // set and index 0.
    if (!pageByProgram_ && shownPage_ == 0 && index != 0 && rawChangesPending()) {
        showPage(0);
        interaction_.information(msg::kRawChangesPendingTab);
        return;
    }
    shownPage_ = index;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Closing is refused only while the raw tab is shown with pending raw changes.
    if (rawTabActive() && rawChangesPending()) {
        interaction_.information(msg::kRawChangesPendingClose);
        event->ignore();
        return;
    }
    // FormClose: the tables are closed and the change lists freed.
    timer1_->stop();
    // The models let go of the tables before the queries and tables close, so the grids never read
    // a closed table.
    rawModel_->setTable(nullptr);
    averagesModel_->setTable(nullptr);
    rawQuery_.close();
    averagesQuery_.close();
    raw_.close();
    averages_.close();
    program_.rawChanges.clear();
    program_.averageChanges.clear();
    event->accept();
}

void TMainForm::navigate(int step) {
    QTableView* grid = rawTabActive() ? rawGrid_ : averagesGrid_;
    const int rows = grid->model()->rowCount();
    if (rows == 0) {
        return;
    }
    // Without a current cell (row -1) the move starts at row 0. With 10 rows, "next" from row 9
    // stays at row 9.
    const int current = std::max(grid->currentIndex().row(), 0);
    int target = current;
    switch (step) {
    case -2:
        target = 0;
        break;
    case -1:
        target = std::max(current - 1, 0);
        break;
    case 1:
        target = std::min(current + 1, rows - 1);
        break;
    default:
        // Step 2, and any other value, goes to the last row.
        target = rows - 1;
        break;
    }
    // The current column is kept; without one, column 0 is used.
    const int column = std::max(grid->currentIndex().column(), 0);
    grid->setCurrentIndex(grid->model()->index(target, column));
    grid->scrollTo(grid->currentIndex());
}

void TMainForm::DBGridRohColEnter() {
    // Timer slot: panel 3 shows the file name and panel 4 shows "record/count", such as "17/240",
    // for the table of the active tab.
    const Table& table = rawTabActive() ? raw_ : averages_;
    const std::string path = rawTabActive() ? raw_.path().string() : program_.averagesTablePath;
    statusPanels_[2]->setText(qs(std::filesystem::path(path).filename().string()));
    if (table.isOpen()) {
        statusPanels_[3]->setText(QString::number(table.recordNumber()) + QLatin1Char('/') +
                                  QString::number(table.recordCount()));
    } else {
        statusPanels_[3]->clear();
    }
}

void TMainForm::notAvailable() {
    interaction_.information(msg::kNotAvailableYet);
}

void TMainForm::CalcBtnClick() {
    if (!raw_.isOpen() || raw_.isEmpty()) {
        return;
    }
    // The period dialog starts with the dates of the first and last raw record.
    raw_.first();
    const Date von = dateOf(raw_.currentKey());
    raw_.last();
    const Date bis = dateOf(raw_.currentKey());
    TCalPrepdlg dialog(this);
    dialog.setPeriod(von, bis);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }

    // With the timer stopped the status panels do not read the tables during the run.
    // setCommandRunning(true) hides the averages grid and the navigator.
    timer1_->stop();
    showPage(1);
    setCommandRunning(true);
    try {
        Auswertung(raw_, averages_, program_, dialog.from(), dialog.to(), interaction_);
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    // Also after a failure the window returns to its normal state.
    setCommandRunning(false);
    timer1_->start();
}

// false shows the averages grid and the navigator again and reloads both grids.
void TMainForm::setCommandRunning(bool running) {
    averagesGrid_->setVisible(!running);
    for (QAction* action : navigatorActions_) {
        action->setVisible(!running);
    }
    if (!running) {
        reloadGrids();
    }
}
void TMainForm::NeuMittelClick() {
    if (!raw_.isOpen()) {
        return;
    }
    showPage(1);
    // The grid and the query let go of the table: a table in use is not deleted.
    averagesModel_->setTable(nullptr);
    averagesQuery_.close();
    try {
        Auswertunganlegen(program_, raw_.path(), averages_, interaction_);
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    // A kept table is shown again; a new one stays closed, and the grid shows no records until
    // the averaging opens it.
    averagesModel_->setTable(&averages_);
}
void TMainForm::PlausiBtnClick() {
    showPage(0);
    // The status bar does not follow the test's walk through the records.
    timer1_->stop();
    // The test dialog and the correction view live only for this run. The view moves the raw grid
    // to each error.
    QtQualiTestDialog dialog(this);
    QtKorrekturAnsicht ansicht(rawGrid_, rawModel_, this);
    try {
        VariPlausiSpeedButton1Click(programDirectory_, raw_, program_.attributes, interaction_,
                                    dialog, &ansicht);
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    // If the run leaves the raw table closed, it is opened again before the grids reload.
    if (!raw_.isOpen()) {
        raw_.open(resolveRawTablePath(programDirectory_, program_.rawTablePath));
    }
    reloadGrids();
    timer1_->start();
}
void TMainForm::BerechnungsSpeedButton1Click() {
    // The grids hold still while the run moves through the tables, and show the new columns
    // and values afterwards.
    rawGrid_->setUpdatesEnabled(false);
    averagesGrid_->setUpdatesEnabled(false);
    bool resumed = false;
    // Passed to the core, which may call it itself. The flag makes the calls below skip it once it
    // has run.
    const auto resumeGrids = [this, &resumed] {
        resumed = true;
        rawGrid_->setUpdatesEnabled(true);
        averagesGrid_->setUpdatesEnabled(true);
        reloadGrids();
    };
    try {
        derived::Zusatzwerteberechnung(raw_, averages_, programDirectory_, interaction_,
                                       resumeGrids);
    } catch (const Failure& failure) {
        // The grids are resumed before the error box, so the message shows over current grids.
        if (!resumed) {
            resumeGrids();
        }
        interaction_.error(failure.what());
    }
    if (!resumed) {
        resumeGrids();
    }
}
void TMainForm::ExportBtnClick() {
    // Exports the table of the active tab.
    if (rawTabActive()) {
        Export1Click();
    } else {
        Mittelwerttabelle1Click();
    }
}
void TMainForm::Export1Click() {
    showPage(0);
    // Stops without a raw table or when the view dialog is not confirmed. In that case the grid
    // keeps the whole table.
    if (!raw_.isOpen() || !ShowAnsichtRoh(this, msg::kViewRawExportCaption, raw_, rawQuery_,
                                          program_.attributes, interaction_, rawLayout_)) {
        return;
    }
    // While the save dialog is open, the raw grid shows the query's filtered view. The type index
    // is not used for the raw export.
    showView(0);
    saveExport(this, interaction_, programDirectory_, program_.averagesTablePath,
               msg::kExportRawFilter, [this](const std::filesystem::path& file, int) {
                   exportRawFile(rawQuery_, rawLayout_, file);
               });
    // After the save, whether cancelled, failed or written, the grid shows the whole table again.
    showWholeTable(0);
}

void TMainForm::ImportRohClick() {
    const auto rawFile = resolveRawTablePath(programDirectory_, program_.rawTablePath);
    // The open dialog starts in the raw table's directory and allows several files.
    const QStringList names = QFileDialog::getOpenFileNames(
        this, qs(msg::kImportDialogCaption), QString::fromStdString(rawFile.parent_path().string()),
        qs(msg::kImportFileFilter));
    std::vector<std::filesystem::path> files;
    for (const QString& name : names) {
        files.emplace_back(name.toStdString());
    }
    if (!files.empty()) {
        importRaw(files);
    }
}

void TMainForm::importRaw(const std::vector<std::filesystem::path>& files) {
    showPage(0);
    timer1_->stop();
    try {
        const ImportSummary summary = importRawFiles(programDirectory_, files, {}, interaction_);
        interaction_.information(summaryText(summary));
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    // The raw table is refreshed so that imported records show in the grid.
    if (raw_.isOpen()) {
        raw_.refresh();
    }
    reloadGrids();
    timer1_->start();
}

void TMainForm::Mittelwerttabelle1Click() {
    showPage(1);
    if (!averages_.isOpen() || !ShowAnsicht(this, msg::kViewAveragesExportCaption, averages_,
                                            averagesQuery_, program_.attributes, interaction_)) {
        return;
    }
    showView(1);
    saveExport(this, interaction_, programDirectory_, program_.averagesTablePath,
               msg::kExportAveragesFilter, [this](const std::filesystem::path& file, int fileType) {
                   // Type index 1 (the second text of the type list) writes the LdeWetterdatei
                   // format; any other index writes text.
                   exportAveragesFile(averagesQuery_,
                                      fileType == 1 ? MittelFormat::LdeWetterdatei
                                                    : MittelFormat::Text,
                                      raw_, programDirectory_, file);
               });
    showWholeTable(1);
}
void TMainForm::showView(int page) {
    const bool raw = page == 0;
    // A reference to the member, so the delete and the new update the stored pointer. Any earlier
    // view model is dropped.
    QueryModel*& model = raw ? rawViewModel_ : averagesViewModel_;
    delete model;
    model = new QueryModel(raw ? rawQuery_ : averagesQuery_, this);
    // A query model gets no row-to-record link; the filtered flag then makes editing aware of the
    // view.
    setGridModel(raw ? rawGrid_ : averagesGrid_, model);
    (raw ? rawViewFiltered_ : averagesViewFiltered_) = true;
}
void TMainForm::showWholeTable(int page) {
    const bool raw = page == 0;
    // A failed query reset is reported, but the grid is still switched back below.
    try {
        if (raw) {
            InitQueryRoh(raw_, rawQuery_, interaction_);
        } else {
            InitQueryMittel(averages_, program_.averagesTablePath, averagesQuery_, interaction_);
        }
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    QTableView* grid = raw ? rawGrid_ : averagesGrid_;
    TableModel* tableModel = raw ? rawModel_ : averagesModel_;
    // The grid goes back to the table model before the view model is deleted, so the grid never
    // holds a deleted model.
    setGridModel(grid, tableModel);
    tableModel->reload();
    if (tableModel->rowCount() > 0) {
        grid->setCurrentIndex(tableModel->index(0, 0));
    }
    QueryModel*& viewModel = raw ? rawViewModel_ : averagesViewModel_;
    delete viewModel;
    viewModel = nullptr;
    (raw ? rawViewFiltered_ : averagesViewFiltered_) = false;
}
void TMainForm::SetupBtnClick() {
    // Saved properties take effect at the next start: the run-wide state is not re-read.
    editStationProperties(this, programDirectory_, interaction_);
}
void TMainForm::DatenEditieren1Click() {
    // The filtered flag is true while the export view is shown in the raw grid.
    editSelectedCell(rawGrid_, rawModel_, raw_, program_.rawChanges, ChangeTable::Raw,
                     filteredView(rawGrid_));
}
void TMainForm::RohListeClick() {
    // The list's undo entry undoes the change at that index in the raw table. Its second callback
    // runs the recalculation.
    TEditListForm dialog(
        program_.rawChanges,
        [this](std::size_t index) {
            undoChange(rawGrid_, rawModel_, raw_, program_.rawChanges, ChangeTable::Raw, index);
        },
        [this] { NeuBerechnenClick(); }, this);
    dialog.exec();
}
void TMainForm::NeuBerechnenClick() {
    // Nothing is recalculated without raw changes, or while either table is closed.
    if (program_.rawChanges.empty() || !raw_.isOpen() || !averages_.isOpen()) {
        return;
    }
    timer1_->stop();
    showPage(1);
    setCommandRunning(true);
    TAnimateDlg dialog(this);
    AnimateInteraction progress(dialog, interaction_);
    // Starts as Cancelled, so after a failure the finished state is not shown.
    RecalculationEnd end = RecalculationEnd::Cancelled;
    try {
        end = Datenneuberechnen(raw_, averages_, program_, progress);
    } catch (const Failure& failure) {
        // Hidden before the error box so that the message is not covered by the progress dialog.
        dialog.hide();
        interaction_.error(failure.what());
    }
    if (end == RecalculationEnd::Completed) {
        dialog.showFinished();
    }
    dialog.hide();
    // Also after a cancel or a failure the window returns to its normal state.
    setCommandRunning(false);
    timer1_->start();
}
void TMainForm::DatenEditierenClick() {
    editSelectedCell(averagesGrid_, averagesModel_, averages_, program_.averageChanges,
                     ChangeTable::Averages, filteredView(averagesGrid_));
}
void TMainForm::MittelListeClick() {
    TEditListAusForm dialog(
        program_.averageChanges,
        [this](std::size_t index) {
            undoChange(averagesGrid_, averagesModel_, averages_, program_.averageChanges,
                       ChangeTable::Averages, index);
        },
        this);
    dialog.exec();
}

bool TMainForm::filteredView(const QTableView* grid) const {
    // Any grid other than the two table grids counts as unfiltered.
    return grid == rawGrid_ ? rawViewFiltered_ : grid == averagesGrid_ && averagesViewFiltered_;
}

void TMainForm::editSelectedCell(QTableView* grid, TableModel* model, Table& table,
                                 ChangeList& changes, ChangeTable kind, bool filtered) {
    if (!table.isOpen()) {
        return;
    }
    const QModelIndex cell = grid->currentIndex();
    std::optional<std::string> field;
    // A field name is passed only for a valid cell of a non-empty table whose column is a table
    // field. Otherwise editableChannel gets no field.
    if (cell.isValid() && !table.isEmpty() && cell.column() < table.fieldCount()) {
        field = table.fieldName(cell.column());
    }
    const auto channel = editableChannel(filtered, field, program_.attributes, interaction_);
    // No editable channel means no edit; editableChannel has its own interaction for any message.
    if (!channel) {
        return;
    }
    try {
        // The table is moved to the grid row's record (row 4 is record 5) before the form reads
        // it.
        table.setRecordNumber(cell.row() + 1);
        EditingService service(table, changes, kind);
        EditForm form(service.formContents(cell.column(), program_.attributes[*channel].second));
        TEditForm dialog(form, interaction_, this);
        if (dialog.run()) {
            service.applyEdit(cell.column(), form);
            emit tablesChanged();
        }
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
    // Runs after a save, a cancel or a failure, so the grid row always shows the table's current
    // record.
    model->recordChanged(table.recordNumber());
}

void TMainForm::undoChange(QTableView* grid, TableModel* model, Table& table, ChangeList& changes,
                           ChangeTable kind, std::size_t index) {
    try {
        EditingService service(table, changes, kind);
        // The undo gives the number of the record it changed. The grid moves there and keeps its
        // column (column 0 if there is none).
        if (const auto record = service.undo(index, interaction_)) {
            model->recordChanged(*record);
            emit tablesChanged();
            grid->setCurrentIndex(model->index(static_cast<int>(*record) - 1,
                                               std::max(grid->currentIndex().column(), 0)));
        }
    } catch (const Failure& failure) {
        interaction_.error(failure.what());
    }
}
void TMainForm::DiagrammClick() {
    openChart(rawTabActive() ? ViewTable::Raw : ViewTable::Averages);
}

void TMainForm::DiagrammRohClick() {
    openChart(ViewTable::Raw);
}

void TMainForm::DiagrammMittelClick() {
    openChart(ViewTable::Averages);
}

ChartWindow* TMainForm::newChartWindow(ViewTable kind) {
    const Table& table = kind == ViewTable::Raw ? raw_ : averages_;
    auto* window =
        new ChartWindow(kind, table, program_.attributes, program_.title, interaction_, this);
    // Each chart window reloads whenever the tables change. It is a child of the main window.
    connect(this, &TMainForm::tablesChanged, window, &ChartWindow::reload);
    return window;
}

void TMainForm::openChart(ViewTable kind) {
    const Table& table = kind == ViewTable::Raw ? raw_ : averages_;
    if (!table.isOpen()) {
        return;
    }
    ChartWindow* window = newChartWindow(kind);
    // If no chart is chosen, the window is released without being shown.
    if (!window->choose()) {
        window->deleteLater();
        return;
    }
    window->show();
}

void TMainForm::InfoClick() {
    showAboutBox(this);
}

} // namespace velmo::ui
