#include "batch_runner.h"
#include "common/messages.h"
#include "export/export_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::runBatchErrors;
using testing::TempDir;

// The commands that run over the raw records stop with the warning of an unusable raw table
// when it holds none, and write nothing.
TEST(EmptyRawTable, AverageAndDeriveStopWithTheWarning) {
    TempDir dir;
    testing::writeExampleStation(dir.path());
    std::filesystem::remove(dir / "db0005.db");
    std::filesystem::remove(dir / "db0005AUS.db");
    testing::writeTable(dir / "db0005.db", testing::rawFields({"temp1", "rf   ", "gs   "}), {});
    for (const char* command : {"average", "derive"}) {
        const auto run = runBatchErrors("--home '" + dir.path().string() + "' " + command);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.out.find("enthält keine verwertbaren Informationen"), std::string::npos)
            << command << "\n"
            << run.out;
        EXPECT_FALSE(std::filesystem::exists(dir / "db0005AUS.db")) << command;
    }
}

} // namespace
} // namespace velmo
