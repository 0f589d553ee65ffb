/*
 * Writes one corrected field by closing the raw table, editing the record through a second Table
 * on the same file, and reopening the raw table even when the write throws.
 */
#include "editing/correction_writer.h"

namespace velmo {

void writeCorrection(Table& raw, long long position, int field, std::string_view text) {
    const std::filesystem::path file = raw.path();
    raw.close();
    try {
        Table tempDB;
        tempDB.open(file);
        tempDB.first();
        tempDB.moveBy(position);
        tempDB.edit();
        tempDB.setText(field, text);
        tempDB.post();
        tempDB.close();
    } catch (...) {
        raw.open(file);
        throw;
    }
    raw.open(file);
}

} // namespace velmo
