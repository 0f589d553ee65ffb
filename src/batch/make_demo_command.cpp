// velmoclc-batch make-demo DIR [--years N] [--from YEAR]: writes a demo station into DIR.

#include "batch/command.h"
#include "batch/demo_station.h"
#include "common/messages.h"
#include "common/number_text.h"

#include <iostream>

namespace velmo::batch {

int runMakeDemo(CommandContext& context) {
    DemoStationOptions options;
    // The options are taken out of args first, so what remains must be exactly the directory. An
    // option that is not given keeps the default of DemoStationOptions.
    options.years = context.takeIntegerOption("--years", 1, 50).value_or(options.years);
    options.firstYear = context.takeIntegerOption("--from", 1900, 2100).value_or(options.firstYear);
    // With nothing left, the directory is missing. Otherwise the first leftover argument is named
    // as the unknown one.
    if (context.args.size() != 1 || context.args.front().rfind("--", 0) == 0) {
        throw UsageError{context.args.empty()
                             ? std::string(msg::kDirectoryMissing)
                             : std::string(msg::kUnknownOption) + context.args.front()};
    }
    const std::filesystem::path directory = context.args.front();
    makeDemoStation(directory, options, context.interaction);
    // On success the directory is printed alone on stdout.
    std::cout << directory.string() << '\n';
    return 0;
}

} // namespace velmo::batch
