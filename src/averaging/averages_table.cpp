/*
 * Builds the field list of an averages table and creates that table, empty, beside a raw table,
 * asking before it replaces an existing one. `Datum` comes first and the channel fields follow.
 * The new table is opened only to select its index and is then closed again.
 */
#include "averaging/averages_table.h"

#include "common/messages.h"
#include "config/raw_table_path.h"

namespace velmo {

namespace {
// One name for the first field, the primary index and the current index, so the three always
// match.
constexpr std::string_view kDateField = "Datum";
}

std::vector<FieldDefinition> averagesTableFields(const AttributeList& attributes) {
    std::vector<FieldDefinition> fields = {{std::string(kDateField), FieldType::Date}};
    const auto channels = channelFieldDefinitions(attributes);
    fields.insert(fields.end(), channels.begin(), channels.end());
    return fields;
}

bool Auswertunganlegen(ActiveProgram& program, const std::filesystem::path& rawTable,
                       Table& averages, Interaction& interaction) {
    const std::filesystem::path path = averagesTablePath(rawTable);
    if (Table::exists(path)) {
        if (!interaction.askYesNo(msg::kAveragesTableExists)) {
            return false;
        }
        averages.close();
        Table::remove(path);
    }
    // Closed on both paths, so an averages table left open at another path is not open while the
    // new one is created.
    averages.close();
    program.averagesTablePath = path.string();
    Table::create(path, averagesTableFields(program.attributes), {std::string(kDateField)});
    averages.open(path);
    averages.setCurrentIndex(kDateField);
    averages.close();
    return true;
}

} // namespace velmo
