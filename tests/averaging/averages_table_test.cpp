/*
 * Tests Auswertunganlegen, which creates the averages table beside the raw table file. It names
 * the file by appending AUS to the stem and lays out Datum plus Min, Med, Max and Anz per channel.
 * It leaves the table closed and stores the path in the program. The fixture covers a table that
 * already exists: the user is asked, No keeps everything, and Yes recreates the table without
 * added columns or records. indexesOf reads SQLite's index list directly to check which indexes
 * exist.
 */
#include "averaging/averages_table.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmo {
namespace {

using testing::ScriptedInteraction;
using testing::TempDir;

// A channel with only its code set; every other member keeps its default.
TMerkmal merkmal(const std::string& code) {
    TMerkmal m;
    m.code = code;
    return m;
}

// Channels keyed by their code in the given order, which the tests expect as the column order.
ActiveProgram programWith(const std::vector<std::string>& codes) {
    ActiveProgram program;
    for (const std::string& code : codes) {
        program.attributes.emplace_back(code, merkmal(code));
    }
    return program;
}

// The index list of the table as SQLite reports it: (unique, origin) of each index.
std::vector<std::pair<int, std::string>> indexesOf(const std::filesystem::path& file,
                                                   const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, ("PRAGMA index_list(\"" + table + "\")").c_str(), -1, &stmt, nullptr);
    std::vector<std::pair<int, std::string>> indexes;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        indexes.emplace_back(sqlite3_column_int(stmt, 2),
                             reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return indexes;
}

TEST(Auswertunganlegen, CreatesDatumAndFourFieldsPerChannelInChannelOrder) {
    TempDir dir;
    ActiveProgram program = programWith({"t2m  ", "nied "});
    Table averages;
    ScriptedInteraction ui;
    ASSERT_TRUE(Auswertunganlegen(program, dir / "db0005.db", averages, ui));
    EXPECT_TRUE(ui.shown().empty()); // nothing to ask: the table did not exist
    EXPECT_FALSE(averages.isOpen());
    EXPECT_EQ(program.averagesTablePath, (dir / "db0005AUS.db").string());
    averages.open(dir / "db0005AUS.db");
    EXPECT_EQ(averages.tableName(), "db0005AUS");
    // Blanks of a code become underscores and a further underscore joins the suffix: "t2m  " gives
    // "t2m__" + "_Min" = "t2m___Min", and "nied " gives "nied__Min".
    EXPECT_EQ(averages.fieldNames(),
              (std::vector<std::string>{"Datum", "t2m___Min", "t2m___Med", "t2m___Max", "t2m___Anz",
                                        "nied__Min", "nied__Med", "nied__Max", "nied__Anz"}));
    EXPECT_EQ(averages.fieldType(0), FieldType::Date);
    EXPECT_EQ(averages.fieldType(2), FieldType::Real);
    EXPECT_EQ(averages.fieldType(4), FieldType::Integer);
    // The table opens ordered by Datum.
    EXPECT_EQ(averages.currentIndex(), "Datum");
    EXPECT_TRUE(averages.isEmpty());
    const auto indexes = indexesOf(dir / "db0005AUS.db", "db0005AUS");
    ASSERT_EQ(indexes.size(), 1u);
    // Exactly one index, unique and made for the primary key; no separate index on Datum exists.
    EXPECT_EQ(indexes[0], (std::pair<int, std::string>{1, "pk"}));
}

TEST(Auswertunganlegen, AProgramWithoutChannelsGivesDatumAlone) {
    TempDir dir;
    ActiveProgram program;
    Table averages;
    ScriptedInteraction ui;
    // A path without the .db extension still yields "db0005AUS" from its stem.
    ASSERT_TRUE(Auswertunganlegen(program, dir / "db0005", averages, ui));
    averages.open(dir / "db0005AUS");
    EXPECT_EQ(averages.fieldNames(), (std::vector<std::string>{"Datum"}));
}

class ExistingAveragesTable : public ::testing::Test {
protected:
    // Creates the table, then adds the column SD and one record, so a recreation can be seen to
    // drop both.
    void SetUp() override {
        ASSERT_TRUE(Auswertunganlegen(program, dir / "db0005.db", averages, ui));
        averages.open(dir / "db0005AUS.db");
        averages.addColumn({"SD", FieldType::Real});
        averages.append();
        averages.setDateTime(0, makeDateTime(2001, 5, 1));
        averages.setReal(averages.fieldIndex("t2m___Med"), 12.3);
        averages.post();
    }
    TempDir dir;
    ActiveProgram program = programWith({"t2m  "});
    Table averages;
    ScriptedInteraction ui;
};

TEST_F(ExistingAveragesTable, AnsweringNoKeepsTheTableAndItsValues) {
    // The scripted interaction answers the coming question with No.
    ui.answer(ButtonNo);
    EXPECT_FALSE(Auswertunganlegen(program, dir / "db0005.db", averages, ui));
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, "Die Auswertungstabelle besteht bereits.\nSoll die Datei neu "
                                  "angelegt werden?\nAlle bereits berechneten Werte gehen dann "
                                  "verloren!");
    EXPECT_EQ(ui.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(ui.shown()[0].buttons, ButtonYes | ButtonNo);
    // After No the table stays open with its record and value.
    EXPECT_TRUE(averages.isOpen());
    averages.first();
    EXPECT_EQ(averages.recordCount(), 1);
    EXPECT_EQ(averages.asReal("t2m___Med"), 12.3);
}

TEST_F(ExistingAveragesTable, AnsweringYesCreatesItAnewWithoutDerivedColumnsOrValues) {
    ui.answer(ButtonYes);
    EXPECT_TRUE(Auswertunganlegen(program, dir / "db0005.db", averages, ui));
    EXPECT_FALSE(averages.isOpen());
    averages.open(dir / "db0005AUS.db");
    EXPECT_TRUE(averages.isEmpty());
    EXPECT_FALSE(averages.findField("SD").has_value());
    // Datum plus the four fields of the one channel; SD is gone.
    EXPECT_EQ(averages.fieldCount(), 5);
}

} // namespace
} // namespace velmo
