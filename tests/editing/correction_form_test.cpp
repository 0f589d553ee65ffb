/*
 * Exercises CorrectionForm through its range and neighbour test, its change handler, its labels
 * and its back and forward stepping. VectorColumn serves the form value texts from a vector and
 * keeps the last position the form made current. limits0to50 and fiveRecordsAt build the inputs
 * with a 0 to 50 range, a variability limit of 5 and fixed neighbour values of 10 and 12.
 * ScriptedInteraction collects every message the form shows, so each test can check both the
 * returned verdict and what the user was told.
 */
#include "common/failure.h"
#include "common/messages.h"
#include "editing/correction_form.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>
#include <vector>

namespace velmo {
namespace {

using testing::ScriptedInteraction;

// A column of value texts with time stamps "T0", "T1", ...
class VectorColumn : public CorrectionColumn {
public:
    explicit VectorColumn(std::vector<std::string> values) : values_(std::move(values)) {}
    // Stores the position so stepping tests can check whether, and where, the form moved the
    // column; it stays at -1 until the form first calls this.
    void makeCurrent(long long position) override { current = position; }
    std::string valueText(long long position) override {
        // at() throws on a position past the vector, so a form that steps outside the records
        // fails the test instead of reading garbage.
        return values_.at(static_cast<std::size_t>(position));
    }
    std::string timeStamp(long long position) override { return "T" + std::to_string(position); }
    std::string source() override { return "/daten/db0005.db"; }
    std::string fieldName() override { return "t2m___Med"; }

    // Starts at -1, a value no real position has, which lets a test prove that a step did nothing.
    long long current = -1;

private:
    std::vector<std::string> values_;
};

// Opens on record 1 of 3 with error kind 1, which the labels test shows as a variability error;
// previous and next are the neighbour values the neighbour test measures against, while the edit
// texts mirror the column's own values.
CorrectionInputs limits0to50(double previous, double next) {
    CorrectionInputs inputs;
    inputs.recordCount = 3;
    inputs.position = 1;
    inputs.variabilityLimit = 5;
    inputs.errorKind = 1;
    inputs.previousValue = previous;
    inputs.nextValue = next;
    inputs.minimum = "0";
    inputs.maximum = "50";
    inputs.variability = "5";
    inputs.edit1 = "10";
    inputs.edit2 = "40";
    inputs.edit3 = "12";
    return inputs;
}

// One range and neighbour case: passes is the expected verdict, and rangeMessage says whether the
// range message must appear.
struct EntryCase {
    double previous;
    std::string entry;
    bool passes;
    bool rangeMessage;
};

// With neighbours 10 and 12 and limit 5, "14" lies 4 and 2 away and passes, while "20" lies 10 and
// 8 away and fails; a neighbour failure shows nothing, and only a range failure shows the range
// message.
TEST(CorrectionFormBereichtest, RangeAndNeighbourTest) {
    const EntryCase cases[] = {
        {10, "14", true, false},     // distance to next 2
        {10, "20", false, false},    // distances 10 and 8: silent failure
        {10, "60", false, true},     // above maximum
        {10, "-999", true, false},   // missing-value band
        {10, "-999,5", true, false}, // missing-value band
        {10, "-1000", false, true},  // below the band: range-tested
        {10, "-0,5", false, true},   // below minimum
        {10, "50", false, false},    // maximum itself passes the range; distances 40 and 38
        {10, "15", true, false},     // distance equal to the limit passes
        {-999, "30", true, false},   // a missing neighbour gives distance 0
        {-999.5, "30", true, false},
    };
    for (const auto& c : cases) {
        // A fresh column and form for each case keeps one case's entry from leaking into the next.
        VectorColumn column({"10", "40", "12"});
        CorrectionForm form(limits0to50(c.previous, 12), column);
        form.setEdit2(c.entry);
        ScriptedInteraction interaction;
        EXPECT_EQ(form.Bereichtest(interaction), c.passes) << c.entry;
        const bool messageShown = !interaction.shown().empty();
        EXPECT_EQ(messageShown, c.rangeMessage) << c.entry;
        if (messageShown) {
            // Only the first message is checked, because one call of Bereichtest shows at most the
            // range message.
            EXPECT_EQ(interaction.shown()[0].text, msg::kRangeMessage);
        }
    }
}

// "," is the decimal separator, so "12.5" is no number; ChangeBtnClick refuses it and fills the
// entry into the not-a-number text.
TEST(CorrectionFormBereichtest, EntryThatIsNoNumberIsTold) {
    VectorColumn column({"10", "40", "12"});
    CorrectionForm form(limits0to50(10, 12), column);
    form.setEdit2("12.5");
    ScriptedInteraction interaction;
    EXPECT_FALSE(form.ChangeBtnClick(interaction));
    ASSERT_EQ(interaction.shown().size(), 1u);
    EXPECT_EQ(interaction.shown()[0].text, fillIn(msg::kNotANumber, {"12.5"}));
}

// The limits are parsed back from their label texts, and an empty minimum throws Failure rather
// than showing a message.
TEST(CorrectionFormBereichtest, LimitLabelThatIsNoNumberIsAFailure) {
    VectorColumn column({"10", "40", "12"});
    auto inputs = limits0to50(10, 12);
    inputs.minimum = "";
    CorrectionForm form(inputs, column);
    ScriptedInteraction interaction;
    EXPECT_THROW(form.Bereichtest(interaction), Failure);
}

TEST(CorrectionFormLabels, ShowTheHandedOverTextsAndTheErrorKind) {
    VectorColumn column({"10", "40", "12"});
    auto inputs = limits0to50(10, 12);
    CorrectionForm variability(inputs, column);
    EXPECT_EQ(variability.quelle(), "/daten/db0005.db");
    // The date label is the column's time stamp for the opening position 1, hence "T1".
    EXPECT_EQ(variability.datum(), "T1");
    EXPECT_EQ(variability.merkmal(), "t2m___Med");
    EXPECT_EQ(variability.minimum(), "0");
    EXPECT_EQ(variability.maximum(), "50");
    EXPECT_EQ(variability.variabilitaet(), "5");
    EXPECT_EQ(variability.fehlerart(), "Variabilitätsfehler");
    // Only error kind 1 gives the variability text; 2, 0 and 3 all give the plausibility text.
    for (int kind : {2, 0, 3}) {
        inputs.errorKind = kind;
        EXPECT_EQ(CorrectionForm(inputs, column).fehlerart(), "Plausibilitätsfehler");
    }
}

// Five records; the window opens on the given position with the neighbours' texts.
CorrectionInputs fiveRecordsAt(long long position, const std::vector<std::string>& values) {
    CorrectionInputs inputs = limits0to50(10, 12);
    inputs.recordCount = static_cast<long long>(values.size());
    inputs.position = position;
    // Position 0 has no left neighbour, so its box shows "#NV"; the same holds on the right at the
    // last record.
    inputs.edit1 = position == 0 ? "#NV" : values[position - 1];
    inputs.edit2 = values[position];
    inputs.edit3 = position + 1 == inputs.recordCount ? "#NV" : values[position + 1];
    return inputs;
}

// A snapshot of the three value boxes plus the position and date labels, so each step can be
// compared in one go.
struct Boxes {
    std::string left, middle, right;
    long long position;
    std::string datum;
};

Boxes boxesOf(const CorrectionForm& form) {
    return {form.edit1(), form.edit2(), form.edit3(), form.position(), form.datum()};
}

void expectBoxes(const CorrectionForm& form, const Boxes& expected, const char* step) {
    const Boxes actual = boxesOf(form);
    EXPECT_EQ(actual.left, expected.left) << step;
    EXPECT_EQ(actual.middle, expected.middle) << step;
    EXPECT_EQ(actual.right, expected.right) << step;
    EXPECT_EQ(actual.position, expected.position) << step;
    EXPECT_EQ(actual.datum, expected.datum) << step;
}

// Stepping forward shifts the boxes left and moves the edited middle text into the left box, so
// "7" replaces the stored "1"; only the right box is read fresh from the column.
TEST(CorrectionFormStepping, BackAtTheFirstRecordDoesNothingForwardMovesTheTexts) {
    const std::vector<std::string> values = {"1", "2", "3", "4", "5"};
    VectorColumn column(values);
    CorrectionForm form(fiveRecordsAt(0, values), column);
    form.ZurueckbuttonClick();
    expectBoxes(form, {"#NV", "1", "2", 0, "T0"}, "back at 0");
    // Back at record 0 never calls makeCurrent, so current keeps its -1.
    EXPECT_EQ(column.current, -1);

    form.setEdit2("7");
    form.VorwaertsbuttonClick();
    expectBoxes(form, {"7", "2", "3", 1, "T1"}, "forward from 0");
    EXPECT_EQ(column.current, 1);

    form.VorwaertsbuttonClick();
    form.VorwaertsbuttonClick();
    expectBoxes(form, {"3", "4", "5", 3, "T3"}, "onto the last but one");
    form.VorwaertsbuttonClick();
    expectBoxes(form, {"4", "5", "#NV", 4, "T4"}, "onto the last");
    // At the last record, forward leaves the boxes, the position and the date unchanged.
    form.VorwaertsbuttonClick();
    expectBoxes(form, {"4", "5", "#NV", 4, "T4"}, "forward at the last");
}

TEST(CorrectionFormStepping, BackShowsNoRecordOnTheLeftAtTheFirstRecord) {
    const std::vector<std::string> values = {"1", "2", "3", "4", "5"};
    VectorColumn column(values);
    CorrectionForm form(fiveRecordsAt(2, values), column);
    // From position 2, each step back reads the new left box from the column, until record 0 shows
    // "#NV" there.
    form.ZurueckbuttonClick();
    expectBoxes(form, {"1", "2", "3", 1, "T1"}, "back from 2");
    form.ZurueckbuttonClick();
    expectBoxes(form, {"#NV", "1", "2", 0, "T0"}, "back from 1");
    EXPECT_EQ(column.current, 0);
}

TEST(CorrectionFormStepping, NeighbourTestKeepsTheValuesHandedOverAtOpening) {
    const std::vector<std::string> values = {"30", "40", "10", "12", "45"};
    VectorColumn column(values);
    // fiveRecordsAt starts from limits0to50(10, 12), so the neighbour values stay 10 and 12
    // whatever values lie next to the record.
    CorrectionForm form(fiveRecordsAt(3, values), column); // previous 10, next 12
    form.VorwaertsbuttonClick();
    // "45" lies 35 and 33 away from 10 and 12, beyond limit 5, so the change is refused and no
    // message is shown.
    form.setEdit2("45");
    ScriptedInteraction interaction;
    EXPECT_FALSE(form.ChangeBtnClick(interaction));
    EXPECT_TRUE(interaction.shown().empty());
    // "14" lies 4 and 2 away and is accepted; the position stays at 4, the last record,
    // afterwards.
    form.setEdit2("14");
    EXPECT_TRUE(form.ChangeBtnClick(interaction));
    EXPECT_EQ(form.position(), 4);
}

} // namespace
} // namespace velmo
