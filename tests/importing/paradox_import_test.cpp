/*
 * Builds a Paradox table with pxlib and feeds it to the raw import of an ImportStation.
 * writeParadoxTable lays out four fields, creates the file and inserts each ParadoxRecord;
 * paradoxStamp produces the millisecond time stamps the Zeit field holds. One test checks the
 * stored rows and the ignored text column, the other that a file which is not Paradox is refused
 * and leaves no raw table.
 */
#include "common/failure.h"
#include "import_station.h"

#include <cstring>
#include <gtest/gtest.h>

extern "C" {
#include <paradox.h>
}

namespace velmo {
namespace {

using testing::ImportStation;

// Paradox time stamps: milliseconds since day 1 = 1 January of the year 1; Julian day 1721425
// is the day before it.
double paradoxStamp(int year, int month, int day, int hour, int minute) {
    // PX_GregorianToSdn(1, 1, 1) is 1721426, so 1 January of the year 1 counts as day 1; a time of
    // 14:10 adds 850 × 60000 = 51,000,000 ms.
    const double days = static_cast<double>(PX_GregorianToSdn(year, month, day) - 1721425);
    return days * 86400000.0 + (hour * 60.0 + minute) * 60000.0;
}

// A Paradox table as older logger software writes it: Zeit, t2m___Med, t2m___Anz, a text field.
struct ParadoxRecord {
    double stamp;
    double med;
    int anz;
    const char* note;
};
void writeParadoxTable(const std::filesystem::path& file,
                       const std::vector<ParadoxRecord>& records) {
    pxdoc_t* doc = PX_new();
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, 4 * sizeof(pxfield_t), "fields"));
    const struct {
        const char* name;
        char type;
        int length;
    } layout[] = {{"Zeit", pxfTimestamp, 8},
                  {"t2m___Med", pxfNumber, 8},
                  {"t2m___Anz", pxfShort, 2},
                  {"Bemerkung", pxfAlpha, 10}};
    // Each field is named and typed from layout, with no decimal count.
    for (int i = 0; i < 4; ++i) {
        fields[i].px_fname = PX_strdup(doc, layout[i].name);
        fields[i].px_ftype = layout[i].type;
        fields[i].px_flen = layout[i].length;
        fields[i].px_fdc = 0;
    }
    // ASSERT_EQ in this void helper returns from the helper, not from the test.
    ASSERT_EQ(PX_create_file(doc, fields, 4, file.string().c_str(), pxfFileTypNonIndexDB), 0);
    for (const ParadoxRecord& record : records) {
        pxval_t* values[4];
        for (auto& value : values) {
            // Each record gets fresh values, which are freed again after its insert.
            MAKE_PXVAL(doc, value);
        }
        values[0]->type = pxfTimestamp;
        values[0]->value.dval = record.stamp;
        values[1]->type = pxfNumber;
        values[1]->value.dval = record.med;
        values[2]->type = pxfShort;
        values[2]->value.lval = record.anz;
        values[3]->type = pxfAlpha;
        values[3]->value.str.val = const_cast<char*>(record.note);
        values[3]->value.str.len = static_cast<int>(std::strlen(record.note));
        // PX_insert_record reports a failure with a negative result.
        EXPECT_GE(PX_insert_record(doc, values), 0);
        for (auto& value : values) {
            FREE_PXVAL(doc, value);
        }
    }
    PX_close(doc);
    PX_delete(doc);
}

TEST(ParadoxImport, TableWrittenWithPxlibIsImported) {
    ImportStation station;
    const auto file = station.home() / "ALT.DB";
    writeParadoxTable(file, {{paradoxStamp(2001, 3, 5, 14, 10), 12.5, 10, "ok"},
                             {paradoxStamp(2001, 3, 5, 14, 20), -999, 0, "Ausfall"},
                             {paradoxStamp(2001, 3, 5, 14, 30), 13.25, 10, ""}});
    const auto summary = station.import({file});
    EXPECT_EQ(summary.read, 3);
    // Nine columns per row: Zeit, t2m Min, Med, Max, Anz, then rf's four; the file fills only Med
    // and Anz. Med prints as REAL (-999.0), Anz as an integer.
    EXPECT_EQ(station.rows(), (std::vector<std::string>{
                                  "2001-03-05 14:10:00||12.5||10||||",
                                  "2001-03-05 14:20:00||-999.0||0||||",
                                  "2001-03-05 14:30:00||13.25||10||||",
                              }));
    // The text field maps to nothing and is named, not read as a number.
    EXPECT_EQ(summary.ignoredColumns, std::vector<std::string>{"Bemerkung"});
}

TEST(ParadoxImport, NotAParadoxTableIsRefused) {
    ImportStation station;
    const auto file = station.file("kaputt.db", "kein Paradox");
    try {
        station.import({file});
        FAIL() << "accepted";
    } catch (const Failure& failure) {
        // The message names the refused file.
        EXPECT_NE(std::string(failure.what()).find("kaputt.db"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(station.rawFile()));
}

} // namespace
} // namespace velmo
