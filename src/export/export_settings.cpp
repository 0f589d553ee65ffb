/*
 * Reads and writes the export keys in sessions.ini. Each call gets the file through sessionFile
 * and reads the section name again from the Aktiv key of the general section.
 */
#include "export/export_settings.h"

#include "common/messages.h"
#include "config/session_file.h"

namespace velmo {

namespace {

constexpr int kDefaultIntervalMinutes = 60;

std::string activeSectionOf(const IniFile& file) {
    return file.readString(key::kGeneralSection, key::kActive, "");
}

} // namespace

std::filesystem::path exportStartDirectory(const std::filesystem::path& programDirectory,
                                           const std::filesystem::path& averagesTable) {
    const IniFile file = sessionFile(programDirectory);
    const std::string section = activeSectionOf(file);
    // keyExists is asked first, so an ExportDir that is present is returned exactly as stored,
    // even when empty, instead of the table's directory.
    if (file.keyExists(section, key::kExportDir)) {
        return file.readString(section, key::kExportDir, "");
    }
    return averagesTable.parent_path();
}

void rememberExportDirectory(const std::filesystem::path& programDirectory,
                             const std::filesystem::path& exportFile) {
    const IniFile file = sessionFile(programDirectory);
    // absolute() ensures that a relative file name still yields a full directory. The separator is
    // added only when the directory does not already end in one.
    std::string directory = std::filesystem::absolute(exportFile).parent_path().string();
    if (directory.empty() || directory.back() != std::filesystem::path::preferred_separator) {
        directory += std::filesystem::path::preferred_separator;
    }
    file.writeString(activeSectionOf(file), key::kExportDir, directory);
}

int exportRecordIntervalMinutes(const std::filesystem::path& programDirectory) {
    const IniFile file = sessionFile(programDirectory);
    return file.readInteger(activeSectionOf(file), key::kRecordInterval, kDefaultIntervalMinutes);
}

std::filesystem::path withDefaultExtension(std::filesystem::path file) {
    // Only a name with no extension at all gets one. "report.txt" stays as it is, while "report"
    // gains the default extension.
    if (!file.has_extension()) {
        file += "." + std::string(msg::kExportDefaultExtension);
    }
    return file;
}

} // namespace velmo
