/*
 * Builds a demo station folder. writeSessions stores the measurement program in the session file,
 * together with the keys the program writer leaves alone; makeDemoStation then recreates the raw
 * table and fills it from DemoWeather, one record per 10-minute stamp. Fixed calendar stamps in
 * every year skip records, bend single readings or blank a channel. A second generator with its
 * own seed drops random records and pressure means. kChannels sets both the field layout, four
 * fields per channel after the time, and the match with DemoWeather's readings by index.
 */
#include "batch/demo_station.h"

#include "batch/demo_weather.h"
#include "common/failure.h"
#include "common/messages.h"
#include "config/comma_text.h"
#include "config/messprog_reader.h"
#include "config/messprog_writer.h"
#include "config/session_file.h"
#include "db/field_definition.h"
#include "db/field_naming.h"
#include "db/missing_values.h"
#include "db/table.h"

#include <string>
#include <vector>

namespace velmo::batch {

namespace {

constexpr const char* kSection = "Demostation";
constexpr const char* kRawTableFile = "db0005.db";
constexpr double kLatitudeDegrees = 50.58;

// One channel line of the demo station and the quality-control limits of its parameter.
struct DemoChannel {
    const char* code;
    const char* shortText;
    const char* description;
    const char* unit;
    float lower;
    float upper;
    int qcNumber; // QK1 .. QK12
    int qcLower;
    int qcUpper;
    int qcVariability;
};

// Sized by kDemoCodes and listed in the same order, because readings[c] from DemoWeather is paired
// with kChannels[c]. lower and upper become the channel line's range values, and the qc fields
// become its QK entry.
constexpr std::array<DemoChannel, kDemoCodes.size()> kChannels = {{
    {"wr   ", "WR", "Windrichtung", "Grad", 0, 360, 1, 0, 360, 360},
    {"wg   ", "WG", "Windgeschwindigkeit", "m/s", 0, 60, 2, 0, 60, 60},
    {"t2m  ", "T2M", "Lufttemperatur 2 m", "°C", -37, 43, 3, -37, 43, 10},
    {"tbn  ", "TBN", "Temperatur bodennah", "°C", -40, 45, 4, -40, 45, 15},
    {"bod5 ", "B5", "Bodentemperatur 5cm", "°C", -30, 45, 5, -30, 45, 15},
    {"bod20", "B20", "Bodentemp. 20 cm", "°C", -10, 35, 6, -10, 35, 2},
    {"rf   ", "RF", "Relative Feuchte", "%", 3, 100, 7, 3, 100, 50},
    {"nied ", "NS", "Niederschlag", "mm", 0, 99, 8, 0, 99, 99},
    {"gs   ", "GS", "Globalstrahlung", "W/m²", 0, 1300, 9, 0, 1300, 1300},
    {"ld   ", "LD", "Luftdruck", "hPa", 800, 1300, 10, 800, 1300, 50},
    {"akku ", "AKKU", "Akkuspannung", "V", 10, 15, 11, 11, 15, 1},
}};

void writeSessions(const std::filesystem::path& directory) {
    TMessProg program;
    program.sectionName = kSection;
    // The fields assigned below override what is read here, and the channel list is replaced.
    readMessProg(directory, program); // the default coefficient tables
    program.title = "Demostation Versuchsfeld Gießen";
    program.stationNumber = 5;
    program.stationName = "Versuchsfeld";
    program.siteName = "Gießen, Versuchsfeld Nord";
    program.longitude = "008,68 Ost";
    program.latitude = "50,58 Nord";
    program.timeZone = 1;
    program.heightMetres = 160;
    program.haudeCrop = 7; // Winterweizen
    program.remark = "Erzeugte Demodaten, keine Messwerte";
    program.channels.clear();
    int number = 1;
    for (const DemoChannel& channel : kChannels) {
        TMesskanal line;
        line.code = channel.code;
        line.shortText = channel.shortText;
        line.description = channel.description;
        line.secondText = channel.unit;
        line.firstNumber = number++;
        line.secondNumber = 0;
        line.reals = {1.0f, 0.0f, channel.lower, channel.upper};
        // Channels are stored keyed by their five-character code.
        program.channels.emplace_back(channel.code, line);
    }
    writeMessProg(directory, program);

    // The keys the program writer leaves alone: raw table, record interval, QC limits.
    const IniFile file = sessionFile(directory);
    IniDocument document = file.load();
    document.setValue(kSection, key::kRawTablePath, kRawTableFile);
    document.setValue(kSection, key::kRecordInterval, "10");
    // There are twelve QK slots, filled by qcNumber. No channel has number 12, so QK12 is written
    // from an empty string.
    std::vector<std::string> entries(12);
    std::string status;
    for (const DemoChannel& channel : kChannels) {
        // Each entry holds the quoted code, lower limit, upper limit, variability and a 0,
        // separated by commas. Status gathers a code-and-0 pair for each channel in table order.
        entries[static_cast<std::size_t>(channel.qcNumber - 1)] =
            quotedItem(channel.code) + "," + quotedItem(std::to_string(channel.qcLower)) + "," +
            quotedItem(std::to_string(channel.qcUpper)) + "," +
            quotedItem(std::to_string(channel.qcVariability)) + "," + quotedItem("0");
        status += (status.empty() ? "" : ",") + quotedItem(channel.code) + "," + quotedItem("0");
    }
    for (std::size_t n = 0; n < entries.size(); ++n) {
        document.setValue(kSection, "QK" + std::to_string(n + 1), wrapInQuotes(entries[n]));
    }
    document.setValue(kSection, "Status", wrapInQuotes(status));
    file.save(document);
}

// The flaws of one year that the demo data carry, by month, day, hour and minute.
struct Stamp {
    unsigned month;
    unsigned day;
    int hour;
    int minute;
};

// Both ends are inclusive, and both stamps are built in the year passed in.
bool inRange(DateTime t, int year, Stamp from, Stamp to) {
    return t >= makeDateTime(year, from.month, from.day, from.hour, from.minute) &&
           t <= makeDateTime(year, to.month, to.day, to.hour, to.minute);
}

bool at(DateTime t, int year, Stamp when) {
    return t == makeDateTime(year, when.month, when.day, when.hour, when.minute);
}

enum class Flaw { None, Gap, Battery };

} // namespace

void makeDemoStation(const std::filesystem::path& directory, const DemoStationOptions& options,
                     Interaction& interaction) {
    std::filesystem::create_directories(directory);
    const auto rawTable = directory / kRawTableFile;
    // Both tables are removed before creating anew, so a rerun starts with no old records.
    for (const auto& file : {rawTable, directory / "db0005AUS.db"}) {
        if (Table::exists(file)) {
            Table::remove(file);
        }
    }
    writeSessions(directory);

    // Field 0 is Zeit. Channel c occupies fields 1+4c to 4+4c: Min, Med and Max as reals, then Anz
    // as an integer. The base computed below relies on this layout.
    std::vector<FieldDefinition> fields = {{"Zeit", FieldType::DateTime}};
    for (const DemoChannel& channel : kChannels) {
        for (const char* suffix : {"Min", "Med", "Max"}) {
            fields.push_back({fieldName(channel.code, suffix), FieldType::Real});
        }
        fields.push_back({fieldName(channel.code, "Anz"), FieldType::Integer});
    }
    Table::create(rawTable, fields, {"Zeit"});
    Table table;
    table.open(rawTable);

    // Stamps mark the end of their interval. For one year from 2023 the run goes from 2023-01-01
    // 00:10 to 2024-01-01 00:00, which is 52559 steps plus 1, or 52560 stamps.
    const DateTime first = makeDateTime(options.firstYear, 1, 1, 0, 10);
    const DateTime last = makeDateTime(options.firstYear + options.years, 1, 1);
    const auto step = std::chrono::minutes(10);
    DemoWeather weather(kLatitudeDegrees, 20050501);
    // A separate generator with a fixed seed, so dropping records never shifts the weather draws.
    std::mt19937 flaws(7);
    const long long total = (last - first) / step + 1;
    interaction.beginProgress(msg::kDemoProgress, total);
    auto transaction = table.transaction();
    long long n = 0;
    for (DateTime t = first; t <= last; t += step, ++n) {
        // Readings are drawn before the gap test, so a skipped stamp still consumes its weather.
        // Each kept stamp therefore gets the same values whatever is skipped.
        auto readings = weather.next(t);
        // The flaw dates are checked in each stamp's own year, so every simulated year carries the
        // same flaws.
        const int year = static_cast<int>(std::chrono::year_month_day(dateOf(t)).year());
        // Gaps: the whole 14 March, a morning in July, now and then a single record.
        if (inRange(t, year, {3, 14, 0, 10}, {3, 15, 0, 0}) ||
            inRange(t, year, {7, 20, 8, 10}, {7, 20, 13, 0}) || flaws() % 5000 == 0) {
            // Skipped stamps still advance n, so progress counts stamps, not written records.
            continue;
        }
        table.append();
        table.setDateTime(0, t);
        for (std::size_t c = 0; c < readings.size(); ++c) {
            DemoReading& r = readings[c];
            // Spikes and values outside the valid range.
            const std::string_view code = kChannels[c].code;
            // At most one spike per channel and stamp, since only the first matching branch
            // applies.
            if (code == "t2m  " && at(t, year, {6, 10, 14, 0})) {
                r.med += 15;
            } else if (code == "t2m  " && at(t, year, {2, 1, 6, 0})) {
                r.min = -45;
            } else if (code == "rf   " && at(t, year, {8, 2, 5, 0})) {
                r.max = 120;
            } else if (code == "gs   " && at(t, year, {6, 21, 12, 30})) {
                r.max = 1480;
            } else if (code == "ld   " && at(t, year, {10, 1, 3, 0})) {
                r.med = 720;
            } else if (code == "wg   " && at(t, year, {12, 24, 16, 0})) {
                r.max = 75;
            } else if (code == "bod20" && at(t, year, {5, 5, 12, 0})) {
                r.med += 5;
            }
            // For example, c = 2 (t2m) gives base 9, which covers fields 9 to 12.
            const int base = 1 + static_cast<int>(c) * 4;
            // Missing readings: the deep soil sensor fails for a day, the humidity sensor
            // reports "#NV" for a morning, the barometer drops single readings.
            if (code == "bod20" && inRange(t, year, {9, 5, 0, 10}, {9, 6, 0, 0})) {
                // The count of 0 marks an interval with no readings.
                r = {kMissingReading, kMissingReading, kMissingReading, 0};
            }
            // This draw is made only for the pressure channel of kept records, and it shares one
            // sequence with the record-dropping draw.
            if (code == "ld   " && flaws() % 3000 == 0) {
                r.med = kMissingReading;
            }
            // The text replaces all three values, while the count is still written below.
            if (code == "rf   " && inRange(t, year, {11, 11, 6, 0}, {11, 11, 12, 0})) {
                for (int k = 0; k < 3; ++k) {
                    table.setText(base + k, kNoValueText);
                }
            } else {
                table.setReal(base, r.min);
                table.setReal(base + 1, r.med);
                table.setReal(base + 2, r.max);
            }
            table.setInteger(base + 3, r.count);
        }
        table.post();
        // Progress is reported every 1000 stamps, starting with the first stamp, where n is 0.
        if (n % 1000 == 0) {
            interaction.setProgress(n);
        }
    }
    // All records go into one transaction, committed only after the whole period has been written.
    transaction.commit();
    interaction.endProgress();
}

} // namespace velmo::batch
