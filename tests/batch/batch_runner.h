#pragma once

#include <string>

namespace velmo::testing {

struct BatchRun {
    int status = -1;
    std::string out;
};

// Runs the batch tool with the arguments (a shell command line); standard error is dropped.
BatchRun runBatch(const std::string& arguments);

// The same, with standard error in place of standard output.
BatchRun runBatchErrors(const std::string& arguments);

} // namespace velmo::testing
