#pragma once

#include "common/interaction.h"

#include <filesystem>
#include <functional>
#include <string_view>

class QWidget;

namespace velmo::ui {

// Writes the export file: the chosen file and the 0-based index of the chosen file type.
using ExportWriter = std::function<void(const std::filesystem::path& file, int fileType)>;

// The part both exports share after their view dialog: the save dialog (title "Export",
// default extension "ASC", the file types given as "text|pattern|text|pattern", starting in
// `ExportDir` or the averages table's directory); on a chosen file `ExportDir`, the writing
// under a wait cursor and "Daten wurden nach ... exportiert.", or the failure's message. False
// when the user cancelled the save dialog.
bool saveExport(QWidget* parent, Interaction& interaction,
                const std::filesystem::path& programDirectory,
                const std::filesystem::path& averagesTable, std::string_view fileTypes,
                const ExportWriter& write);

} // namespace velmo::ui
