#pragma once

#include "common/interaction.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

// The Kennwort that guards the corrections of the quality-control review when "VELMOWin.ini"
// holds none.
inline constexpr std::string_view kDefaultKennwort = "wolkenei";

// Scrambles and unscrambles the stored Kennwort: every character code combined with 13 by
// exclusive or (on the Windows-1252 codes the file holds).
std::string Entschluesseln(std::string_view text);

// The Kennwort the user must type, read from the INI file: the built-in default when the
// value is missing or empty, nothing when it holds the scrambled default, otherwise the
// unscrambled value. The file is only read.
std::string LesePasswort(std::string_view section, std::string_view key,
                         const std::filesystem::path& iniFile);

// "VELMOWin.ini" in the program directory.
std::filesystem::path kennwortFilePath(const std::filesystem::path& programDirectory);

// The required Kennwort of the program directory ("VELMOWin.ini", section "VELMOWin", key
// "Kennwort"), read anew at every call.
std::string requiredKennwort(const std::filesystem::path& programDirectory);

// The logic of the Kennwort dialog: OK closes it only with the exact Kennwort (letter case
// included); otherwise the user is told and may try again. Cancel is always allowed.
class KennwortEingabe {
public:
    explicit KennwortEingabe(std::string required) : required_(std::move(required)) {}

    // "&OK" with the entered text: true when the dialog may close.
    bool OKBtnClick(std::string_view entered, Interaction& interaction) const;

private:
    std::string required_;
};

// The modal Kennwort dialog: true when it was closed with OK, false when cancelled.
class KennwortDialog {
public:
    virtual ~KennwortDialog() = default;
    virtual bool exec(const KennwortEingabe& eingabe) = 0;
};

// True when the user is authorised: at once when no Kennwort is required, otherwise when the
// dialog was closed with the right Kennwort.
bool KennwortPruefen(std::string_view required, KennwortDialog& dialog);

} // namespace velmo
