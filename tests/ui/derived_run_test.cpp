/*
 * Drives the main window's derived-values command against a temporary station folder and checks
 * what it reports, the progress caption, the columns it adds to the averages grid and the file it
 * writes. writeStation builds the session file, the Angström tables and a raw database. Each test
 * then constructs TMainForm with a ScriptedInteraction, which records messages and progress
 * instead of showing them, calls FormCreate, and reaches the command through its menu text or its
 * tool-button hint. The second test deletes the latitude line first to check the warning path.
 */
#include "common/messages.h"
#include "config/monthly_table.h"
#include "config/session_file.h"
#include "db/db_fixture.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using velmo::makeDateTime;
using velmo::testing::ScriptedInteraction;
using velmo::testing::TempDir;

namespace {

// A station at 50° N 10° E with global radiation and temperature in 10-minute records over
// two days of June 2023.
void writeStation(const TempDir& dir) {
    // The two channel codes gs and t2m reappear below as raw table columns, padded with spaces to
    // five characters.
    velmo::testing::writeBytes(
        dir / "sessions.ini",
        "[Allgemein]\r\nAktiv=Station1\r\n\r\n[Station1]\r\nBezeichnung=Versuchsfeld Nord\r\n"
        "StatNr=007\r\nStatName=Teststation\r\nDBPfad=db0005.db\r\nMittelwertzeit=10\r\n"
        "Laenge=010,00 Ost\r\nBreite=50,00 Nord\r\nZeitzone=1\r\n"
        "MW1=\"gs,GS,Globalstrahlung,x,0,$00,\"0,00\",\"0,00\",\"0,00\",\"1300,00\"\"\r\n"
        "MW2=\"t2m,LT,Lufttemperatur,x,0,$00,\"0,00\",\"0,00\",\"-40,00\",\"50,00\"\"\r\n");
    // The standard Angström coefficients, as the station properties dialog writes them.
    for (const velmo::MonthlyTableKey& table : velmo::monthlyTablesWriteOrder()) {
        // Only the tables whose keys start with "Angstroem" are written; reading one from an empty
        // IniDocument yields its default values, which are then formatted and stored under that
        // key.
        if (table.key.starts_with("Angstroem")) {
            velmo::sessionFile(dir.path())
                .writeString("Station1", table.key,
                             velmo::formatMonthlyTable(
                                 velmo::readMonthlyTable(velmo::IniDocument(), "", table)));
        }
    }
    // Stamps every 10 minutes from 21 June 00:00 to 22 June 23:50 give 2 × 144 = 288 raw records.
    velmo::testing::makeRawTable(dir / "db0005.db", {"gs   ", "t2m  "},
                                 velmo::testing::stampsEvery(makeDateTime(2023, 6, 21),
                                                             makeDateTime(2023, 6, 22, 23, 50),
                                                             10));
}

// Returns the first QAction among all the window's children whose text equals the given UTF-8 text
// exactly, or nullptr when none matches.
QAction* actionNamed(QWidget& window, std::string_view text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QString::fromUtf8(text.data(), static_cast<int>(text.size()))) {
            return action;
        }
    }
    return nullptr;
}

// Same search as actionNamed, but it matches tool buttons by tooltip.
QToolButton* buttonWithHint(QWidget& window, std::string_view hint) {
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->toolTip() == QString::fromUtf8(hint.data(), static_cast<int>(hint.size()))) {
            return button;
        }
    }
    return nullptr;
}

// The result of messageText is dereferenced without a check, so the number must have a text.
std::string message(int number) {
    return std::string(*velmo::messageText(number));
}

} // namespace

class DerivedRunTest : public QObject {
    Q_OBJECT
private slots:
    void menuAndButtonRunTheDerivedValues() {
        TempDir dir;
        writeStation(dir);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        QAction* menu = actionNamed(window, velmo::msg::kMenuDerived);
        QVERIFY(menu != nullptr);

        // The new averages table has no days yet.
        menu->trigger();
        QCOMPARE(interaction.shown().back().text, message(64972));

        velmo::Table& averages = window.averagesTable();
        // Appends and posts one row per day, 21 and 22 June, setting only field 0, the date.
        for (int day : {21, 22}) {
            averages.append();
            averages.setDateTime(0, makeDateTime(2023, 6, day));
            averages.post();
        }
        // The column count is taken before the run, so the later checks are relative to it.
        const int columnsBefore = window.averagesGrid()->model()->columnCount();
        menu->trigger();
        QCOMPARE(interaction.shown().back().text, message(64948));
        QCOMPARE(interaction.shown().back().icon, velmo::MessageIcon::Information);
        QCOMPARE(interaction.progress().back().caption, std::string("Berechnung läuft ..."));

        // The grid shows the added columns SA, SU, TL and SD.
        QAbstractItemModel* model = window.averagesGrid()->model();
        // Four new columns, SA, SU, TL and SD, are appended after the existing ones; the first
        // row's SA cell is the value for 21 June.
        QCOMPARE(model->columnCount(), columnsBefore + 4);
        QCOMPARE(model->headerData(columnsBefore, Qt::Horizontal).toString(), QStringLiteral("SA"));
        QCOMPARE(model->data(model->index(0, columnsBefore)).toString(),
                 QStringLiteral("03:55:33"));
        // After the run, both the raw and the averages table are back on record 1.
        QCOMPARE(window.rawTable().recordNumber(), 1LL);
        QCOMPARE(window.averagesTable().recordNumber(), 1LL);
        // The output file name combines StatNr 007 with the year of the data, 2023.
        QVERIFY(std::filesystem::exists(dir / "007-2023.dat"));
        QVERIFY(window.averagesGrid()->updatesEnabled());

        QToolButton* button = buttonWithHint(window, velmo::msg::kHintDerived);
        QVERIFY(button != nullptr);
        // The tool button runs the same command, so it must add exactly one message with the same
        // text.
        const std::size_t shown = interaction.shown().size();
        button->click();
        QCOMPARE(interaction.shown().size(), shown + 1);
        QCOMPARE(interaction.shown().back().text, message(64948));
    }

    void missingLocationIsReportedAndTheGridsStayLive() {
        TempDir dir;
        writeStation(dir);
        std::string ini = velmo::testing::readBytes(dir / "sessions.ini");
        // Erases the whole Breite entry, its CRLF included, so the station has no latitude.
        ini.erase(ini.find("Breite="), std::string("Breite=50,00 Nord\r\n").size());
        velmo::testing::writeBytes(dir / "sessions.ini", ini);
        ScriptedInteraction interaction;
        velmo::ui::TMainForm window(dir.path(), &interaction);
        QVERIFY(window.FormCreate());
        window.averagesTable().append();
        window.averagesTable().setDateTime(0, makeDateTime(2023, 6, 21));
        window.averagesTable().post();
        actionNamed(window, velmo::msg::kMenuDerived)->trigger();
        QCOMPARE(interaction.shown().back().text, message(64946));
        QCOMPARE(interaction.shown().back().icon, velmo::MessageIcon::Warning);
        // Even on this early warning, both grids must have updates enabled again.
        QVERIFY(window.rawGrid()->updatesEnabled());
        QVERIFY(window.averagesGrid()->updatesEnabled());
    }
};

QTEST_MAIN(DerivedRunTest)
#include "derived_run_test.moc"
