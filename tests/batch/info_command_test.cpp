/*
 * Tests the info command on a station folder written by hand with only sessions.ini in it. The
 * report must show the active measuring program, its station data, the raw and averages table
 * paths and each channel with its range. A channel line whose fields don't parse must stop the run
 * with status 1, and an unknown option must stop it with status 2.
 */
#include "batch_runner.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace velmo {
namespace {

using testing::BatchRun;
using testing::runBatch;
using testing::TempDir;
using testing::writeBytes;

// A station folder: sessions.ini in Windows-1252 with CR LF, as the station software keeps it.
const char* const kStation =
    "[Allgemein]\r\n"
    "Aktiv=Hof\r\n"
    "[Hof]\r\n"
    "Bezeichnung=Versuchsgut Hof\r\n"
    "StatNr=7\r\n"
    "Statname=Hofgut\r\n"
    "DBPfad=daten\\db0005.db\r\n"
    "Mittelwertzeit=10\r\n"
    "MW1=\"\"t2m  \",T2,Lufttemperatur,\xB0"
    "C,1,$0A,\"0,00\",\"0,00\",\"-40,00\",\"60,00\"\"\r\n"
    "MW2=\"\"nied \",N,Niederschlag,mm,0,0,\"0,00\",\"0,00\",\"0,00\",\"80,50\"\"\r\n"
    "MW3=\"\"rf   \",RF,\"rel. Feuchte\",%,0,0,\"0,00\",\"0,00\",\"0,00\",\"100,00\"\"\r\n";

TEST(InfoCommandTest, PrintsProgramAndChannelsWithTheirRanges) {
    TempDir home;
    writeBytes(home / "sessions.ini", kStation);
    const BatchRun run = runBatch("--home '" + home.path().string() + "' info");
    ASSERT_EQ(run.status, 0) << run.out;

    const std::string dir = home.path().string();
    // Each line is searched for on its own, so the test fixes the text of every line but not their
    // order. StatNr=7 prints as 007, and the range "0,00".."80,50" prints as 0..80,5. DBPfad is
    // shown as written and also resolved under the home folder. The averages table lies beside the
    // raw table with AUS added to its name. No raw file was written, so the raw records read as
    // not there.
    for (const std::string& line : {
             std::string("Messprogramm:        Hof\n"),
             std::string("Bezeichnung:         Versuchsgut Hof\n"),
             std::string("Stationsnummer:      007\n"),
             std::string("Stationsname:        Hofgut\n"),
             std::string("Rohdatentabelle:     daten\\db0005.db\n"),
             "  Datei:             " + dir + "/daten/db0005.db\n",
             std::string("Messintervall:       10 min\n"),
             std::string("Kanäle:              3\n"),
             std::string("  t2m    Lufttemperatur       -40..60\n"),
             std::string("  nied   Niederschlag         0..80,5\n"),
             std::string("  rf     rel. Feuchte         0..100\n"),
             std::string("Rohdatensätze:       nicht vorhanden\n"),
             "Mittelwerttabelle:   " + dir + "/daten/db0005AUS.db\n",
         }) {
        EXPECT_NE(run.out.find(line), std::string::npos) << "missing: " << line << "in:\n"
                                                         << run.out;
    }
}

TEST(InfoCommandTest, MalformedChannelLineStopsWithStatusOne) {
    TempDir home;
    // The field "kalt" stands where kStation has the lower range limit "-40,00", so the line can't
    // be read as numbers.
    writeBytes(home / "sessions.ini",
               "[Allgemein]\r\nAktiv=Hof\r\n[Hof]\r\nMW1=\"\"t2m  \",T2,x,y,0,0,0,0,kalt,60\"\r\n");
    EXPECT_EQ(runBatch("--home '" + home.path().string() + "' info").status, 1);
}

TEST(InfoCommandTest, UnknownOptionIsWrongUsage) {
    TempDir home;
    EXPECT_EQ(runBatch("--home '" + home.path().string() + "' info --bogus").status, 2);
}

} // namespace
} // namespace velmo
