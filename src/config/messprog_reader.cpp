/*
 * Loads sessions.ini once and fills a TMessProg from one section: the given name or, when it is
 * empty, the one activeSection picks from the document. Every field goes into a fresh local object
 * that replaces program only at the end. A Failure from a channel line or a monthly table
 * therefore leaves program unchanged.
 */
#include "config/messprog_reader.h"

#include "common/messages.h"
#include "config/channel_line.h"
#include "config/fixed_text.h"
#include "config/monthly_table.h"
#include "config/session_file.h"

namespace velmo {

void readMessProg(const std::filesystem::path& programDirectory, TMessProg& program) {
    const IniDocument document = sessionFile(programDirectory).load();
    TMessProg read;
    read.sectionName = program.sectionName.empty() ? activeSection(document) : program.sectionName;
    const std::string& section = read.sectionName;

    read.title = document.text(section, key::kTitle, msg::kNoTitle);
    read.stationNumber = document.integer(section, key::kStationNumber, 0);
    read.stationName = cutToCharacters(document.text(section, key::kStationName, msg::kNoName), 16);
    read.siteName = document.text(section, key::kSiteName, msg::kNoSite);
    read.longitude = document.text(section, key::kLongitude, kDefaultLongitude);
    read.latitude = document.text(section, key::kLatitude, kDefaultLatitude);
    read.timeZone = document.integer(section, key::kTimeZone, 0);
    read.heightMetres = document.integer(section, key::kHeight, 0);
    read.haudeCrop = document.integer(section, key::kHaudeCrop, 0);
    read.remark = document.text(section, key::kRemark, "");
    for (const ChannelLine& line : readChannelLines(document, section)) {
        // The first item of the channel line becomes the pair's key uncut, while toMesskanal
        // builds the channel itself.
        read.channels.emplace_back(line.items[0], toMesskanal(line, section));
    }
    for (const MonthlyTableKey& table : monthlyTablesReadOrder()) {
        read.*table.member = readMonthlyTable(document, section, table);
    }
    program = std::move(read);
}

} // namespace velmo
