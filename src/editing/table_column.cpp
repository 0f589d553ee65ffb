/*
 * Reads a neighbouring record's field by moving the table to position + 1 (positions count from 0,
 * records from 1) and then moving it back, so the current record stays put.
 */
#include "editing/table_column.h"

namespace velmo {

std::string TableColumn::readAt(long long position, int field) {
    const long long current = table_.recordNumber();
    table_.setRecordNumber(position + 1);
    std::string text = table_.editText(field);
    table_.setRecordNumber(current);
    return text;
}

std::string TableColumn::valueText(long long position) {
    return readAt(position, field_);
}

std::string TableColumn::timeStamp(long long position) {
    return readAt(position, table_.keyField());
}

} // namespace velmo
