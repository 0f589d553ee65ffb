/*
 * Looks up the numbered message texts and replaces the placeholders %1 to %9 in any text. The
 * numbered texts sit in a constexpr table whose numbers the msg constants in messages.h name, for
 * example kLongitudeMissing for 64945. A new numbered message needs an entry here and a constant
 * there.
 */
#include "common/messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmo {

namespace {

struct NumberedMessage {
    int number;
    std::string_view text;
};

// The numbered messages, sorted by number.
constexpr std::array kNumbered = {
    NumberedMessage{64945, "Die für die Berechnung benötigten Längenangaben der Station fehlen.\r"
                           "Bitte legen Sie sie in den Einstellungen fest. "
                           "Programmausführung gestoppt!"},
    NumberedMessage{64946, "Die für die Berechnung benötigten Breitenangaben der Station fehlen.\r"
                           "Bitte legen Sie sie in den Einstellungen fest. "
                           "Programmausführung gestoppt!"},
    NumberedMessage{64947, "Die für die Berechnung benötigen Zeitzonenangaben der Station fehlen.\r"
                           "Bitte legen Sie sie in den Einstellungen fest. "
                           "Programmausführung gestoppt!"},
    NumberedMessage{64948, "Die Berechnung wurde erfolgreich durchgeführt."},
    NumberedMessage{64972, "Bitte führen Sie zuerst den Variabilitätstest und dann\n"
                           "die Berechnung der Mittelwerte durch!"},
    NumberedMessage{64973, "Die Angström-Regressionskoeffizienten fehlen in dem Messprogramm\n"
                           "Bitte stellen Sie zuerst die Koeffizienten in der\n"
                           "Messprogrammverwaltung ein. Programmausführung gestoppt!"},
    NumberedMessage{64974, "Die Höhenangabe über Normal-Null fehlt in dem Messprogramm.\n"
                           "Bitte stellen Sie zuerst die Höhe in der Messprogrammverwaltung\n"
                           "ein. Programmausführung gestoppt!"},
    NumberedMessage{64975, "Die Verhältnisse der mittleren zur maximal möglichen Sonnenschein-\r\n"
                           "dauer fehlen in dem Messprogramm. Bitte stellen Sie zuerst die "
                           "Koeffizienten\r\n"
                           "in der Messprogrammverwaltung ein. Programmausführung gestoppt!"},
};

} // namespace

std::optional<std::string_view> messageText(int number) {
    // Checks the entries one by one, so the sorted order is not relied on. The returned view
    // points into the static table and stays valid while the program runs.
    const auto it = std::find_if(kNumbered.begin(), kNumbered.end(),
                                 [number](const NumberedMessage& m) { return m.number == number; });
    if (it == kNumbered.end()) {
        return std::nullopt;
    }
    return it->text;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // next is '\0' past the end, so a '%' at the end of the pattern is copied unchanged.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit is read, so "%10" becomes the first argument followed by "0". With three
        // arguments, "%4" stays in the text literally.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            // An argument is inserted as it stands; a '%' inside it is never read again, because i
            // only moves through the pattern.
            text += *(args.begin() + (next - '1'));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace velmo
