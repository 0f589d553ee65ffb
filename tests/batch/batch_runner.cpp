/*
 * Runs the batch executable through the shell and captures one output stream together with the
 * exit status. runBatch reads standard output, and runBatchErrors reads standard error instead.
 */
#include "batch_runner.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace velmo::testing {

namespace {

BatchRun runShell(const std::string& command) {
    BatchRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    // If the shell cannot be started, the status stays -1 and the output empty.
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    // A process ended by a signal also reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

BatchRun runBatch(const std::string& arguments) {
    return runShell(std::string("'") + VELMO_BATCH_EXE + "' " + arguments + " 2>/dev/null");
}

BatchRun runBatchErrors(const std::string& arguments) {
    // The order matters: 2>&1 first sends standard error into the pipe, then >/dev/null drops
    // standard output.
    return runShell(std::string("'") + VELMO_BATCH_EXE + "' " + arguments + " 2>&1 >/dev/null");
}

} // namespace velmo::testing
