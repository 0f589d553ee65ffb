#pragma once

#include "batch/console_interaction.h"
#include "common/date_time.h"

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
    // Takes "--name dd.mm.yyyy" out of the options; a text that is no date is a UsageError.
    std::optional<Date> takeDateOption(const std::string& name);
    // Takes "--name N" out of the options, N a whole number from low to high; else UsageError.
    std::optional<int> takeIntegerOption(const std::string& name, int low, int high);
    // Takes "--name A,B,C" out of the options as its items (empty items dropped).
    std::optional<std::vector<std::string>> takeListOption(const std::string& name);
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
