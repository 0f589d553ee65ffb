/*
 * Turns the station texts of sessions.ini into numbers: coordinates with a direction word, time
 * zone, height, record interval, crop selector and monthly table entries. Coordinates go through
 * signedCoordinate, which picks the sign from the direction word and reads the number through
 * leadingNumber. The other readers fall back to fixed values where the text is not an integer. The
 * crop selector feeds haudeCrop, whose table maps 1 to 11 onto crop entries in order.
 */
#include "derived/station_parameters.h"

#include "common/failure.h"
#include "common/messages.h"
#include "common/number_text.h"

#include <array>

namespace velmo::derived {

namespace {

// The number at the start of a coordinate text: at most `width` characters, up to a blank.
std::optional<double> leadingNumber(std::string_view text, std::size_t width) {
    // substr clamps a width beyond the text, so a short text is taken whole; "010,00 Ost" with
    // width 6 gives "010,00".
    std::string_view head = text.substr(0, width);
    // Without a blank find gives npos and the whole head stays; "8,5 Nord" with width 5 gives "8,5
    // N" and then "8,5".
    head = head.substr(0, head.find(' '));
    return parseReal(head);
}

// A signed coordinate: the leading number with the sign of the direction word found.
double signedCoordinate(std::string_view text, std::size_t width, std::string_view positiveWord,
                        std::string_view negativeWord, std::string_view invalidText) {
    // The positive word is searched first, so a text holding both words counts as positive; the
    // words may stand anywhere in the text.
    double sign = 0.0;
    if (text.find(positiveWord) != std::string_view::npos) {
        sign = 1.0;
    } else if (text.find(negativeWord) != std::string_view::npos) {
        sign = -1.0;
    } else {
        // Without a direction word the number is never read, so even an unreadable number gives 0
        // here instead of a Failure.
        return 0.0;
    }
    const auto value = leadingNumber(text, width);
    if (!value) {
        throw Failure(fillIn(invalidText, {text}));
    }
    return sign * *value;
}

// Ordered by selector: selector s takes index s - 1, so inserting or reordering an entry shifts
// every selector after it.
constexpr std::array<HaudeCrop, 11> kCrops = {{
    {"RA", "Rasen", "Haude_RA"},
    {"WI", "Wiese", "Haude_WI"},
    {"FW", "Fichtenwald", "Haude_FW"},
    {"BW", "Buchenwald", "Haude_BW"},
    {"MA", "Mais", "Haude_MA"},
    {"ZR", "Zuckerrüben", "Haude_ZR"},
    {"WW", "Winterweizen", "Haude_WW"},
    {"WG", "Wintergerste", "Haude_WG"},
    {"HA", "Hafer", "Haude_HA"},
    {"RO", "Roggen", "Haude_RO"},
    {"BF", "Brachfläche", "Haude_BF"},
}};

} // namespace

double longitudeDegrees(std::string_view laengeText) {
    return signedCoordinate(laengeText, 6, "Ost", "West", msg::kInvalidLongitude);
}

double latitudeDegrees(std::string_view breiteText) {
    return signedCoordinate(breiteText, 5, "Nord", "Süd", msg::kInvalidLatitude);
}

int timeZoneHours(std::string_view zeitzoneText) {
    // Any text parseInteger rejects gives zone 0, and with it a zone meridian of 0 degrees.
    return parseInteger(zeitzoneText).value_or(0);
}

double zoneMeridianDegrees(int timeZoneHours) {
    return 15.0 * timeZoneHours;
}

int heightMetres(std::string_view hoeheText) {
    return parseInteger(hoeheText).value_or(10);
}

int recordIntervalMinutes(std::optional<std::string_view> mittelwertzeitText) {
    if (!mittelwertzeitText) {
        return 60;
    }
    const auto minutes = parseInteger(*mittelwertzeitText);
    // Zero and negative lengths also fall back to 60, since recordHours would otherwise give a
    // record of 0 or negative hours; "15" gives 15, "0" gives 60.
    return minutes && *minutes > 0 ? *minutes : 60;
}

double recordHours(int recordIntervalMinutes) {
    return recordIntervalMinutes / 60.0;
}

int haudeSelector(std::optional<std::string_view> haudeText) {
    if (!haudeText) {
        return 0;
    }
    // A present but non-integer text selects crop 1, not none; an integer outside 1 to 11 passes
    // through and haudeCrop turns it into none.
    return parseInteger(*haudeText).value_or(1);
}

std::optional<HaudeCrop> haudeCrop(int selector) {
    // Selector 0 and negatives fall below 1; 12 and above lie beyond the 11 entries.
    if (selector < 1 || selector > static_cast<int>(kCrops.size())) {
        return std::nullopt;
    }
    return kCrops[static_cast<std::size_t>(selector - 1)];
}

std::string haudeColumnName(const HaudeCrop& crop) {
    return "PE_H_" + std::string(crop.code);
}

double monthlyEntry(const std::vector<std::string>& items, int month, std::string_view key) {
    const std::string monthText = std::to_string(month);
    // The month is formed as text first so both failures can name it; a table with fewer items
    // than the month counts as missing, e.g. month 12 of 11 items.
    if (month < 1 || month > static_cast<int>(items.size())) {
        throw Failure(fillIn(msg::kMonthlyEntryMissing, {key, monthText}));
    }
    const auto& item = items[static_cast<std::size_t>(month - 1)];
    const auto value = parseReal(item);
    if (!value) {
        throw Failure(fillIn(msg::kMonthlyEntryInvalid, {key, monthText, item}));
    }
    return *value;
}

} // namespace velmo::derived
