#pragma once

#include "common/interaction.h"
#include "qc/limit_field.h"
#include "qc/quality_limits.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The three number fields of the limits dialog.
enum class LimitKind { Lower, Upper, Variability };

// A top-level row of the overview with the channels below it.
struct OverviewNode {
    std::string text;
    std::vector<std::string> children;
};

// The logic of the limits dialog "Qualitätskontrolle einstellen ...": edits the entry of one
// parameter (all twelve entries and the assignment flags are held and written back together).
// The dialog shows its state and forwards its events; writing is the caller's, on "&OK" only.
class QualiEinstellen {
public:
    // The parameter name may hold one "&" (a button caption). A name that no parameter has
    // loads nothing. Throws Failure when a limit of the entry is not a whole number.
    QualiEinstellen(std::string_view parameterName, std::vector<std::string> channelCodes,
                    QualityLimits limits, Interaction& interaction);

    // Label5: the name without its "&".
    const std::string& parameterName() const { return parameterName_; }
    const QKParameter* parameter() const { return parameter_; }
    // "&Standard" is hidden for the free parameters.
    bool standardVisible() const { return parameter_ == nullptr || !parameter_->free(); }

    // The list "Messwerte:": the tested channel first (when set), then the further channels.
    std::vector<std::string> messwerte() const;
    // The drop-down list of the channels that can be added.
    const std::vector<std::string>& auswahl() const { return auswahl_; }
    const LimitField& field(LimitKind kind) const { return fields_[index(kind)]; }
    const std::vector<OverviewNode>& uebersicht() const { return uebersicht_; }

    const QualityLimits& limits() const { return limits_; }
    std::size_t channelCount() const { return channelCodes_.size(); }

    // "<< &Hinzufügen" with the drop-down list's text.
    void HinzufuegenSpeedButton1Click(std::string_view text);
    // ">> &Entfernen" with the selected row of the list, if any.
    void EntfSpeedButton1Click(std::optional<std::size_t> selectedRow);
    // The number fields: typed text, the up and down buttons, losing the focus.
    void typeInto(LimitKind kind, std::string_view text);
    void spin(LimitKind kind, int steps);
    void leave(LimitKind kind);
    void StandardSpeedButton1Click();
    // "&OK": true when the settings may be written. An entry in use needs whole numbers in
    // all three fields; otherwise a message names the field and the dialog stays open.
    bool OKSpeedButton1Click();

private:
    static std::size_t index(LimitKind kind) { return static_cast<std::size_t>(kind); }
    TQKEintrag& entry() { return limits_.entry(parameter_->number); }
    const TQKEintrag& entry() const { return limits_.entry(parameter_->number); }

    void ParameterLaden();
    void UebersichtAktualisieren();
    void setField(LimitKind kind, int value);
    // SpinEdit1Change, SpinEdit2Change, SpinEdit3Change.
    void fieldChanged(LimitKind kind);
    // Sets the flags of the channel (and of "akku" for "akku ") to "1" or "0".
    void setAssigned(std::string_view code, std::string_view flag);

    Interaction& interaction_;
    std::string parameterName_;
    const QKParameter* parameter_ = nullptr;
    std::vector<std::string> channelCodes_;
    QualityLimits limits_;
    std::vector<std::string> auswahl_;
    std::array<LimitField, 3> fields_;
    std::vector<OverviewNode> uebersicht_;
};

} // namespace velmo
