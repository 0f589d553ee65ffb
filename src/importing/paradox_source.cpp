/*
 * Wraps a pxlib document as a RecordSource. The constructor boots the library once per process and
 * opens the table. It takes the first field named like Zeit with date or time stamp type as the
 * stamp and makes every other field a value column, keeping that field's index in valueField_.
 * next fetches one record by position and converts the stamp and the used value columns. It then
 * hands every fetched value back to the document's free function, also when a conversion throws.
 * Progress counts records, not bytes.
 */
#include "importing/paradox_source.h"

#include "common/failure.h"
#include "common/messages.h"
#include "db/field_naming.h"
#include "importing/import_values.h"

#include <cmath>
#include <cstring>

extern "C" {
#include <paradox.h>
}

namespace velmo {

namespace {

// Paradox dates count days from 1 January of the year 1 (day 1); Julian day 1721425 is the
// day before it. Time stamps are milliseconds on the same count.
constexpr long kSdnOfParadoxDayZero = 1721425;
constexpr double kMillisecondsPerDay = 86400000.0;

// Matched through sameFieldName, like column names elsewhere in the import.
constexpr std::string_view kStampField = "Zeit";

// Keeps pxlib quiet: a failure is reported by the return values.
void ignoreMessages(pxdoc_t*, int, const char*, void*) {}

// Turns a Paradox day count into a calendar date through the serial day number; day 1 becomes
// 1721426.
Date dateOfParadoxDay(long day) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    PX_SdnToGregorian(day + kSdnOfParadoxDayZero, &year, &month, &dayOfMonth);
    return makeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(dayOfMonth));
}

class ParadoxSource : public RecordSource {
public:
    explicit ParadoxSource(const std::filesystem::path& file) : RecordSource(file) {
        // The function-local static runs PX_boot only on the first construction; C++ makes that
        // initialisation run once even across threads.
        static const bool booted = (PX_boot(), true);
        (void)booted;
        doc_ = PX_new2(ignoreMessages, nullptr, nullptr, nullptr);
        // A document that was created but could not be opened is closed and deleted before the
        // throw.
        if (!doc_ || PX_open_file(doc_, file.string().c_str()) < 0) {
            close();
            throw Failure(fillIn(msg::kImportParadoxCannotOpen, {file.string()}));
        }
        count_ = PX_get_num_records(doc_);
        const int fieldCount = PX_get_num_fields(doc_);
        const pxfield_t* fields = PX_get_fields(doc_);
        for (int i = 0; i < fieldCount; ++i) {
            const std::string name = fields[i].px_fname ? fields[i].px_fname : "";
            const char type = fields[i].px_ftype;
            // Only the first matching field becomes the stamp, and a later Zeit field is a value
            // column. The stamp has no value column, so column and field indices differ, which
            // valueField_ maps.
            if (stampField_ < 0 && sameFieldName(name, kStampField) &&
                (type == pxfTimestamp || type == pxfDate)) {
                stampField_ = i;
                continue;
            }
            valueField_.push_back(i);
            columns_.push_back(name);
        }
        // Without a stamp no record could be placed in time, so the table is refused.
        if (stampField_ < 0) {
            close();
            throw Failure(fillIn(msg::kImportParadoxNoStamp, {file.string()}));
        }
    }
    ~ParadoxSource() override { close(); }

    bool next(SourceRecord& record) override {
        if (position_ >= count_) {
            return false;
        }
        // position_ moves before the fetch, so a failing record still counts; number is its
        // 1-based place, and the library is given it 0-based.
        const long long number = ++position_;
        pxval_t** values = PX_retrieve_record(doc_, static_cast<int>(number - 1));
        // values is null here, so nothing has to be released before the throw.
        if (!values) {
            failRecord(number, msg::kImportParadoxBadRecord);
        }
        // Any throw from the conversions must still release the fetched values, hence the catch
        // and rethrow.
        try {
            record.line = number;
            record.time = stampOf(*values[stampField_], number);
            // Unused columns are left as they are; the importer reads only the used ones.
            record.values.resize(columns_.size());
            for (std::size_t column = 0; column < valueField_.size(); ++column) {
                if (used(column)) {
                    record.values[column] = valueOf(*values[valueField_[column]], number, column);
                }
            }
        } catch (...) {
            release(values);
            throw;
        }
        release(values);
        return true;
    }

    long long progressPosition() const override { return position_; }
    long long progressMaximum() const override { return count_; }

private:
    [[noreturn]] void failRecord(long long number, std::string_view reason) const {
        throw Failure(
            fillIn(msg::kImportRecordError, {file().string(), std::to_string(number), reason}));
    }

    DateTime stampOf(const pxval_t& value, long long number) const {
        if (value.isnull) {
            failRecord(number, msg::kImportParadoxNoStampValue);
        }
        // A date field carries a day count in lval and becomes midnight of that day.
        if (value.type == pxfDate) {
            return atMidnight(dateOfParadoxDay(value.value.lval));
        }
        // A time stamp is milliseconds on the same day count. Example: 176400500 ms gives day 2
        // and a remainder of 3600500 ms; llround(3600.5) makes 3601 seconds.
        const double day = std::floor(value.value.dval / kMillisecondsPerDay);
        const auto seconds = std::llround((value.value.dval - day * kMillisecondsPerDay) / 1000.0);
        return atMidnight(dateOfParadoxDay(static_cast<long>(day))) + std::chrono::seconds(seconds);
    }

    double valueOf(const pxval_t& value, long long number, std::size_t column) const {
        if (value.isnull) {
            // A null field is the missing reading -999, not an error.
            return -999.0;
        }
        switch (value.type) {
        // Integer and logical types hold their value in lval, number and currency in dval.
        case pxfShort:
        case pxfLong:
        case pxfAutoInc:
        case pxfLogical:
            return static_cast<double>(value.value.lval);
        case pxfNumber:
        case pxfCurrency:
            return value.value.dval;
        // Every other type is read as text and must parse as a number; a null string pointer
        // becomes empty text before parsing.
        default: {
            const std::string_view text(value.value.str.val ? value.value.str.val : "",
                                        value.value.str.val ? std::strlen(value.value.str.val) : 0);
            const auto parsed = parseImportValue(text);
            if (!parsed) {
                failRecord(number, fillIn(msg::kImportNotANumber, {text, columns_[column]}));
            }
            return *parsed;
        }
        }
    }

    // Gives back what PX_retrieve_record handed out, all through the document's free function: the
    // string buffer of each text-typed value, then each value, then the array. The fixed-width
    // types listed hold no separate buffer.
    void release(pxval_t** values) const {
        const int fieldCount = PX_get_num_fields(doc_);
        for (int i = 0; i < fieldCount; ++i) {
            if (values[i]) {
                const int type = values[i]->type;
                const bool text = type != pxfShort && type != pxfLong && type != pxfAutoInc &&
                                  type != pxfLogical && type != pxfNumber && type != pxfCurrency &&
                                  type != pxfTimestamp && type != pxfDate && type != pxfTime;
                if (text && values[i]->value.str.val) {
                    doc_->free(doc_, values[i]->value.str.val);
                }
                doc_->free(doc_, values[i]);
            }
        }
        doc_->free(doc_, values);
    }

    // Resetting doc_ makes a second call do nothing.
    void close() {
        if (doc_) {
            PX_close(doc_);
            PX_delete(doc_);
            doc_ = nullptr;
        }
    }

    pxdoc_t* doc_ = nullptr;
    long long count_ = 0;
    long long position_ = 0;
    // Stays -1 only until the constructor finds the stamp field; a constructed object always has
    // it set.
    int stampField_ = -1;
    // valueField_[column] is the table field index of that value column.
    std::vector<int> valueField_;
};

} // namespace

std::unique_ptr<RecordSource> openParadoxTable(const std::filesystem::path& file) {
    return std::make_unique<ParadoxSource>(file);
}

} // namespace velmo
