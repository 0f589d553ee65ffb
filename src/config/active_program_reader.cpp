/*
 * Builds the run-wide ActiveProgram from sessions.ini in one pass. It loads the document, picks
 * the active section, reads the scalar keys with their defaults, and turns each channel line into
 * an attribute paired with the line's uncut first item.
 */
#include "config/active_program_reader.h"

#include "common/messages.h"
#include "config/channel_line.h"
#include "config/session_file.h"

namespace velmo {

ActiveProgram readActiveProgram(const std::filesystem::path& programDirectory) {
    const IniDocument document = sessionFile(programDirectory).load();
    const std::string section = activeSection(document);

    ActiveProgram program;
    program.title = document.text(section, key::kTitle, msg::kNoTitle);
    program.stationNumber = document.integer(section, key::kStationNumber, 0);
    program.rawTablePath = document.text(section, key::kRawTablePath, kDefaultRawTablePath);
    program.recordIntervalMinutes = document.integer(section, key::kRecordInterval, 0);
    for (const ChannelLine& line : readChannelLines(document, section)) {
        // readChannelLines has already required ten items, so item 0 here and items 8 and 9 in
        // toMerkmal exist. A Failure from either call leaves this function unfinished.
        program.attributes.emplace_back(line.items[0], toMerkmal(line, section));
    }
    return program;
}

} // namespace velmo
