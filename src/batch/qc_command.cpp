// velmoclc-batch qc [--from D] [--to D] [--fields F1,F2,...]: the variability and plausibility
// test of the raw data, as "&Variabilitäts und Plausibilitätstest" runs it with the set-up
// dialog filled from the options and "&OK" pressed. The question whether to correct the errors
// is answered "No"; the correction walk belongs to the desktop program.

#include "batch/command.h"
#include "common/date_time.h"
#include "common/messages.h"
#include "config/active_program_reader.h"
#include "config/raw_table_path.h"
#include "db/table.h"
#include "qc/quali_test_lauf.h"

#include <iostream>

namespace velmo::batch {

namespace {

// The set-up dialog as the options fill it.
class OptionDialog : public QualiTestDialog {
public:
    OptionDialog(std::optional<Date> from, std::optional<Date> to,
                 std::optional<std::vector<std::string>> fields, Interaction& interaction)
        : from_(from), to_(to), fields_(std::move(fields)), interaction_(interaction) {}

    bool exec(QualiTestLauf& lauf) override {
        if (fields_) {
            lauf.liste().checkOnly(*fields_);
        }
        if (from_) {
            lauf.zeitraum().setVon(*from_, interaction_);
        }
        if (to_) {
            lauf.zeitraum().setBis(*to_, interaction_);
        }
        interaction_.beginProgress(msg::kQualiTestCaption, 12);
        lauf.WeiterButton1Click([this](int step) { interaction_.setProgress(step); });
        interaction_.endProgress();
        return true;
    }

private:
    std::optional<Date> from_;
    std::optional<Date> to_;
    std::optional<std::vector<std::string>> fields_;
    Interaction& interaction_;
};

} // namespace

int runQc(CommandContext& context) {
    const auto from = context.takeDateOption("--from");
    const auto to = context.takeDateOption("--to");
    const auto fields = context.takeListOption("--fields");
    context.requireNoMore();

    ActiveProgram program = readActiveProgram(context.home);
    Table raw;
    raw.open(resolveRawTablePath(context.home, program.rawTablePath));
    if (raw.isEmpty()) {
        context.interaction.warning(msg::kRawTableUnusable);
        return 1;
    }
    if (fields) {
        // Every named field must be an item of the check list, before the run begins.
        AttributeList attributes = program.attributes;
        MesswertListe probe;
        probe.FuelleMesswerte(raw.fieldNames(), attributes);
        for (const std::string& field : *fields) {
            if (!probe.checkOnly({field})) {
                throw UsageError{std::string(msg::kQcUnknownField) + field};
            }
        }
    }
    OptionDialog dialog(from, to, std::move(fields), context.interaction);
    const QualiTestErgebnis result = VariPlausiSpeedButton1Click(
        context.home, raw, program.attributes, context.interaction, dialog, nullptr);
    if (!result.ran) {
        return 1;
    }
    std::cout << msg::kQcErrorsFound << result.errorCount << '\n';
    return 0;
}

} // namespace velmo::batch
