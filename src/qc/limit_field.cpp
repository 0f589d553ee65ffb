/*
 * Keeps a limit field's text and pulls numbers into its optional IntRange through range_->pull.
 * Typed text is stored as it stands. setValue, step and leave go through the range, and every
 * setter reports whether the text changed so the caller knows when to refresh.
 */
#include "qc/limit_field.h"

#include "qc/qk_eintrag.h"

namespace velmo {

bool LimitField::setText(std::string_view text) {
    if (text_ == text) {
        return false;
    }
    text_ = std::string(text);
    return true;
}

bool LimitField::setValue(int value) {
    return setText(std::to_string(range_ ? range_->pull(value) : value));
}

bool LimitField::leave() {
    const std::optional<int> number = wholeNumber();
    // Only a number outside the range is rewritten. With the range 0..100, "150" becomes "100",
    // while "abc" or a lone "-" stays as typed.
    if (number && range_ && range_->pull(*number) != *number) {
        return setValue(*number);
    }
    return false;
}

std::optional<int> LimitField::wholeNumber() const {
    return limitValue(text_);
}

int LimitField::value() const {
    // A text without a number counts as the lower bound, so step from an empty field with the
    // range 5..10 and one step up gives "6".
    return wholeNumber().value_or(range_ ? range_->min : 0);
}

} // namespace velmo
