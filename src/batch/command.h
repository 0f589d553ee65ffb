#pragma once

#include "batch/console_interaction.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmo::batch {

// Wrong use of the tool (unknown option, missing value): exit status 2 with the usage text.
struct UsageError {
    std::string text;
};

// What every command gets: the program directory and its options after the command name.
struct CommandContext {
    std::filesystem::path home;
    std::vector<std::string> args;
    ConsoleInteraction& interaction;

    // Takes "--name VALUE" out of the options; throws UsageError when the value is missing.
    std::optional<std::string> takeOption(const std::string& name);
    // Takes "--name" out of the options.
    bool takeFlag(const std::string& name);
    // Throws UsageError when options are left over.
    void requireNoMore() const;
};

// A command returns the exit status: 0 normal end, 1 stopped with a message or failure.
using CommandFunction = int (*)(CommandContext&);

struct Command {
    const char* name;
    const char* usage;
    const char* description;
    CommandFunction run;
};

// Every command of the tool, in the order of the help text.
const std::vector<Command>& commands();

} // namespace velmo::batch
