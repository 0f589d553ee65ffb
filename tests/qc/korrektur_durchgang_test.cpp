/*
 * Tests Korrekturdurchgang, the walk over the latest Error.log run. For each error line it asks
 * for the Kennwort when one is required and names the field and record to the view. It then opens
 * the correction dialog on a form filled by korrekturEingaben and writes an accepted value into
 * the raw table. It reports every error as done, whether refused or not. ScriptedView plays both
 * the main window and the Kennwort dialog: it records what it was shown and answers each
 * correction dialog with the next scripted Step. The Walk fixture builds five t2m___Med records
 * and writes the default Kennwort, so none is asked unless a test overrides it.
 */
#include "common/failure.h"
#include "common/messages.h"
#include "qc/error_log.h"
#include "qc/korrektur_durchgang.h"
#include "qc_station.h"
#include "support/scripted_interaction.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::QcStation;
using testing::qkEntry;
using testing::ScriptedInteraction;

// Writes a run of Error.log with the given error lines (field, record).
int writeRun(const std::filesystem::path& home,
             const std::vector<std::pair<std::string, long long>>& errors) {
    TLogFile protocol(home / "velmoclc.log", true, 1000);
    auto run = ErrorLogRun::begin(home, protocol);
    int count = 0;
    for (const auto& [field, record] : errors) {
        // Every line has value "50", minimum "0", maximum "50", variability 5 and kind 2. Only
        // lines that append actually wrote are counted, and that count is what the walk is given.
        count += run->append({field, record, "50", "0", "50", 5, 2}) ? 1 : 0;
    }
    // Ending the run writes its end line, so each call adds one complete run.
    run->end();
    return count;
}

// The main window and its dialogs as the walk sees them, scripted: each correction dialog runs
// the next step on the form and answers its result; every Kennwort dialog answers the next
// entry (or cancels when there is none).
class ScriptedView : public KorrekturAnsicht, public KennwortDialog {
public:
    using Step = std::function<CorrectionResult(CorrectionForm&)>;
    // One step is taken per correction dialog, in order.
    std::deque<Step> steps;
    std::deque<std::string> kennwortEntries;
    std::vector<std::pair<std::string, long long>> shownErrors;
    // Holds the form's inputs as they were when each dialog opened, before the step changes
    // anything.
    std::vector<CorrectionInputs> openedWith;
    int kennwortAsked = 0;
    int done = 0;
    ScriptedInteraction interaction;
    // The walk's own table. It is used to check that the walk stands on the error's record before
    // each dialog and that the table stays open after each error.
    Table* raw = nullptr;

    void zeigeFehler(const std::string& field, long long record) override {
        shownErrors.emplace_back(field, record);
    }
    KennwortDialog& kennwortDialog() override { return *this; }
    bool exec(const KennwortEingabe& eingabe) override {
        ++kennwortAsked;
        while (!kennwortEntries.empty()) {
            const std::string entry = kennwortEntries.front();
            kennwortEntries.pop_front();
            if (eingabe.OKBtnClick(entry, interaction)) {
                return true;
            }
        }
        return false;
    }
    CorrectionResult zeigeKorrektur(CorrectionForm& form) override {
        CorrectionInputs seen;
        seen.edit1 = form.edit1();
        seen.edit2 = form.edit2();
        seen.edit3 = form.edit3();
        seen.position = form.position();
        openedWith.push_back(seen);
        // position() is zero-based and recordNumber() one-based, so position 0 is record 1.
        EXPECT_EQ(raw->recordNumber(), form.position() + 1);
        const Step step = steps.front();
        steps.pop_front();
        return step(form);
    }
    void fehlerErledigt() override {
        ++done;
        EXPECT_TRUE(raw->isOpen());
    }
};

// In these tests Abort moves on to the next error without writing, while Cancel ends the whole
// walk.
CorrectionResult weiter(CorrectionForm&) {
    return CorrectionResult::Abort;
}
CorrectionResult abbrechen(CorrectionForm&) {
    return CorrectionResult::Cancel;
}
// The forward button is pressed before edit2 is set, so the value lands on the record the dialog
// has moved to. With forward 1 on record 4, the value goes to record 5.
ScriptedView::Step accept(std::string value, int forward = 0) {
    return [value, forward](CorrectionForm& form) {
        for (int i = 0; i < forward; ++i) {
            form.VorwaertsbuttonClick();
        }
        form.setEdit2(value);
        return CorrectionResult::Ok;
    };
}

class Walk : public ::testing::Test {
protected:
    // QK1 and QK2 are written as empty values, and QK3 holds t2m with limits 0 to 50 and
    // variability 5.
    QcStation station{{"", "", qkEntry("t2m  ", 0, 50, 5)}};
    Table raw;
    ScriptedView view;

    void SetUp() override {
        // Med holds 1, 2, 3, 4 and 5.5 over five records; writeRaw fills the other columns with
        // defaults.
        station.writeRaw({{"t2m___Med", {1.0, 2.0, 3.0, 4.0, 5.5}}}, 5);
        raw.open(station.rawFile());
        view.raw = &raw;
        // No Kennwort: the scrambled default.
        testing::writeBytes(station.home() / "VELMOWin.ini", "[VELMOWin]\r\nKennwort=zbafhchd\r\n");
    }
    void walk(int count) { Korrekturdurchgang(station.home(), raw, count, view, view.interaction); }
    // Reads the column through a separate table, so it shows what reached the file.
    std::vector<std::string> med() const { return station.column("t2m___Med"); }
};

TEST_F(Walk, InputsOfTheFirstAndTheLastRecord) {
    // The error line's items are field, record, value, minimum, maximum, variability and kind.
    // Record 1 has no predecessor, so edit1 is "#NV" and previousValue falls back to the next
    // value, 2. The call also moves the table to the record.
    const auto first = korrekturEingaben(raw, raw.fieldIndex("t2m___Med"), 1,
                                         {"t2m___Med", "1", "1", "0", "50", "5", "1"});
    EXPECT_EQ(first.edit1, "#NV");
    EXPECT_EQ(first.edit2, "1");
    EXPECT_EQ(first.edit3, "2");
    EXPECT_EQ(first.previousValue, 2.0);
    EXPECT_EQ(first.nextValue, 2.0);
    EXPECT_EQ(first.position, 0);
    EXPECT_EQ(first.recordCount, 5);
    EXPECT_EQ(first.errorKind, 1);
    EXPECT_EQ(first.variabilityLimit, 5);
    EXPECT_EQ(raw.recordNumber(), 1);

    // Record 5 has no successor, so edit3 is "#NV" and nextValue falls back to the record's own
    // 5.5. Minimum, maximum and variability are passed through as text.
    const auto last = korrekturEingaben(raw, raw.fieldIndex("t2m___Med"), 5,
                                        {"t2m___Med", "5", "5,5", "0", "50", "5", "2"});
    EXPECT_EQ(last.edit1, "4");
    EXPECT_EQ(last.edit2, "5,5");
    EXPECT_EQ(last.edit3, "#NV");
    EXPECT_EQ(last.previousValue, 4.0);
    EXPECT_EQ(last.nextValue, 5.5);
    EXPECT_EQ(last.minimum, "0");
    EXPECT_EQ(last.maximum, "50");
    EXPECT_EQ(last.variability, "5");
    EXPECT_EQ(raw.recordNumber(), 5);

    view.steps = {weiter, weiter};
    // The walk opens its dialogs with the same inputs.
    walk(writeRun(station.home(), {{"t2m___Med", 1}, {"t2m___Med", 5}}));
    ASSERT_EQ(view.openedWith.size(), 2u);
    EXPECT_EQ(view.openedWith[0].edit1, "#NV");
    EXPECT_EQ(view.openedWith[1].edit3, "#NV");
}

TEST_F(Walk, WeiterOnEveryErrorWritesNothing) {
    const int count =
        writeRun(station.home(), {{"t2m___Med", 1}, {"t2m___Med", 3}, {"t2m___Med", 5}});
    view.steps = {weiter, weiter, weiter};
    const auto before = med();
    // Every error is shown, opened and reported done, yet the stored column is unchanged.
    walk(count);
    EXPECT_EQ(view.shownErrors, (std::vector<std::pair<std::string, long long>>{
                                    {"t2m___Med", 1}, {"t2m___Med", 3}, {"t2m___Med", 5}}));
    EXPECT_EQ(view.openedWith.size(), 3u);
    EXPECT_EQ(view.done, 3);
    EXPECT_EQ(med(), before);
}

TEST_F(Walk, AbbrechenOnTheSecondErrorEndsTheWalk) {
    const int count =
        writeRun(station.home(), {{"t2m___Med", 1}, {"t2m___Med", 3}, {"t2m___Med", 5}});
    view.steps = {weiter, abbrechen, weiter};
    // Cancel on the second error ends the walk, so the third step is never taken.
    walk(count);
    EXPECT_EQ(view.openedWith.size(), 2u);
    EXPECT_EQ(view.steps.size(), 1u);
}

TEST_F(Walk, AcceptedValueIsWrittenAtTheDialogsPositionWithoutAChangeEntry) {
    const int count = writeRun(station.home(), {{"t2m___Med", 2}, {"t2m___Med", 4}});
    view.steps = {accept("2,5"), accept("4,5", 1)};
    walk(count);
    // Record 2 gets "2,5". The value for record 4 was moved forward and landed on record 5.
    EXPECT_EQ(med(), (std::vector<std::string>{"1", "2,5", "3", "4", "4,5"}));
    // The walk's own table shows the corrections.
    raw.setRecordNumber(2);
    EXPECT_EQ(raw.editText(raw.fieldIndex("t2m___Med")), "2,5");
}

TEST_F(Walk, KennwortIsAskedBeforeEveryErrorAndARefusalIsTold) {
    // An empty stored value requires "wolkenei".
    testing::writeBytes(station.home() / "VELMOWin.ini", "[VELMOWin]\r\nKennwort=\r\n");
    const int count =
        writeRun(station.home(), {{"t2m___Med", 1}, {"t2m___Med", 3}, {"t2m___Med", 5}});
    // The first gate accepts. The second gets a wrong try and then cancels, and the third cancels
    // at once. Each refusal shows kNoPermission and skips the dialog, but the error still counts
    // as done.
    view.kennwortEntries = {"wolkenei", "falsch"}; // the second gate: a wrong try, then cancel
    view.steps = {weiter, weiter};
    walk(count);
    EXPECT_EQ(view.kennwortAsked, 3);
    EXPECT_EQ(view.openedWith.size(), 1u);
    std::vector<std::string> texts;
    for (const auto& shown : view.interaction.shown()) {
        texts.push_back(shown.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{std::string(msg::kKennwortWrong),
                                               std::string(msg::kNoPermission),
                                               std::string(msg::kNoPermission)}));
    EXPECT_EQ(view.done, 3);
}

TEST_F(Walk, KennwortFileIsReadAgainForEveryError) {
    testing::writeBytes(station.home() / "VELMOWin.ini", "[VELMOWin]\r\nKennwort=\r\n");
    const int count = writeRun(station.home(), {{"t2m___Med", 1}, {"t2m___Med", 3}});
    view.kennwortEntries = {"wolkenei"};
    const auto home = station.home();
    // The first dialog rewrites the file to the default. The second error then needs no Kennwort,
    // which shows the file is read again for each error.
    view.steps = {[home](CorrectionForm&) {
                      testing::writeBytes(home / "VELMOWin.ini",
                                          "[VELMOWin]\r\nKennwort=zbafhchd\r\n");
                      return CorrectionResult::Abort;
                  },
                  weiter};
    walk(count);
    EXPECT_EQ(view.kennwortAsked, 1);
    EXPECT_EQ(view.openedWith.size(), 2u);
}

TEST_F(Walk, OnlyTheLatestRunIsWalked) {
    writeRun(station.home(), {{"t2m___Med", 1}, {"t2m___Med", 2}});
    const int count = writeRun(station.home(), {{"t2m___Med", 4}});
    view.steps = {weiter};
    walk(count);
    // The earlier run's records 1 and 2 are ignored.
    EXPECT_EQ(view.shownErrors, (std::vector<std::pair<std::string, long long>>{{"t2m___Med", 4}}));
}

TEST_F(Walk, NoErrorsNoWalk) {
    writeRun(station.home(), {{"t2m___Med", 1}});
    // A count of 0 shows nothing even though a run exists.
    walk(0);
    EXPECT_TRUE(view.shownErrors.empty());
}

TEST_F(Walk, FieldThatTheTableDoesNotHaveEndsTheWalk) {
    const int count = writeRun(station.home(), {{"xyz___Med", 1}});
    // An unknown field throws Failure and leaves the table open.
    EXPECT_THROW(walk(count), Failure);
    EXPECT_TRUE(raw.isOpen());
}

} // namespace
} // namespace velmo
