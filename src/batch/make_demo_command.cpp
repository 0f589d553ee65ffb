// velmoclc-batch make-demo DIR [--years N] [--from YEAR]: writes a demo station into DIR.

#include "batch/command.h"
#include "batch/demo_station.h"
#include "common/messages.h"
#include "common/number_text.h"

#include <iostream>

namespace velmo::batch {

namespace {

int yearOption(CommandContext& context, const std::string& name, int fallback, int low, int high) {
    const auto text = context.takeOption(name);
    if (!text) {
        return fallback;
    }
    const auto value = parseInteger(*text);
    if (!value || *value < low || *value > high) {
        throw UsageError{std::string(msg::kBadOptionValue) + name + ": " + *text};
    }
    return *value;
}

} // namespace

int runMakeDemo(CommandContext& context) {
    DemoStationOptions options;
    options.years = yearOption(context, "--years", options.years, 1, 50);
    options.firstYear = yearOption(context, "--from", options.firstYear, 1900, 2100);
    if (context.args.size() != 1 || context.args.front().rfind("--", 0) == 0) {
        throw UsageError{context.args.empty()
                             ? std::string(msg::kDirectoryMissing)
                             : std::string(msg::kUnknownOption) + context.args.front()};
    }
    const std::filesystem::path directory = context.args.front();
    makeDemoStation(directory, options, context.interaction);
    std::cout << directory.string() << '\n';
    return 0;
}

} // namespace velmo::batch
