/*
 * Holds the editing state of the limits dialog for one parameter, over a copy of all quality
 * limits. The constructor pads the assignment flags, loads the limits into the three LimitFields
 * and builds the overview. Every field event goes through fieldChanged, which keeps lower not
 * above upper and writes the field back into the entry. Adding and removing channels updates the
 * entry, the flags and the drop-down list together, then rebuilds the overview.
 */
#include "qc/quali_einstellen.h"

#include "common/failure.h"
#include "common/messages.h"

#include <algorithm>
#include <utility>

namespace velmo {

namespace {

// The channel "akku " is flagged under the code "akku" as well.
constexpr std::string_view kAkkuChannel = "akku ";
constexpr std::string_view kAkkuStatusCode = "akku";

// The field's label without its colon, as a message names the field.
std::string fieldName(LimitKind kind) {
    std::string_view label = kind == LimitKind::Lower   ? msg::kQcLowerLimit
                             : kind == LimitKind::Upper ? msg::kQcUpperLimit
                                                        : msg::kQcVariability;
    if (!label.empty() && label.back() == ':') {
        label.remove_suffix(1);
    }
    return std::string(label);
}

} // namespace

QualiEinstellen::QualiEinstellen(std::string_view parameterName,
                                 std::vector<std::string> channelCodes, QualityLimits limits,
                                 Interaction& interaction)
    : interaction_(interaction), parameterName_(withoutFirstAmpersand(parameterName)),
      parameter_(findQKParameter(parameterName_)), channelCodes_(std::move(channelCodes)),
      limits_(std::move(limits)) {
    // Every channel has its pair of flags, also when the stored flags end early.
    for (std::size_t i = limits_.status.size(); i < channelCodes_.size(); ++i) {
        // ParameterLaden reads the flags by index alongside channelCodes_, so each code needs a
        // pair; padded pairs start unassigned with "0".
        limits_.status.push_back({channelCodes_[i], "0"});
    }
    // parameter_ is initialized from parameterName_, which is declared and therefore initialized
    // before it; an unknown name leaves parameter_ null and the dialog empty.
    if (parameter_ != nullptr) {
        ParameterLaden();
    }
    UebersichtAktualisieren();
}

std::vector<std::string> QualiEinstellen::messwerte() const {
    std::vector<std::string> rows;
    if (parameter_ == nullptr) {
        return rows;
    }
    const TQKEintrag& e = entry();
    // The rows follow the entry's layout: with a tested channel, row 0 is that channel and row n
    // is further channel n-1, which EntfSpeedButton1Click relies on.
    if (!e.code.empty()) {
        rows.push_back(e.code);
    }
    rows.insert(rows.end(), e.furtherChannels.begin(), e.furtherChannels.end());
    return rows;
}

void QualiEinstellen::ParameterLaden() {
    const std::vector<std::string> rows = messwerte();
    auswahl_.clear();
    for (std::size_t i = 0; i < channelCodes_.size(); ++i) {
        const std::string& code = channelCodes_[i];
        const bool listed = std::find(rows.begin(), rows.end(), code) != rows.end();
        // A channel is offered only when it is neither listed in this entry nor marked by its
        // flag; the tested channel sets no flag, so only the rows check excludes it.
        if (!listed && !limits_.status[i].assigned()) {
            auswahl_.push_back(code);
        }
    }

    // Lower and upper share the parameter's range, which the free parameters do not have;
    // variability is unbounded.
    fields_[index(LimitKind::Lower)].setRange(parameter_->range);
    fields_[index(LimitKind::Upper)].setRange(parameter_->range);
    fields_[index(LimitKind::Variability)].setRange(std::nullopt);

    // Upper first, then lower, so that a stored pair is compared in the order it is set. An
    // empty limit (an entry that is not set) leaves its field empty.
    const std::string key = qkKey(parameter_->number);
    // Taken as a copy, since setField writes each field back into the live entry while this loop
    // still reads the stored texts.
    const TQKEintrag stored = entry();
    for (const auto& [kind, text] :
         {std::pair{LimitKind::Upper, stored.upper}, std::pair{LimitKind::Lower, stored.lower},
          std::pair{LimitKind::Variability, stored.variability}}) {
        if (text.empty()) {
            continue;
        }
        const std::optional<int> value = limitValue(text);
        if (!value) {
            // The message names the parameter's key and the offending text.
            throw Failure(fillIn(msg::kQcLimitNotInteger, {key, text}));
        }
        setField(kind, *value);
    }
}

void QualiEinstellen::setField(LimitKind kind, int value) {
    if (fields_[index(kind)].setValue(value)) {
        fieldChanged(kind);
    }
}

void QualiEinstellen::fieldChanged(LimitKind kind) {
    LimitField& lower = fields_[index(LimitKind::Lower)];
    LimitField& upper = fields_[index(LimitKind::Upper)];
    switch (kind) {
    case LimitKind::Lower:
        // A lower limit above the upper is pulled down to it: with upper 10, typing 15 into lower
        // informs the user and leaves lower at 10; the correction does not run fieldChanged again.
        if (lower.value() > upper.value()) {
            interaction_.information(msg::kQcLowerAboveUpper);
            lower.setValue(upper.value());
        }
        break;
    case LimitKind::Upper:
        if (upper.value() < lower.value()) {
            interaction_.information(msg::kQcUpperBelowLower);
            upper.setValue(lower.value());
        }
        break;
    case LimitKind::Variability:
        break;
    }
    // Without a parameter the fields still check each other, but there is no entry to write to.
    if (parameter_ == nullptr) {
        return;
    }
    TQKEintrag& e = entry();
    const LimitField& changed = fields_[index(kind)];
    switch (kind) {
    case LimitKind::Lower:
        e.lower = changed.text();
        break;
    case LimitKind::Upper:
        e.upper = changed.text();
        break;
    case LimitKind::Variability:
        // Wind direction keeps the field's whole-number value, the others its text.
        e.variability = parameter_->number == 1 ? std::to_string(changed.value()) : changed.text();
        break;
    }
}

void QualiEinstellen::typeInto(LimitKind kind, std::string_view text) {
    if (fields_[index(kind)].setText(text)) {
        fieldChanged(kind);
    }
}

void QualiEinstellen::spin(LimitKind kind, int steps) {
    if (fields_[index(kind)].step(steps)) {
        fieldChanged(kind);
    }
}

void QualiEinstellen::leave(LimitKind kind) {
    if (fields_[index(kind)].leave()) {
        fieldChanged(kind);
    }
}

void QualiEinstellen::StandardSpeedButton1Click() {
    if (parameter_ == nullptr || !parameter_->standard) {
        return;
    }
    setField(LimitKind::Lower, parameter_->standard->lower);
    setField(LimitKind::Upper, parameter_->standard->upper);
    setField(LimitKind::Variability, parameter_->standard->variability);
}

void QualiEinstellen::setAssigned(std::string_view code, std::string_view flag) {
    for (QKStatusPair& pair : limits_.status) {
        // The first pass maps the channel "akku " to the separate status code "akku"; the second
        // sets every pair with exactly this code, duplicates included.
        if (code == kAkkuChannel && pair.code == kAkkuStatusCode) {
            pair.flag = flag;
        }
    }
    for (QKStatusPair& pair : limits_.status) {
        if (pair.code == code) {
            pair.flag = flag;
        }
    }
}

void QualiEinstellen::HinzufuegenSpeedButton1Click(std::string_view text) {
    const auto offered = std::find(auswahl_.begin(), auswahl_.end(), text);
    // Only a text currently offered in the drop-down list is added; anything else, including a
    // typed code, is ignored.
    if (text.empty() || parameter_ == nullptr || offered == auswahl_.end()) {
        return;
    }
    TQKEintrag& e = entry();
    // The tested channel of a free parameter gets no flag here; only further channels are flagged.
    if (!e.code.empty() || !parameter_->free()) {
        e.furtherChannels.emplace_back(text);
        setAssigned(text, "1");
    } else {
        // A free parameter without a tested channel takes the first channel added as it.
        e.code = std::string(text);
    }
    auswahl_.erase(offered);
    UebersichtAktualisieren();
}

void QualiEinstellen::EntfSpeedButton1Click(std::optional<std::size_t> selectedRow) {
    if (!selectedRow || parameter_ == nullptr || *selectedRow >= messwerte().size()) {
        return;
    }
    TQKEintrag& e = entry();
    const bool testedChannel = *selectedRow == 0 && !e.code.empty();
    // Row 0 is the tested channel only when one is set; a non-free parameter keeps it and shows an
    // error.
    if (testedChannel && !parameter_->free()) {
        interaction_.error(msg::kQcCannotRemoveTested);
        return;
    }
    std::string text;
    if (testedChannel) {
        text = std::exchange(e.code, {});
    } else {
        // The row's own further channel, so that the list and the entry stay alike even
        // when a code is listed twice.
        const std::size_t further = *selectedRow - (e.code.empty() ? 0 : 1);
        // With a tested channel set, row 2 gives further index 1; without one, row 2 gives index
        // 2.
        text = e.furtherChannels[further];
        e.furtherChannels.erase(e.furtherChannels.begin() + static_cast<std::ptrdiff_t>(further));
        setAssigned(text, "0");
    }
    // The removed code goes back to the end of the drop-down list, not to its former place.
    auswahl_.push_back(text);
    UebersichtAktualisieren();
}

bool QualiEinstellen::OKSpeedButton1Click() {
    if (parameter_ == nullptr) {
        return true;
    }
    const TQKEintrag& e = entry();
    const bool anyText = std::any_of(fields_.begin(), fields_.end(),
                                     [](const LimitField& f) { return !f.text().empty(); });
    // An entry with no tested channel, no lower limit, no further channels and no field text needs
    // no check and may be written as it is.
    if (!e.isSet() && e.furtherChannels.empty() && !anyText) {
        return true;
    }
    // The test run reads the limits as whole numbers; an entry in use must hold three.
    for (LimitKind kind : {LimitKind::Lower, LimitKind::Upper, LimitKind::Variability}) {
        // Fields are checked in the order lower, upper, variability, and only the first failing
        // one is named.
        if (!field(kind).wholeNumber()) {
            interaction_.warning(fillIn(msg::kQcFieldNotWholeNumber, {fieldName(kind)}));
            return false;
        }
    }
    return true;
}

void QualiEinstellen::UebersichtAktualisieren() {
    uebersicht_.clear();
    std::optional<std::size_t> lastNamed;
    for (const QKParameter& parameter : qkParameters()) {
        const TQKEintrag& e = limits_.entry(parameter.number);
        if (!e.isSet()) {
            continue;
        }
        // Free parameters are named by their parameter name, the others by their tested code, so
        // an entry with only a lower limit gets no node of its own.
        const std::optional<std::string_view> name =
            parameter.free() ? std::optional(parameter.name) : overviewName(e.code);
        if (name) {
            uebersicht_.push_back({std::string(*name), {}});
            lastNamed = uebersicht_.size() - 1;
        }
        std::vector<std::string> children;
        if (!e.code.empty()) {
            children.push_back(e.code);
        }
        children.insert(children.end(), e.furtherChannels.begin(), e.furtherChannels.end());
        // A tested channel without a name of its own goes under the node before it.
        for (std::string& child : children) {
            if (lastNamed) {
                uebersicht_[*lastNamed].children.push_back(std::move(child));
            } else {
                uebersicht_.push_back({std::move(child), {}});
            }
        }
    }
}

} // namespace velmo
