/*
 * Checks how TMainForm starts on a station folder and what it offers afterwards. writeStation
 * fills the folder with a chosen number of 10-minute raw records. FormCreate refuses a missing or
 * empty raw table with a message. If the averages table is missing, FormCreate creates it and
 * opens on the averages tab. Pending raw changes block both the tab change and closing. Further
 * tests follow the averaging command through its period dialog, which must be answered while
 * modal. They also cover the yes/no question before the averages table is cleared, and the German
 * menu texts with shortcuts and enabled states.
 */
#include "common/messages.h"
#include "db/db_fixture.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/period_dialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using velmo::makeDateTime;
using velmo::testing::ScriptedInteraction;
using velmo::testing::TempDir;

namespace {

// A station folder with the one-channel test station and `records` raw records every 10
// minutes from 01.05.2024 00:10.
void writeStation(const TempDir& dir, int records) {
    // The last record lies (records − 1) × 10 minutes after the first: 144 records end at 00:10 +
    // 1430 min = 00:00 on 2 May. With 0 records the end falls before the start, which is how the
    // empty-table test gets its station.
    const auto first = makeDateTime(2024, 5, 1, 0, 10);
    velmo::testing::writeOneChannelStation(dir.path(), first,
                                           first + std::chrono::minutes(10 * (records - 1)));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void missingRawTableEndsTheProgram() {
        TempDir dir;
        writeStation(dir, 1);
        std::filesystem::remove(dir / "db0005.db");
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(!window.FormCreate());
        QCOMPARE(interaction.shown().size(), std::size_t(1));
        const std::string& text = interaction.shown()[0].text;
        QCOMPARE(interaction.shown()[0].icon, velmo::MessageIcon::Warning);
        // The warning is the start text, a newline, the full path of the missing file, then the
        // end text.
        QCOMPARE(text, std::string(velmo::msg::kRawTableMissingStart) + "\n" +
                           (dir / "db0005.db").string() +
                           std::string(velmo::msg::kRawTableMissingEnd));
    }

    void emptyRawTableEndsTheProgram() {
        TempDir dir;
        writeStation(dir, 0);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(!window.FormCreate());
        QCOMPARE(interaction.shown().back().text, std::string(velmo::msg::kRawTableUnusable));
    }

    void missingAveragesTableIsCreatedAndShown() {
        TempDir dir;
        writeStation(dir, 300);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        QVERIFY(interaction.shown().empty());
        QVERIFY(std::filesystem::exists(dir / "db0005AUS.db"));
        QCOMPARE(window.pageControl()->currentIndex(), 1);
        QCOMPARE(window.averagesGrid()->model()->rowCount(), 0);
        QCOMPARE(window.averagesGrid()->model()->columnCount(), 5);
        QCOMPARE(window.rawGrid()->model()->rowCount(), 300);

        // The next start finds the table and begins on "Rohdaten".
        window.close();
        velmo::ui::TMainForm again(dir.path(), &interaction);
        QVERIFY(again.FormCreate());
        QCOMPARE(again.pageControl()->currentIndex(), 0);
    }

    void captionAndStatusPanels() {
        TempDir dir;
        writeStation(dir, 144);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        QCOMPARE(window.windowTitle(), QStringLiteral("Dozovavirazadir - 7 Teststation"));
        QCOMPARE(window.statusPanel(0)->text(), QStringLiteral("Versuchsfeld Nord"));
        window.showPage(0);
        window.rawGrid()->setCurrentIndex(window.rawGrid()->model()->index(16, 2));
        // The handler is called directly after moving the current cell, and panels 2 and 3 are
        // read only after it.
        window.DBGridRohColEnter();
        QCOMPARE(window.statusPanel(2)->text(), QStringLiteral("db0005.db"));
        // Row index 16 is the 17th of 144 records; its time is 00:10 + 16 × 10 min = 02:50.
        QCOMPARE(window.statusPanel(3)->text(), QStringLiteral("17/144"));
        QCOMPARE(window.rawGrid()->model()->data(window.rawGrid()->model()->index(16, 0)),
                 QVariant(QStringLiteral("01.05.2024 02:50")));
        QCOMPARE(window.rawGrid()->model()->data(window.rawGrid()->model()->index(16, 2)),
                 QVariant(QStringLiteral("16")));
        QCOMPARE(window.rawGrid()->model()->data(window.rawGrid()->model()->index(16, 1)),
                 QVariant(QStringLiteral("15,5")));
    }

    void pendingRawChangesHoldTabAndWindow() {
        TempDir dir;
        writeStation(dir, 144);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.show();
        window.showPage(0);
        // One pending raw change is enough to block both the tab change and closing.
        window.program().rawChanges.push_back(
            {"t2m___Med", {"01.05.2024 00:10:00", "t2m___Med", "0", "5"}});

        window.pageControl()->setCurrentIndex(1);
        // The tab change is undone: the index is back on 0 and an information message explains
        // why.
        QCOMPARE(window.pageControl()->currentIndex(), 0);
        QCOMPARE(interaction.shown().back().text, std::string(velmo::msg::kRawChangesPendingTab));
        QCOMPARE(interaction.shown().back().icon, velmo::MessageIcon::Information);

        // close() returns false while the list is not empty.
        QVERIFY(!window.close());
        QCOMPARE(interaction.shown().back().text, std::string(velmo::msg::kRawChangesPendingClose));

        // Once the list is empty (recalculation or undo), both are possible again.
        window.program().rawChanges.clear();
        window.pageControl()->setCurrentIndex(1);
        QCOMPARE(window.pageControl()->currentIndex(), 1);
        QVERIFY(window.close());
    }

    void averagingRunFromThePeriodDialog() {
        TempDir dir;
        // 00:10 of 1 May to 00:00 of 4 May: three whole days.
        writeStation(dir, 3 * 144);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.show();
        window.showPage(0);

        QString shownFrom;
        QString shownTo;
        // A zero timer fires inside the period dialog's modal loop, after CalcBtnClick has opened
        // it. It reads the shown dates and starts the run, so the values are in place once the
        // call returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = window.findChild<velmo::ui::TCalPrepdlg*>();
            QVERIFY(dialog != nullptr && dialog->isVisible());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Berechnung ausführen"));
            shownFrom = dialog->fromEdit()->text();
            shownTo = dialog->toEdit()->text();
            dialog->findChild<QPushButton*>(QStringLiteral("BerechnungBtn"))->click();
        });
        // Invoked by name, so CalcBtnClick must be a slot or invokable method; invokeMethod
        // returns false otherwise.
        QVERIFY(QMetaObject::invokeMethod(&window, "CalcBtnClick"));

        // The shown period runs from the day of the first record to the day of the last one, 00:00
        // of 4 May.
        QCOMPARE(shownFrom, QStringLiteral("01.05.2024"));
        QCOMPARE(shownTo, QStringLiteral("04.05.2024"));
        QCOMPARE(window.pageControl()->currentIndex(), 1);
        QVERIFY(window.averagesGrid()->isVisible());
        // The run reports exactly one progress, with this caption, and ends it.
        QCOMPARE(interaction.progress().size(), std::size_t(1));
        QCOMPARE(interaction.progress()[0].caption, std::string("Berechnung läuft..."));
        QVERIFY(interaction.progress()[0].ended);
        // The records of 1 to 3 May make three complete days; 4 May holds only its midnight.
        QCOMPARE(window.averagesGrid()->model()->rowCount(), 3);
        const auto* model = window.averagesGrid()->model();
        QCOMPARE(model->data(model->index(0, 0)), QVariant(QStringLiteral("01.05.2024")));
        // Day 1 holds 00:10 to the next midnight: records 1..144 with Med 0..143, mean 71,5.
        QCOMPARE(model->data(model->index(0, 2)), QVariant(QStringLiteral("71,5")));
        QVERIFY(interaction.shown().empty());
    }

    void createAveragesTableAnewAsksFirst() {
        TempDir dir;
        writeStation(dir, 3 * 144);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.showPage(0);
        {
            // One record dated 1 May is added so there is something for the recreation to remove.
            velmo::Table& averages = window.averagesTable();
            averages.append();
            averages.setDateTime(0, makeDateTime(2024, 5, 1));
            averages.post();
        }
        window.averagesGrid()->model()->rowCount(); // the grid shows the table

        // The answer is queued before the click, so the question is answered No and the table
        // keeps its row.
        interaction.answer(velmo::ButtonNo);
        QVERIFY(QMetaObject::invokeMethod(&window, "NeuMittelClick"));
        QCOMPARE(interaction.shown().back().icon, velmo::MessageIcon::Question);
        QCOMPARE(interaction.shown().back().buttons,
                 velmo::MessageButtons(velmo::ButtonYes | velmo::ButtonNo));
        QCOMPARE(window.pageControl()->currentIndex(), 1);
        QCOMPARE(window.averagesGrid()->model()->rowCount(), 1);

        interaction.answer(velmo::ButtonYes);
        QVERIFY(QMetaObject::invokeMethod(&window, "NeuMittelClick"));
        // After Yes the grid is empty and the file on disk is recreated with no records and five
        // fields.
        QCOMPARE(window.averagesGrid()->model()->rowCount(), 0);
        velmo::Table reopened;
        reopened.open(dir / "db0005AUS.db");
        QCOMPARE(reopened.recordCount(), 0LL);
        QCOMPARE(reopened.fieldCount(), 5);
    }

    void menuItemsAsTheUsersKnowThem() {
        TempDir dir;
        // No interaction is given and FormCreate is not called; the menus already exist after
        // construction.
        velmo::ui::TMainForm window(dir.path());
        QStringList menus;
        for (QAction* menu : window.menuBar()->actions()) {
            menus << menu->text();
        }
        QCOMPARE(menus, (QStringList{"&Datei", "&Bearbeiten", "&Aktionen", "E&xport", "&Hilfe"}));

        const QList<QAction*> edit = window.menuBar()->actions()[1]->menu()->actions();
        QStringList editTexts;
        for (QAction* item : edit) {
            editTexts << (item->isSeparator() ? QStringLiteral("-") : item->text());
            // Every Edit item is disabled; separators are listed as "-".
            QVERIFY(!item->isEnabled() || item->isSeparator());
        }
        QCOMPARE(editTexts,
                 (QStringList{"&Rückgängig", "&Wiederholen <Befehl>", "-", "A&usschneiden",
                              "&Kopieren", "&Einfügen", "&Inhalte einfügen...", "-", "&Suchen...",
                              "Erse&tzen...", "&Gehe zu..."}));
        // Counting the separator at index 2, edit[5] is "&Einfügen", which carries Ctrl+V.
        QCOMPARE(edit[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(edit[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));

        QStringList actions;
        for (QAction* item : window.menuBar()->actions()[2]->menu()->actions()) {
            actions << item->text();
            QVERIFY(item->isEnabled());
        }
        const QStringList expected{
            "Mittelwerttabelle &neu",    "&Variabilitäts und Plausibilitätstest",
            "&Zusatzwerte berechnen...", "Mi&ttelwerte berechnen...",
            "&Rohdaten bearbeiten",      "&Mittelwerte bearbeiten"};
        // Only the first six Actions items are compared, so further items may follow.
        QCOMPARE(actions.mid(0, expected.size()), expected);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
