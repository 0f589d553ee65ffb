/*
 * Turns an ImportSummary into the text shown after an import. A dry run reports new and duplicate
 * counts, while a real import reports imported, skipped and, in replace mode, replaced. The
 * period, interval and gap lines appear only when both first and last are set. The ignored columns
 * close the text.
 */
#include "importing/import_summary.h"

#include "common/messages.h"

namespace velmo {

namespace {

// More gaps than this are counted but not listed one by one.
constexpr std::size_t kListedGaps = 20;

void addLine(std::string& text, const std::string& line) {
    text += line;
    text += '\n';
}

std::string number(long long value) {
    return std::to_string(value);
}

} // namespace

std::string summaryText(const ImportSummary& summary) {
    std::string text;
    // In a dry run the table-created line is left out even when tableCreated is set.
    if (summary.dryRun) {
        addLine(text, std::string(msg::kImportSummaryDryRun));
    } else if (summary.tableCreated) {
        addLine(text, fillIn(msg::kImportSummaryTableCreated, {summary.tablePath}));
    }
    addLine(text, fillIn(msg::kImportSummaryRead, {number(summary.read)}));
    if (summary.dryRun) {
        addLine(text, fillIn(msg::kImportSummaryNew, {number(summary.added)}));
        addLine(text, fillIn(msg::kImportSummaryDuplicates, {number(summary.duplicates)}));
    } else {
        addLine(text, fillIn(msg::kImportSummaryImported, {number(summary.added)}));
        if (summary.replaceMode) {
            addLine(text, fillIn(msg::kImportSummaryReplaced, {number(summary.replaced)}));
        }
        addLine(text, fillIn(msg::kImportSummarySkipped, {number(summary.skipped)}));
    }
    if (summary.first && summary.last) {
        addLine(text, fillIn(msg::kImportSummaryFirst, {formatDateTime(*summary.first)}));
        addLine(text, fillIn(msg::kImportSummaryLast, {formatDateTime(*summary.last)}));
        // Without an interval a single line takes the place of all gap lines, and gaps is not
        // read.
        if (summary.intervalMinutes <= 0) {
            addLine(text, std::string(msg::kImportSummaryNoInterval));
        } else {
            addLine(text, fillIn(msg::kImportSummaryGaps,
                                 {number(summary.intervalMinutes),
                                  number(static_cast<long long>(summary.gaps.size()))}));
            // With 23 gaps the first 20 are listed, followed by one line that counts 3 more.
            for (std::size_t i = 0; i < summary.gaps.size() && i < kListedGaps; ++i) {
                const ImportGap& gap = summary.gaps[i];
                addLine(text, fillIn(msg::kImportSummaryGap,
                                     {formatDateTime(gap.before), formatDateTime(gap.after),
                                      number(gap.missingRecords)}));
            }
            if (summary.gaps.size() > kListedGaps) {
                addLine(
                    text,
                    fillIn(msg::kImportSummaryMoreGaps,
                           {number(static_cast<long long>(summary.gaps.size() - kListedGaps))}));
            }
        }
    }
    if (!summary.ignoredColumns.empty()) {
        std::string names;
        for (const std::string& name : summary.ignoredColumns) {
            // Names are joined with ", " in the order they are stored.
            names += (names.empty() ? "" : ", ") + name;
        }
        addLine(text, fillIn(msg::kImportSummaryIgnored, {names}));
    }
    return text;
}

} // namespace velmo
