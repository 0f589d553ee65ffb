// velmoclc-batch info: the active measurement program as the start-up read sees it.

#include "batch/command.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "config/active_program_reader.h"
#include "config/caption_reads.h"
#include "config/raw_table_path.h"
#include "config/session_file.h"
#include "db/table.h"

#include <iostream>
#include <string>
#include <string_view>

namespace velmo::batch {

namespace {

// Width in characters of the label column, colon included. A label of 20 characters or more gets
// no blanks, so its value follows the colon directly.
constexpr std::size_t kLabelWidth = 21;

// Counts UTF-8 characters by counting each byte that is not a continuation byte (10xxxxxx). "°C"
// is three bytes but two characters, so labels with umlauts still line their values up.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The text followed by blanks up to the given width in characters.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    // A text already as wide as width or wider gets no blanks and comes back whole, never cut.
    for (std::size_t n = characterCount(text); n < width; ++n) {
        out += ' ';
    }
    return out;
}

// The time stamp of record n as the raw grid shows it, or "-" for an empty table.
std::string stampText(const Table& table, long long n) {
    // The callers pass 1 and recordCount(), the first and the last record. The empty test keeps
    // keyAt from being asked for a record that does not exist.
    return table.isEmpty() ? std::string("-") : formatKey(table.keyAt(n), table.displayFormat());
}

void printField(std::ostream& out, std::string_view label, std::string_view value) {
    out << padded(std::string(label) + ":", kLabelWidth) << value << '\n';
}

} // namespace

int runInfo(CommandContext& context) {
    // Info takes no options, and this check comes before any file is read.
    context.requireNoMore();
    const ActiveProgram program = readActiveProgram(context.home);
    // The stored path may be relative. Both the stored form and the file actually meant are
    // printed below.
    const auto rawTable = resolveRawTablePath(context.home, program.rawTablePath);
    std::ostream& out = std::cout;

    // The session file is loaded here on its own, apart from readActiveProgram.
    printField(out, msg::kInfoSection, activeSection(sessionFile(context.home).load()));
    printField(out, msg::kInfoTitle, program.title);
    printField(out, msg::kInfoStationNumber, formatThreeDigits(program.stationNumber));
    printField(out, msg::kInfoStationName, readStationName(context.home));
    printField(out, msg::kInfoRawTable, program.rawTablePath);
    printField(out, msg::kInfoResolvedPath, rawTable.string());
    printField(out, msg::kInfoRecordInterval,
               std::to_string(program.recordIntervalMinutes) + " " +
                   std::string(msg::kInfoMinutes));
    printField(out, msg::kInfoChannels, std::to_string(program.attributes.size()));
    // One line per attribute: the code padded to 7 characters, the description to 21, then
    // min..max. The columns line up only where the entries fit those widths.
    for (const auto& [code, merkmal] : program.attributes) {
        out << "  " << padded(code, 7) << padded(merkmal.description, 21)
            << formatGeneral(merkmal.rangeMin) << ".." << formatGeneral(merkmal.rangeMax) << '\n';
    }
    // The record counts and time stamps come from the tables themselves.
    Table table;
    // A raw table that does not exist yet is reported as not available, not opened, and the stamp
    // lines are left out. Info therefore still works on a program with no data.
    if (Table::exists(rawTable)) {
        table.open(rawTable);
        printField(out, msg::kInfoRawRecords, std::to_string(table.recordCount()));
        printField(out, msg::kInfoFirstStamp, stampText(table, 1));
        printField(out, msg::kInfoLastStamp, stampText(table, table.recordCount()));
        table.close();
    } else {
        printField(out, msg::kInfoRawRecords, msg::kInfoNotAvailable);
    }
    // The averages path is derived from the resolved raw path, so it is printed and checked even
    // when the raw table is absent.
    const auto averagesTable = averagesTablePath(rawTable);
    printField(out, msg::kInfoAveragesTable, averagesTable.string());
    if (Table::exists(averagesTable)) {
        // The same Table object is opened again after the raw table was closed.
        table.open(averagesTable);
        printField(out, msg::kInfoAveragesRecords, std::to_string(table.recordCount()));
    } else {
        printField(out, msg::kInfoAveragesRecords, msg::kInfoNotAvailable);
    }
    // Missing tables show in the output, not in the exit code. Exceptions from the reads reach the
    // handlers in main.
    return 0;
}

} // namespace velmo::batch
