/*
 * Tests the reading and writing of a station's measuring program kept in sessions.ini.
 * readActiveProgram is the start-up read of run-wide state and the MW attribute lines up to the
 * first gap. readMessProg fills a whole TMessProg from the active section or from a given one,
 * with cuts and defaults. writeMessProg writes a TMessProg back and changes only the keys it
 * writes, and the caption reads each fetch one value. Each test builds a station folder in a
 * temporary directory, and several compare the outcome with fixture and golden files under
 * config/data. Malformed lines must throw Failure naming the key and the item, leaving both the
 * passed program and the file untouched.
 */
#include "common/cp1252.h"
#include "common/failure.h"
#include "config/active_program_reader.h"
#include "config/caption_reads.h"
#include "config/messprog_reader.h"
#include "config/messprog_writer.h"
#include "config/session_file.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace velmo {
namespace {

using testing::matchesGolden;
using testing::readBytes;
using testing::TempDir;
using testing::testData;
using testing::writeBytes;

// A station folder whose sessions.ini is the given bytes.
class StationFolder {
public:
    // dir_ is built before the body runs, so the fresh temporary folder already exists when
    // sessions.ini is written into it.
    explicit StationFolder(const std::string& sessionsIni) {
        writeBytes(dir_ / "sessions.ini", sessionsIni);
    }
    const std::filesystem::path& path() const { return dir_.path(); }
    std::string sessionsIni() const { return readBytes(dir_ / "sessions.ini"); }

private:
    // Owns the folder; it lives exactly as long as the StationFolder.
    TempDir dir_;
};

// Read again on each call, so every folder gets its own copy of the fixture.
std::string stationFixture() {
    return readBytes(testData("config/data/station.ini"));
}

// --- Start-up read ---------------------------------------------------------------------------

TEST(ActiveProgramReadTest, ReadsRunWideStateOfTheActiveProgram) {
    StationFolder station(stationFixture());
    const ActiveProgram program = readActiveProgram(station.path());
    EXPECT_EQ(program.title, "Versuchsgut Hof");
    EXPECT_EQ(program.stationNumber, 7);
    // The path comes back as stored, with its backslash.
    EXPECT_EQ(program.rawTablePath, "daten\\db0005.db");
    EXPECT_EQ(program.recordIntervalMinutes, 10);
    EXPECT_TRUE(program.averagesTablePath.empty());
    EXPECT_TRUE(program.rawChanges.empty());
    EXPECT_TRUE(program.averageChanges.empty());

    // MW1 to MW4 (mw3 in other letter case); MW6 lies behind the gap at MW5.
    ASSERT_EQ(program.attributes.size(), 4u);
    // The codes keep their trailing blanks because they are stored inside quotes. The key in first
    // matches the code read from the line.
    const std::vector<std::string> codes = {"t2m  ", "nied ", "rhumid", "t2m  "};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(program.attributes[i].first, codes[i]) << i;
        EXPECT_EQ(program.attributes[i].second.code, codes[i]) << i;
    }
    const TMerkmal& t2m = program.attributes[0].second;
    EXPECT_EQ(t2m.description, "Lufttemperatur");
    EXPECT_EQ(t2m.shortText, "T2");
    EXPECT_DOUBLE_EQ(t2m.rangeMin, -40.0);
    EXPECT_DOUBLE_EQ(t2m.rangeMax, 60.0);
    EXPECT_EQ(t2m.precipitationFlag, 0);
    EXPECT_EQ(t2m.minMark + t2m.maxMark + t2m.medMark, 0);
    EXPECT_EQ(program.attributes[1].second.precipitationFlag, 1);
    // The duplicate code keeps its own line's values, in file order.
    EXPECT_EQ(program.attributes[3].second.description, "Temperatur 2");
    EXPECT_DOUBLE_EQ(program.attributes[3].second.rangeMin, -30.0);
}

struct PrecipitationCase {
    const char* name;
    const char* code;
    int flag;
};

class PrecipitationFlagTest : public ::testing::TestWithParam<PrecipitationCase> {};

TEST_P(PrecipitationFlagTest, OnlyExactlyNiedWithBlank) {
    // One MW1 line with ten items. The outer doubled quotes survive the INI quote drop, so the
    // rest parses as comma text, and the last real is quoted because of its decimal comma.
    StationFolder station(std::string("[Allgemein]\r\nAktiv=S\r\n[S]\r\nMW1=\"\"") +
                          GetParam().code + "\",N,Regen,mm,0,0,0,0,0,\"80,00\"\"\r\n");
    const auto program = readActiveProgram(station.path());
    ASSERT_EQ(program.attributes.size(), 1u);
    EXPECT_EQ(program.attributes[0].second.precipitationFlag, GetParam().flag);
}

// The flag is 1 only for the code "nied " in lower case with exactly one trailing blank.
INSTANTIATE_TEST_SUITE_P(Cases, PrecipitationFlagTest,
                         ::testing::Values(PrecipitationCase{"niedWithBlank", "nied ", 1},
                                           PrecipitationCase{"niedWithoutBlank", "nied", 0},
                                           PrecipitationCase{"upperCase", "NIED ", 0},
                                           PrecipitationCase{"twoBlanks", "nied  ", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActiveProgramReadTest, LongTextsAreCutTo20Characters) {
    StationFolder station(
        "[Allgemein]\r\nAktiv=S\r\n[S]\r\nMW1=\"\"t2m  \",\"Kurztext mit "
        "zu vielen Zeichen\",\"Beschreibung der Lufttemperatur\",x,0,0,0,0,0,1\"\r\n");
    const TMerkmal merkmal = readActiveProgram(station.path()).attributes.at(0).second;
    // The first 20 characters are kept, with no attempt to end at a word.
    EXPECT_EQ(merkmal.shortText, "Kurztext mit zu viel");
    EXPECT_EQ(merkmal.description, "Beschreibung der Luf");
}

TEST(ActiveProgramReadTest, MissingFileOrActiveKeyGivesDefaults) {
    // Neither an empty file nor a file without Allgemein and Aktiv has an active section, so every
    // field falls back to its default.
    for (const std::string& ini : {std::string(), std::string("[S]\r\nStatNr=5\r\n")}) {
        StationFolder station(ini);
        const auto program = readActiveProgram(station.path());
        EXPECT_EQ(program.title, "<keine Bezeichnung>");
        EXPECT_EQ(program.stationNumber, 0);
        EXPECT_EQ(program.rawTablePath, "C:\\");
        EXPECT_EQ(program.recordIntervalMinutes, 0);
        EXPECT_TRUE(program.attributes.empty());
    }
}

// --- Files in other shapes -------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    // Turns the fixture bytes into another shape of the same content.
    std::function<std::string(std::string)> reshape;
};

class FileShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Each reshaped file must read like the plain fixture. The literal site name with ü shows that
// both encodings come back as UTF-8.
TEST_P(FileShapeTest, ReadsTheSameProgram) {
    StationFolder plain(stationFixture());
    StationFolder reshaped(GetParam().reshape(stationFixture()));
    TMessProg expected;
    TMessProg actual;
    readMessProg(plain.path(), expected);
    readMessProg(reshaped.path(), actual);
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.stationNumber, expected.stationNumber);
    EXPECT_EQ(actual.siteName, "Hofgut Süd");
    EXPECT_EQ(actual.remark, expected.remark);
    EXPECT_EQ(actual.channels.size(), expected.channels.size());
    EXPECT_EQ(actual.angstroemA, expected.angstroemA);
    EXPECT_EQ(readActiveProgram(reshaped.path()).attributes.size(), 4u);
}

// Drops every CR, so each CR LF becomes LF.
std::string toLfOnly(std::string bytes) {
    std::string out;
    for (char c : bytes) {
        if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// The same text stored as UTF-8 behind a byte order mark.
std::string toUtf8WithBom(std::string bytes) {
    return "\xEF\xBB\xBF" + cp1252ToUtf8(bytes);
}

// Drops the last two bytes, the fixture's final CR LF.
std::string withoutFinalLineEnd(std::string bytes) {
    return bytes.substr(0, bytes.size() - 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileShapeTest,
                         ::testing::Values(ShapeCase{"lfOnly", toLfOnly},
                                           ShapeCase{"utf8WithByteOrderMark", toUtf8WithBom},
                                           ShapeCase{"noFinalLineEnd", withoutFinalLineEnd}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Full read -------------------------------------------------------------------------------

TEST(MessProgReadTest, FillsEveryFieldWithCutsAndDefaults) {
    StationFolder station(stationFixture());
    TMessProg program;
    readMessProg(station.path(), program);
    EXPECT_EQ(program.sectionName, "Hof");
    EXPECT_EQ(program.title, "Versuchsgut Hof");
    EXPECT_EQ(program.stationNumber, 7);
    EXPECT_EQ(program.stationName, "Agrarstation Nor"); // 20 characters cut to 16
    EXPECT_EQ(program.longitude, "010,50 Ost");
    EXPECT_EQ(program.latitude, "50,10 Nord");
    EXPECT_EQ(program.timeZone, 1); // stored as "zeitzone"
    EXPECT_EQ(program.heightMetres, 230);
    EXPECT_EQ(program.haudeCrop, 5);
    EXPECT_EQ(program.remark, "  eingerückt");

    ASSERT_EQ(program.channels.size(), 4u);
    const auto& [t2mKey, t2m] = program.channels[0];
    EXPECT_EQ(t2mKey, "t2m  ");
    EXPECT_EQ(t2m.code, "t2m  ");
    EXPECT_EQ(t2m.secondText, "°C");
    EXPECT_EQ(t2m.firstNumber, 1);
    EXPECT_EQ(t2m.secondNumber, 10); // "$0A"
    EXPECT_FLOAT_EQ(t2m.reals[0], 1.5f);
    EXPECT_FLOAT_EQ(t2m.reals[2], -40.0f);
    EXPECT_FLOAT_EQ(t2m.reals[3], 60.0f);
    EXPECT_EQ(program.channels[1].second.secondNumber, 300);
    const auto& [longKey, longCode] = program.channels[2];
    EXPECT_EQ(longKey, "rhumid");
    // The key keeps all six characters of "rhumid" while the code item is cut to five.
    EXPECT_EQ(longCode.code, "rhumi");
    EXPECT_EQ(longCode.shortText, "RHLo");

    // Monthly tables hold twelve values, at indexes 0 to 11.
    EXPECT_DOUBLE_EQ(program.angstroemA[0], 0.2);
    EXPECT_DOUBLE_EQ(program.angstroemA[11], 0.161);
    // "Haude_MA=" with nothing behind it reads like a missing key: the default table.
    EXPECT_DOUBLE_EQ(program.haudeMA[0], 0.11);
    EXPECT_DOUBLE_EQ(program.haudeMA[7], 0.26);
    EXPECT_DOUBLE_EQ(program.angstroemB[9], 0.53);
    EXPECT_DOUBLE_EQ(program.verhaeltnisN[11], 0.16);
    EXPECT_DOUBLE_EQ(program.haudeBW[1], 0.0);
}

TEST(MessProgReadTest, MissingKeysGiveTheirDefaults) {
    // Aktiv names a section that does not exist, so every field takes its default.
    StationFolder station("[Allgemein]\r\nAktiv=Leer\r\n");
    TMessProg program;
    readMessProg(station.path(), program);
    EXPECT_EQ(program.sectionName, "Leer");
    EXPECT_EQ(program.title, "<keine Bezeichnung>");
    EXPECT_EQ(program.stationName, "<kein Name>");
    EXPECT_EQ(program.siteName, "<kein Standort>");
    EXPECT_EQ(program.longitude, "00,00 Ost");
    EXPECT_EQ(program.latitude, "00,00 Nord");
    EXPECT_EQ(program.remark, "");
    EXPECT_TRUE(program.channels.empty());
    // The default Angstroem A table, compared in full.
    const MonthlyTable angstroemA = {0.174, 0.185, 0.208, 0.211, 0.211, 0.229,
                                     0.236, 0.229, 0.204, 0.193, 0.172, 0.161};
    EXPECT_EQ(program.angstroemA, angstroemA);
    EXPECT_DOUBLE_EQ(program.haudeFW[4], 0.39);
    EXPECT_DOUBLE_EQ(program.haudeZR[6], 0.37);
    EXPECT_DOUBLE_EQ(program.haudeBF[5], 0.11);
}

TEST(MessProgReadTest, GivenSectionIsReadInsteadOfTheActiveOne) {
    StationFolder station(stationFixture());
    TMessProg program;
    // A sectionName set before the call is read instead of the one Aktiv names.
    program.sectionName = "Anderes";
    readMessProg(station.path(), program);
    EXPECT_EQ(program.title, "Fremde Station");
    EXPECT_EQ(program.stationNumber, 99);
}

// --- Malformed lines and tables --------------------------------------------------------------

struct MalformedCase {
    const char* name;
    const char* line;  // replaces MW1 of a small valid program, or is added to it
    bool failsStartUp; // the start-up read fails too
    // Texts that must all appear in the failure message.
    std::vector<const char*> inMessage;
};

class MalformedTest : public ::testing::TestWithParam<MalformedCase> {};

std::string programWith(const char* line) {
    // A small valid program in section S, with the case's line after StatNr.
    return std::string("[Allgemein]\r\nAktiv=S\r\n[S]\r\nStatNr=3\r\n") + line + "\r\n";
}

TEST_P(MalformedTest, FailsWithMessageNamingKeyAndItem) {
    const MalformedCase& c = GetParam();
    StationFolder station(programWith(c.line));
    // Taken before any read, to show that no read writes the file.
    const std::string before = station.sessionsIni();

    TMessProg program;
    // Must still hold after the failed read, so a failing read leaves the passed program
    // untouched.
    program.title = "unberührt";
    try {
        readMessProg(station.path(), program);
        // Reached only if no throw happened; the message checks are then skipped.
        ADD_FAILURE() << "full read did not fail";
    } catch (const Failure& failure) {
        for (const char* part : c.inMessage) {
            EXPECT_NE(std::string(failure.what()).find(part), std::string::npos)
                << failure.what() << " lacks " << part;
        }
    }
    EXPECT_EQ(program.title, "unberührt");
    // The start-up read also fails on a wrong item count and on bad items 8 and 9. Bad items 4 to
    // 6 and bad tables fail only the full read.
    if (c.failsStartUp) {
        EXPECT_THROW(readActiveProgram(station.path()), Failure);
    } else {
        EXPECT_NO_THROW(readActiveProgram(station.path()));
    }
    EXPECT_EQ(station.sessionsIni(), before);
}

// Case names count items from 0 while messages count from 1, so item8NotReal must report "9.".
// Unquoted decimal commas cut a table into 4 items, so the message reports 4 instead of 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTest,
    ::testing::Values(
        MalformedCase{"nineItems", "MW1=\"a,b,c,d,1,2,3,4,5\"", true, {"MW1", "9", "10"}},
        MalformedCase{"item8NotReal", "MW1=\"a,b,c,d,1,2,3,4,x,5\"", true, {"MW1", "9.", "\"x\""}},
        MalformedCase{
            "item9NotReal", "MW1=\"a,b,c,d,1,2,3,4,5,1.5\"", true, {"MW1", "10.", "\"1.5\""}},
        MalformedCase{"item4NotInteger",
                      "MW1=\"a,b,c,d,eins,2,3,4,5,6\"",
                      false,
                      {"MW1", "5.", "eins", "ganze Zahl"}},
        MalformedCase{
            "item5NotInteger", "MW1=\"a,b,c,d,1,$XY,3,4,5,6\"", false, {"MW1", "6.", "$XY"}},
        MalformedCase{"item6NotReal",
                      "MW1=\"a,b,c,d,1,2,viel,4,5,6\"",
                      false,
                      {"MW1", "7.", "viel", "Gleitkommazahl"}},
        MalformedCase{
            "laterLine", "MW1=\"a,b,c,d,1,2,3,4,5,6\"\r\nMW2=\"a,b\"", true, {"MW2", "2 statt 10"}},
        MalformedCase{"tableUnquotedDecimalCommas",
                      "Angstroem_A=0,174,0,185",
                      false,
                      {"Angstroem_A", "4 statt 12"}},
        MalformedCase{"tableValueNotReal",
                      "Haude_WI=\"\"0,2\",\"0,2\",x,\"0,2\",\"0,2\",\"0,2\",\"0,2\",\"0,2\","
                      "\"0,2\",\"0,2\",\"0,2\",\"0,2\"\"",
                      false,
                      {"Haude_WI", "3.", "\"x\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessProgReadTest, UnquotedTableOfMoreThanTwelveItemsTakesTheFirstTwelve) {
    // Unquoted, this value splits into 14 items, alternately 0 and 5. Only the first twelve are
    // kept, while too few items fail as in the malformed cases above.
    StationFolder station(programWith("Angstroem_B=0,5,0,5,0,5,0,5,0,5,0,5,0,5"));
    TMessProg program;
    readMessProg(station.path(), program);
    const MonthlyTable expected = {0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5};
    EXPECT_EQ(program.angstroemB, expected);
}

// --- Write -----------------------------------------------------------------------------------

TEST(MessProgWriteTest, KeepsUnrelatedLinesByteForByte) {
    StationFolder station(stationFixture());
    TMessProg program;
    readMessProg(station.path(), program);
    writeMessProg(station.path(), program);
    // The golden file fixes the whole written file, line for line.
    EXPECT_TRUE(matchesGolden(station.path() / "sessions.ini", "config/data/station_written.ini"));
}

// Compares every field that writeMessProg writes and readMessProg reads back.
void expectSamePrograms(const TMessProg& a, const TMessProg& b) {
    EXPECT_EQ(a.sectionName, b.sectionName);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.stationNumber, b.stationNumber);
    EXPECT_EQ(a.stationName, b.stationName);
    EXPECT_EQ(a.siteName, b.siteName);
    EXPECT_EQ(a.longitude, b.longitude);
    EXPECT_EQ(a.latitude, b.latitude);
    EXPECT_EQ(a.timeZone, b.timeZone);
    EXPECT_EQ(a.heightMetres, b.heightMetres);
    EXPECT_EQ(a.haudeCrop, b.haudeCrop);
    EXPECT_EQ(a.remark, b.remark);
    ASSERT_EQ(a.channels.size(), b.channels.size());
    for (std::size_t i = 0; i < a.channels.size(); ++i) {
        const auto& [keyA, ca] = a.channels[i];
        const auto& [keyB, cb] = b.channels[i];
        EXPECT_EQ(keyA, keyB);
        EXPECT_EQ(ca.code, cb.code);
        EXPECT_EQ(ca.shortText, cb.shortText);
        EXPECT_EQ(ca.description, cb.description);
        EXPECT_EQ(ca.secondText, cb.secondText);
        EXPECT_EQ(ca.firstNumber, cb.firstNumber);
        EXPECT_EQ(ca.secondNumber, cb.secondNumber);
        EXPECT_EQ(ca.reals, cb.reals);
    }
    EXPECT_EQ(a.angstroemA, b.angstroemA);
    EXPECT_EQ(a.angstroemB, b.angstroemB);
    EXPECT_EQ(a.haudeFW, b.haudeFW);
    EXPECT_EQ(a.haudeBW, b.haudeBW);
    EXPECT_EQ(a.haudeRA, b.haudeRA);
    EXPECT_EQ(a.haudeWI, b.haudeWI);
    EXPECT_EQ(a.haudeMA, b.haudeMA);
    EXPECT_EQ(a.haudeZR, b.haudeZR);
    EXPECT_EQ(a.haudeWW, b.haudeWW);
    EXPECT_EQ(a.haudeWG, b.haudeWG);
    EXPECT_EQ(a.haudeHA, b.haudeHA);
    EXPECT_EQ(a.haudeRO, b.haudeRO);
    EXPECT_EQ(a.haudeBF, b.haudeBF);
    EXPECT_EQ(a.verhaeltnisN, b.verhaeltnisN);
}

TEST(MessProgWriteTest, ReadWriteReadGivesTheSameProgramAndFile) {
    StationFolder station(stationFixture());
    TMessProg first;
    readMessProg(station.path(), first);
    writeMessProg(station.path(), first);
    const std::string written = station.sessionsIni();
    TMessProg second;
    readMessProg(station.path(), second);
    expectSamePrograms(first, second);
    writeMessProg(station.path(), second);
    // The second write gives the same bytes as the first, so one round trip reaches a stable file.
    EXPECT_TRUE(testing::sameBytes(station.sessionsIni(), written));
}

TEST(MessProgWriteTest, FewerChannelsLeaveLaterLinesAndUnwrittenKeysAlone) {
    StationFolder station(stationFixture());
    TMessProg program;
    readMessProg(station.path(), program);
    // Keeps only the first two channels.
    program.channels.resize(2);
    writeMessProg(station.path(), program);
    const IniDocument document = sessionFile(station.path()).load();
    const IniDocument original = IniDocument::fromBytes(stationFixture());
    // MW3, MW4 and MW6 stay as they were rather than being deleted, and keys that TMessProg does
    // not hold are left alone.
    for (const char* key : {"MW3", "MW4", "MW6", "DBPfad", "Mittelwertzeit", "ExportDir", "QK1"}) {
        EXPECT_EQ(document.value("Hof", key), original.value("Hof", key)) << key;
    }
    // MW1 is written anew and differs from the fixture's line.
    EXPECT_NE(document.value("Hof", "MW1"), original.value("Hof", "MW1"));
}

TEST(MessProgWriteTest, ChannelsRecordWrittenToANewFile) {
    TempDir dir;
    TMessProg program;
    program.sectionName = "Neu";
    program.title = "Neue Station";
    program.stationNumber = 1234;
    program.stationName = "Neu";
    program.remark = "  zwei Blanks vorn";
    TMesskanal channel;
    channel.code = "rhumi";
    channel.shortText = "RH";
    channel.description = "Relative Feuchte";
    channel.secondText = "%";
    channel.firstNumber = -2;
    channel.secondNumber = 300;
    channel.reals = {1.5f, 0.0f, 0.0f, 100.0f};
    // The pair copies channel, so changing secondNumber next does not touch this first entry.
    program.channels.emplace_back("rhumid", channel);
    channel.secondNumber = 10;
    program.channels.emplace_back("nied ", channel);
    writeMessProg(dir.path(), program);
    EXPECT_TRUE(matchesGolden(dir / "sessions.ini", "config/data/new_station.ini"));

    // What the station's own start-up read makes of it.
    const ActiveProgram active = readActiveProgram(dir.path());
    EXPECT_EQ(active.stationNumber, 1234);
    ASSERT_EQ(active.attributes.size(), 2u);
    EXPECT_EQ(active.attributes[0].first, "rhumid");
    // The flag follows the key "nied " and not the code field "rhumi", so the written line carries
    // the key as its code item.
    EXPECT_EQ(active.attributes[1].second.precipitationFlag, 1);
    TMessProg reread;
    readMessProg(dir.path(), reread);
    EXPECT_EQ(reread.remark, "  zwei Blanks vorn");
    // The re-read code is the key cut to five characters.
    EXPECT_EQ(reread.channels[0].second.code, "rhumi");
}

TEST(MessProgWriteTest, FailedWriteLeavesTheFileAsItWas) {
    StationFolder station(stationFixture());
    TMessProg program;
    readMessProg(station.path(), program);
    program.title = "neu";
    program.remark = "zwei\r\nZeilen"; // written after the title: nothing may reach the file
    EXPECT_THROW(writeMessProg(station.path(), program), Failure);
    // The title is written before the remark fails, yet the file equals the fixture, so no part of
    // a failed write reaches the disk.
    EXPECT_EQ(station.sessionsIni(), stationFixture());
}

// --- Caption and status bar reads ------------------------------------------------------------

TEST(CaptionReadTest, ReadsActiveOrGivenSectionWithDefaults) {
    StationFolder station(stationFixture());
    EXPECT_EQ(readProgramTitle(station.path()), "Versuchsgut Hof");
    EXPECT_EQ(readStationNumber(station.path()), 7);
    // Unlike readMessProg, which cuts the station name to 16 characters, this read returns all 20.
    EXPECT_EQ(readStationName(station.path()), "Agrarstation Nordost");
    EXPECT_EQ(readProgramTitle(station.path(), "Anderes"), "Fremde Station");
    // The default here, <kein Stationsname>, differs from the <kein Name> that readMessProg uses.
    EXPECT_EQ(readStationName(station.path(), "Anderes"), "<kein Stationsname>");
    // A section that does not exist gives the defaults.
    EXPECT_EQ(readProgramTitle(station.path(), "Fehlt"), "<keine Bezeichnung>");
    EXPECT_EQ(readStationNumber(station.path(), "Fehlt"), 0);
}

} // namespace
} // namespace velmo
