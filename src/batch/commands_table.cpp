#include "batch/command.h"

namespace velmo::batch {

// Each command lives in a file of its own; this table names them for dispatch and help.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {};
    return table;
}

} // namespace velmo::batch
