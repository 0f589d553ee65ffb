#pragma once

#include "ui/qt_interaction.h"

#include <QMainWindow>
#include <filesystem>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;

namespace velmo::ui {

// The main window: the frame of every command of the system.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(std::filesystem::path programDirectory, QWidget* parent = nullptr);

    // Start-up of the window. False when a start-up warning ends the program.
    bool FormCreate();

    QTabWidget* pageControl() const { return pageControl_; }
    QLabel* statusPanel(int index) const { return statusPanels_[index]; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildSpeedBar();
    void buildPages();
    void buildStatusBar();
    QAction* addAction(QMenu* menu, std::string_view caption, void (TMainForm::*handler)());

    // Commands.
    void CalcBtnClick();
    void NeuMittelClick();
    void PlausiBtnClick();
    void BerechnungsSpeedButton1Click();
    void ExportBtnClick();
    void ExportRohClick();
    void ExportMittelClick();
    void SetupBtnClick();
    void DatenEditieren1Click();
    void RohListeClick();
    void NeuBerechnenClick();
    void DatenEditierenClick();
    void MittelListeClick();
    void InfoClick();
    void BeendenClick() { close(); }
    void notAvailable();

    // Record navigator on the data of the active tab.
    void navigate(int step);
    // Status panels 3 and 4 (every 200 ms).
    void DBGridRohColEnter();
    bool rawTabActive() const;

    std::filesystem::path programDirectory_;
    QtInteraction interaction_;
    QTabWidget* pageControl_ = nullptr;
    QTableView* rawGrid_ = nullptr;
    QTableView* averagesGrid_ = nullptr;
    QToolBar* speedBar_ = nullptr;
    QLabel* statusPanels_[4] = {};
    QTimer* timer1_ = nullptr;
};

} // namespace velmo::ui
