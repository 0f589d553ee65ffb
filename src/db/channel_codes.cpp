/*
 * Maps blank-padded five-character channel codes to parameter names by a linear search of a fixed
 * table.
 */
#include "db/channel_codes.h"

#include "common/messages.h"

#include <array>
#include <utility>

namespace velmo {

namespace {

// Each code is padded to five characters, so "t2m" without its blanks finds nothing. The three
// pressure codes ld, QFN and baro share one name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kKnownCodes = {{
    {"wr   ", msg::kParamWindrichtung},
    {"wg   ", msg::kParamWindgeschwindigkeit},
    {"t2m  ", msg::kParamLufttemperatur1},
    {"tbn  ", msg::kParamLufttemperatur2},
    {"bod5 ", msg::kParamBodentemperatur1},
    {"bod20", msg::kParamBodentemperatur2},
    {"rf   ", msg::kParamRelativeFeuchte},
    {"nied ", msg::kParamNiederschlag},
    {"gs   ", msg::kParamGlobalstrahlung},
    {"ld   ", msg::kParamLuftdruck},
    {"QFN  ", msg::kParamLuftdruck},
    {"baro ", msg::kParamLuftdruck},
}};

} // namespace

std::optional<std::string_view> knownParameterName(std::string_view code) {
    for (const auto& [known, name] : kKnownCodes) {
        if (known == code) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace velmo
