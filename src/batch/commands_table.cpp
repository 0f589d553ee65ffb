#include "batch/command.h"
#include "common/messages.h"

namespace velmo::batch {

int runInfo(CommandContext& context);

// Each command lives in a file of its own; this table names them for dispatch and help.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", msg::kInfoUsage.data(), msg::kInfoDescription.data(), runInfo},
    };
    return table;
}

} // namespace velmo::batch
