#pragma once

#include "config/messprog.h"

#include <string>
#include <vector>

namespace velmo {

// The channel codes of a program's channel list, in its order (duplicates kept).
inline std::vector<std::string> channelCodes(const TMessProg& program) {
    std::vector<std::string> codes;
    codes.reserve(program.channels.size());
    for (const auto& [code, channel] : program.channels) {
        codes.push_back(code);
    }
    return codes;
}

} // namespace velmo
