/*
 * Imports logger files into the raw table in three layers. importRawFiles appends a
 * nothing-imported note to any Failure. importOrFail gathers the mapping, finds or creates the
 * table, and removes a table it created when the import fails. runImport opens one transaction,
 * feeds each file through an ImportRun and then searches gaps over the imported period. ImportRun
 * maps source columns to raw fields, prepares one INSERT and one UPDATE per file, and decides for
 * each record whether it is new, a duplicate to skip or replace, or an error. StoredKeys supplies
 * the keys already in the table; ImportedStamps holds those met during this import.
 */
#include "importing/raw_import.h"

#include "common/failure.h"
#include "common/messages.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "config/session_file.h"
#include "db/field_definition.h"
#include "db/field_naming.h"
#include "db/table.h"
#include "db/table_schema.h"
#include "importing/column_mapping.h"
#include "importing/open_source.h"
#include "importing/stored_keys.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace velmo {

namespace {

// Records between two progress reports and cancel checks.
constexpr long long kProgressStep = 4096;

// The tick count of the time point; ImportedStamps and StoredKeys both compare stamps by this
// value.
std::int64_t secondsOf(DateTime value) {
    return value.time_since_epoch().count();
}

// The time stamps of the import so far, and whether one comes twice. Logger files come in
// time order, so a stamp after the last one is new without a look-up; the set is built only
// once a stamp comes out of order.
class ImportedStamps {
public:
    // False when the stamp was imported before.
    bool add(std::int64_t seconds) {
        // Fast path: while every stamp has risen, stamps_ alone proves it is new. Example: 10, 20
        // and 30 are appended; a following 25 switches to the set.
        if (ascending_ && (stamps_.empty() || seconds > stamps_.back())) {
            stamps_.push_back(seconds);
            return true;
        }
        // On the first stamp out of order the set is seeded once with all earlier stamps; from
        // then on every add does a hash look-up.
        if (ascending_) {
            ascending_ = false;
            seen_.reserve(stamps_.size() * 2);
            seen_.insert(stamps_.begin(), stamps_.end());
        }
        // A stamp equal to the last one also ends up here, ends the ascending mode for good and is
        // reported as repeated.
        if (!seen_.insert(seconds).second) {
            return false;
        }
        stamps_.push_back(seconds);
        return true;
    }
    // Ascending.
    std::vector<std::int64_t> sorted() const {
        std::vector<std::int64_t> stamps = stamps_;
        // While still ascending, stamps_ is already in order and needs no sort.
        if (!ascending_) {
            std::sort(stamps.begin(), stamps.end());
        }
        return stamps;
    }

private:
    std::vector<std::int64_t> stamps_;
    std::unordered_set<std::int64_t> seen_;
    bool ascending_ = true;
};

// The raw table as the import sees it: its fields (without the key) and, once it exists, the
// connection, the table name and the keys it held before.
struct RawTarget {
    std::filesystem::path file;
    std::shared_ptr<Connection> connection; // none in a dry run over a missing table
    std::string tableName;
    // Used only when the table is missing; openTarget overwrites it with the table's key column.
    std::string keyName = "Zeit";
    // Raw field names in table order, without the key; the column assignment's field indices point
    // into this list.
    std::vector<std::string> fields;
    StoredKeys keys;
};

// Opens the existing raw table and fills target: the key column goes to keyName, every other
// column to fields, and the stored keys are loaded for the duplicate checks.
void openTarget(RawTarget& target) {
    target.connection = openConnection(target.file);
    target.tableName = resolveTableName(target.connection);
    const auto columns = readColumns(target.connection, target.tableName);
    const int key = keyColumnOf(columns);
    target.fields.clear();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        if (i == key) {
            target.keyName = columns[static_cast<std::size_t>(i)].name;
        } else {
            target.fields.push_back(columns[static_cast<std::size_t>(i)].name);
        }
    }
    target.keys = StoredKeys(target.connection, target.tableName, target.keyName);
}

class ImportRun {
public:
    ImportRun(RawTarget& target, const ImportOptions& options, const ColumnMapping& mapping,
              Interaction& interaction, ImportSummary& summary)
        : target_(target), options_(options), mapping_(mapping), interaction_(interaction),
          summary_(summary) {}

    void importFile(const std::filesystem::path& file) {
        const auto source = openRecordSource(file, options_.format);
        const ColumnAssignment assignment =
            assignColumns(file, source->columns(), target_.fields, mapping_);
        // One flag per value column, handed to the source so that unmapped columns are never
        // parsed.
        std::vector<bool> used;
        // Each used column paired with its raw field, in the order the prepared statements bind
        // them.
        std::vector<std::pair<std::size_t, std::string>> mapped; // value column, raw field
        for (std::size_t column = 0; column < assignment.fieldOfColumn.size(); ++column) {
            const int field = assignment.fieldOfColumn[column];
            used.push_back(field >= 0);
            if (field >= 0) {
                mapped.emplace_back(column, target_.fields[static_cast<std::size_t>(field)]);
            }
        }
        // A file in which no column maps to a raw field fails the whole import.
        if (mapped.empty()) {
            throw Failure(fillIn(msg::kImportNoColumnMapped, {file.string()}));
        }
        noteIgnored(assignment.unmapped);
        source->use(std::move(used));
        // The statements are prepared for each file because each file's mapping can differ; a dry
        // run may have no connection at all.
        if (!options_.dryRun) {
            prepare(mapped);
        }

        interaction_.beginProgress(msg::kImportProgressCaption, source->progressMaximum());
        SourceRecord record;
        long long sinceReport = 0;
        while (source->next(record)) {
            take(file, record, mapped);
            // Every kProgressStep records the progress is shown and a cancel is checked; a cancel
            // throws like bad input, so nothing of the import stays.
            if (++sinceReport == kProgressStep) {
                sinceReport = 0;
                interaction_.setProgress(source->progressPosition(), file.string());
                if (interaction_.cancelRequested()) {
                    interaction_.endProgress();
                    throw Failure(std::string(msg::kImportCancelled));
                }
            }
        }
        interaction_.endProgress();
    }

    const ImportedStamps& stamps() const { return stamps_; }

private:
    // Collects the unmapped column names across all files, each name once as sameFieldName
    // compares them.
    void noteIgnored(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const bool known =
                std::any_of(summary_.ignoredColumns.begin(), summary_.ignoredColumns.end(),
                            [&](const std::string& other) { return sameFieldName(other, name); });
            if (!known) {
                summary_.ignoredColumns.push_back(name);
            }
        }
    }

    // Builds both statements for this file's mapped fields. Example with fields A and B: INSERT
    // INTO t (Zeit, A, B) VALUES (?1, ?2, ?3) and UPDATE t SET A = ?2, B = ?3 WHERE rowid = ?1.
    // write can therefore bind values from ?2 on for both statements.
    void prepare(const std::vector<std::pair<std::size_t, std::string>>& mapped) {
        const std::string table = quoteIdentifier(target_.tableName);
        std::string columns = quoteIdentifier(target_.keyName);
        std::string places = "?1";
        std::string assignments;
        for (std::size_t i = 0; i < mapped.size(); ++i) {
            const std::string place = "?" + std::to_string(i + 2);
            columns += ", " + quoteIdentifier(mapped[i].second);
            places += ", " + place;
            assignments += (i ? ", " : "") + quoteIdentifier(mapped[i].second) + " = " + place;
        }
        insert_ = Statement(target_.connection,
                            "INSERT INTO " + table + " (" + columns + ") VALUES (" + places + ")");
        update_ = Statement(target_.connection,
                            "UPDATE " + table + " SET " + assignments + " WHERE rowid = ?1");
    }

    // Handles one record in a fixed order: the repeat check within the import, the period update,
    // then the look-up among the stored keys.
    void take(const std::filesystem::path& file, const SourceRecord& record,
              const std::vector<std::pair<std::size_t, std::string>>& mapped) {
        ++summary_.read;
        const std::int64_t seconds = secondsOf(record.time);
        // A stamp twice within the imported files is an error in every duplicate mode, since both
        // rows would claim one key.
        if (!stamps_.add(seconds)) {
            throw inputLineFailure(
                file, record.line,
                fillIn(msg::kImportStampTwice, {formatDateTimeLong(record.time)}));
        }
        // first and last track the imported period for the gap search, in a dry run as well.
        if (!summary_.first || record.time < *summary_.first) {
            summary_.first = record.time;
        }
        if (!summary_.last || record.time > *summary_.last) {
            summary_.last = record.time;
        }
        // The rowid of the row already holding this stamp, from keys loaded before the import;
        // rows inserted by this import are not among them, and the check above covers those.
        const auto stored = target_.keys.find(seconds);
        if (!stored) {
            ++summary_.added;
            if (!options_.dryRun) {
                // The key is written as ISO text, the form StoredKeys parses back.
                insert_.bind(1, std::string_view(formatIsoDateTime(record.time)));
                write(insert_, record, mapped);
            }
            return;
        }
        // duplicates counts every hit; skipped or replaced grows with it, unless mode Fail throws.
        ++summary_.duplicates;
        switch (options_.duplicates) {
        case DuplicateMode::Skip:
            ++summary_.skipped;
            break;
        case DuplicateMode::Replace:
            ++summary_.replaced;
            if (!options_.dryRun) {
                // The UPDATE binds the rowid as ?1 instead of the key, so the key text stays as
                // stored.
                update_.bind(1, *stored);
                write(update_, record, mapped);
            }
            break;
        case DuplicateMode::Fail:
            throw inputLineFailure(
                file, record.line,
                fillIn(msg::kImportStampExists, {formatDateTimeLong(record.time)}));
        }
    }

    // Binds the values of the mapped columns to ?2 onward in mapping order, runs the statement
    // once and resets it for the next record; the caller binds ?1.
    static void write(Statement& statement, const SourceRecord& record,
                      const std::vector<std::pair<std::size_t, std::string>>& mapped) {
        for (std::size_t i = 0; i < mapped.size(); ++i) {
            statement.bind(static_cast<int>(i + 2), record.values[mapped[i].first]);
        }
        statement.step();
        statement.reset();
    }

    RawTarget& target_;
    const ImportOptions& options_;
    const ColumnMapping& mapping_;
    Interaction& interaction_;
    ImportSummary& summary_;
    ImportedStamps stamps_;
    // Left unprepared in a dry run, where take never uses them.
    Statement insert_;
    Statement update_;
};

// The import proper, on an existing table or none (dry run over a missing table).
void runImport(RawTarget& target, const std::vector<std::filesystem::path>& files,
               const ImportOptions& options, const ColumnMapping& mapping, Interaction& interaction,
               ImportSummary& summary) {
    // The mapping targets are checked against the raw fields before any file is opened.
    checkMappingTargets(mapping, target.fields);
    std::optional<TransactionScope> transaction;
    // A dry run over a missing table has no connection, so a dry run never opens a transaction.
    if (!options.dryRun) {
        transaction.emplace(target.connection);
    }
    ImportRun run(target, options, mapping, interaction, summary);
    for (const auto& file : files) {
        run.importFile(file);
    }
    // summary.first is set only once a record was read, so an import of empty files skips the gap
    // search.
    if (summary.first) {
        // The table over the imported period once the records are in: its keys and the new ones.
        const std::vector<std::int64_t> imported = run.stamps().sorted();
        const std::vector<std::int64_t> stored =
            target.keys.between(secondsOf(*summary.first), secondsOf(*summary.last));
        std::vector<std::int64_t> all;
        all.reserve(imported.size() + stored.size());
        std::merge(imported.begin(), imported.end(), stored.begin(), stored.end(),
                   std::back_inserter(all));
        all.erase(std::unique(all.begin(), all.end()), all.end());
        summary.gaps = findGaps(all, summary.intervalMinutes);
    }
    // The commit comes last, after the gap search, so a failure anywhere before it leaves the
    // transaction uncommitted.
    if (transaction) {
        transaction->commit();
    }
}

// Declared before importRawFiles, which calls it; the definition follows that function.
ImportSummary importOrFail(const std::filesystem::path& programDirectory,
                           const std::vector<std::filesystem::path>& files,
                           const ImportOptions& options, Interaction& interaction);

} // namespace

ImportSummary importRawFiles(const std::filesystem::path& programDirectory,
                             const std::vector<std::filesystem::path>& files,
                             const ImportOptions& options, Interaction& interaction) {
    try {
        return importOrFail(programDirectory, files, options, interaction);
    } catch (const Failure& failure) {
        // Every Failure of the import gets the nothing-imported message appended; other exception
        // types pass through unchanged.
        throw Failure(failure.what() + std::string(msg::kImportNothingImported));
    }
}

namespace {

ImportSummary importOrFail(const std::filesystem::path& programDirectory,
                           const std::vector<std::filesystem::path>& files,
                           const ImportOptions& options, Interaction& interaction) {
    const ActiveProgram program = readActiveProgram(programDirectory);
    const IniDocument sessions = sessionFile(programDirectory).load();
    ColumnMapping mapping = options.mapping;
    const ColumnMapping fromSessions = readMappingSection(sessions, activeSection(sessions));
    // Appending keeps the entries from the options ahead of those from sessions.ini.
    mapping.insert(mapping.end(), fromSessions.begin(), fromSessions.end());

    ImportSummary summary;
    summary.dryRun = options.dryRun;
    summary.replaceMode = options.duplicates == DuplicateMode::Replace;
    summary.intervalMinutes = program.recordIntervalMinutes;

    RawTarget target;
    target.file = resolveRawTablePath(programDirectory, program.rawTablePath);
    summary.tablePath = target.file.string();
    if (Table::exists(target.file)) {
        openTarget(target);
        runImport(target, files, options, mapping, interaction, summary);
        return summary;
    }

    // The definitions of a new table: Zeit first, then the channel fields from the program
    // attributes.
    std::vector<FieldDefinition> definitions = {{"Zeit", FieldType::DateTime}};
    const auto channels = channelFieldDefinitions(program.attributes);
    definitions.insert(definitions.end(), channels.begin(), channels.end());
    // A dry run over a missing table creates nothing. Only the field names are set, there is no
    // connection and no stored key, so every record counts as added.
    if (options.dryRun) {
        for (const FieldDefinition& field : channels) {
            target.fields.push_back(field.name);
        }
        runImport(target, files, options, mapping, interaction, summary);
        return summary;
    }
    Table::create(target.file, definitions, {"Zeit"});
    summary.tableCreated = true;
    try {
        openTarget(target);
        runImport(target, files, options, mapping, interaction, summary);
    } catch (...) {
        // A failed import changes nothing: the table it created goes again.
        target = RawTarget();
        // The path is resolved again because target was just reset.
        Table::remove(resolveRawTablePath(programDirectory, program.rawTablePath));
        throw;
    }
    return summary;
}

} // namespace

} // namespace velmo
