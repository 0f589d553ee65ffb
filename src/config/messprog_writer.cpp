/*
 * Loads sessions.ini, applies every key of the program to that one document and saves it once. A
 * Failure from setValue, for example for a section name containing '=', leaves the file untouched.
 * Keys new to the section are appended after its last key, so the order of the calls here is the
 * order they take in the file.
 */
#include "config/messprog_writer.h"

#include "common/number_text.h"
#include "config/channel_line.h"
#include "config/comma_text.h"
#include "config/monthly_table.h"
#include "config/session_file.h"

namespace velmo {

void writeMessProg(const std::filesystem::path& programDirectory, const TMessProg& program) {
    const IniFile file = sessionFile(programDirectory);
    IniDocument document = file.load();
    const std::string& section = program.sectionName;

    document.setValue(key::kGeneralSection, key::kActive, section);
    document.setValue(section, key::kTitle, program.title);
    document.setValue(section, key::kStationNumber, formatThreeDigits(program.stationNumber));
    document.setValue(section, key::kStationName, program.stationName);
    document.setValue(section, key::kSiteName, program.siteName);
    document.setValue(section, key::kLongitude, program.longitude);
    document.setValue(section, key::kLatitude, program.latitude);
    document.setValue(section, key::kTimeZone, std::to_string(program.timeZone));
    document.setValue(section, key::kHaudeCrop, std::to_string(program.haudeCrop));
    document.setValue(section, key::kHeight, std::to_string(program.heightMetres));
    document.setValue(section, key::kRemark, wrapInQuotes(program.remark));
    for (std::size_t i = 0; i < program.channels.size(); ++i) {
        const auto& [code, channel] = program.channels[i];
        // Index i becomes key number i+1, so the first channel is stored under the prefix followed
        // by 1. Lines numbered beyond the channel count are not touched.
        document.setValue(section, std::string(key::kChannelPrefix) + std::to_string(i + 1),
                          formatChannelLine(code, channel));
    }
    for (const MonthlyTableKey& table : monthlyTablesWriteOrder()) {
        document.setValue(section, table.key, formatMonthlyTable(program.*table.member));
    }
    file.save(document);
}

} // namespace velmo
