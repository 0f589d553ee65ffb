#pragma once

#include "config/ini_document.h"
#include "qc/qk_eintrag.h"
#include "qc/qk_parameters.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Keys of the quality-control settings in a program's section.
namespace key {
inline constexpr std::string_view kQKPrefix = "QK"; // QK1 to QK12
inline constexpr std::string_view kQKStatus = "Status";
} // namespace key

// Whether a channel is already assigned to a parameter: "1" assigned, "0" free.
struct QKStatusPair {
    std::string code;
    std::string flag;
    bool assigned() const { return flag == "1"; }
};

// The quality-control settings of one measurement program: the entries of the twelve
// parameters (index 0 is parameter 1) and one assignment flag per channel, in the order of
// the program's channel list.
struct QualityLimits {
    std::array<TQKEintrag, kQKParameterCount> entries;
    std::vector<QKStatusPair> status;

    const TQKEintrag& entry(int parameterNumber) const { return entries.at(parameterNumber - 1); }
    TQKEintrag& entry(int parameterNumber) { return entries.at(parameterNumber - 1); }
};

// The key of parameter n: "QK" and n in decimal.
std::string qkKey(int parameterNumber);

// Reads the twelve entries of a section. A key that is missing or holds an empty comma text
// gives an entry that is not set. Throws Failure for an entry with fewer than five items, a
// count of further channels that is not a whole number of at least 0, or fewer further
// channels than its count.
std::array<TQKEintrag, kQKParameterCount> readQKEntries(const IniDocument& document,
                                                        std::string_view section);

// Reads the assignment flags of the given channels (the program's channel codes in order):
// pair i is item 2i and 2i + 1 of Status. Where Status is missing or ends early, the pair
// takes the channel's code and a flag that is missing counts as "0" (free).
std::vector<QKStatusPair> readQKStatus(const IniDocument& document, std::string_view section,
                                       const std::vector<std::string>& channelCodes);

// Entries and flags of a section together.
QualityLimits readQualityLimits(const IniDocument& document, std::string_view section,
                                const std::vector<std::string>& channelCodes);

// The stored forms: a set entry as the quoted code, limits, count and further channels; an
// entry that is not set as two double quotes; the flags as quoted code and flag pairs.
std::string formatQKEntry(const TQKEintrag& entry);
std::string formatQKStatus(const std::vector<QKStatusPair>& status, std::size_t channelCount);

// Deletes the twelve entry keys and writes them again, so that they stand at the end of the
// section in the order 1 to 12, then writes Status with the first channelCount pairs.
void writeQualityLimits(IniDocument& document, std::string_view section,
                        const QualityLimits& limits, std::size_t channelCount);

// The same on the program directory's sessions.ini: one read, or one atomic replacement.
QualityLimits readQualityLimits(const std::filesystem::path& programDirectory,
                                std::string_view section,
                                const std::vector<std::string>& channelCodes);
void writeQualityLimits(const std::filesystem::path& programDirectory, std::string_view section,
                        const QualityLimits& limits, std::size_t channelCount);

} // namespace velmo
