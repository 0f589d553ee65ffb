/*
 * Holds the correction dialog's state as its own copies: the position, the three value-box texts
 * and the labels. showRecord refreshes the labels from the column whenever stepping moves the
 * window one record back or forward. Bereichtest reads the middle box through the shared range
 * check. It then tests that value against the neighbour values handed over at opening, not against
 * the boxes as they currently stand.
 */
#include "editing/correction_form.h"

#include "common/messages.h"
#include "db/missing_values.h"
#include "editing/range_test.h"

#include <cmath>

namespace velmo {

namespace {

// |x - neighbour|, or 0 when the neighbour is missing (-999 or less).
double distanceTo(double value, double neighbour) {
    return neighbour > -999.0 ? std::fabs(value - neighbour) : 0.0;
}

} // namespace

CorrectionForm::CorrectionForm(const CorrectionInputs& inputs, CorrectionColumn& column)
    : inputs_(inputs), column_(column), position_(inputs.position), quelle_(column.source()),
      datum_(column.timeStamp(inputs.position)), merkmal_(column.fieldName()), edit1_(inputs.edit1),
      edit2_(inputs.edit2), edit3_(inputs.edit3) {}

std::string_view CorrectionForm::fehlerart() const {
    return inputs_.errorKind == 1 ? msg::kVariabilityError : msg::kPlausibilityError;
}

bool CorrectionForm::Bereichtest(Interaction& interaction) const {
    const RangeCheck check = checkEntryRange(edit2_, inputs_.minimum, inputs_.maximum, interaction);
    if (check.verdict != RangeVerdict::InRange) {
        // A missing-value marker passes here without the neighbour test; a refused entry fails,
        // its message already shown.
        return check.verdict == RangeVerdict::MissingBand;
    }
    const double limit = inputs_.variabilityLimit;
    // Fails only when the value is farther than the limit from both neighbours, and a missing
    // neighbour counts as 0, so it passes. Example: limit 5, value 20, neighbours 10 and 30 give
    // distances 10 and 10 and fail; with next -999 it passes.
    return !(limit < distanceTo(check.value, inputs_.previousValue) &&
             limit < distanceTo(check.value, inputs_.nextValue));
}

void CorrectionForm::showRecord(long long position) {
    column_.makeCurrent(position);
    quelle_ = column_.source();
    datum_ = column_.timeStamp(position);
    merkmal_ = column_.fieldName();
    position_ = position;
}

void CorrectionForm::ZurueckbuttonClick() {
    if (position_ == 0) {
        return;
    }
    const long long target = position_ - 1;
    // The boxes shift right: the middle text moves to the right box, the left one to the middle,
    // and the record before target fills the left box, or the no-value text when target is the
    // first record.
    edit3_ = edit2_;
    edit2_ = edit1_;
    edit1_ = target == 0 ? std::string(kNoValueText) : column_.valueText(target - 1);
    showRecord(target);
}

void CorrectionForm::VorwaertsbuttonClick() {
    // Stepping stops at the last record, position recordCount - 1.
    if (position_ >= inputs_.recordCount - 1) {
        return;
    }
    edit1_ = edit2_;
    edit2_ = edit3_;
    const long long target = position_ + 1;
    showRecord(target);
    // The right box is filled after the window has moved to target; at the last record there is no
    // next value to show.
    edit3_ = target == inputs_.recordCount - 1 ? std::string(kNoValueText)
                                               : column_.valueText(target + 1);
}

} // namespace velmo
