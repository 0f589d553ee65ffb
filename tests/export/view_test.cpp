/*
 * Tests the export view: caption padding, the column checkboxes built from a table's fields, the
 * Zeitraum choices that derive a period, date checks against the table's keys, the select
 * statement the view builds and paged reading of its result. Most tests write a table with the
 * fixture helpers, open it as a Table, build an Ansicht over it, change the period and the ticked
 * columns, then call apply to fill a ViewQuery and read its key texts back. ScriptedInteraction
 * collects the messages the view shows, so their text, icon and buttons can be checked.
 */
#include "common/failure.h"
#include "common/messages.h"
#include "common/pad_right.h"
#include "export/ansicht.h"
#include "export/query_rows.h"
#include "export_fixture.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::ScriptedInteraction;
using testing::TempDir;

// Takes day, month, year in the order the table texts use and hands them to makeDate, which wants
// year, month, day.
Date d(int day, unsigned month, int year) {
    return makeDate(year, month, static_cast<unsigned>(day));
}

// The key texts of every row of an opened query.
std::vector<std::string> keysOf(ViewQuery& query) {
    // Moves the query forward with next until it returns false, so the query is used up
    // afterwards; column 0 is the key.
    std::vector<std::string> keys;
    while (query.next()) {
        keys.push_back(query.displayText(0));
    }
    return keys;
}

// Width counts characters, not bytes: "Tagesläng" has nine characters, one of them non-ASCII, and
// gets one space to reach ten; longer names are cut to the width.
TEST(PadRight, PadsOrCutsToTheWidthInCharacters) {
    EXPECT_EQ(padRight("rf____Med", 15), "rf____Med      ");
    EXPECT_EQ(padRight("a_very_long_field_name", 15), "a_very_long_fie");
    EXPECT_EQ(padRight("TL", 22).size(), 22u);
    EXPECT_EQ(padRight("Tagesläng", 10), "Tagesläng ");
    EXPECT_EQ(padRight("", 3), "   ");
}

// Seven fields give five boxes because the key Zeit and rf____Anz get none. Box numbers follow the
// field index, so t2m___Med at index 5 is Checkbox5 and there is no Checkbox4. A configured
// channel's caption is the field name padded to 15 characters plus the description in brackets.
TEST(ColumnCheckboxes, OneBoxPerFieldAfterTheKeyWithoutAnz) {
    const std::vector<std::string> fields = {"Zeit",      "rf____Min", "rf____Med", "rf____Max",
                                             "rf____Anz", "t2m___Med", "Bemerkung"};
    const auto attributes = testing::attributesOf({{"rf   ", "Rel. Feuchte"}});
    const auto boxes = buildCheckboxes(fields, attributes, ViewTable::Raw);
    ASSERT_EQ(boxes.size(), 5u);
    // The box numbered after rf____Anz refers to the field after it.
    EXPECT_EQ(boxes[3].name, "Checkbox5");
    EXPECT_EQ(boxes[3].fieldIndex, 5);
    EXPECT_EQ(boxes[3].fieldName, "t2m___Med");
    EXPECT_EQ(boxes[0].name, "Checkbox1");
    EXPECT_EQ(boxes[0].caption, "rf____Min      (Rel. Feuchte)");
    // No channel t2m configured, no channel at all for the remark: the box's name.
    EXPECT_EQ(boxes[3].caption, "Checkbox5");
    EXPECT_EQ(boxes[4].caption, "Checkbox6");
    for (const auto& box : boxes) {
        EXPECT_FALSE(box.checked);
    }
}

TEST(ColumnCheckboxes, CaptionsOfChannelsAndDerivedColumns) {
    // Two codes occur in "bod20_Med"; the last channel of the list gives the description.
    const auto attributes = testing::attributesOf(
        {{"bod20", "Bodentemperatur 2"}, {"bod2 ", "Boden kurz"}, {"tbn  ", "Lufttemperatur 2"}});
    const struct {
        std::string field;
        ViewTable table;
        std::string caption;
    } cases[] = {
        {"bod20_Med", ViewTable::Averages, "bod20_Med      (Boden kurz)"},
        {"tbn___Max", ViewTable::Raw, "tbn___Max      (Lufttemperatur 2)"},
        {"SA", ViewTable::Averages, "SA                    Sonnenaufgang"},
        {"TL", ViewTable::Averages, "TL                    Tageslänge"},
        {"SD", ViewTable::Averages, "SD                    Sonnenscheindauer"},
        {"PE_V", ViewTable::Averages, "PE_V                Verdunstung über Vegetation"},
        {"PE_W", ViewTable::Averages, "PE_W               Verdunstung über Wasser"},
        {"PE_H_ZR", ViewTable::Averages, "PE_H_ZR         Haude Verdunstung Zuckerrüben"},
        {"PE_H_RO", ViewTable::Averages, "PE_H_RO         Haude Verdunstung Roggen"},
        // The crop column of the code BF has no text; derived names mean nothing in the raw view.
        {"PE_H_BF", ViewTable::Averages, "Checkbox7"},
        {"SA", ViewTable::Raw, "Checkbox7"},
    };
    // Every field gets Checkbox7 as the fallback name; the cases where no caption rule applies
    // expect exactly that fallback back.
    for (const auto& c : cases) {
        EXPECT_EQ(columnCaption(c.field, "Checkbox7", attributes, c.table), c.caption) << c.field;
    }
}

// The expected ends follow one rule for Monat, Quartal and Jahr: add 1, 3 or 12 months, clamp to
// the month's last day, then go back one day. 31.01.2001 plus a month clamps to 28.02, minus one
// day gives 27.02; in the leap year 2000 it gives 28.02; 29.02.2000 plus a year clamps to
// 28.02.2001, end 27.02.2001. Woche ends six days on, Tag on the start itself.
TEST(Zeitraum, ChoicesSetTheEndFromTheStart) {
    const DateTime first = makeDateTime(1999, 1, 1, 0, 10);
    const DateTime last = makeDateTime(2003, 6, 30, 23, 50);
    const struct {
        Zeitraum choice;
        Date start;
        Date expectedStart;
        Date expectedEnd;
    } cases[] = {
        {Zeitraum::Benutzerdefiniert, d(31, 1, 2001), d(31, 1, 2001), d(15, 4, 2002)},
        {Zeitraum::Tag, d(31, 1, 2001), d(31, 1, 2001), d(31, 1, 2001)},
        {Zeitraum::Woche, d(27, 2, 2001), d(27, 2, 2001), d(5, 3, 2001)},
        {Zeitraum::Monat, d(31, 1, 2001), d(31, 1, 2001), d(27, 2, 2001)},
        {Zeitraum::Monat, d(31, 1, 2000), d(31, 1, 2000), d(28, 2, 2000)},
        {Zeitraum::Monat, d(15, 12, 2001), d(15, 12, 2001), d(14, 1, 2002)},
        {Zeitraum::Quartal, d(30, 11, 2001), d(30, 11, 2001), d(27, 2, 2002)},
        {Zeitraum::Jahr, d(29, 2, 2000), d(29, 2, 2000), d(27, 2, 2001)},
        {Zeitraum::Jahr, d(1, 1, 2001), d(1, 1, 2001), d(31, 12, 2001)},
        {Zeitraum::BisDatenbankende, d(1, 1, 2001), d(1, 1, 2001), d(30, 6, 2003)},
        {Zeitraum::GesamteDatenbank, d(1, 1, 2001), d(1, 1, 1999), d(30, 6, 2003)},
    };
    // The first and last keys bound the database choices: BisDatenbankende ends on the last key's
    // date, GesamteDatenbank also moves the start to the first key's date, Benutzerdefiniert keeps
    // both fields.
    for (const auto& c : cases) {
        // The incoming end is 15.04.2002 in every case, so only Benutzerdefiniert shows it
        // unchanged.
        const PeriodFields before{atMidnight(c.start), atMidnight(d(15, 4, 2002))};
        const PeriodFields after = applyZeitraum(c.choice, before, first, last);
        EXPECT_EQ(dateOf(after.start), c.expectedStart) << static_cast<int>(c.choice);
        EXPECT_EQ(dateOf(after.end), c.expectedEnd) << static_cast<int>(c.choice);
    }
    EXPECT_EQ(zeitraumTexts()[3], "Monat");
    EXPECT_EQ(zeitraumTexts()[7], "Gesamte Datenbank");
}

// A raw table from 01.01.1999 00:10 to 03.03.1999 00:00, every 10 minutes, channel rf.
class RawViewTest : public ::testing::Test {
protected:
    // One row per 10 minutes, the end stamp included by the <=; the four values fill rf's four
    // fields.
    void SetUp() override {
        std::vector<std::vector<std::string>> rows;
        for (DateTime t = makeDateTime(1999, 1, 1, 0, 10); t <= makeDateTime(1999, 3, 3);
             t += std::chrono::minutes(10)) {
            rows.push_back({formatDateTime(t), "1", "2", "3", "6"});
        }
        testing::writeTable(dir / "db0005.db", testing::rawFields({"rf   "}), rows);
        raw.open(dir / "db0005.db");
    }

    // Members are destroyed in reverse order, so raw is closed before dir goes away.
    TempDir dir;
    Table raw;
    // Collects the messages the view shows instead of displaying them.
    ScriptedInteraction interaction;
    AttributeList attributes = testing::attributesOf({{"rf   ", "Rel. Feuchte"}});
};

// A new view covers every key: the period runs from the first to the last record under Zeitraum
// GesamteDatenbank, with one box each for rf's Min, Med and Max.
TEST_F(RawViewTest, OpeningTakesTheKeysAndTheWholeTable) {
    Ansicht view(ViewTable::Raw, raw, attributes);
    EXPECT_EQ(view.firstKey(), makeDateTime(1999, 1, 1, 0, 10));
    EXPECT_EQ(view.lastKey(), makeDateTime(1999, 3, 3));
    EXPECT_EQ(view.zeitraum(), Zeitraum::GesamteDatenbank);
    EXPECT_EQ(view.period().start, view.firstKey());
    EXPECT_EQ(view.period().end, view.lastKey());
    EXPECT_EQ(view.checkboxes().size(), 3u);
    EXPECT_EQ(view.layout(), DatumZeitLayout::EineSpalte);
}

TEST_F(RawViewTest, CalendarDatesAreCheckedAgainstTheOtherFieldAndTheKeys) {
    Ansicht view(ViewTable::Raw, raw, attributes);
    using F = Ansicht::DateField;

    // Before the first record (01.01.1999 00:10): the first time stamp instead.
    view.DateEditAcceptDate(F::Start, d(1, 1, 1999), interaction);
    // A correction is reported as a single warning with an OK button.
    ASSERT_EQ(interaction.shown().size(), 1u);
    EXPECT_EQ(interaction.shown()[0].text, msg::kViewDateOutside);
    EXPECT_EQ(interaction.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(interaction.shown()[0].buttons, ButtonOk);
    EXPECT_EQ(view.period().start, makeDateTime(1999, 1, 1, 0, 10));

    // After the last key: the last key.
    view.DateEditAcceptDate(F::End, d(4, 3, 1999), interaction);
    EXPECT_EQ(interaction.shown().back().text, msg::kViewDateOutside);
    EXPECT_EQ(view.period().end, makeDateTime(1999, 3, 3));

    // Equal dates are accepted without a message.
    view.DateEditAcceptDate(F::Start, d(10, 2, 1999), interaction);
    view.DateEditAcceptDate(F::End, d(10, 2, 1999), interaction);
    // Still the two messages from the corrections above: an accepted date shows nothing.
    EXPECT_EQ(interaction.shown().size(), 2u);
    EXPECT_EQ(view.period().start, atMidnight(d(10, 2, 1999)));
    EXPECT_EQ(view.period().end, atMidnight(d(10, 2, 1999)));

    // A start after the end takes the end's date; an end before the start keeps the end.
    view.DateEditAcceptDate(F::End, d(20, 2, 1999), interaction);
    view.DateEditAcceptDate(F::Start, d(21, 2, 1999), interaction);
    EXPECT_EQ(interaction.shown().back().text, msg::kViewStartAfterEnd);
    EXPECT_EQ(view.period().start, atMidnight(d(20, 2, 1999)));
    view.DateEditAcceptDate(F::End, d(19, 2, 1999), interaction);
    EXPECT_EQ(interaction.shown().back().text, msg::kViewStartAfterEnd);
    EXPECT_EQ(view.period().end, atMidnight(d(20, 2, 1999)));
    // Each refused order added one message, four in all.
    EXPECT_EQ(interaction.shown().size(), 4u);

    // Typed dates are taken as they are.
    view.setStart(d(1, 1, 1990));
    EXPECT_EQ(view.period().start, atMidnight(d(1, 1, 1990)));
}

// A one-day period ends at the next midnight, so the query holds the 144 stamps of 01.03.1999 plus
// 02.03.1999 00:00, 145 keys. Ticking ignores letter case: RF____MED selects rf____Med.
TEST_F(RawViewTest, OneDayIncludesTheNextMidnight) {
    Ansicht view(ViewTable::Raw, raw, attributes);
    view.setStart(d(1, 3, 1999));
    view.setEnd(d(1, 3, 1999));
    view.tickOnly({"RF____MED"});
    EXPECT_EQ(view.startParameter(), makeDateTime(1999, 3, 1));
    EXPECT_EQ(view.endParameter(), makeDateTime(1999, 3, 2));
    ViewQuery query;
    view.apply(raw, query);
    EXPECT_EQ(query.lines().at(0), "select distinct d.Zeit,d.rf____Med");
    EXPECT_EQ(query.lines().at(2), "where");
    // The key plus the one ticked column.
    ASSERT_EQ(query.fieldCount(), 2);
    const auto keys = keysOf(query);
    ASSERT_EQ(keys.size(), 145u);
    EXPECT_EQ(keys.front(), "01.03.1999 00:00");
    EXPECT_EQ(keys.back(), "02.03.1999 00:00");
    // The middle keys share one date, so their text order is their time order.
    EXPECT_TRUE(std::is_sorted(keys.begin() + 1, keys.end() - 1));
}

// Button3Click ticks every box and Button4Click clears them; with none ticked the query holds only
// the key, one row for each record of the whole table.
TEST_F(RawViewTest, NoColumnTickedShowsTheKeyAlone) {
    Ansicht view(ViewTable::Raw, raw, attributes);
    view.Button3Click();
    EXPECT_EQ(view.tickedFields(),
              (std::vector<std::string>{"rf____Min", "rf____Med", "rf____Max"}));
    view.Button4Click();
    ViewQuery query;
    view.apply(raw, query);
    EXPECT_EQ(query.fieldCount(), 1);
    EXPECT_EQ(query.fieldName(0), "Zeit");
    EXPECT_EQ(static_cast<long long>(keysOf(query).size()), raw.recordCount());
}

// Only fields with a box can be ticked: Anz fields and the key have none, and asking for them
// throws Failure.
TEST_F(RawViewTest, UnknownColumnsCannotBeTicked) {
    Ansicht view(ViewTable::Raw, raw, attributes);
    EXPECT_THROW(view.tickOnly({"rf____Anz"}), Failure);
    EXPECT_THROW(view.tickOnly({"Zeit"}), Failure);
}

// 02.01 to 03.01.1999 runs to 04.01 00:00, giving 2 × 144 + 1 = 289 rows. Row indexes start at 0:
// row 143 is 02.01 at 143 × 10 minutes, 23:50. Reading from row 288 returns only the last row,
// from 289 nothing.
TEST_F(RawViewTest, QueryRowsReadPagesOfTheView) {
    Ansicht view(ViewTable::Raw, raw, attributes);
    view.setStart(d(2, 1, 1999));
    view.setEnd(d(3, 1, 1999));
    view.tickOnly({"rf____Max"});
    ViewQuery query;
    view.apply(raw, query);
    QueryRows rows(query);
    EXPECT_EQ(rows.rowCount(), 2 * 144 + 1);
    EXPECT_EQ(rows.columnCount(), 2);
    EXPECT_EQ(rows.columnName(1), "rf____Max");
    const auto page = rows.readRows(143, 3);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0], (std::vector<std::string>{"02.01.1999 23:50", "3"}));
    EXPECT_EQ(page[1][0], "03.01.1999 00:00");
    EXPECT_EQ(page[2][0], "03.01.1999 00:10");
    EXPECT_EQ(rows.readRows(288, 10).size(), 1u);
    EXPECT_TRUE(rows.readRows(289, 10).empty());
    // The view query itself still reads from its first row.
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.displayText(0), "02.01.1999 00:00");
}

// Daily rows from 25.02 to 05.04.2001. Unlike the raw view, the averages view's end parameter
// stays on the end date's midnight, so 01.03 to 31.03 yields exactly 31 keys.
TEST(AveragesView, ThirtyOneDaysOfMarch) {
    TempDir dir;
    std::vector<std::vector<std::string>> rows;
    for (Date day = d(25, 2, 2001); day <= d(5, 4, 2001); day += std::chrono::days(1)) {
        rows.push_back({formatDate(day), "1", "2", "3", "24"});
    }
    testing::writeTable(dir / "db0005AUS.db", testing::averagesFields({"t2m  "}), rows);
    Table averages;
    averages.open(dir / "db0005AUS.db");
    Ansicht view(ViewTable::Averages, averages, {});
    view.setStart(d(1, 3, 2001));
    view.setEnd(d(31, 3, 2001));
    EXPECT_EQ(view.endParameter(), makeDateTime(2001, 3, 31));
    ViewQuery query;
    view.apply(averages, query);
    const auto keys = keysOf(query);
    ASSERT_EQ(keys.size(), 31u);
    EXPECT_EQ(keys.front(), "01.03.2001 00:00");
    EXPECT_EQ(keys.back(), "31.03.2001 00:00");
}

} // namespace
} // namespace velmo
