/*
 * Checks the raw-data import reached from the main window. The tests check that the File menu has
 * the import as its first item and what importRaw shows and stores for a good and a broken CSV
 * file. Each test builds its own temporary station with three raw records, a ScriptedInteraction
 * to collect the messages, and a TMainForm whose FormCreate must succeed first.
 */
#include "common/messages.h"
#include "db/db_fixture.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

using velmo::makeDateTime;
using velmo::testing::ScriptedInteraction;
using velmo::testing::TempDir;

namespace {

// A station whose raw table holds three records of 01.05.2024 00:10 to 00:30, channel t2m.
void writeStation(const TempDir& dir) {
    velmo::testing::writeOneChannelStation(dir.path(), makeDateTime(2024, 5, 1, 0, 10),
                                           makeDateTime(2024, 5, 1, 0, 30));
}

} // namespace

class ImportMenuTest : public QObject {
    Q_OBJECT
private slots:
    void fileMenuOffersTheImport() {
        TempDir dir;
        writeStation(dir);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        const QList<QAction*> menus = window.menuBar()->actions();
        QVERIFY(!menus.isEmpty());
        // The size is passed so the whole message text is used, not only up to a terminator.
        QCOMPARE(menus.first()->text(),
                 QString::fromUtf8(velmo::msg::kMenuFile.data(), velmo::msg::kMenuFile.size()));
        QCOMPARE(menus.first()->menu()->actions().first()->text(),
                 QString::fromUtf8(velmo::msg::kMenuImportRaw.data(),
                                   velmo::msg::kMenuImportRaw.size()));
    }

    void importShowsTheSummaryAndTheNewRecords() {
        TempDir dir;
        writeStation(dir);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        QCOMPARE(window.rawGrid()->model()->rowCount(), 3);
        const auto file = dir / "neu.csv";
        // The first data row repeats 00:30, already in the table, so it is skipped while 00:40 and
        // 00:50 are added: 3 + 2 = 5 records. "1,5" uses a decimal comma.
        velmo::testing::writeBytes(file, "Zeit;t2m___Med\r\n01.05.2024 00:30;9\r\n"
                                         "01.05.2024 00:40;1,5\r\n01.05.2024 00:50;2\r\n");
        window.importRaw({file});
        QCOMPARE(interaction.shown().back().icon, velmo::MessageIcon::Information);
        const std::string& text = interaction.shown().back().text;
        QVERIFY2(text.find("Importiert: 2\n") != std::string::npos, text.c_str());
        QVERIFY2(text.find("Übersprungen (Zeitstempel schon vorhanden): 1") != std::string::npos,
                 text.c_str());
        QCOMPARE(window.rawTable().recordCount(), 5LL);
        QCOMPARE(window.rawGrid()->model()->rowCount(), 5);
        // The import leaves the first tab current.
        QCOMPARE(window.pageControl()->currentIndex(), 0);
    }

    void failedImportShowsTheErrorAndChangesNothing() {
        TempDir dir;
        writeStation(dir);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        const auto file = dir / "kaputt.csv";
        velmo::testing::writeBytes(file, "Zeit;t2m___Med\r\n01.05.2024 00:40;9\r\nxx;1\r\n");
        window.importRaw({file});
        QCOMPARE(interaction.shown().back().icon, velmo::MessageIcon::Error);
        QVERIFY(interaction.shown().back().text.find("kaputt.csv, Zeile 3") != std::string::npos);
        QCOMPARE(window.rawTable().recordCount(), 3LL);
    }
};

QTEST_MAIN(ImportMenuTest)
#include "import_menu_test.moc"
