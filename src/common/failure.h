#pragma once

#include <stdexcept>
#include <string>

namespace velmo {

// The project's own failure: a command that cannot go on throws it with a clear German text.
// The desktop program shows the text in an error box; the batch tool prints it and exits 1.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text) : std::runtime_error(text) {}
};

} // namespace velmo
