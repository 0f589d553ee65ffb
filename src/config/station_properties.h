#pragma once

#include "common/interaction.h"
#include "config/messprog.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// The time zone of a time-zone box text: the item's time zone (item index - 11) for an item
// of the list, or for a typed text that starts with a whole number from -11 to +12 ("+1",
// "-5 Ost"); nothing otherwise.
std::optional<int> timeZoneFromText(std::string_view text);

// The logic of the station properties dialog "Eigenschaften für ...": the values its controls
// show, the working copies of the thirteen monthly tables behind the two selectors of the
// additional parameters, and storing everything into the program on "&OK". The program is
// changed only by OK().
class StationProperties {
public:
    static constexpr int kLongitudeDigits = 3; // edit mask "!000,00;1;_"
    static constexpr int kLatitudeDigits = 2;  // edit mask "!00,00;1;_"
    static constexpr int kHeightMin = -10000;
    static constexpr int kHeightMax = 10000;
    static constexpr std::size_t kRemarkMaxCharacters = 128;
    static constexpr int kCropCount = 11; // crops 1 to 11 of the Haude evaporation
    static constexpr int kNoItem = -1;    // a box without a chosen item

    explicit StationProperties(TMessProg& program);

    const TMessProg& program() const { return program_; }

    // Tab "&Stationsparameter".
    std::string caption() const;           // "Eigenschaften für " and the title
    std::string stationNumberText() const; // at least three digits
    const std::string& stationName() const { return program_.stationName; }
    // The memo: the remark's comma text as lines, joined with "\n".
    const std::string& remarkText() const { return remarkText_; }
    // Typed remark, cut to 128 characters. True when it had to be cut.
    bool setRemarkText(std::string_view text);

    std::string siteName;
    std::string longitudeNumber;    // mask edit, e.g. "010,50"
    std::string longitudeDirection; // "Ost" or "West", or as typed
    std::string latitudeNumber;
    std::string latitudeDirection; // "Nord" or "Süd", or as typed
    std::string timeZoneText;      // the time-zone box: an item or typed text
    int heightMetres = 0;          // -10000 to 10000
    int haudeCrop = kNoItem;       // item index of the crop box, 0 none to 11

    // The item index of a time zone (time zone + 11), or kNoItem outside -11 to +12.
    static int timeZoneItem(int timeZone);

    // Tab "&Zusätzliche Parameter": the three columns of twelve month fields.
    int angstroemSelected() const { return angstroemSelected_; } // 0 "A", 1 "B"
    int cropSelected() const { return cropSelected_; }           // 0 "Rasen" to 10
    const MonthlyTable& coefficients() const { return coefficients_; }
    const MonthlyTable& factors() const { return factors_; }
    const MonthlyTable& ratios() const { return ratios_; }
    void setCoefficient(std::size_t month, double value) { coefficients_.at(month) = value; }
    void setFactor(std::size_t month, double value) { factors_.at(month) = value; }
    void setRatio(std::size_t month, double value) { ratios_.at(month) = value; }
    // The selectors: the twelve values shown go into the working copy shown so far, and into
    // no other; then the column shows the chosen table.
    void selectAngstroem(int index);
    void selectCrop(int index);

    // "&OK": stores every value into the program, the shown columns into the selected working
    // copies first. False (with a message, program unchanged) when the longitude or latitude
    // does not fill its mask or the time zone is none of the list.
    bool OK(Interaction& interaction);

private:
    static MonthlyTable TMessProg::*cropTable(int crop);

    TMessProg& program_;
    std::string remarkText_;
    std::array<MonthlyTable, 2> angstroem_{};
    std::array<MonthlyTable, kCropCount> crops_{};
    int angstroemSelected_ = 0;
    int cropSelected_ = 0;
    MonthlyTable coefficients_{};
    MonthlyTable factors_{};
    MonthlyTable ratios_{};
};

} // namespace velmo
