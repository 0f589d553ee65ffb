/*
 * Backs the station properties dialog. The constructor copies a TMessProg into editable fields and
 * into working copies of the Angström and crop tables. The selectors swap the shown column in and
 * out of those copies. OK() validates the time zone and coordinates before writing everything
 * back. The program is held by reference, so it must outlive the object.
 */
#include "config/station_properties.h"

#include "common/messages.h"
#include "common/number_text.h"
#include "config/comma_text.h"
#include "config/coordinate_text.h"
#include "config/fixed_text.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace velmo {

namespace {

constexpr int kTimeZoneMin = -11;
constexpr int kTimeZoneMax = 12;
// Item i of the list is zone i - 11, so the list size bounds the valid item indexes.
constexpr std::size_t kTimeZoneItems = std::size(msg::kTimeZones);

// The remark's comma text as memo lines, and back.
std::string remarkToText(std::string_view remark) {
    std::string text;
    // Each comma-text item becomes one memo line, joined with "\n" and with no final line break.
    const std::vector<std::string> lines = parseCommaText(remark);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i > 0 ? "\n" : "") + lines[i];
    }
    return text;
}

std::string textToRemark(std::string_view text) {
    std::vector<std::string> lines;
    // A final line break ends the last line; it starts no empty one.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    // An empty text, or a lone line break, stores no lines.
    if (!text.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            std::string_view line = text.substr(start, end - start);
            // A "\r" before the "\n" is dropped, so Windows line ends give the same lines as "\n"
            // alone.
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            lines.emplace_back(line);
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
    }
    return formatCommaText(lines);
}

} // namespace

std::optional<int> timeZoneFromText(std::string_view text) {
    // An exact list item wins first, and its position gives the zone: the item at index 12 is zone
    // +1.
    const auto* item = std::find(std::begin(msg::kTimeZones), std::end(msg::kTimeZones), text);
    if (item != std::end(msg::kTimeZones)) {
        return static_cast<int>(item - std::begin(msg::kTimeZones)) + kTimeZoneMin;
    }
    const std::size_t blank = text.find_first_not_of(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(blank);
    // Only the first blank-separated word counts: "-5 Ost" gives "-5". Without a blank, find
    // yields npos and substr takes the rest.
    const std::size_t end = text.find(' ');
    const std::string_view number = text.substr(0, end);
    // Words with other characters, such as "Ost", are rejected before parseInteger sees them.
    if (number.empty() || number.find_first_not_of("+-0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> zone = parseInteger(number);
    if (!zone || *zone < kTimeZoneMin || *zone > kTimeZoneMax) {
        return std::nullopt;
    }
    return zone;
}

int StationProperties::timeZoneItem(int timeZone) {
    const int item = timeZone - kTimeZoneMin;
    return item >= 0 && item < static_cast<int>(kTimeZoneItems) ? item : kNoItem;
}

MonthlyTable TMessProg::*StationProperties::cropTable(int crop) {
    // Crops 1 to 11: Rasen, Wiese, Fichtenwald, Buchenwald, Mais, Zuckerrüben, Winterweizen,
    // Wintergerste, Hafer, Roggen, Brachfläche.
    static constexpr std::array<MonthlyTable TMessProg::*, kCropCount> tables = {
        &TMessProg::haudeRA, &TMessProg::haudeWI, &TMessProg::haudeFW, &TMessProg::haudeBW,
        &TMessProg::haudeMA, &TMessProg::haudeZR, &TMessProg::haudeWW, &TMessProg::haudeWG,
        &TMessProg::haudeHA, &TMessProg::haudeRO, &TMessProg::haudeBF};
    // Indexes 0 to 10 map to Rasen through Brachfläche; at() throws std::out_of_range for any
    // other index.
    return tables.at(static_cast<std::size_t>(crop));
}

StationProperties::StationProperties(TMessProg& program) : program_(program) {
    remarkText_ = remarkToText(program.remark);
    siteName = program.siteName;
    const CoordinateText longitude = splitCoordinate(program.longitude);
    longitudeNumber = fitToMask(longitude.number, kLongitudeDigits);
    longitudeDirection = longitude.direction;
    const CoordinateText latitude = splitCoordinate(program.latitude);
    latitudeNumber = fitToMask(latitude.number, kLatitudeDigits);
    latitudeDirection = latitude.direction;
    const int zoneItem = timeZoneItem(program.timeZone);
    // A zone outside the list shows an empty box, which OK() rejects unless a zone is picked or
    // typed.
    timeZoneText = zoneItem == kNoItem ? std::string() : std::string(msg::kTimeZones[zoneItem]);
    heightMetres = std::clamp(program.heightMetres, kHeightMin, kHeightMax);
    // Values outside 0 to 11 show no crop, and OK() then keeps the stored crop.
    haudeCrop =
        program.haudeCrop >= 0 && program.haudeCrop <= kCropCount ? program.haudeCrop : kNoItem;

    angstroem_ = {program.angstroemA, program.angstroemB};
    for (int crop = 0; crop < kCropCount; ++crop) {
        crops_[static_cast<std::size_t>(crop)] = program.*cropTable(crop);
    }
    // Both columns start on table 0 (coefficient A, crop Rasen), matching the selector defaults.
    coefficients_ = angstroem_[0];
    factors_ = crops_[0];
    ratios_ = program.verhaeltnisN;
}

std::string StationProperties::caption() const {
    return std::string(msg::kPropertiesCaption) + program_.title;
}

std::string StationProperties::stationNumberText() const {
    return formatThreeDigits(program_.stationNumber);
}

bool StationProperties::setRemarkText(std::string_view text) {
    remarkText_ = cutToCharacters(text, kRemarkMaxCharacters);
    return remarkText_.size() != text.size();
}

void StationProperties::selectAngstroem(int index) {
    // The shown column is saved into the old selection's copy before switching, so edits survive a
    // later reselection.
    angstroem_.at(static_cast<std::size_t>(angstroemSelected_)) = coefficients_;
    angstroemSelected_ = index;
    coefficients_ = angstroem_.at(static_cast<std::size_t>(index));
}

void StationProperties::selectCrop(int index) {
    // Uses the same save-then-load order as selectAngstroem, over the eleven crop tables.
    crops_.at(static_cast<std::size_t>(cropSelected_)) = factors_;
    cropSelected_ = index;
    factors_ = crops_.at(static_cast<std::size_t>(index));
}

bool StationProperties::OK(Interaction& interaction) {
    // Every check runs before any write, so a failed OK() leaves the program untouched.
    const std::optional<int> timeZone = timeZoneFromText(timeZoneText);
    if (!timeZone) {
        interaction.warning(fillIn(msg::kTimeZoneUnknown, {timeZoneText}));
        return false;
    }
    for (const auto& [label, number, digits] :
         {std::tuple{msg::kLongitudeLabel, longitudeNumber, kLongitudeDigits},
          std::tuple{msg::kLatitudeLabel, latitudeNumber, kLatitudeDigits}}) {
        if (!fillsMask(number, digits)) {
            std::string_view name = label;
            // The label's trailing colon is dropped before it goes into the message.
            name.remove_suffix(name.ends_with(':') ? 1 : 0);
            interaction.warning(fillIn(msg::kCoordinateIncomplete, {name, number}));
            return false;
        }
    }

    // The columns shown belong to the selected coefficient and crop.
    angstroem_.at(static_cast<std::size_t>(angstroemSelected_)) = coefficients_;
    crops_.at(static_cast<std::size_t>(cropSelected_)) = factors_;

    program_.verhaeltnisN = ratios_;
    program_.siteName = siteName;
    program_.longitude = joinCoordinate({longitudeNumber, longitudeDirection});
    program_.latitude = joinCoordinate({latitudeNumber, latitudeDirection});
    program_.timeZone = *timeZone;
    if (haudeCrop != kNoItem) {
        program_.haudeCrop = haudeCrop;
    }
    // Clamped again because heightMetres is public and may have been set out of range since
    // construction.
    program_.heightMetres = std::clamp(heightMetres, kHeightMin, kHeightMax);
    program_.remark = textToRemark(remarkText_);
    program_.angstroemA = angstroem_[0];
    program_.angstroemB = angstroem_[1];
    for (int crop = 0; crop < kCropCount; ++crop) {
        program_.*cropTable(crop) = crops_[static_cast<std::size_t>(crop)];
    }
    return true;
}

} // namespace velmo
