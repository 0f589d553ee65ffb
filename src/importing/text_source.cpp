/*
 * Turns each data line of a text file into a SourceRecord holding a time stamp and numbers for the
 * value columns. The constructor maps every header field either to a value column or to -1, so
 * columns_ holds the header names that are not a stamp, date, time or format column, in header
 * order. next() skips blank lines, splits the line, checks the field count, reads the stamp
 * through readStamp and parses only the value columns that used() reports. Each failure passes the
 * data line's number to fail.
 */
#include "importing/text_source.h"

#include "common/messages.h"
#include "importing/import_values.h"

#include <algorithm>

namespace velmo {

TextSource::TextSource(std::filesystem::path file, std::unique_ptr<LineReader> reader,
                       TextLayout layout)
    : RecordSource(std::move(file)), reader_(std::move(reader)), layout_(std::move(layout)) {
    // Example: the names "TIMESTAMP,RECORD,T,RH" with stampColumn 0 and formatColumns {1} give
    // valueColumnOfField_ = [-1, -1, 0, 1] and columns_ = ["T", "RH"].
    for (int field = 0; field < static_cast<int>(layout_.names.size()); ++field) {
        const bool own = field == layout_.stampColumn || field == layout_.dateColumn ||
                         field == layout_.timeColumn ||
                         std::find(layout_.formatColumns.begin(), layout_.formatColumns.end(),
                                   field) != layout_.formatColumns.end();
        if (own) {
            valueColumnOfField_.push_back(-1);
        } else {
            valueColumnOfField_.push_back(static_cast<int>(columns_.size()));
            columns_.push_back(layout_.names[static_cast<std::size_t>(field)]);
        }
    }
}

DateTime TextSource::readStamp(long long line) const {
    // A stamp column takes precedence. Otherwise the layout holds both a date and a time column,
    // as openDelimitedFile sets them together.
    if (layout_.stampColumn >= 0) {
        const std::string_view text = fields_[static_cast<std::size_t>(layout_.stampColumn)];
        const auto stamp = parseImportStamp(text);
        if (!stamp) {
            fail(line, fillIn(msg::kImportBadStamp, {text}));
        }
        return *stamp;
    }
    const std::string_view dateText = fields_[static_cast<std::size_t>(layout_.dateColumn)];
    const std::string_view timeText = fields_[static_cast<std::size_t>(layout_.timeColumn)];
    const auto date = parseImportDate(dateText);
    if (!date) {
        fail(line, fillIn(msg::kImportBadDate, {dateText}));
    }
    const auto time = parseImportTimeOfDay(timeText);
    if (!time) {
        fail(line, fillIn(msg::kImportBadTime, {timeText}));
    }
    // The time of day is added as seconds to the date's midnight. A time parsed to 45000 gives
    // 12:30:00 on that date.
    return atMidnight(*date) + std::chrono::seconds(*time);
}

bool TextSource::next(SourceRecord& record) {
    std::string_view line;
    // The same blank-line rule as the header search: lines of only spaces and tabs are skipped,
    // and the end of the file ends the records.
    do {
        if (!reader_->next(line)) {
            return false;
        }
    } while (line.find_first_not_of(" \t") == std::string_view::npos);
    // The number is read after the line so that every message below points at this data line.
    const long long number = reader_->lineNumber();
    splitFields(line, layout_.separator, fields_, storage_);
    const std::size_t expected = layout_.names.size();
    // A separator after the last field, as some programs write it, adds nothing.
    if (fields_.size() == expected + 1 && fields_.back().empty()) {
        fields_.pop_back();
    }
    if (fields_.size() != expected) {
        fail(number, fillIn(msg::kImportFieldCount,
                            {std::to_string(fields_.size()), std::to_string(expected)}));
    }
    record.line = number;
    record.time = readStamp(number);
    // resize leaves the elements the record already held. A column skipped below keeps its value
    // from the record's earlier use, and only newly added elements are value-initialized.
    record.values.resize(columns_.size());
    for (std::size_t field = 0; field < fields_.size(); ++field) {
        const int column = valueColumnOfField_[field];
        // Columns that used() does not report are not parsed, so a non-number in such a column
        // causes no failure.
        if (column < 0 || !used(static_cast<std::size_t>(column))) {
            continue;
        }
        const auto value = parseImportValue(fields_[field]);
        if (!value) {
            fail(number, fillIn(msg::kImportNotANumber,
                                {fields_[field], columns_[static_cast<std::size_t>(column)]}));
        }
        record.values[static_cast<std::size_t>(column)] = *value;
    }
    return true;
}

} // namespace velmo
