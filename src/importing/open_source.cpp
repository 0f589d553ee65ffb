/*
 * Picks the reader for an import file and opens it. openRecordSource uses the given format, or for
 * Auto asks detectFormat. detectFormat decides first by the extension, then by the first bytes of
 * the file.
 */
#include "importing/open_source.h"

#include "common/failure.h"
#include "common/messages.h"
#include "db/field_naming.h"
#include "importing/paradox_source.h"
#include "importing/text_layout.h"

#include <fstream>

namespace velmo {

ImportFormat detectFormat(const std::filesystem::path& file) {
    // The extension decides before any read, so a .db table is never opened as text here.
    if (sameFieldName(file.extension().string(), ".db")) {
        return ImportFormat::Paradox;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Failure(fillIn(msg::kImportCannotOpen, {file.string()}));
    }
    // At most 16 bytes are read; gcount shrinks the string for shorter files.
    std::string start(16, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    if (start.rfind("\xEF\xBB\xBF", 0) == 0) {
        start.erase(0, 3);
    }
    // Leading spaces and quotes are skipped so that a header written as a quoted field still
    // counts. An empty file, or one of only these characters, is Delimited.
    const auto first = start.find_first_not_of(" \"");
    return first != std::string::npos && start.compare(first, 4, "TOA5") == 0
               ? ImportFormat::Toa5
               : ImportFormat::Delimited;
}

std::unique_ptr<RecordSource> openRecordSource(const std::filesystem::path& file,
                                               ImportFormat format) {
    switch (format == ImportFormat::Auto ? detectFormat(file) : format) {
    case ImportFormat::Paradox:
        return openParadoxTable(file);
    case ImportFormat::Toa5:
        return openToa5File(file);
    // Delimited, and any other value, falls here.
    default:
        return openDelimitedFile(file);
    }
}

} // namespace velmo
