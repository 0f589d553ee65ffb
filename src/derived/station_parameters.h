#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::derived {

// The station parameters of the derived values as sessions.ini holds them, turned into numbers.
// Whether a key is present at all is for the caller to decide; these functions read its text.

// Longitude in degrees, east positive, from a Laenge text such as "010,00 Ost": the leading
// number (the first six characters, up to a blank) with decimal comma; "Ost" gives +, "West"
// gives -, a text with neither gives 0. Throws Failure when a direction is given but no number.
double longitudeDegrees(std::string_view laengeText);

// Latitude in degrees, north positive, from a Breite text such as "50,00 Nord": the leading
// number (the first five characters, up to a blank); "Nord" gives +, "Süd" gives -, neither 0.
double latitudeDegrees(std::string_view breiteText);

// Time zone in whole hours from the Zeitzone text; 0 when it is not an integer.
int timeZoneHours(std::string_view zeitzoneText);

// Longitude of the zone meridian in degrees: 15 degrees per hour of time zone.
double zoneMeridianDegrees(int timeZoneHours);

// Station height in metres from the Hoehe text; 10 when it is not an integer.
int heightMetres(std::string_view hoeheText);

// Length of one raw record in minutes from the Mittelwertzeit text; 60 when the key is absent,
// not an integer or not positive (a zero length would divide by zero).
int recordIntervalMinutes(std::optional<std::string_view> mittelwertzeitText);

// Length of one raw record in hours.
double recordHours(int recordIntervalMinutes);

// Crop selector from the Haude text: 0 when the key is absent, 1 when it is not an integer.
int haudeSelector(std::optional<std::string_view> haudeText);

// The crop of a selector 1 to 11: its two-letter code, its name and its factor table key.
struct HaudeCrop {
    std::string_view code;
    std::string_view name;
    std::string_view factorKey;
};

// The selected crop, or none for 0 and for any selector outside 1 to 11.
std::optional<HaudeCrop> haudeCrop(int selector);

// Result column of a crop: "PE_H_" followed by its code.
std::string haudeColumnName(const HaudeCrop& crop);

// Entry of month 1 to 12 of a monthly table, given as the items of its comma text, read as a
// number with decimal comma. Throws Failure naming the key when the entry is absent or not a
// number.
double monthlyEntry(const std::vector<std::string>& items, int month, std::string_view key);

} // namespace velmo::derived
