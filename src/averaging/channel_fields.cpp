/*
 * Looks up by name the field positions of each attribute-list channel in the raw and averages
 * tables. A missing field is a Failure that names it, raised before any write. Each name is
 * fieldName(code, suffix): Min, Med and Max in both tables, and Anz only in the averages table.
 */
#include "averaging/channel_fields.h"

#include "common/failure.h"
#include "common/messages.h"
#include "db/field_naming.h"

#include <string>

namespace velmo {

namespace {

// Returns the position of name in table. When it is absent, the Failure text is filled with the
// field name, the channel code and the table path, in that order.
int requireField(const Table& table, const std::string& name, std::string_view code,
                 std::string_view missingText) {
    if (const auto field = table.findField(name)) {
        return *field;
    }
    throw Failure(fillIn(missingText, {name, code, table.path().string()}));
}

} // namespace

ChannelFields resolveChannelFields(const Table& raw, const Table& averages,
                                   const AttributeList& attributes, std::size_t i) {
    const TMerkmal& merkmal = attributes.at(i).second;
    const std::string& code = merkmal.code;
    const auto inRaw = [&](const char* suffix) {
        return requireField(raw, fieldName(code, suffix), code, msg::kAveragingRawFieldMissing);
    };
    const auto inAverages = [&](const char* suffix) {
        return requireField(averages, fieldName(code, suffix), code,
                            msg::kAveragingAveragesFieldMissing);
    };
    ChannelFields fields;
    // The raw fields are looked up before the averages fields, so a field missing in both tables
    // is reported as missing from the raw table.
    fields.rawMin = inRaw("Min");
    fields.rawMed = inRaw("Med");
    fields.rawMax = inRaw("Max");
    fields.min = inAverages("Min");
    fields.med = inAverages("Med");
    fields.max = inAverages("Max");
    fields.anz = inAverages("Anz");
    // Only the flag value 1 sums the day; any other value averages it.
    fields.precipitation = merkmal.precipitationFlag == 1;
    return fields;
}

std::vector<ChannelFields> resolveAllChannelFields(const Table& raw, const Table& averages,
                                                   const AttributeList& attributes) {
    std::vector<ChannelFields> all;
    all.reserve(attributes.size());
    // The first missing field ends the loop with its Failure, so no partial list is ever returned.
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        all.push_back(resolveChannelFields(raw, averages, attributes, i));
    }
    return all;
}

} // namespace velmo
