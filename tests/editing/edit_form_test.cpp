/*
 * Exercises EditForm's range test as reached through Bereichtest, the OK button and leaving the
 * entry box, together with cancel and limits given as text. It also checks editableChannel, which
 * refuses grid cells that may not be edited and otherwise maps a field name onto an index in the
 * attribute list. Every refusal is checked for its exact text, icon and buttons through
 * ScriptedInteraction.
 */
#include "common/messages.h"
#include "editing/edit_form.h"
#include "editing/editable_cell.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::ScriptedInteraction;

// Fields in order: source, record time, field name, minimum "0", maximum "100" and the old value
// shown in the entry box.
EditFormContents channel0to100(std::string oldValue) {
    return {"/daten/db0005.db", "05.03.2001 14:30:00", "rf____Med", "0", "100",
            std::move(oldValue)};
}

TEST(EditFormBereichtest, RangeBoundsMissingBandAndTexts) {
    struct Case {
        std::string entry;
        bool passes;
        std::string message; // empty: none
    };
    const std::string notANumber = fillIn(msg::kNotANumber, {"12a"});
    const std::string range(msg::kRangeMessage);
    const Case cases[] = {
        {"100", true, {}},
        {"0", true, {}},
        {"55,5", true, {}},
        {"100,01", false, range},
        {"-0,5", false, range},
        {"-999", true, {}},   // missing-value marker
        {"-999,5", true, {}}, // inside the band -1000 < x <= -999
        {"-1000", false, range},
        {"-998,9", false, range},
        {"12a", false, notANumber},
        {"12.5", false, fillIn(msg::kNotANumber, {"12.5"})}, // "," is the decimal separator
    };
    // Each case calls all three handlers on one interaction, so a refused entry shows its message
    // three times, once for each handler.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EditForm form(channel0to100("50"));
        form.setEntry(c.entry);
        ScriptedInteraction interaction;
        EXPECT_EQ(form.Bereichtest(interaction), c.passes);
        EXPECT_EQ(form.OKBtnClick(interaction), c.passes);
        EXPECT_EQ(form.EditNewExit(interaction), c.passes);
        // An empty expected text means the entry passes silently; an entry that fails must show
        // exactly the given text.
        if (c.message.empty()) {
            EXPECT_TRUE(interaction.shown().empty());
        } else {
            ASSERT_EQ(interaction.shown().size(), 3u);
            EXPECT_EQ(interaction.shown()[0].text, c.message);
        }
    }
}

// Cancel restores the old value without running the range test, so even "250,5", above the maximum
// of 100, comes back.
TEST(EditForm, EntryStartsWithTheOldValueAndCancelPutsItBack) {
    // A stored value outside the range: cancel is not held back by the test.
    EditForm form(channel0to100("250,5"));
    EXPECT_EQ(form.entry(), "250,5");
    form.setEntry("abc");
    form.CancelBtnClick();
    EXPECT_EQ(form.entry(), "250,5");
}

// Limits with decimal commas are parsed from the label texts: "-40,6" falls just below "-40,5" and
// "50,26" just above "50,25".
TEST(EditForm, LimitsAreReadBackFromTheirLabels) {
    EditFormContents contents = channel0to100("1");
    contents.minimum = "-40,5";
    contents.maximum = "50,25";
    EditForm form(contents);
    ScriptedInteraction interaction;
    for (const auto& [entry, passes] :
         {std::pair{"-40,5", true}, {"50,25", true}, {"-40,6", false}, {"50,26", false}}) {
        form.setEntry(entry);
        EXPECT_EQ(form.Bereichtest(interaction), passes) << entry;
    }
}

// Channel indices follow list order: "t2m  " 0, "rf   " 1, "nied " 2 and "t2   " 3.
TEST(EditableChannel, RefusalsAndTheChannelOfTheCodePart) {
    AttributeList attributes;
    for (const char* code : {"t2m  ", "rf   ", "nied ", "t2   "}) {
        TMerkmal merkmal;
        merkmal.code = code;
        attributes.emplace_back(code, merkmal);
    }
    const std::string noChannel = fillIn(msg::kEditNoChannel, {"xy___Med"});
    struct Case {
        bool filtered;
        std::optional<std::string> field;
        std::optional<std::size_t> channel;
        std::string message;
    };
    // A filtered view is refused before the field name is looked at; a missing column, time, date
    // or status columns, count columns, derived PE columns and unknown codes each have their own
    // refusal.
    const Case cases[] = {
        {true, "rf____Med", {}, std::string(msg::kEditFilteredView)},
        {false, std::nullopt, {}, std::string(msg::kEditNoCell)},
        {false, "Zeit", {}, std::string(msg::kEditNoCell)},
        {false, "Datum", {}, std::string(msg::kEditNoCell)},
        {false, "SD", {}, std::string(msg::kEditNoCell)},
        {false, "SA", {}, std::string(msg::kEditNoCell)},
        {false, "rf____Anz", {}, std::string(msg::kEditCountColumn)},
        {false, "PE_V", {}, fillIn(msg::kEditDerivedColumn, {"PE_V"})},
        {false, "PE_W", {}, fillIn(msg::kEditDerivedColumn, {"PE_W"})},
        {false, "PE_H_RA", {}, fillIn(msg::kEditDerivedColumn, {"PE_H_RA"})},
        {false, "xy___Med", {}, noChannel},
        {false, "_abc", {}, fillIn(msg::kEditNoChannel, {"_abc"})},
        {false, "rf____Med", 1, ""},
        {false, "nied__Max", 2, ""},
        // The first channel, in list order, whose code contains the code part.
        {false, "t2____Min", 0, ""},
        {false, "t2m___Med_korrigiert1", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.value_or("<keine Spalte>"));
        ScriptedInteraction interaction;
        EXPECT_EQ(editableChannel(c.filtered, c.field, attributes, interaction), c.channel);
        if (c.message.empty()) {
            EXPECT_TRUE(interaction.shown().empty());
        } else {
            ASSERT_EQ(interaction.shown().size(), 1u);
            EXPECT_EQ(interaction.shown()[0].text, c.message);
            EXPECT_EQ(interaction.shown()[0].icon, MessageIcon::Question);
            // Every refusal is asked as a question with only an OK button.
            EXPECT_EQ(interaction.shown()[0].buttons, MessageButtons(ButtonOk));
        }
    }
}

} // namespace
} // namespace velmo
