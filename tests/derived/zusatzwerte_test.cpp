/*
 * Runs the whole derived-value computation, Zusatzwerteberechnung, over small generated stations.
 * It checks the averages table it writes: sun times, sunshine duration, the evaporation columns
 * and the Haude crop column. It also checks the yearly sun-position files, the messages shown and
 * the progress window. Each test builds a DerivedTestStation with hourly raw readings from a
 * callback and an averages table of chosen days, and sets or removes station keys. It then calls
 * run(), which opens the tables, runs the computation with a ScriptedInteraction that records
 * messages and progress, and closes them. Expected numbers are the rounded stored ones, with
 * -999.9 as the marker for days that cannot be computed.
 */
#include "common/failure.h"
#include "common/messages.h"
#include "derived/sun_position_file.h"
#include "derived/zusatzwerte.h"
#include "derived_test_station.h"
#include "support/scripted_interaction.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace velmo::derived {
namespace {

using testing::DerivedTestStation;
using testing::hourlyStamps;
using testing::ScriptedInteraction;

// The four raw fields of a full station; fairDay gives t2m the temperature, rf the humidity, wg
// the wind speed and every other code radiation.
const std::vector<std::string> kWeatherCodes = {"gs", "t2m", "rf", "wg"};

Date june(int day) {
    return makeDate(2023, 6, static_cast<unsigned>(day));
}

// The whole hour of the stamp, 0 to 23, which selects the fair-day readings.
int hourOf(DateTime stamp) {
    return secondsOfDay(stamp) / 3600;
}

// A fair June day: 15 °C, 70 %, 3 m/s; 500 W/m2 in each of the hours 6 to 17 (6000 in all).
std::string fairDay(DateTime stamp, const std::string& code) {
    if (code == "t2m") {
        return "15";
    }
    if (code == "rf") {
        return "70";
    }
    if (code == "wg") {
        return "3";
    }
    // Twelve hours of 500 W/m2 add up to 6000, which gives G = 6.0 kWh/m2 for the day.
    const int hour = hourOf(stamp);
    return hour >= 6 && hour <= 17 ? "500" : "0";
}

// PE_V of a complete fair day at the test station, as the run stores it.
std::optional<double> fairDayVegetation() {
    DerivedTestStation station;
    station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
    station.makeAverages({june(21)});
    station.open();
    ScriptedInteraction ui;
    // Called directly rather than through run() because the station is opened and closed around it
    // here.
    Zusatzwerteberechnung(station.raw, station.averages, station.dir.path(), ui);
    station.close();
    return station.number(june(21), "PE_V");
}

std::string messageOf(int number) {
    // Dereferences the optional from messageText, so only numbers the message table knows may be
    // passed.
    return std::string(*messageText(number));
}

// The station's run as the main window starts it, the tables closed again afterwards.
DerivedRunEnd run(DerivedTestStation& station, ScriptedInteraction& ui) {
    station.open();
    const DerivedRunEnd end =
        Zusatzwerteberechnung(station.raw, station.averages, station.dir.path(), ui);
    station.close();
    return end;
}

std::vector<std::string> messages(const ScriptedInteraction& ui) {
    std::vector<std::string> texts;
    // Texts in the order the run showed them, across every run made with the same interaction.
    for (const auto& shown : ui.shown()) {
        texts.push_back(shown.text);
    }
    return texts;
}

// --- The worked days ---------------------------------------------------------------------------

class WorkedDays : public ::testing::Test {
protected:
    // Three days: 21 June fair, 22 June with radiation only in hours 8 to 17 (5000 W/m2 in all),
    // and 23 June with 20 °C and 50 % at 15:00, the record the Haude column reads.
    void SetUp() override {
        station.setKey("Haude", "1"); // Rasen, June factor 0.29
        station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(23)),
                        [](DateTime stamp, const std::string& code) {
                            const Date day = dateOf(stamp);
                            const int hour = hourOf(stamp);
                            if (day == june(22) && code == "gs") {
                                return std::string(hour >= 8 && hour <= 17 ? "500" : "0");
                            }
                            if (day == june(23) && hour == 15 && code == "t2m") {
                                return std::string("20");
                            }
                            if (day == june(23) && hour == 15 && code == "rf") {
                                return std::string("50");
                            }
                            return fairDay(stamp, code);
                        });
        station.makeAverages({june(21), june(22), june(23)});
    }

    DerivedTestStation station;
    ScriptedInteraction ui;
};

TEST_F(WorkedDays, SunTimesSunshineAndEvaporation) {
    // A completed run shows exactly one message, numbered 64948, with the Information icon.
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, messageOf(64948));
    EXPECT_EQ(ui.shown()[0].icon, MessageIcon::Information);

    // Day 172 at 50° N: sunrise and sunset symmetric about true noon.
    EXPECT_EQ(station.text(june(21), "SA"), "03:55:33");
    EXPECT_EQ(station.text(june(21), "SU"), "20:04:26");
    EXPECT_EQ(station.text(june(21), "TL"), "16:08:52");
    // G = 6.0 kWh/m2 gives 8.31 hours, stored rounded to one decimal as 8.3.
    EXPECT_EQ(station.number(june(21), "SD"), 8.3); // G = 6.0 kWh/m2
    // T 15 °C, U 70 %, v 3 m/s, 5000 W/m2 in hourly records, 50 m, ratio 0.45.
    EXPECT_EQ(station.number(june(22), "PE_V"), 4.4);
    EXPECT_EQ(station.number(june(22), "PE_W"), 5.3);
    // Haude record 15:00 with 20 °C and 50 %: 0.29 x 0.5 x 23.428 hPa.
    EXPECT_EQ(station.number(june(23), "PE_H_RA"), 3.4);

    const auto all = station.averagesColumns();
    // Columns after the first five are the ones the run added, and their order is checked as well
    // as their names.
    const std::vector<std::string> derived(all.begin() + 5, all.end());
    EXPECT_EQ(derived,
              (std::vector<std::string>{"SA", "SU", "TL", "SD", "PE_V", "PE_W", "PE_H_RA"}));
    // The file name joins station number 5 and the year 2023 of the raw records.
    EXPECT_TRUE(std::filesystem::exists(station.dir / "5-2023.dat"));
}

TEST_F(WorkedDays, ProgressWindowAndTablesBackOnTheirFirstRecords) {
    // Both tables are moved to their last record first, so the checks show that the run itself
    // returns them to record 1.
    station.open();
    station.raw.last();
    station.averages.last();
    ASSERT_EQ(Zusatzwerteberechnung(station.raw, station.averages, station.dir.path(), ui),
              DerivedRunEnd::Completed);
    EXPECT_EQ(station.raw.recordNumber(), 1);
    EXPECT_EQ(station.averages.recordNumber(), 1);
    ASSERT_EQ(ui.progress().size(), 1u);
    const auto& progress = ui.progress()[0];
    EXPECT_EQ(progress.caption, "Berechnung läuft ...");
    // The progress maximum equals the 72 raw records of three hourly days; positions may only rise
    // and must end at that maximum.
    EXPECT_EQ(progress.maximum, 72);
    EXPECT_TRUE(progress.ended);
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_EQ(progress.positions.back(), 72);
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
}

TEST_F(WorkedDays, SecondRunWritesNothing) {
    // Haude 0 adds no crop column; the second run finds every value already stored and must leave
    // the averages file byte for byte unchanged.
    station.setKey("Haude", "0");
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    const std::string afterFirst = testing::readBytes(station.averagesFile());
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    EXPECT_EQ(testing::readBytes(station.averagesFile()), afterFirst);
    EXPECT_EQ(messages(ui), (std::vector<std::string>{messageOf(64948), messageOf(64948)}));
}

TEST_F(WorkedDays, ChangedValuesAreWrittenAgain) {
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    const auto vegetation = station.number(june(21), "PE_V");
    {
        Table averages;
        averages.open(station.averagesFile());
        ASSERT_TRUE(averages.findKey(atMidnight(june(21))));
        averages.edit();
        // Values are changed, nulled or set in different columns so that each kind of difference
        // is recomputed and written back.
        averages.setText(averages.fieldIndex("SA"), "01:02:03");
        averages.setNull(averages.fieldIndex("SD"));
        averages.setReal(averages.fieldIndex("PE_V"), 9.9);
        averages.setReal(averages.fieldIndex("PE_H_RA"), 7.7);
        averages.post();
    }
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    EXPECT_EQ(station.text(june(21), "SA"), "03:55:33");
    EXPECT_EQ(station.number(june(21), "SD"), 8.3);
    EXPECT_EQ(station.number(june(21), "PE_V"), vegetation);
    EXPECT_EQ(station.number(june(23), "PE_H_RA"), 3.4);
    // 21 June has 15 °C and 70 % at 15:00, so its recomputed Haude value cannot be the 7.7 written
    // by hand.
    EXPECT_NE(station.number(june(21), "PE_H_RA"), 7.7);
}

// --- Missing share -------------------------------------------------------------------------

TEST(DerivedRun, TwentyFivePercentMissingIsComputedTwentyNineIsNot) {
    // Unusable readings in the first hours of the night, where the radiation is 0 anyway:
    // "#NV", -999 and NULL in turn.
    const auto unusable = [](int index) {
        // Cycles through the three unusable forms, so each counts as missing in the share.
        const char* kinds[] = {"#NV", "-999", ""};
        return std::string(kinds[index % 3]);
    };
    // The night records add nothing to the sums, so a computed day equals the complete one.
    const std::optional<double> complete = fairDayVegetation();
    // Six of 24 missing hours is 25 % and still computed, seven is 29 % and not: missing radiation
    // sets SD to 0 and evaporation to the marker.
    const struct {
        const char* code;
        int hours;
        std::optional<double> sunshine;
        std::optional<double> vegetation;
    } cases[] = {
        {"gs", 6, 8.3, complete}, // 25 %: the day is computed from the 18 other records
        {"gs", 7, 0.0, -999.9},
        {"wg", 6, 8.3, complete},
        {"wg", 7, 8.3, -999.9}, // wind speed lacking: no evaporation, sunshine as usual
    };
    for (const auto& c : cases) {
        DerivedTestStation station;
        station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)),
                        [&](DateTime stamp, const std::string& code) {
                            const int hour = hourOf(stamp);
                            return code == c.code && hour < c.hours ? unusable(hour)
                                                                    : fairDay(stamp, code);
                        });
        station.makeAverages({june(21)});
        ScriptedInteraction ui;
        ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
        // Comparing optionals also fails when a column holds NULL instead of a number.
        EXPECT_EQ(station.number(june(21), "SD"), c.sunshine) << c.code << c.hours;
        EXPECT_EQ(station.number(june(21), "PE_V"), c.vegetation) << c.code << c.hours;
    }
}

// --- Columns under their conditions ----------------------------------------------------------

TEST(DerivedRun, ColumnsFollowTheRawFieldsAndTheCrop) {
    // A column appears only when its inputs exist. SD needs gs, and PE_H needs t2m, rf and a valid
    // crop. In these cases PE_V and PE_W appear only with all four fields, while SA, SU and TL
    // appear in every case.
    const struct {
        std::vector<std::string> codes;
        const char* haude;
        std::vector<std::string> columns;
    } cases[] = {
        {{"t2m", "rf", "wg"}, "0", {"SA", "SU", "TL"}},
        {{"t2m", "rf", "wg"}, "5", {"SA", "SU", "TL", "PE_H_MA"}},
        {{"gs"}, "5", {"SA", "SU", "TL", "SD"}},
        {{"gs", "t2m", "rf"}, "11", {"SA", "SU", "TL", "SD", "PE_H_BF"}},
        {kWeatherCodes, "12", {"SA", "SU", "TL", "SD", "PE_V", "PE_W"}}, // no crop 12
        {kWeatherCodes, "-1", {"SA", "SU", "TL", "SD", "PE_V", "PE_W"}},
    };
    for (const auto& c : cases) {
        DerivedTestStation station;
        station.setKey("Haude", c.haude);
        station.makeRaw(c.codes, hourlyStamps(june(21), june(21)), fairDay);
        station.makeAverages({june(21)});
        ScriptedInteraction ui;
        ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed) << c.haude;
        const auto all = station.averagesColumns();
        EXPECT_EQ(std::vector<std::string>(all.begin() + 5, all.end()), c.columns) << c.haude;
        EXPECT_EQ(station.text(june(21), "SA"), "03:55:33");
    }
}

TEST(DerivedRun, NoCropKeyMeansNoCropColumn) {
    DerivedTestStation station;
    station.removeKey("Haude");
    station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
    station.makeAverages({june(21)});
    ScriptedInteraction ui;
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    for (const auto& column : station.averagesColumns()) {
        // rfind from position 0 tests whether the column name starts with PE_H_.
        EXPECT_NE(column.rfind("PE_H_", 0), 0u) << column;
    }
}

// --- Messages that stop the run ----------------------------------------------------------------

TEST(DerivedRun, EmptyAveragesTableChangesNothing) {
    // With no day to fill, the run ends as NoAverages before touching anything: no columns, no
    // file and no progress window.
    DerivedTestStation station;
    station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
    station.makeAverages({});
    const auto columnsBefore = station.averagesColumns();
    ScriptedInteraction ui;
    EXPECT_EQ(run(station, ui), DerivedRunEnd::NoAverages);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, messageOf(64972));
    EXPECT_EQ(ui.shown()[0].icon, MessageIcon::Information);
    EXPECT_EQ(station.averagesColumns(), columnsBefore);
    EXPECT_FALSE(std::filesystem::exists(station.dir / "5-2023.dat"));
    EXPECT_TRUE(ui.progress().empty());
}

// Each missing location key stops the run with a Warning after the progress window has opened but
// before any column or file exists. Breite is checked before Zeitzone, as only Breite is reported
// when both are missing.
TEST(DerivedRun, MissingLocationKeysStopBeforeAnyChange) {
    const struct {
        const char* key;
        int message;
    } cases[] = {{"Laenge", 64945}, {"Breite", 64946}, {"Zeitzone", 64947}};
    for (const auto& c : cases) {
        DerivedTestStation station;
        station.removeKey(c.key);
        if (c.message == 64946) {
            station.removeKey("Zeitzone"); // only the first absent key is reported
        }
        station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
        station.makeAverages({june(21)});
        const auto columnsBefore = station.averagesColumns();
        ScriptedInteraction ui;
        EXPECT_EQ(run(station, ui), DerivedRunEnd::Stopped) << c.key;
        ASSERT_EQ(ui.shown().size(), 1u) << c.key;
        EXPECT_EQ(ui.shown()[0].text, messageOf(c.message)) << c.key;
        EXPECT_EQ(ui.shown()[0].icon, MessageIcon::Warning) << c.key;
        EXPECT_EQ(station.averagesColumns(), columnsBefore) << c.key;
        EXPECT_FALSE(std::filesystem::exists(station.dir / "5-2023.dat")) << c.key;
        ASSERT_EQ(ui.progress().size(), 1u);
        EXPECT_TRUE(ui.progress()[0].ended);
    }
}

// Angstroem_A is only looked up for a day with enough usable radiation. The all-#NV 21 June gets
// SD 0 and its sun times without it. Only a computable 22 June stops the run with an Error,
// leaving that day's SA empty.
TEST(DerivedRun, AngstroemAbsentStopsOnlyAtTheFirstComputableDay) {
    // 21 June without any usable radiation; 22 June complete (computable) or not.
    for (const bool computable : {false, true}) {
        DerivedTestStation station;
        station.removeKey("Angstroem_A");
        station.makeRaw({"gs"}, hourlyStamps(june(21), june(22)),
                        [&](DateTime stamp, const std::string& code) {
                            return computable && dateOf(stamp) == june(22) ? fairDay(stamp, code)
                                                                           : std::string("#NV");
                        });
        station.makeAverages({june(21), june(22)});
        ScriptedInteraction ui;
        const DerivedRunEnd end = run(station, ui);
        EXPECT_EQ(station.number(june(21), "SD"), 0.0) << computable;
        EXPECT_EQ(station.text(june(21), "SA"), "03:55:33") << computable;
        ASSERT_EQ(ui.shown().size(), 1u);
        if (computable) {
            EXPECT_EQ(end, DerivedRunEnd::Stopped);
            EXPECT_EQ(ui.shown()[0].text, messageOf(64973));
            EXPECT_EQ(ui.shown()[0].icon, MessageIcon::Error);
            EXPECT_EQ(station.text(june(22), "SA"), ""); // the run stopped at this day
        } else {
            EXPECT_EQ(end, DerivedRunEnd::Completed);
            EXPECT_EQ(ui.shown()[0].text, messageOf(64948));
            EXPECT_EQ(station.number(june(22), "SD"), 0.0);
        }
        EXPECT_TRUE(ui.progress()[0].ended);
    }
}

// Hoehe and Verhaeltnis_N are needed only for evaporation, so the run stops with an Error when the
// complete day first computes it.
TEST(DerivedRun, HeightAndSunshineRatioAbsentStopAtTheFirstEvaporationDay) {
    const struct {
        const char* key;
        int message;
    } cases[] = {{"Hoehe", 64974}, {"Verhaeltnis_N", 64975}};
    for (const auto& c : cases) {
        DerivedTestStation station;
        station.removeKey(c.key);
        station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
        station.makeAverages({june(21)});
        ScriptedInteraction ui;
        EXPECT_EQ(run(station, ui), DerivedRunEnd::Stopped) << c.key;
        ASSERT_EQ(ui.shown().size(), 1u);
        EXPECT_EQ(ui.shown()[0].text, messageOf(c.message)) << c.key;
        EXPECT_EQ(ui.shown()[0].icon, MessageIcon::Error) << c.key;
    }
}

// --- Years and sun-position files ---------------------------------------------------------------

TEST(DerivedRun, OneSunPositionFilePerYearOfTheRawTable) {
    // Raw records span 2003 and 2004, so only those years get a file, and the leap year 2004 gets
    // 8784 data lines.
    DerivedTestStation station;
    station.makeRaw(kWeatherCodes, hourlyStamps(makeDate(2003, 12, 31), makeDate(2004, 1, 1)),
                    fairDay);
    const Date before = makeDate(2002, 12, 31);
    const Date leapDay = makeDate(2004, 2, 29);
    station.makeAverages({before, makeDate(2003, 12, 31), makeDate(2004, 1, 1), leapDay});
    ScriptedInteraction ui;
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);

    const auto lines = [&](int year) {
        const std::string bytes =
            testing::readBytes(station.dir / ("5-" + std::to_string(year) + ".dat"));
        // Counting LF counts lines, as each line of the file ends in CR LF.
        return std::count(bytes.begin(), bytes.end(), '\n');
    };
    EXPECT_EQ(lines(2003), 2 + 8760);
    EXPECT_EQ(lines(2004), 2 + 8784);
    EXPECT_FALSE(std::filesystem::exists(station.dir / "5-2002.dat"));
    EXPECT_EQ(station.text(before, "SA"), ""); // outside the raw table's years
    EXPECT_EQ(station.number(before, "SD"), std::nullopt);
    EXPECT_NE(station.text(makeDate(2003, 12, 31), "SA"), "");
    // A day without raw records: sun times, and the marker where nothing can be computed.
    EXPECT_NE(station.text(leapDay, "SA"), "");
    // The leap day has no raw records: its sun times are still filled, but SD and PE_V get the
    // marker.
    EXPECT_EQ(station.number(leapDay, "SD"), -999.9);
    EXPECT_EQ(station.number(leapDay, "PE_V"), -999.9);
}

TEST(DerivedRun, ExistingSunPositionFileIsUsedUnchanged) {
    DerivedTestStation station;
    station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
    station.makeAverages({june(21)});
    ScriptedInteraction ui;
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    // The location is corrected: the year's file keeps the old sun times.
    station.setKey("Breite", "60,00 Nord");
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    EXPECT_EQ(station.text(june(21), "SA"), "03:55:33");
    std::filesystem::remove(station.dir / "5-2023.dat");
    // Only after the year's file is deleted does the run write a new one from the changed
    // latitude, and the sun times change.
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    EXPECT_NE(station.text(june(21), "SA"), "03:55:33");
}

// --- The Haude record ------------------------------------------------------------------------

TEST(DerivedRun, HaudeRecordOfTheFirstAndOfAShortLastDay) {
    DerivedTestStation station;
    station.setKey("Haude", "1");
    std::vector<DateTime> stamps;
    for (int hour = 10; hour < 24; ++hour) { // the table starts at 10:00
        stamps.push_back(atMidnight(june(21)) + std::chrono::hours(hour));
    }
    for (const DateTime stamp : hourlyStamps(june(22), june(22))) {
        stamps.push_back(stamp);
    }
    for (int hour = 0; hour < 10; ++hour) { // and ends at 09:00
        stamps.push_back(atMidnight(june(23)) + std::chrono::hours(hour));
    }
    // At 15:00 every day reads 20 °C and 50 %, the worked Haude case that gives 3.4.
    station.makeRaw({"t2m", "rf"}, stamps, [](DateTime stamp, const std::string& code) {
        if (hourOf(stamp) == 15) {
            return std::string(code == "t2m" ? "20" : "50");
        }
        return fairDay(stamp, code);
    });
    station.makeAverages({june(21), june(22), june(23)});
    ScriptedInteraction ui;
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    EXPECT_EQ(station.number(june(21), "PE_H_RA"), 3.4); // ninth record from the end: 15:00
    EXPECT_EQ(station.number(june(22), "PE_H_RA"), 3.4);
    EXPECT_EQ(station.number(june(23), "PE_H_RA"), -999.9); // no 15:00 record
}

// Humidity at 15:00: 100 is accepted and gives 0 because the air is saturated, while 0, 101, #NV
// and an empty field give the marker.
TEST(DerivedRun, HaudeReadingsOutsideTheirRange) {
    const struct {
        const char* humidity;
        double stored;
    } cases[] = {{"100", 0.0}, {"0", -999.9}, {"101", -999.9}, {"#NV", -999.9}, {"", -999.9}};
    for (const auto& c : cases) {
        DerivedTestStation station;
        station.setKey("Haude", "1");
        station.makeRaw({"t2m", "rf"}, hourlyStamps(june(21), june(21)),
                        [&](DateTime stamp, const std::string& code) {
                            return hourOf(stamp) == 15 && code == "rf" ? std::string(c.humidity)
                                                                       : fairDay(stamp, code);
                        });
        station.makeAverages({june(21)});
        ScriptedInteraction ui;
        ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
        EXPECT_EQ(station.number(june(21), "PE_H_RA"), c.stored) << c.humidity;
    }
}

// --- Choices where the station's data leave the formulas without an answer ---------------------

TEST(DerivedRun, PolarDayAndPolarNightGiveSunTimesAndNoNaN) {
    // At 80 N, 89.99 N and 90 S, one of 21 June and 21 December is polar day and the other polar
    // night. The run must store the fixed sun times and finite numbers in every computed column.
    for (const char* latitude : {"80,00 Nord", "90,00 Süd", "89,99 Nord"}) {
        DerivedTestStation station;
        station.setKey("Breite", latitude);
        station.setKey("Haude", "1");
        const Date december = makeDate(2023, 12, 21);
        std::vector<DateTime> stamps = hourlyStamps(june(21), june(21));
        const auto winter = hourlyStamps(december, december);
        stamps.insert(stamps.end(), winter.begin(), winter.end());
        station.makeRaw(kWeatherCodes, stamps, fairDay);
        station.makeAverages({june(21), december});
        ScriptedInteraction ui;
        ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed) << latitude;

        const bool north = std::string(latitude).find("Nord") != std::string::npos;
        const Date polarDay = north ? june(21) : december;
        const Date polarNight = north ? december : june(21);
        EXPECT_EQ(station.text(polarDay, "SA"), "00:00:00") << latitude;
        EXPECT_EQ(station.text(polarDay, "SU"), "00:00:00") << latitude;
        EXPECT_EQ(station.text(polarDay, "TL"), "24:00:00") << latitude;
        EXPECT_EQ(station.text(polarNight, "SA"), "12:00:00") << latitude;
        EXPECT_EQ(station.text(polarNight, "SU"), "12:00:00") << latitude;
        EXPECT_EQ(station.text(polarNight, "TL"), "00:00:00") << latitude;
        EXPECT_EQ(station.number(polarNight, "SD"), 0.0) << latitude; // no radiation on top
        for (const Date day : {june(21), december}) {
            for (const char* column : {"SD", "PE_V", "PE_W", "PE_H_RA"}) {
                const auto value = station.number(day, column);
                ASSERT_TRUE(value) << latitude << column;
                EXPECT_TRUE(std::isfinite(*value)) << latitude << column;
            }
        }
        // The data lines hold numbers, times and dates only: no "nan" or "inf" anywhere.
        const std::string file = testing::readBytes(station.dir / "5-2023.dat");
        // The offset starts after the second LF, skipping the two header lines.
        const auto data = file.find('\n', file.find('\n') + 1) + 1;
        EXPECT_EQ(file.find_first_not_of("0123456789,;:.-E\r\n", data), std::string::npos)
            << latitude;
    }
}

// A B coefficient of 0 leaves the sunshine duration undefined, stored as the marker, while
// evaporation still equals the complete fair day.
TEST(DerivedRun, CoefficientBOfZeroGivesTheMarker) {
    DerivedTestStation station;
    station.setMonthly("Angstroem_B", {"0"});
    station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
    station.makeAverages({june(21)});
    ScriptedInteraction ui;
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    EXPECT_EQ(station.number(june(21), "SD"), -999.9);
    EXPECT_EQ(station.number(june(21), "PE_V"), fairDayVegetation());
}

// Unreadable location texts fail before anything changes. Unreadable monthly items fail only when
// a June day needs them, so columns may already exist. No message is shown, and the Failure leaves
// the run, but the progress window is still ended.
TEST(DerivedRun, UnreadableStationTextsFailWithTheirName) {
    const struct {
        const char* key;
        std::vector<std::string> table; // a monthly table, or a plain value when empty
        const char* value;
        const char* named;
        bool changesNothing;
    } cases[] = {
        {"Breite", {}, "ab,cd Nord", "ab,cd Nord", true},
        {"Laenge", {}, "0x0,00 Ost", "0x0,00 Ost", true},
        {"Angstroem_A", {"0,2", "0,2", "0,2"}, "", "Angstroem_A", false},
        {"Verhaeltnis_N",
         {"0,4", "0,4", "0,4", "0,4", "0,4", "x", "0,4", "0,4", "0,4", "0,4", "0,4", "0,4"},
         "",
         "Verhaeltnis_N",
         false},
    };
    for (const auto& c : cases) {
        DerivedTestStation station;
        if (c.table.empty()) {
            station.setKey(c.key, c.value);
        } else {
            station.setMonthly(c.key, c.table);
        }
        station.makeRaw(kWeatherCodes, hourlyStamps(june(21), june(21)), fairDay);
        station.makeAverages({june(21)});
        const auto columnsBefore = station.averagesColumns();
        ScriptedInteraction ui;
        try {
            run(station, ui);
            ADD_FAILURE() << "no failure for " << c.key;
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.named), std::string::npos)
                << failure.what();
        }
        // The exception leaves run() before its close, so the tables are closed here before they
        // are inspected.
        station.close();
        EXPECT_TRUE(ui.shown().empty()) << c.key;
        ASSERT_EQ(ui.progress().size(), 1u);
        EXPECT_TRUE(ui.progress()[0].ended);
        if (c.changesNothing) {
            EXPECT_EQ(station.averagesColumns(), columnsBefore) << c.key;
            EXPECT_FALSE(std::filesystem::exists(station.dir / "5-2023.dat")) << c.key;
        }
    }
}

// Without the Haude_RA list the June standard factor 0.29 is used, which gives the same 3.4 as the
// worked case.
TEST(DerivedRun, CropWithoutFactorTableTakesTheStandardFactors) {
    DerivedTestStation station;
    station.setKey("Haude", "1");
    station.removeKey("Haude_RA");
    station.makeRaw({"t2m", "rf"}, hourlyStamps(june(21), june(21)),
                    [](DateTime stamp, const std::string& code) {
                        if (hourOf(stamp) == 15) {
                            return std::string(code == "t2m" ? "20" : "50");
                        }
                        return fairDay(stamp, code);
                    });
    station.makeAverages({june(21)});
    ScriptedInteraction ui;
    ASSERT_EQ(run(station, ui), DerivedRunEnd::Completed);
    EXPECT_EQ(station.number(june(21), "PE_H_RA"), 3.4); // June's standard factor 0.29
}

} // namespace
} // namespace velmo::derived
