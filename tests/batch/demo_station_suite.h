#pragma once

#include "batch_runner.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace velmo::testing {

// One demo station (a year of 10-minute records, written by the batch tool's make-demo) for
// every test of a suite; writing it takes a moment. A suite that needs more calls this set-up
// first from its own.
class DemoStationSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home = new TempDir;
        const auto run = runBatch("make-demo '" + home->path().string() + "'");
        ASSERT_EQ(run.status, 0) << run.out;
    }
    static void TearDownTestSuite() {
        delete home;
        home = nullptr;
    }
    static std::string homeOption() { return "--home '" + home->path().string() + "' "; }

    inline static TempDir* home = nullptr;
};

} // namespace velmo::testing
