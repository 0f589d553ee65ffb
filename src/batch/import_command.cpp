// velmoclc-batch import FILE... [--format auto|csv|toa5|paradox] [--map SRC=FIELD,...]
// [--on-duplicate skip|replace|fail] [--dry-run]: reads logger files into the raw table of the
// active program and prints the summary.

#include "batch/command.h"
#include "common/messages.h"
#include "importing/column_mapping.h"
#include "importing/raw_import.h"

#include <iostream>
#include <map>

namespace velmo::batch {

namespace {

// Takes one option and maps its text through values. An absent option gives the fallback. A text
// not in the map is a usage error naming the option, for example "--on-duplicate: keep".
template <typename T>
T choice(CommandContext& context, const std::string& name, const std::map<std::string, T>& values,
         T fallback) {
    const auto text = context.takeOption(name);
    if (!text) {
        return fallback;
    }
    const auto it = values.find(*text);
    if (it == values.end()) {
        throw UsageError{std::string(msg::kBadOptionValue) + name + ": " + *text};
    }
    return it->second;
}

} // namespace

int runImport(CommandContext& context) {
    ImportOptions options;
    options.format = choice<ImportFormat>(context, "--format",
                                          {{"auto", ImportFormat::Auto},
                                           {"csv", ImportFormat::Delimited},
                                           {"toa5", ImportFormat::Toa5},
                                           {"paradox", ImportFormat::Paradox}},
                                          ImportFormat::Auto);
    options.duplicates = choice<DuplicateMode>(context, "--on-duplicate",
                                               {{"skip", DuplicateMode::Skip},
                                                {"replace", DuplicateMode::Replace},
                                                {"fail", DuplicateMode::Fail}},
                                               DuplicateMode::Skip);
    // --map may be repeated. The pairs of each occurrence are appended in order, so earlier
    // mappings come first.
    while (const auto map = context.takeOption("--map")) {
        const ColumnMapping items = parseColumnMapping(*map);
        options.mapping.insert(options.mapping.end(), items.begin(), items.end());
    }
    // The dry-run flag is passed on in the options, and importRawFiles receives the same call
    // either way.
    options.dryRun = context.takeFlag("--dry-run");
    std::vector<std::filesystem::path> files;
    // What is left in args after the option calls above are file paths. Anything there that starts
    // with "--" is reported as an unknown option.
    for (const std::string& arg : context.args) {
        if (arg.rfind("--", 0) == 0) {
            throw UsageError{std::string(msg::kUnknownOption) + arg};
        }
        files.emplace_back(arg);
    }
    // At least one file is required, even on a dry run.
    if (files.empty()) {
        throw UsageError{std::string(msg::kImportNoFiles)};
    }
    const ImportSummary summary = importRawFiles(context.home, files, options, context.interaction);
    // The summary goes to standard output, and the command returns 0 once importRawFiles returns.
    std::cout << summaryText(summary);
    return 0;
}

} // namespace velmo::batch
