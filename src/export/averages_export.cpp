/*
 * Writes the two averages layouts from an opened view query, building each line in the ExportFile
 * buffer and ending it with line(). The plain layout copies every column. The weather file keeps
 * only columns with a name in kWeatherNames and drops rows with a missing value. It can also
 * append a daily radiation sum read from the raw table for the row's date. Both layouts take
 * column 0 of the query as the date key.
 */
#include "export/averages_export.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "db/field_naming.h"
#include "db/missing_values.h"
#include "export/radiation_sum.h"
#include "export/value_text.h"

#include <array>
#include <optional>
#include <utility>

namespace velmo {

namespace {

// Averages columns and their names in the weather file.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kWeatherNames = {{
    {"Datum", "DATUM"},        {"t2m___Min", "T20M_MIN"}, {"t2m___Med", "T20M_AVRG"},
    {"t2m___Max", "T20M_MAX"}, {"tbn___Min", "T02M_MIN"}, {"tbn___Med", "T02M_AVRG"},
    {"tbn___Max", "T02M_MAX"}, {"bod5__Min", "B05M_MIN"}, {"bod5__Med", "B05M_AVRG"},
    {"bod5__Max", "B05M_MAX"}, {"rf____Min", "LF_MIN"},   {"rf____Med", "LF_AVRG"},
    {"rf____Max", "LF_MAX"},   {"gs____Max", "GS_MAX"},   {"wg____Min", "WG_MIN"},
    {"wg____Med", "WG_AVRG"},  {"wg____Max", "WG_MAX"},   {"nied__Med", "NSCH_SUM"},
    {"nied__Max", "NSCH_MAX"},
}};

// The mean global radiation of a raw interval, summed into GS_SUM.
constexpr std::string_view kRadiationMeanField = "gs____Med";

// Names are compared with sameFieldName. A column without an entry gets no weather name and is
// left out of the weather file.
std::optional<std::string_view> weatherName(const std::string& column) {
    for (const auto& [averagesColumn, name] : kWeatherNames) {
        if (sameFieldName(column, averagesColumn)) {
            return name;
        }
    }
    return std::nullopt;
}

// The date of the key column of the current row.
Date rowDate(const ViewQuery& query) {
    // An unreadable key stops the export with a Failure that quotes the key's text, so no line is
    // written without a date.
    const auto date = query.asDateTime(0);
    if (!date) {
        throw Failure(fillIn(msg::kExportNotADate, {query.editText(0)}));
    }
    return dateOf(*date);
}

bool hasColumn(const ViewQuery& query, std::string_view name) {
    for (int field = 0; field < query.fieldCount(); ++field) {
        if (sameFieldName(query.fieldName(field), name)) {
            return true;
        }
    }
    return false;
}

// A value the weather file accepts: a number above -999 (not the text "#NV", not empty).
bool usableWeatherValue(const FieldValue& value) {
    if (isNull(value)) {
        return false;
    }
    const auto real = realOf(value);
    // A value that is not a number, or is not above kMissingReading, counts as unusable.
    return real && *real > kMissingReading;
}

} // namespace

void writeAveragesText(ViewQuery& query, ExportFile& file) {
    std::string& line = file.buffer();
    // The header lists every column, key included, each followed by a TAB.
    for (int field = 0; field < query.fieldCount(); ++field) {
        line += query.fieldName(field);
        line += '\t';
    }
    file.line();
    while (query.next()) {
        line += formatDate(rowDate(query));
        line += '\t';
        // Field 0 has already been written through formatDate, so the values start at field 1.
        for (int field = 1; field < query.fieldCount(); ++field) {
            line += plainValueText(query.value(field));
            line += '\t';
        }
        file.line();
    }
}

void writeWeatherFile(ViewQuery& query, Table& raw, int intervalMinutes, ExportFile& file) {
    file.line(msg::kWeatherFileFirstLine);

    // The mapped columns after the key, in query order.
    std::vector<int> mapped;
    std::string& line = file.buffer();
    for (int field = 0; field < query.fieldCount(); ++field) {
        if (const auto name = weatherName(query.fieldName(field))) {
            line += *name;
            line += '\t';
            // The key's weather name goes into the header, but its value comes from rowDate, so
            // only the columns after it are collected.
            if (field != 0) {
                mapped.push_back(field);
            }
        }
    }
    const std::optional<int> gsField = raw.findField(kRadiationMeanField);
    // The sum needs gs____Med in the raw table, where its values are read, and also in the query.
    // Without either, GS_SUM is missing from the header and from every row.
    const bool radiationSum = gsField && hasColumn(query, kRadiationMeanField);
    if (radiationSum) {
        line += msg::kWeatherFileRadiationSum;
    }
    file.line();

    while (query.next()) {
        bool complete = true;
        // One unusable value drops the whole row. A query with no mapped columns after the key
        // keeps every row.
        for (const int field : mapped) {
            complete = complete && usableWeatherValue(query.value(field));
        }
        if (!complete) {
            continue;
        }
        const Date day = rowDate(query);
        line += formatDate(day);
        line += '\t';
        for (const int field : mapped) {
            // realOf holds a value here, because the completeness check above passed for every
            // mapped field.
            line += formatGeneral(*realOf(query.value(field)));
            line += '\t';
        }
        if (radiationSum) {
            // readRadiation moves the raw table to the day, and exportAveragesFile puts the record
            // back afterwards. A sum ends the line without a TAB; with no sum, the line ends on
            // the last mapped column's TAB.
            if (const auto sum =
                    dailyRadiationSumWh(readRadiation(raw, day, *gsField), intervalMinutes)) {
                line += formatGeneral(*sum);
            }
        }
        file.line();
    }
}

} // namespace velmo
