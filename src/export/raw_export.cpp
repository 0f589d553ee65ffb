/*
 * Writes the raw export. The header line comes from the query's field names, then one
 * tab-separated line follows for each row. Field 0 must be a date-time and is written by hand,
 * while every other field goes through appendRawValue. Each line is built in the export file's
 * buffer and closed by file.line().
 */
#include "export/raw_export.h"

#include "common/failure.h"
#include "common/messages.h"
#include "export/value_text.h"

namespace velmo {

namespace {

// Two digits of a number below 100.
void appendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

// "dd.mm.yyyy" and "hh:nn" with the separator between them.
void appendTimeStamp(std::string& out, DateTime stamp, char separator) {
    const std::chrono::year_month_day ymd(dateOf(stamp));
    appendTwoDigits(out, static_cast<int>(unsigned(ymd.day())));
    out += '.';
    appendTwoDigits(out, static_cast<int>(unsigned(ymd.month())));
    out += '.';
    const int year = static_cast<int>(ymd.year());
    // The year goes out as two pairs, so 2024 is written as "20" and then "24".
    appendTwoDigits(out, year / 100);
    appendTwoDigits(out, year % 100);
    out += separator;
    const int seconds = secondsOfDay(stamp);
    appendTwoDigits(out, seconds / 3600);
    out += ':';
    // Seconds are dropped: 13:45:30 is 49530 s, which gives hour 13 and minute 45.
    appendTwoDigits(out, seconds / 60 % 60);
}

} // namespace

void writeRawExport(ViewQuery& query, DatumZeitLayout layout, ExportFile& file) {
    // Getrennt swaps field 0's name for two header names and puts a tab rather than a blank
    // between date and time in each row.
    const bool separate = layout == DatumZeitLayout::Getrennt;
    std::string& line = file.buffer();
    if (separate) {
        line += msg::kExportRawDateHeader;
        line += '\t';
        line += msg::kExportRawTimeHeader;
    } else {
        line += query.fieldName(0);
    }
    for (int field = 1; field < query.fieldCount(); ++field) {
        line += '\t';
        line += query.fieldName(field);
    }
    file.line();

    // The names are gathered once before the row loop; appendRawValue uses them to name the field
    // in its Failure.
    std::vector<std::string> names;
    for (int field = 0; field < query.fieldCount(); ++field) {
        names.push_back(query.fieldName(field));
    }
    while (query.next()) {
        const auto stamp = query.asDateTime(0);
        // A row whose first field is no date ends the export with a Failure that quotes that
        // field's edit text.
        if (!stamp) {
            throw Failure(fillIn(msg::kExportNotADate, {query.editText(0)}));
        }
        appendTimeStamp(line, *stamp, separate ? '\t' : ' ');
        for (int field = 1; field < query.fieldCount(); ++field) {
            line += '\t';
            appendRawValue(line, query.value(field), names[static_cast<std::size_t>(field)]);
        }
        file.line();
    }
}

} // namespace velmo
