#pragma once

#include "qc/qk_parameters.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// A whole-number field with up and down buttons (step 1), as the limits dialog has three of.
// Typed text stays as typed until the field loses the focus; a value that is set, spun, or
// left outside a bounded range is pulled to the nearer bound.
class LimitField {
public:
    void setRange(std::optional<IntRange> range) { range_ = range; }
    const std::optional<IntRange>& range() const { return range_; }

    const std::string& text() const { return text_; }
    // The text as typed. True when it changed.
    bool setText(std::string_view text);
    // The value pulled into the range, written in decimal. True when the text changed.
    bool setValue(int value);
    // The up and down buttons: the value moved by the steps, pulled into the range.
    bool step(int steps) { return setValue(value() + steps); }
    // Losing the focus pulls a whole number outside the range to the nearer bound.
    bool leave();

    // The whole number the text holds, or nothing for an empty text, a lone sign and the like.
    std::optional<int> wholeNumber() const;
    // The value the comparisons use: the whole number, or the lower bound of the range (0
    // when unbounded) when the text holds none.
    int value() const;

private:
    std::optional<IntRange> range_;
    std::string text_;
};

} // namespace velmo
