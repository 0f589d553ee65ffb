/*
 * Tests for the station properties model. It is built from a TMessProg, copies the program's
 * values into editable members and monthly tables, and lets selectors switch which Angstroem or
 * Haude table is shown. Edits stay inside the model until OK. OK first checks the time zone and
 * coordinate texts, and writes back into the program only if every check passes. If a check fails,
 * OK shows exactly one message and leaves the program unchanged. The coordinate text helpers, the
 * time zone parser, the memo length limit and the writing of default tables through readMessProg
 * and writeMessProg are covered as well.
 */
#include "common/messages.h"
#include "config/coordinate_text.h"
#include "config/messprog_reader.h"
#include "config/messprog_writer.h"
#include "config/monthly_table.h"
#include "config/station_properties.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace velmo {
namespace {

using testing::ScriptedInteraction;

// Monthly tables get values that differ per table and per month, so each shown table can be
// identified. For example, angstroemA[m] = 0.1 + m/100 gives 0.13 for m = 3, and angstroemB[0] is
// 0.5. The remark is stored in its quoted comma-separated form.
TMessProg hof() {
    TMessProg program;
    program.sectionName = "Hof";
    program.title = "Versuchsgut Hof";
    program.stationNumber = 7;
    program.stationName = "Agrarstation";
    program.siteName = "Hofgut Süd";
    program.longitude = "010,50 Ost";
    program.latitude = "50,10 Nord";
    program.timeZone = 1;
    program.heightMetres = 230;
    program.haudeCrop = 5;
    program.remark = "Zeile,\"zweite Zeile\"";
    for (std::size_t m = 0; m < 12; ++m) {
        const double month = static_cast<double>(m);
        program.angstroemA[m] = 0.1 + month / 100;
        program.angstroemB[m] = 0.5 + month / 100;
        program.haudeWG[m] = 0.2;
        program.haudeHA[m] = 0.3;
        program.haudeRA[m] = 0.25;
        program.verhaeltnisN[m] = 0.4;
    }
    return program;
}

// A table holding the same value for all twelve months, used to compare whole tables.
MonthlyTable filled(double value) {
    MonthlyTable table;
    table.fill(value);
    return table;
}

// The station number is padded to three digits, and each coordinate is split into its number and
// direction. The remark's quoted list is shown as one line per entry. Angstroem item 0 shows table
// A. Crop item 0 shows haudeRA, whatever haudeCrop holds.
TEST(StationPropertiesFillTest, ShowsTheProgram) {
    TMessProg program = hof();
    StationProperties properties(program);
    EXPECT_EQ(properties.caption(), "Eigenschaften für Versuchsgut Hof");
    EXPECT_EQ(properties.stationNumberText(), "007");
    EXPECT_EQ(properties.stationName(), "Agrarstation");
    EXPECT_EQ(properties.remarkText(), "Zeile\nzweite Zeile");
    EXPECT_EQ(properties.siteName, "Hofgut Süd");
    EXPECT_EQ(properties.longitudeNumber, "010,50");
    EXPECT_EQ(properties.longitudeDirection, "Ost");
    EXPECT_EQ(properties.latitudeNumber, "50,10");
    EXPECT_EQ(properties.latitudeDirection, "Nord");
    EXPECT_EQ(properties.timeZoneText, "+1   - Central European  [MEZ]");
    EXPECT_EQ(properties.heightMetres, 230);
    EXPECT_EQ(properties.haudeCrop, 5);
    EXPECT_EQ(properties.angstroemSelected(), 0);
    EXPECT_EQ(properties.cropSelected(), 0);
    EXPECT_EQ(properties.coefficients(), program.angstroemA);
    EXPECT_EQ(properties.factors(), program.haudeRA);
    EXPECT_EQ(properties.ratios(), program.verhaeltnisN);
}

// Values the controls cannot show are handled in three ways: time zone 13 gives an empty text,
// crop 12 gives kNoItem, and a height of 20000 is clamped to 10000.
TEST(StationPropertiesFillTest, ValuesOutsideTheControlsShowNoItem) {
    TMessProg program = hof();
    program.timeZone = 13;
    program.haudeCrop = 12;
    program.heightMetres = 20000;
    StationProperties properties(program);
    EXPECT_EQ(properties.timeZoneText, "");
    EXPECT_EQ(properties.haudeCrop, StationProperties::kNoItem);
    EXPECT_EQ(properties.heightMetres, 10000);
}

// Edits are kept per crop table across selector switches. Each table's edits go back only to that
// table on OK: WG gets 0.99 in January, while HA and RA keep their original values.
TEST(StationPropertiesTablesTest, CropSwitchSavesIntoTheCropShownAndNoOther) {
    TMessProg program = hof();
    StationProperties properties(program);
    properties.selectCrop(7); // Wintergerste
    EXPECT_EQ(properties.factors(), program.haudeWG);
    properties.setFactor(0, 0.99);
    properties.setFactor(11, 0.55);
    properties.selectCrop(8); // Hafer
    EXPECT_EQ(properties.factors(), program.haudeHA);
    properties.selectCrop(7);
    EXPECT_DOUBLE_EQ(properties.factors()[0], 0.99);
    EXPECT_DOUBLE_EQ(properties.factors()[11], 0.55);
    properties.selectCrop(8);
    EXPECT_EQ(properties.factors(), filled(0.3));
    // The program itself is untouched until OK.
    EXPECT_EQ(program.haudeWG, filled(0.2));

    ScriptedInteraction interaction;
    ASSERT_TRUE(properties.OK(interaction));
    EXPECT_DOUBLE_EQ(program.haudeWG[0], 0.99);
    EXPECT_DOUBLE_EQ(program.haudeWG[1], 0.2);
    EXPECT_EQ(program.haudeHA, filled(0.3));
    EXPECT_EQ(program.haudeRA, filled(0.25));
}

// Switching to B must not lose the edit made to A. OK writes A[2] = 0.333 and leaves A[3] at 0.1 +
// 3/100 = 0.13. B stays unchanged because it was only shown.
TEST(StationPropertiesTablesTest, EditedCoefficientAKeptWhenBIsShownAtOK) {
    TMessProg program = hof();
    const MonthlyTable originalB = program.angstroemB;
    StationProperties properties(program);
    properties.setCoefficient(2, 0.333);
    properties.selectAngstroem(1);
    EXPECT_EQ(properties.coefficients(), originalB);
    properties.setRatio(0, 0.11);
    ScriptedInteraction interaction;
    ASSERT_TRUE(properties.OK(interaction));
    EXPECT_DOUBLE_EQ(program.angstroemA[2], 0.333);
    EXPECT_DOUBLE_EQ(program.angstroemA[3], 0.13);
    EXPECT_EQ(program.angstroemB, originalB);
    EXPECT_DOUBLE_EQ(program.verhaeltnisN[0], 0.11);
}

// Crop item 10 shows haudeBF. Edits made while B and BF are shown go into those tables, and A
// keeps its January value 0.1.
TEST(StationPropertiesTablesTest, ValuesShownAtOKGoIntoTheSelectedTables) {
    TMessProg program = hof();
    StationProperties properties(program);
    properties.selectAngstroem(1);
    properties.selectCrop(10); // Brachfläche
    properties.setCoefficient(0, 0.9);
    properties.setFactor(0, 0.8);
    ScriptedInteraction interaction;
    ASSERT_TRUE(properties.OK(interaction));
    EXPECT_DOUBLE_EQ(program.angstroemB[0], 0.9);
    EXPECT_DOUBLE_EQ(program.haudeBF[0], 0.8);
    EXPECT_DOUBLE_EQ(program.angstroemA[0], 0.1);
}

// The direction is stored exactly as typed, and the time zone is taken from the leading number of
// its text. The remark is re-encoded with every line quoted; the trailing newline adds no empty
// entry. A valid OK shows no message.
TEST(StationPropertiesOkTest, StoresTheStationParameters) {
    TMessProg program = hof();
    StationProperties properties(program);
    properties.siteName = "Neues Feld";
    properties.longitudeNumber = "010,50";
    properties.longitudeDirection = "ost"; // stored as typed
    properties.latitudeNumber = "52,25";
    properties.latitudeDirection = "Süd";
    properties.timeZoneText = "-11  - Nome";
    properties.heightMetres = -12;
    properties.haudeCrop = 8;
    properties.setRemarkText("erste Zeile\nzweite, mit Komma\n");
    ScriptedInteraction interaction;
    ASSERT_TRUE(properties.OK(interaction));
    EXPECT_TRUE(interaction.shown().empty());
    EXPECT_EQ(program.siteName, "Neues Feld");
    EXPECT_EQ(program.longitude, "010,50 ost");
    EXPECT_EQ(program.latitude, "52,25 Süd");
    EXPECT_EQ(program.timeZone, -11);
    EXPECT_EQ(program.heightMetres, -12);
    EXPECT_EQ(program.haudeCrop, 8);
    EXPECT_EQ(program.remark, "\"erste Zeile\",\"zweite, mit Komma\"");
}

// A time zone is the leading signed integer of the text, which may follow blanks. Only -11 to 12
// are accepted, so 13 and -12 give nullopt, as do text without a number and a decimal such as
// "1,5".
TEST(StationPropertiesOkTest, TimeZoneTexts) {
    struct Case {
        const char* text;
        std::optional<int> zone;
    };
    const std::vector<Case> cases = {
        {"+1   - Central European  [MEZ]", 1},
        {"-11  - Nome", -11},
        {"0     - Western European [GMT]", 0},
        {"+12 - New Zealand", 12},
        {"+3", 3}, // typed: the number is the time zone
        {" -5 Ost", -5},
        {"13", std::nullopt},
        {"-12", std::nullopt},
        {"MEZ", std::nullopt},
        {"", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timeZoneFromText(c.text), c.zone) << '"' << c.text << '"';
    }
    // Every zone in range must survive the round trip through its list item text.
    for (int zone = -11; zone <= 12; ++zone) {
        const int item = StationProperties::timeZoneItem(zone);
        EXPECT_EQ(timeZoneFromText(msg::kTimeZones[item]), zone);
    }
}

// Each case breaks one check. A time zone without a number is refused, as is a longitude without
// three integer digits and two decimals. A latitude without two integer digits or with a '.' in
// place of the comma is refused too. siteName is changed beforehand to show that a refused OK
// writes nothing at all.
TEST(StationPropertiesOkTest, RefusesWhatTheControlsCannotHold) {
    struct Case {
        const char* timeZone;
        const char* longitude;
        const char* latitude;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"Pacific", "010,50", "50,10", "Zeitzone \"Pacific\""},
        {"", "010,50", "50,10", "Zeitzone \"\""},
        {"+1", "10,50", "50,10", "Länge"},
        {"+1", "010,5", "50,10", "Länge"},
        {"+1", "010,50", "5,10", "Breite"},
        {"+1", "010,50", "50.10", "Breite"},
    };
    for (const Case& c : cases) {
        TMessProg program = hof();
        const TMessProg before = program;
        StationProperties properties(program);
        properties.timeZoneText = c.timeZone;
        properties.longitudeNumber = c.longitude;
        properties.latitudeNumber = c.latitude;
        properties.siteName = "geändert";
        ScriptedInteraction interaction;
        EXPECT_FALSE(properties.OK(interaction)) << c.messagePart;
        ASSERT_EQ(interaction.shown().size(), 1u) << c.messagePart;
        EXPECT_NE(interaction.shown()[0].text.find(c.messagePart), std::string::npos)
            << interaction.shown()[0].text;
        EXPECT_EQ(program.siteName, before.siteName);
        EXPECT_EQ(program.longitude, before.longitude);
    }
}

// Length is counted in characters, not bytes. The setter returns true when it cut the text: 128
// 'x' fit as they are, while 120 'x' plus 10 umlauts is cut to 128 characters, keeping 8 umlauts.
TEST(StationPropertiesRemarkTest, MemoHoldsAtMost128Characters) {
    TMessProg program = hof();
    StationProperties properties(program);
    EXPECT_FALSE(properties.setRemarkText(std::string(128, 'x')));
    EXPECT_TRUE(properties.setRemarkText(std::string(120, 'x') + "äöüäöüäöüä"));
    EXPECT_EQ(properties.remarkText(), std::string(120, 'x') + "äöüäöüäö");
}

// A long direction word such as "Nordwest" is cut to "Nord". fitToMask pads the integer part with
// zeros to the given digit count and the decimals to two, so "10,5" with 3 becomes "010,50". Text
// with too many digits or a sign comes back unchanged. fillsMask needs exactly that shape, with no
// blanks.
TEST(CoordinateTextTest, SplitsFitsAndJoins) {
    EXPECT_EQ(splitCoordinate("010,50 Ost").number, "010,50");
    EXPECT_EQ(splitCoordinate("010,50 Ost").direction, "Ost");
    EXPECT_EQ(splitCoordinate("50,10  Nordwest").direction, "Nord");
    EXPECT_EQ(splitCoordinate("12,00").direction, "");
    EXPECT_EQ(fitToMask("00,00", 3), "000,00");
    EXPECT_EQ(fitToMask("10,5", 3), "010,50");
    EXPECT_EQ(fitToMask("7", 2), "07,00");
    EXPECT_EQ(fitToMask("1234,5", 3), "1234,5");
    EXPECT_EQ(fitToMask("-1,5", 3), "-1,5");
    EXPECT_TRUE(fillsMask("010,50", 3));
    EXPECT_FALSE(fillsMask("010,50", 2));
    EXPECT_FALSE(fillsMask("01 ,50", 3));
    EXPECT_EQ(joinCoordinate({"010,50", "Ost"}), "010,50 Ost");
}

// The written sessions.ini has no Angstroem or Haude entries, so reading it supplies default
// tables (A starts at 0.174). OK followed by writeMessProg must then store those defaults. Each
// value is quoted with a decimal comma inside a quoted list.
TEST(StationPropertiesFileTest, DefaultTablesAreWrittenOnOK) {
    testing::TempDir dir;
    testing::writeBytes(dir / "sessions.ini", "[Allgemein]\r\nAktiv=Hof\r\n"
                                              "[Hof]\r\nBezeichnung=Hof\r\nZeitzone=1\r\n"
                                              "Laenge=010,50 Ost\r\nBreite=50,10 Nord\r\n");
    TMessProg program;
    readMessProg(dir.path(), program);
    StationProperties properties(program);
    EXPECT_DOUBLE_EQ(properties.coefficients()[0], 0.174);
    ScriptedInteraction interaction;
    ASSERT_TRUE(properties.OK(interaction));
    writeMessProg(dir.path(), program);
    const std::string written = testing::readBytes(dir / "sessions.ini");
    EXPECT_NE(written.find("Angstroem_A=\"\"0,174\",\"0,185\",\"0,208\""), std::string::npos)
        << written;
    EXPECT_NE(written.find("Haude_WG=\"\"0,11\",\"0,11\",\"0,17\""), std::string::npos);
    EXPECT_NE(written.find("Verhaeltnis_N=\"\"0,21\""), std::string::npos);
}

} // namespace
} // namespace velmo
