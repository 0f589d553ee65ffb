/*
 * Walks the errors of the latest Error.log run and lets the user correct each raw value.
 * Korrekturdurchgang checks each line's item count and record range and moves the view to the
 * error. It then passes the Kennwort gate and builds CorrectionInputs with korrekturEingaben,
 * which feed a CorrectionForm over a TableColumn. A value accepted in the dialog is written with
 * writeCorrection. After each error, whether it ended normally or by an exception, the raw table
 * is reopened if it is closed and fehlerErledigt is called, so the grid never stays frozen.
 */
#include "qc/korrektur_durchgang.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "config/comma_text.h"
#include "db/missing_values.h"
#include "editing/correction_writer.h"
#include "editing/table_column.h"
#include "qc/error_log.h"

namespace velmo {

namespace {

constexpr std::size_t kErrorLineItems = 7;

// Any item that is no whole number fails with the whole line in the message, which helps to find
// it in Error.log.
int wholeNumber(const std::vector<std::string>& line, std::size_t item) {
    const auto value = parseInteger(line[item]);
    if (!value) {
        throw Failure(fillIn(msg::kErrorLineInvalid, {formatCommaText(line)}));
    }
    return *value;
}

} // namespace

CorrectionInputs korrekturEingaben(Table& raw, int field, long long record,
                                   const std::vector<std::string>& errorLine) {
    const long long count = raw.recordCount();
    // Both readers move the table's current record. The order of the calls below therefore decides
    // where the table stands, and edit2 is read last to leave it on the error's record.
    const auto valueAt = [&raw, field](long long n) {
        raw.setRecordNumber(n);
        return raw.asReal(field);
    };
    const auto textAt = [&raw, field](long long n) {
        raw.setRecordNumber(n);
        return raw.editText(field);
    };
    CorrectionInputs inputs;
    inputs.recordCount = count;
    // position is 0-based: the error in record 5 gets position 4.
    inputs.position = record - 1;
    inputs.variabilityLimit = wholeNumber(errorLine, 5);
    inputs.errorKind = wholeNumber(errorLine, 6);
    // In record 1 both neighbours come from record 2. Otherwise, for record 5 of 10 they are
    // records 4 and 6, and for record 10 of 10 they are records 9 and 10.
    if (record == 1) {
        inputs.nextValue = valueAt(2);
        inputs.previousValue = inputs.nextValue;
    } else {
        inputs.previousValue = valueAt(record - 1);
        inputs.nextValue = valueAt(record == count ? record : record + 1);
    }
    inputs.minimum = errorLine[3];
    inputs.maximum = errorLine[4];
    // The variability limit goes in twice: as a parsed number above and as the text of the line
    // here.
    inputs.variability = errorLine[5];
    inputs.edit1 = record == 1 ? std::string(kNoValueText) : textAt(record - 1);
    inputs.edit3 = record == count ? std::string(kNoValueText) : textAt(record + 1);
    inputs.edit2 = textAt(record);
    return inputs;
}

void Korrekturdurchgang(const std::filesystem::path& programDirectory, Table& raw, int errorCount,
                        KorrekturAnsicht& ansicht, Interaction& interaction) {
    const auto lines = readLatestRun(programDirectory, errorCount);
    // The path is taken once, before any correction, so every reopen below uses the same file.
    const std::filesystem::path rawFile = raw.path();
    for (const auto& line : lines) {
        // Checked before any item is indexed. A line with fewer than seven items, such as a
        // non-error line read from the run, stops the walk with an error.
        if (line.size() < kErrorLineItems) {
            throw Failure(fillIn(msg::kErrorLineInvalid, {formatCommaText(line)}));
        }
        const int field = raw.fieldIndex(line[0]);
        const long long record = wholeNumber(line, 1);
        // The record must lie in 1..recordCount before the view or the table is moved to it.
        if (record < 1 || record > raw.recordCount()) {
            throw Failure(fillIn(msg::kErrorLineInvalid, {formatCommaText(line)}));
        }
        ansicht.zeigeFehler(line[0], record);
        bool cancelled = false;
        try {
            // The INI file is read again for every error. A refusal is reported and the walk goes
            // on with the next error.
            if (!KennwortPruefen(requiredKennwort(programDirectory), ansicht.kennwortDialog())) {
                interaction.error(msg::kNoPermission);
            } else {
                const CorrectionInputs inputs = korrekturEingaben(raw, field, record, line);
                TableColumn column(raw, field);
                CorrectionForm form(inputs, column);
                switch (ansicht.zeigeKorrektur(form)) {
                case CorrectionResult::Ok:
                    // The write goes to the form's position, which can differ from the error's
                    // record. Abort writes nothing and moves on, while Cancel ends the walk after
                    // the clean-up below.
                    writeCorrection(raw, form.position(), field, form.edit2());
                    break;
                case CorrectionResult::Cancel:
                    cancelled = true;
                    break;
                case CorrectionResult::Abort:
                    break;
                }
            }
        } catch (...) {
            // The same clean-up as the normal path runs here, and the exception is then rethrown
            // unchanged.
            if (!raw.isOpen()) {
                raw.open(rawFile);
            }
            ansicht.fehlerErledigt();
            throw;
        }
        if (!raw.isOpen()) {
            raw.open(rawFile);
        }
        ansicht.fehlerErledigt();
        if (cancelled) {
            // The walk ends only after the table is open again and the grid has been released.
            break;
        }
    }
}

} // namespace velmo
