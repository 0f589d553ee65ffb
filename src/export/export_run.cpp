/*
 * Writes one export file from an applied view query. It opens an ExportFile, rewinds the query so
 * every row is written, calls the matching writer and commits. A throw before commit leaves the
 * ExportFile to remove its temporary file.
 */
#include "export/export_run.h"

#include "common/messages.h"
#include "export/export_file.h"
#include "export/export_settings.h"
#include "export/raw_export.h"

namespace velmo {

void exportRawFile(ViewQuery& query, DatumZeitLayout layout, const std::filesystem::path& file) {
    ExportFile out(file);
    query.rewind();
    writeRawExport(query, layout, out);
    out.commit();
}

void exportAveragesFile(ViewQuery& query, MittelFormat format, Table& raw,
                        const std::filesystem::path& programDirectory,
                        const std::filesystem::path& file) {
    ExportFile out(file);
    query.rewind();
    if (format == MittelFormat::Text) {
        writeAveragesText(query, out);
    } else {
        // writeWeatherFile moves the raw table day by day, so the saved record is put back on both
        // the throwing path and the normal path.
        const long long rawRecord = raw.recordNumber();
        try {
            writeWeatherFile(query, raw, exportRecordIntervalMinutes(programDirectory), out);
        } catch (...) {
            raw.setRecordNumber(rawRecord);
            throw;
        }
        raw.setRecordNumber(rawRecord);
    }
    out.commit();
}

std::string exportDoneMessage(const std::filesystem::path& file) {
    return fillIn(msg::kExportDone, {file.string()});
}

} // namespace velmo
