/*
 * Checks the helpers that turn a station's stored key texts into numbers for the derived-value
 * run. It covers signed longitude and latitude read from comma-decimal texts with a direction
 * word, and whole-number keys with their fallbacks. It also covers the Haude crop table with its
 * monthly factor lists, and the fixed message texts. Each test feeds literal texts and compares
 * against worked values. Unreadable texts must raise Failure, and some failures must quote the
 * offending text or key.
 */
#include "common/failure.h"
#include "common/messages.h"
#include "derived/station_parameters.h"

#include <gtest/gtest.h>

namespace velmo::derived {
namespace {

// The cases show the rules: West negates the value, a text with no direction word gives 0 without
// its number being read, and only the first six characters are read, so 010,123 becomes 010,12.
TEST(StationParameters, Longitude) {
    const struct {
        const char* text;
        double degrees;
    } cases[] = {
        {"010,00 Ost", 10.0}, {"010,50 West", -10.5}, {"008,75 Ost", 8.75},
        {"000,00 Ost", 0.0},  {"010,00", 0.0},        {"", 0.0},
        {"10,5 Ost", 10.5},   {"010,123 Ost", 10.12}, // only the first six characters count
        {"abc", 0.0},                                 // no direction word: 0, unread
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(longitudeDegrees(c.text), c.degrees) << c.text;
    }
    // With a direction word present, the number part is parsed, so letters or a point instead of
    // the comma fail rather than giving 0.
    EXPECT_THROW(longitudeDegrees("abc Ost"), Failure);
    EXPECT_THROW(longitudeDegrees("010.00 Ost"), Failure);
}

// Latitude follows the longitude rules with Nord and Süd: Süd negates, the six-character cut turns
// 50,123 into 50,12, and a missing direction word yields 0.
TEST(StationParameters, Latitude) {
    const struct {
        const char* text;
        double degrees;
    } cases[] = {
        {"50,00 Nord", 50.0},   {"33,50 Süd", -33.5}, {"50,00", 0.0},
        {"50,123 Nord", 50.12}, {"5,5 Nord", 5.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(latitudeDegrees(c.text), c.degrees) << c.text;
    }
    // A try block is used instead of EXPECT_THROW so the test can check that the failure text
    // quotes the unreadable input.
    try {
        latitudeDegrees("xx,xx Nord");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("xx,xx Nord"), std::string::npos);
    }
}

// Each reader falls back on absent or unreadable text: time zone to 0, height to 10 m, record
// interval to 60 minutes (also for 0), and the Haude selector to 0 when absent but 1 for a
// non-number. The zone meridian is 15 degrees per hour, so zone -5 gives -75, and 10 minutes give
// 1/6 hour.
TEST(StationParameters, WholeNumberKeysWithTheirFallbacks) {
    EXPECT_EQ(timeZoneHours("1"), 1);
    EXPECT_EQ(timeZoneHours("-5"), -5);
    EXPECT_EQ(timeZoneHours("eins"), 0);
    EXPECT_DOUBLE_EQ(zoneMeridianDegrees(1), 15.0);
    EXPECT_DOUBLE_EQ(zoneMeridianDegrees(-5), -75.0);

    EXPECT_EQ(heightMetres("50"), 50);
    EXPECT_EQ(heightMetres(""), 10);

    EXPECT_EQ(recordIntervalMinutes(std::nullopt), 60);
    EXPECT_EQ(recordIntervalMinutes("10"), 10);
    EXPECT_EQ(recordIntervalMinutes("x"), 60);
    EXPECT_EQ(recordIntervalMinutes("0"), 60);
    EXPECT_DOUBLE_EQ(recordHours(10), 1.0 / 6.0);

    EXPECT_EQ(haudeSelector(std::nullopt), 0);
    EXPECT_EQ(haudeSelector("5"), 5);
    EXPECT_EQ(haudeSelector("Mais"), 1);
}

// Each selector maps to an averages column built from the crop code and to the key of its monthly
// factor list; the cases include the bounds 1 and 11, while 0, 12 and -1 give no crop.
TEST(StationParameters, HaudeCrops) {
    const struct {
        int selector;
        const char* column;
        const char* factorKey;
    } cases[] = {
        {1, "PE_H_RA", "Haude_RA"},
        {5, "PE_H_MA", "Haude_MA"},
        {6, "PE_H_ZR", "Haude_ZR"},
        {11, "PE_H_BF", "Haude_BF"},
    };
    for (const auto& c : cases) {
        const auto crop = haudeCrop(c.selector);
        ASSERT_TRUE(crop) << c.selector;
        EXPECT_EQ(haudeColumnName(*crop), c.column);
        EXPECT_EQ(crop->factorKey, c.factorKey);
    }
    EXPECT_EQ(haudeCrop(6)->name, "Zuckerrüben");
    EXPECT_FALSE(haudeCrop(0));
    EXPECT_FALSE(haudeCrop(12));
    EXPECT_FALSE(haudeCrop(-1));
}

// Month m takes item m-1 of the comma-decimal list, so months 1, 6 and 12 read 0,20, 0,29 and 0,2.
// A month past the list fails, whether beyond 12 or beyond a short list. An unreadable item fails
// naming the key passed in.
TEST(StationParameters, MonthlyEntry) {
    const std::vector<std::string> items = {"0,20", "0,20", "0,22", "0,24", "0,29", "0,29",
                                            "0,28", "0,26", "0,23", "0,20", "0,20", "0,2"};
    EXPECT_DOUBLE_EQ(monthlyEntry(items, 1, "Haude_RA"), 0.2);
    EXPECT_DOUBLE_EQ(monthlyEntry(items, 6, "Haude_RA"), 0.29);
    EXPECT_DOUBLE_EQ(monthlyEntry(items, 12, "Haude_RA"), 0.2);
    EXPECT_THROW(monthlyEntry(items, 13, "Haude_RA"), Failure);
    EXPECT_THROW(monthlyEntry({"0,2", "0,3"}, 3, "Haude_RA"), Failure);
    try {
        monthlyEntry({"0,2", "x"}, 2, "Angstroem_A");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("Angstroem_A"), std::string::npos);
    }
}

// Texts are compared byte for byte, including their mix of CR, LF and CR LF breaks, so any change
// to wording or breaks in the message table shows here.
TEST(StationParameters, MessagesOfTheRun) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {msg::kLongitudeMissing,
         "Die für die Berechnung benötigten Längenangaben der Station fehlen.\rBitte legen Sie "
         "sie in den Einstellungen fest. Programmausführung gestoppt!"},
        {msg::kLatitudeMissing,
         "Die für die Berechnung benötigten Breitenangaben der Station fehlen.\rBitte legen Sie "
         "sie in den Einstellungen fest. Programmausführung gestoppt!"},
        {msg::kTimeZoneMissing,
         "Die für die Berechnung benötigen Zeitzonenangaben der Station fehlen.\rBitte legen Sie "
         "sie in den Einstellungen fest. Programmausführung gestoppt!"},
        {msg::kDerivedValuesDone, "Die Berechnung wurde erfolgreich durchgeführt."},
        {msg::kNoAveragesForDerivedValues,
         "Bitte führen Sie zuerst den Variabilitätstest und dann\ndie Berechnung der Mittelwerte "
         "durch!"},
        {msg::kAngstroemMissing,
         "Die Angström-Regressionskoeffizienten fehlen in dem Messprogramm\nBitte stellen Sie "
         "zuerst die Koeffizienten in der\nMessprogrammverwaltung ein. Programmausführung "
         "gestoppt!"},
        {msg::kHeightMissing,
         "Die Höhenangabe über Normal-Null fehlt in dem Messprogramm.\nBitte stellen Sie zuerst "
         "die Höhe in der Messprogrammverwaltung\nein. Programmausführung gestoppt!"},
        {msg::kSunshineRatioMissing,
         "Die Verhältnisse der mittleren zur maximal möglichen Sonnenschein-\r\ndauer fehlen in "
         "dem Messprogramm. Bitte stellen Sie zuerst die Koeffizienten\r\nin der "
         "Messprogrammverwaltung ein. Programmausführung gestoppt!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageText(c.number), c.text) << c.number;
    }
}

} // namespace
} // namespace velmo::derived
