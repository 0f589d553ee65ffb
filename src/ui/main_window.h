#pragma once

#include "config/messprog.h"
#include "db/table.h"
#include "db/view_query.h"
#include "editing/editing_service.h"
#include "export/ansicht.h"
#include "ui/qt_interaction.h"

#include <QMainWindow>
#include <filesystem>

class QAbstractItemModel;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;

namespace velmo::ui {

class ChartWindow;
class QueryModel;
class TableModel;

// The main window: the frame of every command of the system.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Messages go to boxes of the window, or to the given Interaction (tests).
    explicit TMainForm(std::filesystem::path programDirectory, Interaction* interaction = nullptr,
                       QWidget* parent = nullptr);

    // Start-up of the window. False when a start-up warning ends the program.
    bool FormCreate();

    QTabWidget* pageControl() const { return pageControl_; }
    QLabel* statusPanel(int index) const { return statusPanels_[index]; }
    QTableView* rawGrid() const { return rawGrid_; }
    QTableView* averagesGrid() const { return averagesGrid_; }
    ActiveProgram& program() { return program_; }
    Table& rawTable() { return raw_; }
    Table& averagesTable() { return averages_; }
    // Makes a tab active as a command does, without the user's tab-change rule.
    void showPage(int index);
    // Status panels 3 and 4 (every 200 ms).
    void DBGridRohColEnter();
    // Whether the grid shows the rows of its view query instead of the whole table (set by
    // "&OK" of a view dialog, cleared when the grid returns to the table). Editing is refused
    // while it is set.
    bool rawViewFiltered() const { return rawViewFiltered_; }
    bool averagesViewFiltered() const { return averagesViewFiltered_; }
    // The raw date/time layout the raw view dialog stored last.
    DatumZeitLayout rawExportLayout() const { return rawLayout_; }

public slots:
    // The commands of the menu, the speed bar and the popup menus.
    void CalcBtnClick();
    void NeuMittelClick();
    void PlausiBtnClick();
    void BerechnungsSpeedButton1Click();
    void ExportBtnClick();
    void Export1Click();
    void Mittelwerttabelle1Click();
    void SetupBtnClick();
    void DatenEditieren1Click();
    void RohListeClick();
    void NeuBerechnenClick();
    void DatenEditierenClick();
    void MittelListeClick();
    void InfoClick();
    void ImportRohClick();
    void BeendenClick() { close(); }
    // "&Diagramm...": a chart of the active tab's table, or of the grid whose popup menu was
    // used; no window when its choice is cancelled.
    void DiagrammClick();
    void DiagrammRohClick();
    void DiagrammMittelClick();

signals:
    // A command has changed the tables; open chart windows read them again.
    void tablesChanged();

public:
    // Imports the files into the raw table, shows the summary (or the failure) and the raw
    // grid with the new records. ImportRohClick asks for the files first.
    void importRaw(const std::vector<std::filesystem::path>& files);
    // A chart window over a table, not yet shown: it asks for its columns and period itself.
    ChartWindow* newChartWindow(ViewTable kind);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildSpeedBar();
    void buildPages();
    void buildStatusBar();
    QAction* addAction(QMenu* menu, std::string_view caption, void (TMainForm::*handler)());

    void notAvailable();

    // Record navigator on the data of the active tab.
    void navigate(int step);
    bool rawTabActive() const;
    // The user switched tabs: refused while raw changes wait for recalculation.
    void PageControl1Change(int index);
    bool rawChangesPending() const;
    void connectGrid(QTableView* grid, TableModel* model, Table& table);
    // Grids back on their tables after a command changed them.
    void reloadGrids();
    // While a long command runs, the averages grid and the record navigator are hidden.
    void setCommandRunning(bool running);
    // Raw and averages editing share these: the edit of the grid's selected cell, and the
    // undo of one entry of the table's change list.
    void editSelectedCell(QTableView* grid, TableModel* model, Table& table, ChangeList& changes,
                          ChangeTable kind, bool filteredView);
    void undoChange(QTableView* grid, TableModel* model, Table& table, ChangeList& changes,
                    ChangeTable kind, std::size_t index);
    // Whether a grid shows a filtered view instead of its whole table.
    bool filteredView(const QTableView* grid) const;
    // The grid shows the model; only a table's rows move the table's current record.
    void setGridModel(QTableView* grid, QAbstractItemModel* model);
    // Views: the grid of a tab shows the rows of its view query, or its whole table again
    // (`InitQueryRoh` / `InitQueryMittel`).
    void showView(int page);
    void showWholeTable(int page);
    void openChart(ViewTable kind);

    std::filesystem::path programDirectory_;
    QtInteraction boxes_;
    Interaction& interaction_;
    ActiveProgram program_;
    Table raw_;
    Table averages_;
    ViewQuery rawQuery_;
    ViewQuery averagesQuery_;
    TableModel* rawModel_ = nullptr;
    TableModel* averagesModel_ = nullptr;
    QueryModel* rawViewModel_ = nullptr;
    QueryModel* averagesViewModel_ = nullptr;
    bool rawViewFiltered_ = false;
    bool averagesViewFiltered_ = false;
    DatumZeitLayout rawLayout_ = DatumZeitLayout::EineSpalte;
    int shownPage_ = 0;
    bool pageByProgram_ = false;
    QTabWidget* pageControl_ = nullptr;
    QTableView* rawGrid_ = nullptr;
    QTableView* averagesGrid_ = nullptr;
    QToolBar* speedBar_ = nullptr;
    QLabel* statusPanels_[4] = {};
    QTimer* timer1_ = nullptr;
    QList<QAction*> navigatorActions_;
};

} // namespace velmo::ui
