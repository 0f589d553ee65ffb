/*
 * Reads the required Kennwort from the INI file and runs the gate in front of the corrections.
 * Entschluesseln combines every Windows-1252 byte with 0x0D by exclusive or, so one function both
 * scrambles and unscrambles. LesePasswort turns the stored value into the Kennwort to ask for, and
 * KennwortPruefen skips the dialog when that result is empty. Otherwise it runs the dialog with a
 * KennwortEingabe that accepts only the exact text.
 */
#include "qc/kennwort.h"

#include "common/cp1252.h"
#include "common/messages.h"
#include "config/ini_file.h"

namespace velmo {

std::string Entschluesseln(std::string_view text) {
    std::string bytes = utf8ToCp1252(text);
    for (char& c : bytes) {
        // Applying the same exclusive or twice restores each byte, which is why no separate
        // scrambling function exists.
        c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x0D);
    }
    return cp1252ToUtf8(bytes);
}

std::string LesePasswort(std::string_view section, std::string_view key,
                         const std::filesystem::path& iniFile) {
    const std::string stored = IniFile(iniFile).readString(section, key, "");
    // A missing or empty value makes the gate ask for the built-in default.
    if (stored.empty()) {
        return std::string(kDefaultKennwort);
    }
    std::string kennwort = Entschluesseln(stored);
    if (kennwort == kDefaultKennwort) {
        // Storing the scrambled default yields an empty Kennwort, which KennwortPruefen lets
        // through without showing the dialog.
        return {};
    }
    return kennwort;
}

std::filesystem::path kennwortFilePath(const std::filesystem::path& programDirectory) {
    return programDirectory / std::string(msg::kKennwortFileName);
}

std::string requiredKennwort(const std::filesystem::path& programDirectory) {
    return LesePasswort(msg::kKennwortSection, msg::kKennwortKey,
                        kennwortFilePath(programDirectory));
}

bool KennwortEingabe::OKBtnClick(std::string_view entered, Interaction& interaction) const {
    if (entered == required_) {
        return true;
    }
    // Returning false after the message keeps the dialog open for another try.
    interaction.error(msg::kKennwortWrong);
    return false;
}

bool KennwortPruefen(std::string_view required, KennwortDialog& dialog) {
    if (required.empty()) {
        return true;
    }
    return dialog.exec(KennwortEingabe(std::string(required)));
}

} // namespace velmo
