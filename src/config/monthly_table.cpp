/*
 * Describes the fourteen monthly tables of a measurement program, each by its key, the TMessProg
 * member it fills and twelve default texts. It converts between a table's stored comma text and
 * its twelve doubles. readMessProg goes through monthlyTablesReadOrder and writeMessProg through
 * monthlyTablesWriteOrder, which hold the same fourteen tables in a different order. A table that
 * is missing from the file or stored empty reads as its defaults, which pass through the same
 * parse as stored items.
 */
#include "config/monthly_table.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "config/comma_text.h"

#include <vector>

namespace velmo {

namespace {

// Angström coefficients a and b of the sunshine-duration relation, the ratio of mean to
// possible sunshine duration, and the Haude factors of the crops, per month.
constexpr MonthlyTableKey kAngstroemA{"Angstroem_A",
                                      &TMessProg::angstroemA,
                                      {"0,174", "0,185", "0,208", "0,211", "0,211", "0,229",
                                       "0,236", "0,229", "0,204", "0,193", "0,172", "0,161"}};
constexpr MonthlyTableKey kAngstroemB{"Angstroem_B",
                                      &TMessProg::angstroemB,
                                      {"0,526", "0,551", "0,567", "0,576", "0,572", "0,528",
                                       "0,527", "0,501", "0,535", "0,53", "0,542", "0,509"}};
constexpr MonthlyTableKey kHaudeFW{"Haude_FW",
                                   &TMessProg::haudeFW,
                                   {"0,08", "0,04", "0,14", "0,35", "0,39", "0,34", "0,31", "0,25",
                                    "0,20", "0,13", "0,07", "0,05"}};
constexpr MonthlyTableKey kHaudeBW{"Haude_BW",
                                   &TMessProg::haudeBW,
                                   {"0,01", "0,00", "0,04", "0,10", "0,23", "0,28", "0,32", "0,26",
                                    "0,17", "0,10", "0,01", "0,00"}};
constexpr MonthlyTableKey kHaudeRA{"Haude_RA",
                                   &TMessProg::haudeRA,
                                   {"0,20", "0,20", "0,22", "0,24", "0,29", "0,29", "0,28", "0,26",
                                    "0,23", "0,20", "0,20", "0,20"}};
constexpr MonthlyTableKey kHaudeWI{"Haude_WI",
                                   &TMessProg::haudeWI,
                                   {"0,20", "0,20", "0,25", "0,29", "0,29", "0,28", "0,26", "0,25",
                                    "0,23", "0,22", "0,20", "0,20"}};
constexpr MonthlyTableKey kHaudeMA{"Haude_MA",
                                   &TMessProg::haudeMA,
                                   {"0,11", "0,11", "0,11", "0,17", "0,21", "0,24", "0,25", "0,26",
                                    "0,21", "0,18", "0,11", "0,11"}};
constexpr MonthlyTableKey kHaudeZR{"Haude_ZR",
                                   &TMessProg::haudeZR,
                                   {"0,11", "0,11", "0,11", "0,15", "0,23", "0,30", "0,37", "0,33",
                                    "0,26", "0,20", "0,11", "0,11"}};
constexpr MonthlyTableKey kHaudeWW{"Haude_WW",
                                   &TMessProg::haudeWW,
                                   {"0,11", "0,11", "0,17", "0,24", "0,33", "0,41", "0,37", "0,28",
                                    "0,15", "0,11", "0,11", "0,11"}};
constexpr MonthlyTableKey kHaudeWG{"Haude_WG",
                                   &TMessProg::haudeWG,
                                   {"0,11", "0,11", "0,17", "0,24", "0,37", "0,38", "0,32", "0,22",
                                    "0,15", "0,11", "0,11", "0,11"}};
constexpr MonthlyTableKey kHaudeHA{"Haude_HA",
                                   &TMessProg::haudeHA,
                                   {"0,11", "0,11", "0,11", "0,15", "0,34", "0,44", "0,45", "0,30",
                                    "0,19", "0,11", "0,11", "0,11"}};
constexpr MonthlyTableKey kHaudeRO{"Haude_RO",
                                   &TMessProg::haudeRO,
                                   {"0,11", "0,11", "0,17", "0,23", "0,30", "0,36", "0,36", "0,27",
                                    "0,15", "0,11", "0,11", "0,11"}};
constexpr MonthlyTableKey kHaudeBF{"Haude_BF",
                                   &TMessProg::haudeBF,
                                   {"0,11", "0,11", "0,11", "0,11", "0,11", "0,11", "0,11", "0,11",
                                    "0,11", "0,11", "0,11", "0,11"}};
constexpr MonthlyTableKey kVerhaeltnisN{"Verhaeltnis_N",
                                        &TMessProg::verhaeltnisN,
                                        {"0,21", "0,27", "0,38", "0,41", "0,45", "0,45", "0,49",
                                         "0,49", "0,47", "0,38", "0,21", "0,16"}};

} // namespace

// Built on the first call and kept for the run, so the returned reference stays valid. The order
// follows the member order of TMessProg.
const std::array<MonthlyTableKey, 14>& monthlyTablesReadOrder() {
    static const std::array<MonthlyTableKey, 14> tables = {
        kAngstroemA, kAngstroemB, kHaudeFW, kHaudeBW, kHaudeRA, kHaudeWI, kHaudeMA,
        kHaudeZR,    kHaudeWW,    kHaudeWG, kHaudeHA, kHaudeRO, kHaudeBF, kVerhaeltnisN};
    return tables;
}

// This order decides where keys new to a section land in the file, because setValue appends each
// one after the section's last key. Verhaeltnis_N comes third here but last in the read order.
const std::array<MonthlyTableKey, 14>& monthlyTablesWriteOrder() {
    static const std::array<MonthlyTableKey, 14> tables = {
        kAngstroemA, kAngstroemB, kVerhaeltnisN, kHaudeRA, kHaudeWI, kHaudeFW, kHaudeBW,
        kHaudeMA,    kHaudeZR,    kHaudeWW,      kHaudeWG, kHaudeHA, kHaudeRO, kHaudeBF};
    return tables;
}

MonthlyTable readMonthlyTable(const IniDocument& document, std::string_view section,
                              const MonthlyTableKey& table) {
    // A missing key and an empty value both give no items and so the defaults, but a value that
    // has fewer than twelve items does not.
    std::vector<std::string> items = parseCommaText(document.text(section, table.key, ""));
    if (items.empty()) {
        items.assign(table.defaults.begin(), table.defaults.end());
    }
    // Items beyond the twelfth are ignored, while fewer throw a Failure with the count found, for
    // example 11 for a table without a December item.
    if (items.size() < 12) {
        throw Failure(
            fillIn(msg::kTableTooShort, {table.key, section, std::to_string(items.size())}));
    }
    MonthlyTable values{};
    for (std::size_t month = 0; month < 12; ++month) {
        // Each item must parse as a real, and the Failure counts months from 1, so index 3 reports
        // month 4 together with the offending text.
        const auto value = parseReal(items[month]);
        if (!value) {
            throw Failure(fillIn(msg::kTableValueNotReal,
                                 {table.key, section, std::to_string(month + 1), items[month]}));
        }
        values[month] = *value;
    }
    return values;
}

std::string formatMonthlyTable(const MonthlyTable& values) {
    // Every real in its own pair of quotes, whole numbers such as "0" included, so that each
    // stored table has the same shape whatever its values.
    std::string text;
    // MonthlyTable has a fixed size, so a written table always has twelve items and never reads
    // back as too short.
    for (double value : values) {
        if (!text.empty()) {
            text += ',';
        }
        text += quotedItem(formatGeneral(value));
    }
    return wrapInQuotes(text);
}

} // namespace velmo
