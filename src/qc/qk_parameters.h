#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// A closed range of whole numbers.
struct IntRange {
    int min = 0;
    int max = 0;
    int pull(int value) const { return value < min ? min : (value > max ? max : value); }
};

// The values "&Standard" puts into the three limit fields.
struct QKStandard {
    int lower = 0;
    int upper = 0;
    int variability = 0;
};

// One of the twelve quality-control parameters.
struct QKParameter {
    int number = 0;                 // n of the key QKn, 1 to 12
    std::string_view name;          // the name the limits dialog is opened with
    std::string_view buttonCaption; // the button of the station properties that opens it
    // Channel codes that make the parameter available (any of them); none for the free
    // parameters, which are always available.
    std::vector<std::string_view> codes;
    std::optional<IntRange> range;      // bounds of the lower and upper field
    std::optional<QKStandard> standard; // none for the free parameters
    bool free() const { return !standard.has_value(); }
};

inline constexpr int kQKParameterCount = 12;

// The parameters 1 to 12, in the order of their numbers.
const std::array<QKParameter, kQKParameterCount>& qkParameters();

// The parameter of a name, compared exactly; nothing for an unknown name.
const QKParameter* findQKParameter(std::string_view name);

// The name without its first "&" (a button caption gives the parameter name).
std::string withoutFirstAmpersand(std::string_view caption);

// Whether the program's channel codes make the parameter available: the free parameters
// always, the others when one of the codes names one of their channels.
bool qkParameterAvailable(const QKParameter& parameter, const std::vector<std::string>& channels);

// The name the overview shows for the tested channel of entries 1 to 10; nothing for a code
// that no parameter names (compared exactly, blanks included).
std::optional<std::string_view> overviewName(std::string_view code);

} // namespace velmo
