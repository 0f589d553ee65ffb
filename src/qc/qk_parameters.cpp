/*
 * Holds the fixed table of the twelve quality-control parameters and the lookups on it. A
 * parameter can be found by dialog name, by a caption with its access-key ampersand removed, by
 * the program's channel codes for availability, and by tested channel code for the overview name.
 * The table is a function-local static built on the first call, so pointers and references into it
 * stay valid for the rest of the run.
 */
#include "qc/qk_parameters.h"

#include "common/messages.h"

#include <algorithm>

namespace velmo {

const std::array<QKParameter, kQKParameterCount>& qkParameters() {
    // Ranges of plausible raw values per quantity; the Standard limits are the range bounds.
    static const std::array<QKParameter, kQKParameterCount> parameters = {{
        {1,
         msg::kQcWindDirection,
         msg::kQcButtonWindDirection,
         {"wr   "},
         IntRange{0, 360},
         QKStandard{0, 360, 360}},
        {2,
         msg::kQcWindSpeed,
         msg::kQcButtonWindSpeed,
         {"wg   "},
         IntRange{0, 60},
         QKStandard{0, 60, 60}},
        {3,
         msg::kQcAirTemperature1,
         msg::kQcButtonAirTemperature1,
         {"t2m  "},
         IntRange{-37, 43},
         QKStandard{-37, 43, 10}},
        {4,
         msg::kQcAirTemperature2,
         msg::kQcButtonAirTemperature2,
         {"tbn  "},
         IntRange{-40, 45},
         QKStandard{-40, 45, 15}},
        {5,
         msg::kQcSoilTemperature1,
         msg::kQcButtonSoilTemperature1,
         {"bod5 "},
         IntRange{-30, 45},
         QKStandard{-30, 45, 15}},
        {6,
         msg::kQcSoilTemperature2,
         msg::kQcButtonSoilTemperature2,
         {"bod20"},
         IntRange{-10, 35},
         QKStandard{-10, 35, 2}},
        {7,
         msg::kQcHumidity,
         msg::kQcButtonHumidity,
         {"rf   "},
         IntRange{3, 100},
         QKStandard{3, 100, 50}},
        {8,
         msg::kQcPrecipitation,
         msg::kQcButtonPrecipitation,
         {"nied "},
         IntRange{0, 99},
         QKStandard{0, 99, 99}},
        {9,
         msg::kQcGlobalRadiation,
         msg::kQcButtonGlobalRadiation,
         {"gs   "},
         IntRange{0, 1300},
         QKStandard{0, 1300, 1300}},
        {10,
         msg::kQcPressure,
         msg::kQcButtonPressure,
         {"ld   ", "QFN  ", "baro "},
         IntRange{800, 1300},
         QKStandard{800, 1300, 50}},
        {11, msg::kQcFree1, msg::kQcButtonFree1, {}, std::nullopt, std::nullopt},
        {12, msg::kQcFree2, msg::kQcButtonFree2, {}, std::nullopt, std::nullopt},
    }};
    return parameters;
}

const QKParameter* findQKParameter(std::string_view name) {
    for (const QKParameter& parameter : qkParameters()) {
        if (parameter.name == name) {
            // Names are compared exactly, so a caption that still holds its "&" finds nothing.
            return &parameter;
        }
    }
    return nullptr;
}

std::string withoutFirstAmpersand(std::string_view caption) {
    std::string name(caption);
    // Only the first "&" is removed: "&&Wind" becomes "&Wind".
    if (const auto at = name.find('&'); at != std::string::npos) {
        name.erase(at, 1);
    }
    return name;
}

bool qkParameterAvailable(const QKParameter& parameter, const std::vector<std::string>& channels) {
    if (parameter.free()) {
        return true;
    }
    // Codes are compared with their blanks, so a channel "t2m" without padding does not make
    // parameter 3 available; the pressure parameter needs any one of its three codes.
    return std::any_of(parameter.codes.begin(), parameter.codes.end(), [&](std::string_view code) {
        return std::find(channels.begin(), channels.end(), code) != channels.end();
    });
}

std::optional<std::string_view> overviewName(std::string_view code) {
    // The ten names follow the order of parameters 1 to 10, so names[i] belongs to
    // qkParameters()[i]; humidity and pressure use their overview texts rather than the dialog
    // names.
    static const std::array<std::string_view, 10> names = {
        msg::kQcWindDirection,    msg::kQcWindSpeed,        msg::kQcAirTemperature1,
        msg::kQcAirTemperature2,  msg::kQcSoilTemperature1, msg::kQcSoilTemperature2,
        msg::kQcOverviewHumidity, msg::kQcPrecipitation,    msg::kQcGlobalRadiation,
        msg::kQcOverviewPressure,
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& codes = qkParameters()[i].codes;
        // The free parameters 11 and 12 are never searched, so no code gets an overview name
        // through them.
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
            return names[i];
        }
    }
    return std::nullopt;
}

} // namespace velmo
