/*
 * Tests the quality-limit editor QualiEinstellen: opening it by a button caption, typing into and
 * leaving the limit fields, standard values, adding and removing channels, the overview tree and
 * the checks made by OK. Each test builds a Dialog, which hands the editor a fixed channel list, a
 * set of limits and a ScriptedInteraction, so every message the editor shows can be read back with
 * its text and icon. The tests read the editor's state through fieldTexts, messwerte (the listed
 * channels), auswahl (the channels on offer), limits() and uebersicht(). Steps run in the order
 * written, and that order matters, because each lower or upper value is checked against the other
 * field's current value.
 */
#include "common/failure.h"
#include "common/messages.h"
#include "qc/quali_einstellen.h"
#include "support/scripted_interaction.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmo {
namespace {

using testing::ScriptedInteraction;

// Codes are padded with blanks to five characters. Position i here matches status pair i, which is
// why the tests read status[1] for "wg   ", status[4] for the battery and status[6] for "QFN  ".
const std::vector<std::string> kChannels = {"wr   ", "wg   ", "t2m  ", "rf   ",
                                            "akku ", "gs   ", "QFN  "};

// Settings as a station keeps them: air temperature 1 and humidity set, the battery channel
// flagged under its short code "akku", global radiation already assigned.
QualityLimits stationLimits() {
    QualityLimits limits;
    // Entries are numbered from 1; the openings below show that 3 is air temperature 1 and 7 is
    // relative humidity. The fields are code, lower, upper, variability and further channels.
    limits.entry(3) = {"t2m  ", "-37", "43", "10", {}};
    limits.entry(7) = {"rf   ", "3", "100", "50", {}};
    // A flag of "1" marks a channel as assigned to some entry, which keeps it off every offer
    // list. The battery pair holds the four-character "akku", while the channel list holds the
    // padded "akku ".
    limits.status = {{"wr   ", "0"}, {"wg   ", "0"}, {"t2m  ", "0"}, {"rf   ", "0"},
                     {"akku", "0"},  {"gs   ", "1"}, {"QFN  ", "0"}};
    return limits;
}

struct Dialog {
    // The editor can show messages while it is being built (see
    // StoredLowerAboveUpperIsSetBackWhenLoaded). It works on a moved-in copy of the limits, so
    // each Dialog starts from its own settings.
    explicit Dialog(std::string_view name, QualityLimits limits = stationLimits())
        : editor(name, kChannels, std::move(limits), interaction) {}
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const auto& shown : interaction.shown()) {
            all.push_back(shown.text);
        }
        return all;
    }
    // interaction has to be declared before editor: members are built in declaration order, and
    // the editor's constructor is given this object by reference.
    ScriptedInteraction interaction;
    QualiEinstellen editor;
};

// Returns the field texts in the order lower, upper, variability, matching the vectors that the
// tests compare them with.
std::vector<std::string> fieldTexts(const QualiEinstellen& editor) {
    return {editor.field(LimitKind::Lower).text(), editor.field(LimitKind::Upper).text(),
            editor.field(LimitKind::Variability).text()};
}

TEST(QualiEinstellenOpenTest, ButtonCaptionsOpenTheirParameter) {
    // Every known caption has to open its own parameter. Only parameters 1 to 10 show the standard
    // button.
    for (const QKParameter& parameter : qkParameters()) {
        Dialog dialog(parameter.buttonCaption);
        ASSERT_NE(dialog.editor.parameter(), nullptr) << parameter.buttonCaption;
        EXPECT_EQ(dialog.editor.parameter()->number, parameter.number);
        EXPECT_EQ(dialog.editor.parameterName(), parameter.name);
        EXPECT_EQ(dialog.editor.standardVisible(), parameter.number <= 10);
    }
    // Captions are matched exactly, including the '&' accelerator mark, so the caption has to be
    // written as the button shows it.
    Dialog humidity("Rel. &Feuchte");
    EXPECT_EQ(humidity.editor.parameter()->number, 7);
    EXPECT_EQ(humidity.editor.messwerte(), std::vector<std::string>{"rf   "});
    EXPECT_EQ(fieldTexts(humidity.editor), (std::vector<std::string>{"3", "100", "50"}));
    EXPECT_EQ(Dialog("Barom. Luft&druck").editor.parameter()->number, 10);
}

TEST(QualiEinstellenOpenTest, UnknownNameLoadsNothing) {
    // A caption that matches no parameter loads nothing. Adding a channel and pressing OK
    // afterwards must still be harmless, and OK accepts.
    Dialog dialog("&Sonstiges");
    EXPECT_EQ(dialog.editor.parameter(), nullptr);
    EXPECT_TRUE(dialog.editor.messwerte().empty());
    EXPECT_TRUE(dialog.editor.auswahl().empty());
    EXPECT_EQ(fieldTexts(dialog.editor), (std::vector<std::string>{"", "", ""}));
    dialog.editor.HinzufuegenSpeedButton1Click("wr   ");
    EXPECT_TRUE(dialog.editor.OKSpeedButton1Click());
}

TEST(QualiEinstellenOpenTest, EntryNotSetShowsEmptyListAndFields) {
    // Wind direction is entry 1, and it is not set in stationLimits, so the list and the fields
    // stay empty and nothing is shown.
    Dialog dialog("&Windrichtung");
    EXPECT_TRUE(dialog.editor.messwerte().empty());
    EXPECT_EQ(fieldTexts(dialog.editor), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(dialog.texts().empty());
    // Offered: every channel not in the list and not assigned ("gs   " is).
    EXPECT_EQ(dialog.editor.auswahl(),
              (std::vector<std::string>{"wr   ", "wg   ", "t2m  ", "rf   ", "akku ", "QFN  "}));
    // Untouched, it is written back as not set.
    EXPECT_TRUE(dialog.editor.OKSpeedButton1Click());
    // Pressing OK leaves isSet false, so an untouched entry is not turned into an empty but set
    // one.
    EXPECT_FALSE(dialog.editor.limits().entry(1).isSet());
}

TEST(QualiEinstellenOpenTest, ListedChannelsAreNotOffered) {
    Dialog dialog("&Lufttemperatur 1");
    const auto& offered = dialog.editor.auswahl();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "t2m  "), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "gs   "), 0);
    // There are 7 channels; "t2m  " is listed and "gs   " is assigned, which leaves 5 on offer.
    EXPECT_EQ(offered.size(), 5u);
}

TEST(QualiEinstellenOpenTest, StoredLimitOutsideTheRangeIsPulledToItsBound) {
    // Stored -50 and +60 lie outside the parameter's range of -37 to 43. Loading pulls them to
    // those bounds without a message and writes them straight into limits(), so formatting the
    // entry already gives the clamped texts with a count of 0.
    QualityLimits limits = stationLimits();
    limits.entry(3).lower = "-50";
    limits.entry(3).upper = "+60";
    Dialog dialog("&Lufttemperatur 1", limits);
    EXPECT_EQ(fieldTexts(dialog.editor), (std::vector<std::string>{"-37", "43", "10"}));
    EXPECT_EQ(dialog.editor.limits().entry(3).lower, "-37");
    EXPECT_EQ(dialog.editor.limits().entry(3).upper, "43");
    EXPECT_EQ(formatQKEntry(dialog.editor.limits().entry(3)),
              "\"\"t2m  \",\"-37\",\"43\",\"10\",\"0\"\"");
    EXPECT_TRUE(dialog.texts().empty());
}

TEST(QualiEinstellenOpenTest, StoredLowerAboveUpperIsSetBackWhenLoaded) {
    // A stored lower of 20 above an upper of 5 is reported once while loading, and the lower is
    // set to the upper's value, 5.
    QualityLimits limits = stationLimits();
    limits.entry(3).lower = "20";
    limits.entry(3).upper = "5";
    Dialog dialog("&Lufttemperatur 1", limits);
    EXPECT_EQ(dialog.texts(), std::vector<std::string>{std::string(msg::kQcLowerAboveUpper)});
    EXPECT_EQ(dialog.editor.limits().entry(3).lower, "5");
}

TEST(QualiEinstellenOpenTest, LimitThatIsNoWholeNumberFailsTheOpening) {
    QualityLimits limits = stationLimits();
    limits.entry(7).variability = "5,5";
    // "5,5" is not a whole number, so the constructor throws a Failure naming the key QK7 and the
    // bad text. FAIL() is reached only if the dialog opens.
    try {
        Dialog dialog("Rel. &Feuchte", limits);
        FAIL() << "opened";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("QK7"), std::string::npos);
        EXPECT_NE(std::string(failure.what()).find("5,5"), std::string::npos);
    }
}

TEST(QualiEinstellenFieldTest, LowerAboveUpperIsSetBackToUpper) {
    // Wind speed is entry 2. With the upper at 40, a lower of 5 passes quietly, and 50 is reported
    // as an Information message and set back to 40 in both the field and the entry.
    Dialog dialog("Wind&geschwindigkeit");
    dialog.editor.typeInto(LimitKind::Upper, "40");
    dialog.editor.typeInto(LimitKind::Lower, "5");
    dialog.editor.typeInto(LimitKind::Lower, "50");
    EXPECT_EQ(dialog.texts(), std::vector<std::string>{std::string(msg::kQcLowerAboveUpper)});
    EXPECT_EQ(dialog.interaction.shown().back().icon, MessageIcon::Information);
    EXPECT_EQ(dialog.editor.field(LimitKind::Lower).text(), "40");
    EXPECT_EQ(dialog.editor.limits().entry(2).lower, "40");
}

TEST(QualiEinstellenFieldTest, UpperBelowLowerIsSetBackToLower) {
    Dialog dialog("&Lufttemperatur 1");
    // A lower of 10 and then an upper of 4: the upper is set back to 10.
    dialog.editor.typeInto(LimitKind::Lower, "10");
    dialog.editor.typeInto(LimitKind::Upper, "4");
    EXPECT_EQ(dialog.texts(), std::vector<std::string>{std::string(msg::kQcUpperBelowLower)});
    EXPECT_EQ(dialog.editor.field(LimitKind::Upper).text(), "10");
    EXPECT_EQ(dialog.editor.limits().entry(3).upper, "10");
}

TEST(QualiEinstellenFieldTest, EmptyFieldCountsAsTheLowerBoundOfItsRange) {
    // Upper empty counts as 800 for the pressure: a lower of 900 is above it.
    Dialog pressure("Barom. Luft&druck");
    // The pressure range starts at 800 (see the standard values below). An empty upper therefore
    // counts as 800, and a lower of 900 is set back to 800.
    pressure.editor.typeInto(LimitKind::Lower, "900");
    EXPECT_EQ(pressure.editor.field(LimitKind::Lower).text(), "800");
    // Unbounded free parameter: empty counts as 0.
    Dialog free("Freier &Parameter 1");
    // A lone "-" on the way to "-5" causes no message, and the field keeps "-5".
    free.editor.typeInto(LimitKind::Lower, "-");
    free.editor.typeInto(LimitKind::Lower, "-5");
    EXPECT_TRUE(free.texts().empty());
    EXPECT_EQ(free.editor.field(LimitKind::Lower).text(), "-5");
}

TEST(QualiEinstellenFieldTest, TypedTextIsPulledIntoTheRangeWhenTheFieldIsLeft) {
    Dialog dialog("&Lufttemperatur 1");
    // A typed value outside the range is stored as typed until the field is left; leaving it
    // clamps 99 to 43. Spinning up from the bound stays at 43, and spinning by -3 gives 40.
    dialog.editor.typeInto(LimitKind::Upper, "99");
    EXPECT_EQ(dialog.editor.limits().entry(3).upper, "99");
    dialog.editor.leave(LimitKind::Upper);
    EXPECT_EQ(dialog.editor.field(LimitKind::Upper).text(), "43");
    EXPECT_EQ(dialog.editor.limits().entry(3).upper, "43");
    dialog.editor.spin(LimitKind::Upper, 1);
    EXPECT_EQ(dialog.editor.field(LimitKind::Upper).text(), "43");
    dialog.editor.spin(LimitKind::Upper, -3);
    EXPECT_EQ(dialog.editor.limits().entry(3).upper, "40");
    // The variability field has no range.
    dialog.editor.typeInto(LimitKind::Variability, "5000");
    dialog.editor.leave(LimitKind::Variability);
    EXPECT_EQ(dialog.editor.limits().entry(3).variability, "5000");
}

TEST(QualiEinstellenFieldTest, VariabilityOfWindDirectionIsStoredAsItsValue) {
    // For wind direction the variability is stored as its number: "+20" becomes "20" and an empty
    // text becomes "0". For air temperature the typed "+20" is kept as it is.
    Dialog wind("&Windrichtung");
    wind.editor.typeInto(LimitKind::Variability, "+20");
    EXPECT_EQ(wind.editor.limits().entry(1).variability, "20");
    wind.editor.typeInto(LimitKind::Variability, "");
    EXPECT_EQ(wind.editor.limits().entry(1).variability, "0");
    Dialog temperature("&Lufttemperatur 1");
    temperature.editor.typeInto(LimitKind::Variability, "+20");
    EXPECT_EQ(temperature.editor.limits().entry(3).variability, "+20");
}

TEST(QualiEinstellenStandardTest, StandardValuesOfTheParameter) {
    // The standard button writes the parameter's standard values into the fields and into the
    // entry without a message. For pressure these are 800, 1300 and 50.
    Dialog pressure("Barom. Luft&druck");
    pressure.editor.StandardSpeedButton1Click();
    EXPECT_EQ(fieldTexts(pressure.editor), (std::vector<std::string>{"800", "1300", "50"}));
    const TQKEintrag& entry = pressure.editor.limits().entry(10);
    EXPECT_EQ(entry.lower, "800");
    EXPECT_EQ(entry.upper, "1300");
    EXPECT_EQ(entry.variability, "50");
    EXPECT_TRUE(pressure.texts().empty());

    QualityLimits limits = stationLimits();
    limits.entry(3) = {"t2m  ", "0", "5", "1", {}};
    // Stored values of 0, 5 and 1 are replaced by the temperature's standard values -37, 43 and
    // 10.
    Dialog temperature("&Lufttemperatur 1", limits);
    temperature.editor.StandardSpeedButton1Click();
    EXPECT_EQ(fieldTexts(temperature.editor), (std::vector<std::string>{"-37", "43", "10"}));

    // Free parameter 2 has no standard button; clicking it anyway leaves the fields empty.
    Dialog free("F&reier Parameter 2");
    EXPECT_FALSE(free.editor.standardVisible());
    free.editor.StandardSpeedButton1Click();
    EXPECT_EQ(fieldTexts(free.editor), (std::vector<std::string>{"", "", ""}));
}

TEST(QualiEinstellenChannelsTest, FreeParameterTakesItsFirstChannelAsTestedChannel) {
    // Free parameter 1 is entry 11. Its first added channel becomes the entry's code and is not
    // flagged. Later channels become further channels and are flagged, as with "t2m  " at
    // status[2].
    Dialog dialog("Freier &Parameter 1");
    dialog.editor.HinzufuegenSpeedButton1Click("wg   ");
    EXPECT_EQ(dialog.editor.limits().entry(11).code, "wg   ");
    EXPECT_TRUE(dialog.editor.limits().entry(11).furtherChannels.empty());
    EXPECT_FALSE(dialog.editor.limits().status[1].assigned()); // no flag for the tested channel
    dialog.editor.HinzufuegenSpeedButton1Click("t2m  ");
    EXPECT_EQ(dialog.editor.messwerte(), (std::vector<std::string>{"wg   ", "t2m  "}));
    EXPECT_TRUE(dialog.editor.limits().status[2].assigned());

    // The first row can be removed again, and is offered again.
    dialog.editor.EntfSpeedButton1Click(0);
    // Removing the tested row of a free parameter shows no message. It clears the code and puts
    // "wg   " back at the end of the offer list.
    EXPECT_TRUE(dialog.texts().empty());
    EXPECT_EQ(dialog.editor.limits().entry(11).code, "");
    EXPECT_EQ(dialog.editor.messwerte(), std::vector<std::string>{"t2m  "});
    EXPECT_EQ(dialog.editor.auswahl().back(), "wg   ");
    // Now the first row is the further channel; removing it frees its flag.
    dialog.editor.EntfSpeedButton1Click(0);
    // The only row left was a further channel, so removing it frees the flag it held and empties
    // furtherChannels.
    EXPECT_TRUE(dialog.editor.messwerte().empty());
    EXPECT_FALSE(dialog.editor.limits().status[2].assigned());
    EXPECT_TRUE(dialog.editor.limits().entry(11).furtherChannels.empty());
}

TEST(QualiEinstellenChannelsTest, TestedChannelOfAMeasuredParameterCannotBeRemoved) {
    // Row 0 of a measured parameter is its tested channel from the file. Removing it is refused
    // with an Error message and the list stays as it was.
    Dialog dialog("&Lufttemperatur 1");
    dialog.editor.HinzufuegenSpeedButton1Click("wr   ");
    dialog.editor.EntfSpeedButton1Click(0);
    EXPECT_EQ(dialog.texts(), std::vector<std::string>{std::string(msg::kQcCannotRemoveTested)});
    EXPECT_EQ(dialog.interaction.shown().back().icon, MessageIcon::Error);
    EXPECT_EQ(dialog.editor.messwerte(), (std::vector<std::string>{"t2m  ", "wr   "}));
    // A further channel can go.
    dialog.editor.EntfSpeedButton1Click(1);
    EXPECT_EQ(dialog.editor.messwerte(), std::vector<std::string>{"t2m  "});
    // No row selected, or a row past the list: nothing.
    dialog.editor.EntfSpeedButton1Click(std::nullopt);
    dialog.editor.EntfSpeedButton1Click(5);
    EXPECT_EQ(dialog.editor.messwerte(), std::vector<std::string>{"t2m  "});
}

TEST(QualiEinstellenChannelsTest, MeasuredParameterWithoutTestedChannelKeepsItEmpty) {
    // Parameters 1 to 10 take their tested channel from the file, never from the dialog: a
    // channel added to an entry without one is a further channel, and it can be removed again.
    Dialog dialog("Wind&geschwindigkeit");
    // Entry 2 has no code, so "wg   " goes into furtherChannels and is flagged. It can be removed
    // again without a message, which frees the flag.
    dialog.editor.HinzufuegenSpeedButton1Click("wg   ");
    EXPECT_EQ(dialog.editor.limits().entry(2).code, "");
    EXPECT_EQ(dialog.editor.limits().entry(2).furtherChannels, std::vector<std::string>{"wg   "});
    EXPECT_TRUE(dialog.editor.limits().status[1].assigned());
    dialog.editor.EntfSpeedButton1Click(0);
    EXPECT_TRUE(dialog.texts().empty());
    EXPECT_TRUE(dialog.editor.messwerte().empty());
    EXPECT_FALSE(dialog.editor.limits().status[1].assigned());
}

TEST(QualiEinstellenChannelsTest, MeasuredParameterAddsFurtherChannelsAndFlagsThem) {
    Dialog dialog("Rel. &Feuchte");
    // An empty code adds nothing, and "gs   " is assigned already, so neither reaches the list.
    // "QFN  " is added as a further channel, flagged at status[6] and taken off the offer list.
    dialog.editor.HinzufuegenSpeedButton1Click("");
    dialog.editor.HinzufuegenSpeedButton1Click("gs   "); // assigned, not offered
    EXPECT_EQ(dialog.editor.messwerte(), std::vector<std::string>{"rf   "});
    dialog.editor.HinzufuegenSpeedButton1Click("QFN  ");
    EXPECT_EQ(dialog.editor.limits().entry(7).furtherChannels, std::vector<std::string>{"QFN  "});
    EXPECT_TRUE(dialog.editor.limits().status[6].assigned());
    const auto& offered = dialog.editor.auswahl();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "QFN  "), 0);
}

TEST(QualiEinstellenChannelsTest, AkkuFlagCoversItsShortCode) {
    Dialog humidity("Rel. &Feuchte");
    // The padded "akku " channel is matched to the short status code "akku": the flag is set while
    // the stored code stays "akku".
    humidity.editor.HinzufuegenSpeedButton1Click("akku ");
    EXPECT_EQ(humidity.editor.limits().status[4].code, "akku");
    EXPECT_TRUE(humidity.editor.limits().status[4].assigned());

    // Another parameter opened on these settings no longer offers it.
    Dialog other("Wind&geschwindigkeit", humidity.editor.limits());
    const auto& offered = other.editor.auswahl();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "akku "), 0);

    // Row 1 is "akku " (row 0 is "rf   "). Removing it clears the flag again.
    humidity.editor.EntfSpeedButton1Click(1);
    EXPECT_FALSE(humidity.editor.limits().status[4].assigned());
}

TEST(QualiEinstellenOverviewTest, NamesNodesByCodeAndKeepsUnnamedChannelsUnderThePrevious) {
    // The expected tree has six nodes. Entry 1 has no name and nothing before it, so its code and
    // its further channel "a" stand as top-level nodes. The unnamed "rhumi" of entry 4 joins the
    // children of "Lufttemperatur 1".
    QualityLimits limits = stationLimits();
    limits.entry(1) = {"xyz  ", "0", "1", "1", {"a"}}; // no name, nothing before it
    limits.entry(4) = {"rhumi", "0", "1", "1", {}};    // no name: under "Lufttemperatur 1"
    limits.entry(10) = {"QFN  ", "800", "1300", "50", {}};
    limits.entry(12) = {"gs   ", "0", "1", "1", {"wr   "}};
    Dialog dialog("&Niederschlag", limits);
    const auto& tree = dialog.editor.uebersicht();
    ASSERT_EQ(tree.size(), 6u);
    EXPECT_EQ(tree[0].text, "xyz  ");
    EXPECT_EQ(tree[1].text, "a");
    EXPECT_EQ(tree[2].text, "Lufttemperatur 1");
    EXPECT_EQ(tree[2].children, (std::vector<std::string>{"t2m  ", "rhumi"}));
    EXPECT_EQ(tree[3].text, "Relative Feuchte");
    EXPECT_EQ(tree[4].text, "Barometrischer Luftdruck");
    EXPECT_EQ(tree[5].text, "Freier Parameter 2");
    EXPECT_EQ(tree[5].children, (std::vector<std::string>{"gs   ", "wr   "}));

    // Adding a channel rebuilds it.
    dialog.editor.typeInto(LimitKind::Upper, "10");
    dialog.editor.typeInto(LimitKind::Lower, "0");
    EXPECT_EQ(dialog.editor.uebersicht().size(), 6u);
    dialog.editor.HinzufuegenSpeedButton1Click("wg   ");
    // The Niederschlag entry has no code, so the added "wg   " is placed among the children of the
    // node before it, "Relative Feuchte".
    EXPECT_EQ(dialog.editor.uebersicht().size(), 6u); // no code: under the previous node
    EXPECT_EQ(dialog.editor.uebersicht()[3].children, (std::vector<std::string>{"rf   ", "wg   "}));
}

// OK accepts an entry only when it is wholly empty or has whole numbers in all three fields. A
// listed channel also puts the entry in use. Each refusal shows exactly one message.
TEST(QualiEinstellenOkTest, EntryInUseNeedsWholeNumbersInAllFields) {
    struct Case {
        const char* name;
        std::vector<std::string> typed; // lower, upper, variability
        bool addChannel;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"nothing", {"", "", ""}, false, true},
        {"all three", {"1", "2", "3"}, false, true},
        {"channel without limits", {"", "", ""}, true, false},
        {"upper empty", {"1", "", "3"}, false, false},
        {"lone sign", {"-", "2", "3"}, false, false},
        {"variability only", {"", "", "7"}, false, false},
    };
    for (const Case& c : cases) {
        Dialog dialog("Freier &Parameter 1");
        // Upper first, so that the lower field is not set back.
        dialog.editor.typeInto(LimitKind::Upper, c.typed[1]);
        dialog.editor.typeInto(LimitKind::Lower, c.typed[0]);
        dialog.editor.typeInto(LimitKind::Variability, c.typed[2]);
        if (c.addChannel) {
            dialog.editor.HinzufuegenSpeedButton1Click("wg   ");
            ASSERT_EQ(dialog.editor.messwerte().size(), 1u);
        }
        // The message count is taken before OK, so only the messages caused by OK are counted.
        const std::size_t before = dialog.interaction.shown().size();
        EXPECT_EQ(dialog.editor.OKSpeedButton1Click(), c.accepted) << c.name;
        EXPECT_EQ(dialog.interaction.shown().size() - before, c.accepted ? 0u : 1u) << c.name;
    }
}

} // namespace
} // namespace velmo
