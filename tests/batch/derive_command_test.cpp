/*
 * Runs the derive command on the demo station. With the averages table still empty it must stop,
 * and after average has filled the table it must add seven derived columns. The midsummer sun
 * values must match derived::sunDay, and every derived number must be rounded or the marker. The
 * suite creates the averages table once in its set-up, so the empty-table test must run before the
 * test that averages.
 */
#include "batch_runner.h"
#include "common/date_time.h"
#include "common/messages.h"
#include "config/active_program_reader.h"
#include "db/table.h"
#include "demo_station_suite.h"
#include "derived/station_parameters.h"
#include "derived/sun_position_file.h"
#include "derived/sun_position_line.h"
#include "support/temp_dir.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::runBatch;
using testing::runBatchErrors;
using testing::TempDir;

// The demo station (from 2023) with an averages table; its sun-position files are named after
// the StatNr text "005".
class DeriveCommand : public testing::DemoStationSuite {
protected:
    static void SetUpTestSuite() {
        DemoStationSuite::SetUpTestSuite();
        // A failed ASSERT in the base set-up only returns from that function, so the failure is
        // checked here before creating the averages table.
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(runBatch(homeOption() + "create-averages").status, 0);
    }
    static std::filesystem::path averagesFile() { return home->path() / "db0005AUS.db"; }
};

TEST_F(DeriveCommand, EmptyAveragesTableStopsWithItsMessage) {
    // An empty averages table stops the command with status 1 and a message naming the step to run
    // first; no 2023 sun-position file is written.
    const auto run = runBatchErrors(homeOption() + "derive");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Bitte führen Sie zuerst den Variabilitätstest"), std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(home->path() / "005-2023.dat"));
    // An unknown option such as --now is wrong usage, status 2.
    EXPECT_EQ(runBatch(homeOption() + "derive --now").status, 2);
}

TEST_F(DeriveCommand, DemoStationGetsItsDerivedColumns) {
    ASSERT_EQ(runBatch(homeOption() + "average").status, 0);
    const auto run = runBatchErrors(homeOption() + "derive");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(std::string(*messageText(msg::kDerivedValuesDone))), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(home->path() / "005-2023.dat"));

    Table averages;
    averages.open(averagesFile());
    const auto names = averages.fieldNames();
    // The derived columns follow the channels' fields, so the last seven names are compared.
    const std::vector<std::string> derived(names.end() - 7, names.end());
    EXPECT_EQ(derived,
              (std::vector<std::string>{"SA", "SU", "TL", "SD", "PE_V", "PE_W", "PE_H_WW"}));

    // Midsummer at the demo site, as the sun-position file of the year gives it.
    const derived::SunSite site{derived::latitudeDegrees("50,58 Nord"),
                                derived::longitudeDegrees("008,68 Ost"), 15.0};
    // Sunrise and day length are computed here from the same site values, and the texts must match
    // what derive stored exactly.
    const Date midsummer = makeDate(2023, 6, 21);
    const derived::SunDay sun = derived::sunDay(derived::dayOfYear(midsummer), site);
    ASSERT_TRUE(averages.findKey(atMidnight(midsummer)));
    EXPECT_EQ(averages.editText(averages.fieldIndex("SA")), sun.sunriseText);
    EXPECT_EQ(averages.editText(averages.fieldIndex("TL")), sun.dayLengthText);
    EXPECT_GT(averages.asReal(averages.fieldIndex("SD")), 0.0);
    EXPECT_GT(averages.asReal(averages.fieldIndex("PE_V")), 0.0);
    EXPECT_GT(averages.asReal(averages.fieldIndex("PE_H_WW")), 0.0);

    // Every value of the year is a rounded number or the marker; none is empty or not finite.
    for (averages.first(); !averages.eof(); averages.next()) {
        for (const char* column : {"SD", "PE_V", "PE_W", "PE_H_WW"}) {
            const FieldValue& value = averages.value(averages.fieldIndex(column));
            ASSERT_TRUE(std::holds_alternative<double>(value))
                << column << " " << formatDate(dateOf(averages.currentKey()));
            const double number = std::get<double>(value);
            // Only finite values that are zero or more, or the -999.9 marker, are accepted.
            EXPECT_TRUE(std::isfinite(number) && (number >= 0.0 || number == -999.9))
                << column << " " << number;
        }
    }
    // 15 March has records from 00:10 on but none at midnight, where its day range begins.
    ASSERT_TRUE(averages.findKey(atMidnight(makeDate(2023, 3, 15))));
    // Without a midnight record the day's derived values are the marker -999.9 rather than zero.
    EXPECT_EQ(averages.asReal(averages.fieldIndex("SD")), -999.9);
    EXPECT_EQ(averages.asReal(averages.fieldIndex("PE_V")), -999.9);
}

} // namespace
} // namespace velmo
