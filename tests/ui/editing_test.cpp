/*
 * Exercises the raw-data editing commands of the main window: changing one cell through TEditForm,
 * undoing it from the TEditListForm list, and recalculating the averages while TAnimateDlg shows
 * progress. Each command opens a modal dialog and blocks until it closes. So whenOpen is always
 * armed before the command is called, and it polls for the active modal widget until its callback
 * accepts it. Every test starts from a fresh temporary station with one channel whose median
 * equals the record index, so the expected values follow from the row number.
 */
#include "common/messages.h"
#include "db/db_fixture.h"
#include "db/navigation.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/animate_dlg.h"
#include "ui/edit_form.h"
#include "ui/edit_list_form.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using velmo::makeDateTime;
using velmo::testing::ScriptedInteraction;
using velmo::testing::TempDir;

namespace {

// A station folder: channel t2m with the range -40 to 50; raw records every 10 minutes from
// 01.05.2024 00:10 for three days; record i has t2m___Med = i.
void writeStation(const TempDir& dir) {
    // From 01.05.2024 00:10 to 04.05.2024 00:00 in 10-minute steps there are 3 × 144 records. Row
    // i is stamped 00:10 + 10·i minutes, so row 16 falls at 02:50.
    velmo::testing::writeOneChannelStation(dir.path(), makeDateTime(2024, 5, 1, 0, 10),
                                           makeDateTime(2024, 5, 4));
}

constexpr int kMedColumn = 2; // Zeit, t2m___Min, t2m___Med, t2m___Max, t2m___Anz

// Runs `act` on the modal dialog of type T once it is open (polling, as the dialog may open
// after further events), then lets the command that opened it go on.
template <typename T> void whenOpen(velmo::ui::TMainForm& window, std::function<bool(T*)> act) {
    // The timer fires after 10 ms and reschedules itself whenever no modal dialog of type T is
    // active or act returns false. A callback returns false to keep waiting. act is captured by
    // value so each rescheduled call keeps its own copy.
    QTimer::singleShot(10, &window, [&window, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !act(dialog)) {
            whenOpen<T>(window, act);
        }
    });
}

// Types the entry into the edit dialog and presses "Ä&ndern".
void typeAndChange(velmo::ui::TMainForm& window, const QString& entry) {
    // Must be armed before DatenEditieren1Click, which blocks while the dialog is open; the entry
    // uses the decimal comma the dialog expects.
    whenOpen<velmo::ui::TEditForm>(window, [entry](velmo::ui::TEditForm* dialog) {
        dialog->entryField()->setText(entry);
        dialog->button("OKBtn")->click();
        return true;
    });
}

// Moves the raw table's cursor as a side effect. Record numbers count from 1, so grid row r is
// record r + 1.
double rawMed(velmo::ui::TMainForm& window, int row) {
    window.rawTable().setRecordNumber(row + 1);
    return window.rawTable().asReal("t2m___Med");
}

} // namespace

class EditingTest : public QObject {
    Q_OBJECT
private slots:
    // Neither the time column nor the count column can be edited. Each is refused with a
    // question-icon message, and no change is recorded.
    void refusalsOfTheSelectedColumn() {
        TempDir dir;
        writeStation(dir);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.showPage(0);
        const std::pair<int, std::string_view> cases[] = {
            {0, velmo::msg::kEditNoCell}, // Zeit
            {4, velmo::msg::kEditCountColumn},
        };
        for (const auto& [column, message] : cases) {
            window.rawGrid()->setCurrentIndex(window.rawGrid()->model()->index(3, column));
            window.DatenEditieren1Click();
            QCOMPARE(interaction.shown().back().text, std::string(message));
            QCOMPARE(interaction.shown().back().icon, velmo::MessageIcon::Question);
        }
        QVERIFY(window.program().rawChanges.empty());
    }

    void dialogShowsTheValueAndRefusesAnEntryOutsideTheRange() {
        TempDir dir;
        writeStation(dir);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.showPage(0);
        // Row 16 holds the value 16 at 01.05.2024 02:50, the values the dialog must show below.
        window.rawGrid()->setCurrentIndex(window.rawGrid()->model()->index(16, kMedColumn));
        bool seen = false;
        whenOpen<velmo::ui::TEditForm>(window, [&](velmo::ui::TEditForm* dialog) {
            seen = true;
            // QCOMPARE and QVERIFY return from the enclosing function on failure. The checks are
            // therefore wrapped in a lambda, so the callback still closes the dialog and returns
            // true rather than leaving the blocked command hanging.
            [&] {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Daten ändern"));
                QCOMPARE(dialog->label("RxLabelQuelle")->text(),
                         QString::fromStdString((dir / "db0005.db").string()));
                QCOMPARE(dialog->label("RxLabelDatum")->text(),
                         QStringLiteral("01.05.2024 02:50:00"));
                QCOMPARE(dialog->label("RxLabelMerkmal")->text(), QStringLiteral("t2m___Med"));
                QCOMPARE(dialog->label("RxLabelMin")->text(), QStringLiteral("-40"));
                QCOMPARE(dialog->label("RxLabelMax")->text(), QStringLiteral("50"));
                QCOMPARE(dialog->label("RxLabelAlt")->text(), QStringLiteral("16"));
                QCOMPARE(dialog->entryField()->text(), QStringLiteral("16"));
                QVERIFY(dialog->button("OKBtn")->isDefault());
                // Refused: the dialog stays open with the entry as typed.
                dialog->entryField()->setText(QStringLiteral("60"));
                dialog->button("OKBtn")->click();
                QCOMPARE(interaction.shown().back().text, std::string(velmo::msg::kRangeMessage));
                QVERIFY(dialog->isVisible());
                // Escape does not close it; "&Abbrechen" does, with the old value back.
                QTest::keyClick(dialog, Qt::Key_Escape);
                QVERIFY(dialog->isVisible());
                dialog->button("CancelBtn")->click();
                QCOMPARE(dialog->entryField()->text(), QStringLiteral("16"));
            }();
            // The dialog is still open only if a check inside the lambda failed before CancelBtn
            // was clicked.
            if (dialog->isVisible()) {
                dialog->done(QDialog::Rejected); // a failed check above
            }
            return true;
        });
        window.DatenEditieren1Click();
        QVERIFY(seen);
        QVERIFY(window.program().rawChanges.empty());
        // After the cancel, nothing is recorded and the stored value is still 16.
        QCOMPARE(rawMed(window, 16), 16.0);
    }

    void editUndoEditAgainAndRecalculate() {
        TempDir dir;
        writeStation(dir);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.show();
        window.showPage(0);
        QTableView* grid = window.rawGrid();

        // Edit: the value is written, the entry recorded, the grid shows the new value.
        grid->setCurrentIndex(grid->model()->index(16, kMedColumn));
        // The entry "12,5" is read with a decimal comma as 12.5, and the grid shows it back the
        // same way.
        typeAndChange(window, QStringLiteral("12,5"));
        window.DatenEditieren1Click();
        QCOMPARE(window.program().rawChanges.size(), std::size_t(1));
        QCOMPARE(rawMed(window, 16), 12.5);
        QCOMPARE(grid->model()->data(grid->model()->index(16, kMedColumn)),
                 QVariant(QStringLiteral("12,5")));
        // While a raw change is pending, switching to the averages page is refused and the page
        // stays at 0.
        window.pageControl()->setCurrentIndex(1);
        QCOMPARE(window.pageControl()->currentIndex(), 0);

        // Undo from the list after moving to another day.
        grid->setCurrentIndex(grid->model()->index(300, kMedColumn));
        bool listSeen = false;
        whenOpen<velmo::ui::TEditListForm>(window, [&](velmo::ui::TEditListForm* dialog) {
            listSeen = true;
            QTreeWidget* list = dialog->reportList();
            [&] {
                QCOMPARE(list->topLevelItemCount(), 1);
                QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("01.05.2024 02:50:00"));
                QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("t2m___Med"));
                QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("16"));
                QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("12,5"));
            }();
            list->setCurrentItem(list->topLevelItem(0));
            // BitBtn3 removes the selected entry and restores its old value, so the list becomes
            // empty.
            dialog->button("BitBtn3")->click();
            [&] { QCOMPARE(list->topLevelItemCount(), 0); }();
            dialog->button("OKBtn")->click();
            if (dialog->isVisible()) {
                dialog->done(QDialog::Rejected); // a failed check above
            }
            return true;
        });
        window.RohListeClick();
        QVERIFY(listSeen);
        QVERIFY(window.program().rawChanges.empty());
        QCOMPARE(rawMed(window, 16), 16.0);
        // Row 300 keeps its own value, so the undo touched only the edited record.
        QCOMPARE(rawMed(window, 300), 300.0);
        window.pageControl()->setCurrentIndex(1);
        // Once no change is pending, the switch to page 1 is allowed.
        QCOMPARE(window.pageControl()->currentIndex(), 1);
        window.showPage(0);

        // Edit again and recalculate: the day's averages hold the new value, the list is empty.
        grid->setCurrentIndex(grid->model()->index(16, kMedColumn));
        // 50 equals the channel maximum and is accepted, so the upper bound counts as inside the
        // range.
        typeAndChange(window, QStringLiteral("50"));
        window.DatenEditieren1Click();
        QCOMPARE(window.program().rawChanges.size(), std::size_t(1));
        bool finishedSeen = false;
        whenOpen<velmo::ui::TAnimateDlg>(window, [&](velmo::ui::TAnimateDlg* dialog) {
            // Returning false keeps whenOpen polling until OK is enabled, meaning the calculation
            // has finished.
            if (!dialog->button("OKBtn")->isEnabled()) {
                return false;
            }
            finishedSeen = true;
            [&] {
                QVERIFY(!dialog->button("InfoBtn")->isEnabled());
                QCOMPARE(dialog->bar()->value(), dialog->bar()->maximum());
                QCOMPARE(dialog->dateField()->text(), QStringLiteral("01.05.2024 02:50:00"));
            }();
            dialog->button("OKBtn")->click();
            return true;
        });
        // Recalculation clears the change list and leaves the averages page showing with one row,
        // for the edited day only.
        window.NeuBerechnenClick();
        QVERIFY(finishedSeen);
        QVERIFY(window.program().rawChanges.empty());
        QCOMPARE(window.pageControl()->currentIndex(), 1);
        QVERIFY(window.averagesGrid()->isVisible());
        QCOMPARE(window.averagesGrid()->model()->rowCount(), 1);
        velmo::Table& averages = window.averagesTable();
        QVERIFY(velmo::gotoset(averages, makeDateTime(2024, 5, 1)) > 0);
        // Records 0 to 143 (00:10 to 24:00) with 16 raised to 50: (10296 + 34) / 144 = 71.74.
        QCOMPARE(averages.asReal("t2m___Med"), 71.7);
        // The exact compare against 71.7, not 71.736, shows the median is stored with one decimal.
        // Anz counts the day's 144 records.
        QCOMPARE(averages.asReal("t2m___Anz"), 144.0);
        window.pageControl()->setCurrentIndex(0);
        QCOMPARE(window.pageControl()->currentIndex(), 0);
        // With no pending changes, closing the window succeeds.
        QVERIFY(window.close());
    }
};

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
