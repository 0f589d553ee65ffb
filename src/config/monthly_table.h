#pragma once

#include "config/ini_document.h"
#include "config/messprog.h"

#include <array>
#include <string>
#include <string_view>

namespace velmo {

// One of the fourteen monthly coefficient tables of a measurement program: its key, the
// member of TMessProg that holds it, and the twelve texts used when the key is missing or
// empty (January first).
struct MonthlyTableKey {
    std::string_view key;
    MonthlyTable TMessProg::*member;
    std::array<std::string_view, 12> defaults;
};

// The tables in the order the full read takes them (the order of the TMessProg members).
const std::array<MonthlyTableKey, 14>& monthlyTablesReadOrder();
// The tables in the order the program writer writes them.
const std::array<MonthlyTableKey, 14>& monthlyTablesWriteOrder();

// Reads a table: the key's comma text, or the default texts when it yields no items; items 1
// to 12 as reals with the decimal comma, further items ignored. Throws Failure naming the key
// and the value for fewer than twelve items or an item that is not a real.
MonthlyTable readMonthlyTable(const IniDocument& document, std::string_view section,
                              const MonthlyTableKey& table);

// The stored form: the twelve reals in the general form with the decimal comma, each in
// double quotes, joined with commas and wrapped in double quotes.
std::string formatMonthlyTable(const MonthlyTable& values);

} // namespace velmo
