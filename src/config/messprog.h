#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

// Twelve monthly values, index 0 = January.
using MonthlyTable = std::array<double, 12>;

// One channel of a measurement program: a faithful copy of one channel line "MWn".
struct TMesskanal {
    std::string code;      // at most 5 characters
    std::string shortText; // at most 4 characters
    std::string description;
    std::string secondText;
    std::int32_t firstNumber = 0;
    std::int32_t secondNumber = 0;
    std::array<float, 4> reals{}; // reals[2], reals[3]: lower and upper limit of the valid range
};

// A measurement program: one station as sessions.ini describes it.
struct TMessProg {
    std::string sectionName;
    std::string title; // Bezeichnung
    std::int32_t stationNumber = 0;
    std::string stationName; // at most 16 characters
    std::string siteName;    // Standortname
    std::string longitude;   // Laenge, e.g. "010,00 Ost"
    std::string latitude;    // Breite, e.g. "50,00 Nord"
    std::int32_t timeZone = 0;
    std::int32_t heightMetres = 0;
    std::int32_t haudeCrop = 0; // 0 none, 1..11
    std::string remark;         // Bemerkung
    // Pairs of (channel code as in the channel line, channel), in the order of the lines.
    std::vector<std::pair<std::string, TMesskanal>> channels;
    MonthlyTable angstroemA{};
    MonthlyTable angstroemB{};
    MonthlyTable haudeFW{};
    MonthlyTable haudeBW{};
    MonthlyTable haudeRA{};
    MonthlyTable haudeWI{};
    MonthlyTable haudeMA{};
    MonthlyTable haudeZR{};
    MonthlyTable haudeWW{};
    MonthlyTable haudeWG{};
    MonthlyTable haudeHA{};
    MonthlyTable haudeRO{};
    MonthlyTable haudeBF{};
    MonthlyTable verhaeltnisN{};
};

// The attribute record of a channel of the active program, built at start-up.
struct TMerkmal {
    std::string code;        // with trailing blanks, e.g. "t2m  " (at most 20 characters)
    std::string description; // at most 20 characters
    std::string shortText;   // at most 20 characters
    std::uint8_t minMark = 0;
    std::uint8_t maxMark = 0;
    std::uint8_t medMark = 0;
    std::int32_t precipitationFlag = 0; // 1 for "nied ": the averaging sums
    double rangeMax = 0.0;
    double rangeMin = 0.0;
};

// One entry of a change list.
struct TEDITEintrag {
    std::string timeStamp; // Zeit or Datum of the changed record as text
    std::string fieldName; // at most 20 characters, e.g. "t2m___Med"
    std::string oldValue;
    std::string newValue;
};

// Pairs of (channel code as in the channel line, attribute record), in channel-line order.
using AttributeList = std::vector<std::pair<std::string, TMerkmal>>;
// Pairs of (field name, change entry), in the order the changes were made.
using ChangeList = std::vector<std::pair<std::string, TEDITEintrag>>;

// The aggregate suffixes of a channel's fields, in this order.
inline constexpr std::array<const char*, 4> kSuffixes = {"Min", "Med", "Max", "Anz"};

// The run-wide state of the active measurement program: filled once at start-up, never
// re-read during the run.
struct ActiveProgram {
    std::string title;                      // Bezeichnung
    std::int32_t stationNumber = 0;         // StatNr
    std::string rawTablePath;               // DBPfad as stored
    std::int32_t recordIntervalMinutes = 0; // Mittelwertzeit
    std::string averagesTablePath;          // set when the averages table is opened or created
    AttributeList attributes;
    ChangeList rawChanges;
    ChangeList averageChanges;
};

} // namespace velmo
