/*
 * Tests the Kennwort handling. Entschluesseln scrambles text one character at a time and undoes
 * itself. requiredKennwort reads the stored value from a directory's ini file and derives the
 * Kennwort the user must type. KennwortEingabe judges one typed entry and reports a wrong one
 * through an interaction. KennwortPruefen opens a dialog only when a Kennwort is required.
 * TypingUser stands in for that dialog and feeds scripted entries to OKBtnClick until one is
 * accepted or the script runs out.
 */
#include "common/messages.h"
#include "qc/kennwort.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

#include <deque>
#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::readBytes;
using testing::ScriptedInteraction;
using testing::TempDir;
using testing::writeBytes;

// Applying the function twice restores the input, and empty text stays empty. The pair below is
// the stored default used in later tests.
TEST(Entschluesseln, CombinesEveryCodeWithThirteen) {
    EXPECT_EQ(Entschluesseln("wolkenei"), "zbafhchd");
    EXPECT_EQ(Entschluesseln("zbafhchd"), "wolkenei");
    EXPECT_EQ(Entschluesseln(""), "");
    EXPECT_EQ(Entschluesseln(Entschluesseln("Geheim 42")), "Geheim 42");
}

struct StoredCase {
    // The file is only written when this is non-null.
    const char* fileContent; // nullptr: no file
    std::string required;
};

TEST(LesePasswort, RequiredKennwortFollowsTheStoredValue) {
    const std::string scrambledOther = Entschluesseln("Sonne7");
    // A missing file, another section, a missing key or an empty value all fall back to requiring
    // "wolkenei". A stored value that unscrambles to "wolkenei" means no Kennwort at all. Section
    // and key match regardless of case. Changing the last stored character changes only the last
    // required character.
    const StoredCase cases[] = {
        {nullptr, "wolkenei"},
        {"[Andere]\r\nKennwort=zbafhchd\r\n", "wolkenei"},
        {"[VELMOWin]\r\nAnderer=1\r\n", "wolkenei"},
        {"[VELMOWin]\r\nKennwort=\r\n", "wolkenei"},
        {"[VELMOWin]\r\nKennwort=zbafhchd\r\n", ""},
        {"[velmowin]\r\nKENNWORT=zbafhchd\r\n", ""},
        {"[VELMOWin]\r\nKennwort=zbafhchD\r\n", "wolkeneI"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (c.fileContent != nullptr) {
            writeBytes(kennwortFilePath(dir.path()), c.fileContent);
        }
        EXPECT_EQ(requiredKennwort(dir.path()), c.required)
            << (c.fileContent ? c.fileContent : "(no file)");
    }
    TempDir dir;
    // Any other stored value is unscrambled and required as it is.
    writeBytes(kennwortFilePath(dir.path()), "[VELMOWin]\r\nKennwort=" + scrambledOther + "\r\n");
    EXPECT_EQ(requiredKennwort(dir.path()), "Sonne7");
}

TEST(LesePasswort, NeverWritesTheFile) {
    TempDir dir;
    const std::string content = "[VELMOWin]\nKennwort=zbafhchd";
    writeBytes(kennwortFilePath(dir.path()), content);
    requiredKennwort(dir.path());
    EXPECT_EQ(readBytes(kennwortFilePath(dir.path())), content);
    // Asking for a directory that does not exist neither fails nor creates it.
    requiredKennwort(dir.path() / "fehlt");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "fehlt"));
}

TEST(KennwortEingabe, AcceptsOnlyTheExactKennwort) {
    const KennwortEingabe eingabe("Sonne7");
    struct Case {
        std::string entered;
        bool accepted;
    };
    // The comparison is exact: a change of case, an empty entry or a trailing space is refused
    // with exactly one error message, and acceptance shows nothing.
    for (const Case& c : {Case{"Sonne7", true}, Case{"sonne7", false}, Case{"SONNE7", false},
                          Case{"", false}, Case{"Sonne7 ", false}}) {
        ScriptedInteraction interaction;
        EXPECT_EQ(eingabe.OKBtnClick(c.entered, interaction), c.accepted) << c.entered;
        if (c.accepted) {
            EXPECT_TRUE(interaction.shown().empty());
        } else {
            ASSERT_EQ(interaction.shown().size(), 1u);
            EXPECT_EQ(interaction.shown()[0].text, msg::kKennwortWrong);
            EXPECT_EQ(interaction.shown()[0].icon, MessageIcon::Error);
        }
    }
}

// The user types the scripted entries one after the other and presses OK after each; an
// empty script means the user cancels.
class TypingUser : public KennwortDialog {
public:
    explicit TypingUser(std::deque<std::string> entries, bool cancelAtEnd)
        : entries_(std::move(entries)), cancelAtEnd_(cancelAtEnd) {}

    // Each call counts as one showing of the dialog. Wrong entries are retried within that
    // showing. When the script is used up the dialog cancels, and the EXPECT checks that the test
    // meant to end that way.
    bool exec(const KennwortEingabe& eingabe) override {
        ++shown;
        while (!entries_.empty()) {
            const std::string entry = entries_.front();
            entries_.pop_front();
            if (eingabe.OKBtnClick(entry, interaction)) {
                return true;
            }
        }
        EXPECT_TRUE(cancelAtEnd_);
        return false;
    }

    ScriptedInteraction interaction;
    int shown = 0;

private:
    std::deque<std::string> entries_;
    bool cancelAtEnd_;
};

TEST(KennwortPruefen, NoKennwortRequiredShowsNoDialog) {
    TypingUser user({}, true);
    // An empty required Kennwort returns true without showing the dialog.
    EXPECT_TRUE(KennwortPruefen("", user));
    EXPECT_EQ(user.shown, 0);
}

TEST(KennwortPruefen, AnyNumberOfWrongTriesThenTheRightOne) {
    TypingUser user({"", "Wolkenei", "wolken", "wolkenei"}, false);
    EXPECT_TRUE(KennwortPruefen("wolkenei", user));
    EXPECT_EQ(user.shown, 1);
    // Three wrong tries give three error messages, all within one showing.
    EXPECT_EQ(user.interaction.shown().size(), 3u);
}

TEST(KennwortPruefen, CancelIsAlwaysAllowed) {
    TypingUser user({"falsch"}, true);
    // Cancelling after a wrong try and cancelling without any try both return false.
    EXPECT_FALSE(KennwortPruefen("wolkenei", user));
    TypingUser silent({}, true);
    EXPECT_FALSE(KennwortPruefen("wolkenei", silent));
}

} // namespace
} // namespace velmo
