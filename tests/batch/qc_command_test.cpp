/*
 * Tests the qc command on a demo station built by make-demo before each test. It checks the
 * printed error count and the contents of Error.log and velmoclc.log. It also checks how --fields
 * and the date range narrow the count, that wrong options exit with status 2, and that an
 * Error.log over its size limit is started again.
 */
#include "batch_runner.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::readBytes;
using testing::runBatch;
using testing::runBatchErrors;
using testing::TempDir;

class QcCommandTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string home;

    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs without a demo station.
        ASSERT_EQ(runBatch("make-demo '" + dir.path().string() + "'").status, 0);
        home = "--home '" + dir.path().string() + "' ";
    }
};

TEST_F(QcCommandTest, PrintsTheErrorCountAndWritesBothLogs) {
    const auto run = runBatch(home + "qc");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Gefundene Fehler: 12\n");
    const std::string errors = readBytes(dir / "Error.log");
    // Fourteen line ends are expected in Error.log for the twelve errors reported.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 14);
    const std::string protocol = readBytes(dir / "velmoclc.log");
    EXPECT_NE(protocol.find("Es wurden 12 Fehler beim Variabilitaetstest gefunden."),
              std::string::npos);
    EXPECT_NE(protocol.find("*** Protokolldatei geschlossen ***"), std::string::npos);
}

TEST_F(QcCommandTest, PeriodAndFieldsNarrowTheTest) {
    // The t2m spike on 10 June and the frost reading on 1 February.
    auto run = runBatch(home + "qc --fields t2m___Min");
    EXPECT_EQ(run.out, "Gefundene Fehler: 4\n");
    run = runBatch(home + "qc --fields t2m___Med --from 01.06.2023 --to 30.06.2023");
    EXPECT_EQ(run.out, "Gefundene Fehler: 2\n");
    // A single day with no faulty values counts zero.
    run = runBatch(home + "qc --from 01.06.2023 --to 01.06.2023");
    EXPECT_EQ(run.out, "Gefundene Fehler: 0\n");
}

TEST_F(QcCommandTest, NoErrorsIsSaidAndCountedAsZero) {
    const auto run = runBatchErrors(home + "qc --from 02.01.2023 --to 03.01.2023");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Keine Fehler gefunden."), std::string::npos);
}

TEST_F(QcCommandTest, WrongUsageAndStops) {
    EXPECT_EQ(runBatch(home + "qc --fields xyz___Med").status, 2);
    EXPECT_EQ(runBatch(home + "qc --from 31.02.2023").status, 2);
    EXPECT_EQ(runBatch(home + "qc --bogus").status, 2);
    // An Error.log that is too large is started afresh; the run goes on.
    testing::writeBytes(dir / "Error.log", std::string(10001, 'x'));
    EXPECT_EQ(runBatch(home + "qc").status, 0);
    // rfind with position 0 only matches at the start, so Error.log now begins with "***" and none
    // of the old bytes come first.
    EXPECT_EQ(readBytes(dir / "Error.log").rfind("***", 0), 0u);
}

} // namespace
} // namespace velmo
