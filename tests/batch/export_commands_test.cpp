/*
 * Tests the batch export commands on a station fixture made afresh for each test. Each menu export
 * is compared with its golden file, and the default export must report its target and list every
 * column. Wrong options must exit with status 2, and an unknown column must exit with status 1.
 * The fixture's home() and out() build the --home and --out parts of each command line, with paths
 * in single quotes so that spaces in them survive the shell.
 */
#include "batch_runner.h"
#include "export/export_fixture.h"
#include "support/golden_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace velmo {
namespace {

using testing::matchesGolden;
using testing::readBytes;
using testing::runBatch;
using testing::TempDir;

class ExportCommandsTest : public ::testing::Test {
protected:
    // SetUp runs before every test, so no test sees files written by another.
    void SetUp() override { testing::writeExampleStation(dir.path()); }

    std::string home() const { return "--home '" + dir.path().string() + "' "; }
    std::string out(const std::string& name) const {
        return " --out '" + (dir / name).string() + "'";
    }

    TempDir dir;
};

TEST_F(ExportCommandsTest, WriteTheFilesOfTheMenuCommands) {
    const struct {
        std::string arguments;
        std::string golden;
    } cases[] = {
        {"export-raw --columns temp1_Med,rf____Med --from 05.03.2001 --to 06.03.2001",
         "raw_one_column.txt"},
        {"export-raw --columns temp1_Med,rf____Med --from 05.03.2001 --to 06.03.2001 "
         "--layout separate",
         "raw_separate.txt"},
        {"export-averages --columns t2m___Min,t2m___Max,nied__Med,SA,PE_V", "averages_text.txt"},
        {"export-averages --columns t2m___Min,t2m___Max,nied__Med --from 05.03.2001 --format lde",
         "weather_example.txt"},
        {"export-averages --columns tbn___Min,gs____Med,gs____Max,PE_V --format lde "
         "--from 05.03.2001 --to 14.03.2001",
         "weather_radiation.txt"},
    };
    // The bytes of sessions.ini are taken before any export, so the check after the loop shows
    // that no export changed them.
    const std::string sessions = readBytes(dir / "sessions.ini");
    for (const auto& c : cases) {
        // Every case writes to the same export.txt, so each golden comparison must follow its own
        // run at once.
        const auto run = runBatch(home() + c.arguments + out("export.txt"));
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_TRUE(matchesGolden(dir / "export.txt", "export/data/" + c.golden)) << c.arguments;
    }
    // ExportDir belongs to the save dialog.
    EXPECT_EQ(readBytes(dir / "sessions.ini"), sessions);
}

TEST_F(ExportCommandsTest, ReportsTheFileAndRefusesWrongChoices) {
    const auto done = testing::runBatchErrors(home() + "export-raw" + out("alles.ASC"));
    EXPECT_EQ(done.status, 0);
    EXPECT_NE(done.out.find("Daten wurden nach " + (dir / "alles.ASC").string() + " exportiert."),
              std::string::npos);
    // Every column by default: the key and the Min, Med and Max of three channels.
    const std::string all = readBytes(dir / "alles.ASC");
    // Only the text up to the first carriage return is compared, that is the header line of the
    // file.
    EXPECT_EQ(all.substr(0, all.find('\r')),
              "Zeit\ttemp1_Min\ttemp1_Med\ttemp1_Max\trf____Min\trf____Med\trf____Max\t"
              "gs____Min\tgs____Med\tgs____Max");

    // Status 2 marks wrong usage: a missing --out, an unknown layout or format, and an impossible
    // date such as 31 February.
    EXPECT_EQ(runBatch(home() + "export-raw").status, 2);
    EXPECT_EQ(runBatch(home() + "export-raw --layout zwei" + out("x.ASC")).status, 2);
    EXPECT_EQ(runBatch(home() + "export-averages --format csv" + out("x.ASC")).status, 2);
    EXPECT_EQ(runBatch(home() + "export-raw --from 31.02.2001" + out("x.ASC")).status, 2);
    // An unknown column is not a usage error but a failure with status 1, and the output names the
    // column.
    const auto unknown =
        testing::runBatchErrors(home() + "export-raw --columns rf____Anz" + out("x.ASC"));
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.out.find("rf____Anz"), std::string::npos);
    // None of the refused runs may have created x.ASC.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.ASC"));
}

} // namespace
} // namespace velmo
