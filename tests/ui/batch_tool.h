#pragma once

#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <string>

// The batch tool as the widget tests run it (VELMO_BATCH_EXE names the built executable).
namespace velmo::testing {

// Runs "velmoclc-batch --home DIR ARGS" quietly; its exit status.
inline int runBatch(const std::filesystem::path& dir, const std::string& args) {
    const std::string command = std::string("'") + VELMO_BATCH_EXE + "' --home '" + dir.string() +
                                "' " + args + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

// A demo station of one year in the folder, written by the batch tool.
inline void makeDemo(const std::filesystem::path& dir) {
    const std::string command =
        std::string("'") + VELMO_BATCH_EXE + "' make-demo '" + dir.string() + "' >/dev/null 2>&1";
    QCOMPARE(std::system(command.c_str()), 0);
}

} // namespace velmo::testing
