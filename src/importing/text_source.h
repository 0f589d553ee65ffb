#pragma once

#include "importing/field_splitter.h"
#include "importing/line_reader.h"
#include "importing/record_source.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// Where the columns of a text file stand: the separator, the names of the header line, the
// time stamp (one column, or a date and a time column) and the columns the format itself
// defines and the import passes over (TOA5's record number).
struct TextLayout {
    char separator = ';';
    std::vector<std::string> names;
    int stampColumn = -1;
    int dateColumn = -1;
    int timeColumn = -1;
    std::vector<int> formatColumns;
};

// The data lines of a delimited text or TOA5 file after its header lines: one record per
// line, empty lines passed over.
class TextSource : public RecordSource {
public:
    TextSource(std::filesystem::path file, std::unique_ptr<LineReader> reader, TextLayout layout);

    bool next(SourceRecord& record) override;
    long long progressPosition() const override { return reader_->bytesRead(); }
    long long progressMaximum() const override { return reader_->fileSize(); }

private:
    DateTime readStamp(long long line) const;

    std::unique_ptr<LineReader> reader_;
    TextLayout layout_;
    // For each field of a line: the value column it fills, or -1 (time stamp, format column).
    std::vector<int> valueColumnOfField_;
    std::vector<std::string_view> fields_;
    std::deque<std::string> storage_;
};

} // namespace velmo
