/*
 * Tests the variability run command VariPlausiSpeedButton1Click from end to end on a temporary
 * station folder, together with the period selection PruefZeitraum and the channel list
 * MesswertListe. Command ties a QcStation to a scripted interaction, a scripted set-up dialog and
 * a file remover. Each run opens the raw table afresh and is given a pinned clock, so the protocol
 * and error logs can be compared with golden files. ScriptedDialog stands in for the set-up
 * dialog: it applies an optional action to the prepared run and, only when ok is set, presses
 * Weiter before returning. The period tests work on 289 ten-minute records.
 */
#include "common/messages.h"
#include "fixed_clock.h"
#include "qc/quali_test_lauf.h"
#include "qc_station.h"
#include "support/golden_file.h"
#include "support/scripted_interaction.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmo {
namespace {

using testing::QcStation;
using testing::qkEntry;
using testing::readBytes;
using testing::ScriptedInteraction;

// The QK3 entry for "t2m  " has limits of -37 and 43 and a variability of 10. The stations below
// have QK1 and QK2 stored as not set and QK3 set to this entry.
const std::string kT2m = qkEntry("t2m  ", -37, 43, 10);

// The set-up dialog as a test drives it: an action on the prepared run, then OK or cancel.
class ScriptedDialog : public QualiTestDialog {
public:
    std::function<void(QualiTestLauf&)> action;
    bool ok = true;
    int shown = 0;

    // shown counts the calls, so a test can prove that the dialog never opened. When ok is false,
    // Weiter is skipped and false is returned, which acts as a cancel.
    bool exec(QualiTestLauf& lauf) override {
        ++shown;
        if (action) {
            action(lauf);
        }
        if (ok) {
            lauf.WeiterButton1Click();
        }
        return ok;
    }
};

// The clock starts at a fixed time and steps by 1 on each reading, so the times written to the
// logs come out the same on every run.
Clock pinnedClock() {
    return testing::steppingClock({2023, 6, 1, 9, 5, 3, 7}, 1);
}

struct Command {
    explicit Command(QcStation& s) : station(s) {}
    QcStation& station;
    ScriptedInteraction interaction;
    ScriptedDialog dialog;
    // This defaults to the real removeFile. A test can replace it with a remover that fails.
    FileRemover remove = removeFile;

    QualiTestErgebnis run() {
        // The table is opened for each run, so a second run sees the file as the first one left
        // it.
        Table raw;
        raw.open(station.rawFile());
        AttributeList attributes = station.attributes();
        return VariPlausiSpeedButton1Click(station.home(), raw, attributes, interaction, dialog,
                                           nullptr, pinnedClock(), remove);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const auto& s : interaction.shown()) {
            shown.push_back(s.text);
        }
        return shown;
    }
};

TEST(VariPlausiCommand, RunWithErrorsAsksAndWritesTheProtocolGolden) {
    QcStation station({"", "", kT2m});
    // The differences between neighbouring values are 10.5 and 0. Only 10.5 is above kT2m's
    // variability of 10, which matches the one error expected. The run then asks whether the error
    // should be corrected by hand.
    station.writeRaw({{"t2m___Med", {20.0, 30.5, 30.5}}}, 3);
    Command command{station};
    const auto result = command.run();
    EXPECT_TRUE(result.ran);
    EXPECT_EQ(result.errorCount, 1);
    ASSERT_EQ(command.interaction.shown().size(), 1u);
    EXPECT_EQ(command.interaction.shown()[0].text,
              "Es wurden beim Variabilitätstest 1 Fehler gefunden\r\nWollen Sie die Fehler "
              "manuell korrigieren?");
    EXPECT_EQ(command.interaction.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(command.interaction.shown()[0].buttons, ButtonYes | ButtonNo);
    EXPECT_TRUE(testing::matchesGolden(station.home() / "velmoclc.log",
                                       "qc/data/protocol_run_with_errors.log"));
}

TEST(VariPlausiCommand, RunWithoutErrorsSaysSoAndLeavesStartAndEndLine) {
    QcStation station({"", "", kT2m});
    // No columns are given, so every field holds 0 and there is nothing to report. Both runs show
    // the same Warning, and Error.log has to hold both runs as the golden file shows.
    station.writeRaw({}, 3);
    Command command{station};
    command.run();
    command.run();
    EXPECT_EQ(command.texts(), (std::vector<std::string>(2, std::string(msg::kQualiNoErrors))));
    EXPECT_EQ(command.interaction.shown()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(
        testing::matchesGolden(station.home() / "Error.log", "qc/data/error_two_empty_runs.log"));
}

TEST(VariPlausiCommand, CancelWritesItsProtocolLineAndLeavesErrorLogAlone) {
    QcStation station({"", "", kT2m});
    station.writeRaw({{"t2m___Med", {50.0, 50.0}}}, 2);
    Command command{station};
    // The run is cancelled in the dialog: it reports that it did not run and shows nothing. It
    // creates no Error.log but still writes its own line to the protocol.
    command.dialog.ok = false;
    EXPECT_FALSE(command.run().ran);
    EXPECT_TRUE(command.interaction.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(station.home() / "Error.log"));
    EXPECT_TRUE(
        testing::matchesGolden(station.home() / "velmoclc.log", "qc/data/protocol_cancelled.log"));
}

TEST(VariPlausiCommand, WithoutQK1OnlyTheWarningIsShown) {
    // With QK1 left out, the command shows only kQkMissing. It opens no dialog and writes no
    // protocol.
    QcStation station({testing::kOmitted, "", kT2m});
    station.writeRaw({}, 2);
    Command command{station};
    command.run();
    EXPECT_EQ(command.texts(), std::vector<std::string>{std::string(msg::kQkMissing)});
    EXPECT_EQ(command.interaction.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(command.dialog.shown, 0);
    EXPECT_FALSE(std::filesystem::exists(station.home() / "velmoclc.log"));
}

TEST(VariPlausiCommand, OversizedErrorLogThatCannotBeDeletedIsReportedAsNotRun) {
    QcStation station({"", "", kT2m});
    station.writeRaw({{"t2m___Med", {50.0, 50.0}}}, 2);
    // The old Error.log is one byte over the limit, so the run has to delete it. The remover
    // fails, so the run does not happen, the file stays byte for byte as it was, and the protocol
    // records the failure.
    const std::string old(ErrorLogRun::kMaxBytes + 1, 'x');
    testing::writeBytes(station.home() / "Error.log", old);
    Command command{station};
    command.remove = [](const std::filesystem::path&) { return false; };
    EXPECT_FALSE(command.run().ran);
    EXPECT_EQ(command.texts(), std::vector<std::string>{std::string(msg::kQualiErrorLogNotReset)});
    EXPECT_EQ(command.interaction.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(readBytes(station.home() / "Error.log"), old);
    EXPECT_NE(readBytes(station.home() / "velmoclc.log").find("Error.log konnte nicht geloescht"),
              std::string::npos);
}

// Records at 00:00, 00:10, ..., 23:50 of 01.05.2023 and the first record of 02. and 03.05.
class Period : public ::testing::Test {
protected:
    QcStation station{{"", "", kT2m}};
    Table raw;
    ScriptedInteraction interaction;

    void SetUp() override {
        // 2 * 144 + 1 gives 289 records, with 144 ten-minute records to a day. Record 145 is the
        // midnight record of the second day and record 289 that of the third.
        station.writeRaw({}, 2 * 144 + 1);
        raw.open(station.rawFile());
    }
};

// The first and last dates map to records 1 and 289.
TEST_F(Period, StartsOnTheFirstAndLastDateWithTheLastRecord) {
    PruefZeitraum zeitraum(raw);
    zeitraum.setVon(zeitraum.firstDate(), interaction);
    zeitraum.setBis(zeitraum.lastDate(), interaction);
    EXPECT_EQ(zeitraum.startRecord(), 1);
    EXPECT_EQ(zeitraum.endRecord(), 289);
    EXPECT_TRUE(interaction.shown().empty());
}

// A bis on the second day stops at that day's midnight record, 145, not at its last record. A von
// on the same day also starts at 145.
TEST_F(Period, BisOnAnEarlierDateStopsAtItsMidnightRecord) {
    PruefZeitraum zeitraum(raw);
    zeitraum.setVon(makeDate(2023, 5, 1), interaction);
    zeitraum.setBis(makeDate(2023, 5, 3), interaction);
    zeitraum.setBis(makeDate(2023, 5, 2), interaction);
    EXPECT_EQ(zeitraum.endRecord(), 145);
    zeitraum.setVon(makeDate(2023, 5, 2), interaction);
    EXPECT_EQ(zeitraum.startRecord(), 145);
    EXPECT_TRUE(interaction.shown().empty());
}

struct DateRuleCase {
    const char* what;
    bool von; // which field the user sets
    Date date;
    std::string_view message;
    Date setBackTo;
};

TEST_F(Period, DatesOutsideTheDataOrInTheWrongOrderAreToldAndSetBack) {
    // Each case starts from von = bis = the second day, which gives records 145 to 145, and then
    // sets one date that breaks a rule. A rejected von goes back to the first data date and a
    // rejected bis to the last, whatever they held before. This gives records 1 to 145 for von and
    // 145 to 289 for bis.
    const DateRuleCase cases[] = {
        {"von before the data", true, makeDate(2023, 4, 30), msg::kQualiDateNotInData,
         makeDate(2023, 5, 1)},
        {"von after bis", true, makeDate(2023, 5, 3), msg::kQualiFromAfterTo, makeDate(2023, 5, 1)},
        {"bis after the data", false, makeDate(2023, 5, 4), msg::kQualiDateNotInData,
         makeDate(2023, 5, 3)},
        {"bis before von", false, makeDate(2023, 5, 1), msg::kQualiToBeforeFrom,
         makeDate(2023, 5, 3)},
    };
    for (const auto& c : cases) {
        PruefZeitraum zeitraum(raw);
        ScriptedInteraction quiet;
        zeitraum.setVon(makeDate(2023, 5, 2), quiet);
        zeitraum.setBis(makeDate(2023, 5, 2), quiet);
        ScriptedInteraction told;
        if (c.von) {
            zeitraum.setVon(c.date, told);
        } else {
            zeitraum.setBis(c.date, told);
        }
        ASSERT_EQ(told.shown().size(), 1u) << c.what;
        EXPECT_EQ(told.shown()[0].text, c.message) << c.what;
        EXPECT_EQ(told.shown()[0].icon, MessageIcon::Information) << c.what;
        EXPECT_EQ(c.von ? zeitraum.von() : zeitraum.bis(), c.setBackTo) << c.what;
        EXPECT_EQ(zeitraum.startRecord(), c.von ? 1 : 145) << c.what;
        EXPECT_EQ(zeitraum.endRecord(), c.von ? 145 : 289) << c.what;
    }
}

TEST(PeriodGap, DateWithoutAMidnightRecordGivesTheFirstRecord) {
    QcStation station{{"", "", kT2m}};
    station.writeRaw({}, 2 * 144 + 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(station.rawFile().c_str(), &db), SQLITE_OK);
    // The table is edited through SQLite itself to remove the second day's midnight record. The
    // code under test is not used for this.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM roh WHERE Zeit='2023-05-02 00:00:00'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Table raw;
    raw.open(station.rawFile());
    ScriptedInteraction interaction;
    PruefZeitraum zeitraum(raw);
    zeitraum.setVon(makeDate(2023, 5, 2), interaction);
    zeitraum.setBis(makeDate(2023, 5, 2), interaction);
    // With no midnight record on the chosen day, both ends fall back to record 1.
    EXPECT_EQ(zeitraum.startRecord(), 1);
    EXPECT_EQ(zeitraum.endRecord(), 1);
}

TEST(MesswertListeTest, ItemsNamePaddedFieldAndLongDescriptionInGroupsOfThree) {
    AttributeList attributes = {{"t2m  ", TMerkmal{"t2m  ", "t2m", "T2M"}},
                                {"rf   ", TMerkmal{"rf   ", "Feuchte", "RF"}}};
    MesswertListe liste;
    // "Zeit" and the two "Anz" fields are left out, which leaves the Min, Med and Max of each
    // channel as 6 items. Each name is padded to 15 characters: "t2m___Min" has 9, so 6 blanks
    // follow before the description.
    liste.FuelleMesswerte({"Zeit", "t2m___Min", "t2m___Med", "t2m___Max", "t2m___Anz", "rf____Min",
                           "rf____Med", "rf____Max", "rf____Anz"},
                          attributes);
    ASSERT_EQ(liste.items().size(), 6u);
    EXPECT_EQ(liste.items()[0].text, "t2m___Min      (Lufttemperatur 1)");
    EXPECT_EQ(liste.items()[5].text, "rf____Max      (Feuchte)");
    // Filling the list writes the long description back into the caller's attributes.
    EXPECT_EQ(attributes[0].second.description, "Lufttemperatur 1");
    for (const auto& item : liste.items()) {
        EXPECT_TRUE(item.checked);
    }
    // Items go in groups of three, one group per channel. Unchecking item 4 unchecks items 3 to 5.
    liste.QualiCheckBox1Click(4, false);
    const std::vector<bool> afterUncheck = {true, true, true, false, false, false};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(liste.items()[i].checked, afterUncheck[i]) << i;
    }
    // After the delete button, checking item 2 checks its group, items 0 to 2, so the pattern
    // matches the one above.
    liste.LoeschenButton1Click();
    liste.QualiCheckBox1Click(2, true);
    const std::vector<bool> afterCheck = {true, true, true, false, false, false};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(liste.items()[i].checked, afterCheck[i]) << i;
    }
    liste.AllesButton1Click();
    for (const auto& item : liste.items()) {
        EXPECT_TRUE(item.checked);
    }
}

TEST(MesswertListeTest, DescriptionsOfShortCodesAreReplaced) {
    const std::pair<const char*, const char*> cases[] = {
        {"wr", "Windrichtung"},
        {"wg", "Windgeschwindigkeit"},
        {"tbn", "Lufttemperatur 2"},
        {"bod5", "Bodentemperatur 1"},
        {"bod20", "Bodentemperatur 2"},
        {"rf", "Rel. Feuchte"},
        {"nied", "Niederschlag"},
        {"gs", "Globalstrahlung"},
        {"ld", "Barom. Luftdruck"},
        {"QFN", "Barom. Luftdruck"},
        {"baro", "Barom. Luftdruck"},
        {"akku", "Batterie"},
        {"Akku", "Akku"},
        {"t2m ", "t2m "},
    };
    // The lookup is exact and case-sensitive: "Akku" and "t2m " with a trailing blank come back
    // unchanged.
    for (const auto& [description, longName] : cases) {
        EXPECT_EQ(langeBezeichnung(description), longName) << description;
    }
    // A field name longer than 15 characters is cut to its first 15 with no padding:
    // "ein_sehr_langes_Feld" becomes "ein_sehr_langes".
    EXPECT_EQ(messwertText("ein_sehr_langes_Feld", "x"), "ein_sehr_langes(x)");
}

} // namespace
} // namespace velmo
