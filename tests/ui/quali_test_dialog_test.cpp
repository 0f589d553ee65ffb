/*
 * Tests of the quality-control run started from the main window. Separate demo station folders are
 * built with makeDemo, and TMainForm runs with a ScriptedInteraction. The menu command's Error.log
 * is compared byte for byte with the batch "qc" run. The setup dialog TAnsichtQualiDlg1 is checked
 * for its channel list and period rule, and a polling timer drives the correction walk by
 * answering whichever modal dialog is active.
 */
#include "batch_tool.h"
#include "common/messages.h"
#include "modal_dialogs.h"
#include "qc/quali_test_lauf.h"
#include "screenshot.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/ansicht_quali_dlg.h"
#include "ui/edit_form2.h"
#include "ui/kennwort_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

using velmo::testing::makeDemo;
using velmo::testing::readBytes;
using velmo::testing::screenshot;
using velmo::testing::ScriptedInteraction;
using velmo::testing::TempDir;
using velmo::testing::whenModal;
using velmo::ui::qs;
using velmo::ui::TAnsichtQualiDlg1;

namespace {

// Returns the batch tool's exit code for the "qc" command; the test expects 0.
int runBatchQc(const std::filesystem::path& dir) {
    return velmo::testing::runBatch(dir, "qc");
}

} // namespace

class QualiTestDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Two separate folders let both runs start from identical demo data without one run's
    // Error.log affecting the other. The setup dialog is confirmed with Weiter before the command
    // is triggered.
    void menuCommandAndBatchFindTheSameErrors() {
        TempDir menuDir;
        TempDir batchDir;
        makeDemo(menuDir.path());
        makeDemo(batchDir.path());
        QCOMPARE(runBatchQc(batchDir.path()), 0);

        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(menuDir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.show();
        whenModal<TAnsichtQualiDlg1>([](TAnsichtQualiDlg1* dialog) {
            screenshot(dialog, QStringLiteral("ansicht_quali.png"));
            dialog->button("WeiterButton1")->click();
        });
        QAction* command = nullptr;
        // The command is found by its menu text, not by an object name.
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == qs(velmo::msg::kMenuQualityControl)) {
                command = action;
            }
        }
        QVERIFY(command != nullptr);
        command->trigger();

        const std::string menuLog = readBytes(menuDir / "Error.log");
        QVERIFY(menuLog.size() > 100);
        QCOMPARE(menuLog, readBytes(batchDir / "Error.log"));
        // The correction question was asked and answered "No": no walk.
        QCOMPARE(interaction.shown().size(), size_t(1));
        QVERIFY(interaction.shown()[0].text.find("Fehler manuell korrigieren") !=
                std::string::npos);
        QCOMPARE(window.pageControl()->currentIndex(), 0);
    }

    // The run is built directly on the window's raw table and attributes and opened before the
    // dialog is constructed.
    void checkListAndPeriodRules() {
        TempDir dir;
        makeDemo(dir.path());
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        velmo::QualiTestLauf lauf(dir.path(), window.rawTable(), window.program().attributes,
                                  interaction);
        lauf.oeffnen();
        TAnsichtQualiDlg1 dialog(lauf);
        QCOMPARE(dialog.windowTitle(), qs("Variabiliäts und Plausibilitätstest"));
        QListWidget* list = dialog.QualiCheckBox1();
        // 11 channels × Min, Med and Max = 33 rows.
        QCOMPARE(list->count(), 33); // Min, Med and Max of the eleven channels, no count field
        QCOMPARE(list->item(7)->text(), qs("t2m___Med      (Lufttemperatur 2 m)"));
        list->item(7)->setCheckState(Qt::Unchecked);
        for (int i = 0; i < list->count(); ++i) {
            // Unchecking t2m Med at row 7 also unchecks rows 6 and 8, the other two rows of the
            // same channel.
            QCOMPARE(list->item(i)->checkState(), (i >= 6 && i <= 8) ? Qt::Unchecked : Qt::Checked);
        }
        dialog.button("LoeschenButton1")->click();
        // Loeschen unchecks every row and also updates the run's list, not only the widget.
        QVERIFY(!lauf.liste().items()[0].checked);
        QCOMPARE(list->item(32)->checkState(), Qt::Unchecked);
        dialog.button("AllesButton1")->click();
        QCOMPARE(list->item(32)->checkState(), Qt::Checked);
        QCOMPARE(dialog.DateEdit1()->date(), QDate(2023, 1, 1));
        QCOMPARE(dialog.DateEdit2()->date(), QDate(2024, 1, 1));

        QString told;
        // Setting a start after the end opens a modal message box, so its handler must be
        // registered before setDate.
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        dialog.DateEdit1()->setDate(QDate(2024, 1, 2));
        QCOMPARE(told, qs("Die Zeitangabe ist größer als das Ende!"));
        QCOMPARE(dialog.DateEdit1()->date(), QDate(2023, 1, 1));
        QCOMPARE(lauf.zeitraum().startRecord(), 1LL);
        // The rejected date leaves the run's period at the full record range, from 1 to the raw
        // table's record count.
        QCOMPARE(lauf.zeitraum().endRecord(), window.rawTable().recordCount());
    }

    // The correction question is answered Yes, so the walk runs. The menu command blocks in nested
    // modal loops, so a 5 ms timer checks the active modal widget and answers it.
    void walkAsksForTheKennwortBeforeEveryError() {
        TempDir dir;
        makeDemo(dir.path());
        ScriptedInteraction interaction;
        interaction.answer(velmo::ButtonYes); // correct the errors
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.show();
        int kennwortDialogs = 0;
        int correctionDialogs = 0;
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* setup = qobject_cast<TAnsichtQualiDlg1*>(modal)) {
                setup->button("WeiterButton1")->click();
            } else if (auto* kennwort = qobject_cast<velmo::ui::TPasswortDlg*>(modal)) {
                ++kennwortDialogs;
                // Enters the password expected by the walk and confirms it.
                kennwort->PasswortEdit1()->setText(QStringLiteral("wolkenei"));
                kennwort->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
            } else if (auto* correction = qobject_cast<velmo::ui::TEditForm2*>(modal)) {
                ++correctionDialogs;
                // Every correction dialog must be preceded by its own password dialog, so both
                // counts rise together.
                QCOMPARE(correctionDialogs, kennwortDialogs);
                // Weiter on the first two corrections and Cancel on the third ends the walk, which
                // makes both totals 3.
                correction->button(correctionDialogs < 3 ? "WeiterBtn" : "CancelBtn")->click();
            }
        });
        driver.start();
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == qs(velmo::msg::kMenuQualityControl)) {
                action->trigger();
                break;
            }
        }
        driver.stop();
        QCOMPARE(kennwortDialogs, 3);
        QCOMPARE(correctionDialogs, 3);
    }
};

QTEST_MAIN(QualiTestDialogTest)
#include "quali_test_dialog_test.moc"
