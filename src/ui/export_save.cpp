/*
 * Runs the save step that both exports share once their view is shown. The steps are a non-native
 * save dialog, turning the chosen name filter into a 0-based type index, and handing the file to
 * the caller's writer under a wait cursor. The result is reported through Interaction.
 * fileTypeTexts builds the dialog's filter list from the pipe-separated pairs. WaitCursor ties the
 * override cursor to a scope.
 */
#include "ui/export_save.h"

#include "common/messages.h"
#include "export/export_run.h"
#include "export/export_settings.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QFileDialog>
#include <exception>

namespace velmo::ui {

namespace {

// "text|pattern|text|pattern" as the dialog's list: the texts, whose parentheses filter.
QStringList fileTypeTexts(std::string_view fileTypes) {
    // Even positions are the texts and odd positions the patterns. For example, "A (*.asc)|*.asc|B
    // (*.txt)|*.txt" gives ["A (*.asc)", "B (*.txt)"]. A trailing text with no pattern is still
    // taken.
    const QStringList parts = qs(fileTypes).split(QLatin1Char('|'));
    QStringList texts;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        texts << parts[i];
    }
    return texts;
}

// The wait cursor while a file is written.
struct WaitCursor {
    // The destructor restores the cursor even when the writer throws, so a failed export does not
    // leave the wait cursor set. Copying is deleted so that each set is matched by exactly one
    // restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

bool saveExport(QWidget* parent, Interaction& interaction,
                const std::filesystem::path& programDirectory,
                const std::filesystem::path& averagesTable, std::string_view fileTypes,
                const ExportWriter& write) {
    QFileDialog dialog(parent, qs(msg::kExportDialogTitle),
                       qs(exportStartDirectory(programDirectory, averagesTable).string()));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The file is replaced without asking, and only once it is written completely.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(qs(msg::kExportDefaultExtension));
    const QStringList types = fileTypeTexts(fileTypes);
    dialog.setNameFilters(types);
    // This is the only path that returns false. Both a cancel and an accept without a selected
    // file count as "cancelled".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const std::filesystem::path file =
        withDefaultExtension(std::filesystem::path(str(dialog.selectedFiles().front())));
    // indexOf gives -1 when the selected filter is not one of the texts. The clamp turns that into
    // 0, so the writer then gets the first type.
    const int fileType = std::max(0, static_cast<int>(types.indexOf(dialog.selectedNameFilter())));

    try {
        // Runs inside the try, before the writer. If it throws, the error is shown and nothing is
        // written.
        rememberExportDirectory(programDirectory, file);
        const WaitCursor wait;
        write(file, fileType);
    } catch (const std::exception& failure) {
        interaction.error(failure.what());
        // A failed write still returns true: false is kept for a cancelled dialog.
        return true;
    }
    interaction.information(exportDoneMessage(file));
    return true;
}

} // namespace velmo::ui
