#pragma once

#include "db/table.h"
#include "editing/correction_form.h"

namespace velmo {

// One field of a table as the correction dialog steps through it. Reading a neighbour's value
// leaves the table on the record it was on.
class TableColumn : public CorrectionColumn {
public:
    TableColumn(Table& table, int field) : table_(table), field_(field) {}

    void makeCurrent(long long position) override { table_.setRecordNumber(position + 1); }
    std::string valueText(long long position) override;
    std::string timeStamp(long long position) override;
    std::string source() override { return table_.path().string(); }
    std::string fieldName() override { return table_.fieldName(field_); }

private:
    std::string readAt(long long position, int field);

    Table& table_;
    int field_;
};

} // namespace velmo
