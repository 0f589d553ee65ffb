/*
 * Tests reading and writing the QK entries and the Status pairs of a station section in
 * sessions.ini. This covers parsing the lists in doubled quotes, the failures for malformed
 * entries, the stored forms, and rewriting a section. The readers take an IniDocument parsed from
 * bytes and a section name. writeQualityLimits is called with a document or with a folder, and
 * reading back after a write has to give the same limits.
 */
#include "common/failure.h"
#include "config/ini_document.h"
#include "qc/quality_limits.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmo {
namespace {

IniDocument document(const std::string& text) {
    return IniDocument::fromBytes(text);
}

const std::vector<std::string> kChannels = {"t2m  ", "rf   ", "akku "};

// QK1 is missing and QK2 holds two double quotes; both read as not set. The key "qk7" is found in
// lower case. Entry n is at index n - 1.
TEST(QKEntriesReadTest, ReadsStoredEntriesWithTheirBlanksAndFurtherChannels) {
    const IniDocument ini =
        document("[Hof]\r\n"
                 "QK2=\"\"\r\n"
                 "QK3=\"\"t2m  \",\"-37\",\"43\",\"10\",\"0\"\"\r\n"
                 "qk7=\"\"rf   \",\"3\",\"100\",\"50\",\"2\",\"akku \",\"t2m  \"\"\r\n"
                 "QK11=\"\"\",\"5\",\"\",\"\",\"0\"\"\r\n");
    const auto entries = readQKEntries(ini, "Hof");

    EXPECT_FALSE(entries[0].isSet()); // QK1 missing
    EXPECT_FALSE(entries[1].isSet()); // two double quotes
    EXPECT_EQ(entries[2].code, "t2m  ");
    EXPECT_EQ(entries[2].lower, "-37");
    EXPECT_EQ(entries[2].upper, "43");
    EXPECT_EQ(entries[2].variability, "10");
    EXPECT_TRUE(entries[2].furtherChannels.empty());
    EXPECT_EQ(entries[6].code, "rf   ");
    EXPECT_EQ(entries[6].furtherChannels, (std::vector<std::string>{"akku ", "t2m  "}));
    // Set by its lower limit alone.
    EXPECT_TRUE(entries[10].isSet());
    EXPECT_EQ(entries[10].code, "");
    EXPECT_EQ(entries[10].lower, "5");
}

TEST(QKEntriesReadTest, ItemsBeyondTheCountAreNotChannels) {
    const IniDocument ini =
        document("[Hof]\r\nQK1=\"\"wr   \",\"0\",\"360\",\"360\",\"1\",\"a\",\"b\"\"\r\n");
    // The count of 1 makes only "a" a further channel; "b" after it is ignored.
    EXPECT_EQ(readQKEntries(ini, "Hof")[0].furtherChannels, std::vector<std::string>{"a"});
}

struct MalformedEntry {
    const char* name;
    const char* value;
    const char* messagePart;
};

class QKEntryMalformedTest : public ::testing::TestWithParam<MalformedEntry> {};

// Each malformed QK4 value makes readQKEntries throw a Failure whose text names the key and
// contains the reason given in the case.
TEST_P(QKEntryMalformedTest, OpeningFailsWithAClearMessage) {
    const IniDocument ini = document(std::string("[Hof]\r\nQK4=") + GetParam().value + "\r\n");
    try {
        readQKEntries(ini, "Hof");
        FAIL() << "no failure for " << GetParam().value;
    } catch (const Failure& failure) {
        const std::string text = failure.what();
        EXPECT_NE(text.find("QK4"), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().messagePart), std::string::npos) << text;
    }
}

// The cases are: four items where five are needed, a count that is no number, a negative count,
// and a count of 2 with only one channel listed. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Entries, QKEntryMalformedTest,
    ::testing::Values(MalformedEntry{"FourItems", "\"\"tbn  \",\"1\",\"2\",\"3\"\"", "4 statt"},
                      MalformedEntry{"CountNotANumber", "\"\"tbn  \",\"1\",\"2\",\"3\",\"x\"\"",
                                     "keine gültige ganze Zahl"},
                      MalformedEntry{"NegativeCount", "\"\"tbn  \",\"1\",\"2\",\"3\",\"-1\"\"",
                                     "keine gültige ganze Zahl"},
                      MalformedEntry{"FewerChannelsThanCount",
                                     "\"\"tbn  \",\"1\",\"2\",\"3\",\"2\",\"t2m  \"\"",
                                     "nennt 2 weitere Kanäle, enthält aber nur 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The result always has one pair per channel.
TEST(QKStatusReadTest, PairsFollowTheChannelsAndMissingFlagsAreFree) {
    struct Case {
        const char* status;
        std::vector<QKStatusPair> expected;
    };
    // With no key, the pairs come from the padded channel codes with flag "0". A code with no flag
    // after it counts as "0". Pairs beyond the third channel are dropped.
    const std::vector<Case> cases = {
        {"Status=\"\"t2m  \",\"0\",\"rf   \",\"1\",\"akku\",\"1\"\"",
         {{"t2m  ", "0"}, {"rf   ", "1"}, {"akku", "1"}}},
        // Missing key: the channels' codes, all free.
        {"", {{"t2m  ", "0"}, {"rf   ", "0"}, {"akku ", "0"}}},
        // Ends after a code: that channel's flag counts as free.
        {"Status=\"\"t2m  \",\"1\",\"rf   \"\"", {{"t2m  ", "1"}, {"rf   ", "0"}, {"akku ", "0"}}},
        // More pairs than channels: only the channels' pairs.
        {"Status=\"\"a\",\"1\",\"b\",\"1\",\"c\",\"1\",\"d\",\"1\"\"",
         {{"a", "1"}, {"b", "1"}, {"c", "1"}}},
    };
    for (const Case& c : cases) {
        const auto status =
            readQKStatus(document(std::string("[Hof]\r\n") + c.status + "\r\n"), "Hof", kChannels);
        ASSERT_EQ(status.size(), c.expected.size()) << c.status;
        for (std::size_t i = 0; i < status.size(); ++i) {
            EXPECT_EQ(status[i].code, c.expected[i].code) << c.status << " pair " << i;
            EXPECT_EQ(status[i].flag, c.expected[i].flag) << c.status << " pair " << i;
        }
    }
}

// The stored order is code, lower, upper, variability, the count of further channels, then the
// channels. An entry that is not set is stored as two double quotes.
TEST(QKEntryFormatTest, StoredForms) {
    TQKEintrag t2m{"t2m  ", "-37", "43", "10", {}};
    EXPECT_EQ(formatQKEntry(t2m), "\"\"t2m  \",\"-37\",\"43\",\"10\",\"0\"\"");
    TQKEintrag humidity{"rf   ", "3", "100", "50", {"akku ", "t2m  "}};
    EXPECT_EQ(formatQKEntry(humidity),
              "\"\"rf   \",\"3\",\"100\",\"50\",\"2\",\"akku \",\"t2m  \"\"");
    EXPECT_EQ(formatQKEntry(TQKEintrag{}), "\"\"");
    // Further channels alone do not set an entry.
    EXPECT_EQ(formatQKEntry(TQKEintrag{"", "", "", "", {"gs   "}}), "\"\"");
    // The second argument limits how many pairs are written: 2 drops the pair for "x".
    EXPECT_EQ(formatQKStatus({{"t2m  ", "0"}, {"akku", "1"}, {"x", "1"}}, 2),
              "\"\"t2m  \",\"0\",\"akku\",\"1\"\"");
    EXPECT_EQ(formatQKStatus({}, 0), "\"\"");
}

// Every QK key of the section is removed wherever it stood, and QK1 to QK12 are appended in order
// at the end of the section, with unset entries as two double quotes. Status is rewritten in place
// and cut to the three channels. The QK1 in the other section stays as it was.
TEST(QKWriteTest, EntryKeysMoveToTheEndOfTheSectionInOrder) {
    IniDocument ini =
        document("[Allgemein]\r\n"
                 "Aktiv=Hof\r\n"
                 "[Hof]\r\n"
                 "QK3=\"\"t2m  \",\"-50\",\"43\",\"10\",\"0\"\"\r\n"
                 "Bezeichnung=Hof\r\n"
                 "Status=\"\"t2m  \",\"0\",\"rf   \",\"0\",\"akku\",\"0\",\"x\",\"1\"\"\r\n"
                 "QK1=alt\r\n"
                 "Hoehe=230\r\n"
                 "[Danach]\r\n"
                 "QK1=bleibt\r\n");
    QualityLimits limits;
    limits.entry(3) = {"t2m  ", "-37", "43", "10", {}};
    limits.entry(7) = {"rf   ", "3", "100", "50", {"akku "}};
    limits.status = {{"t2m  ", "0"}, {"rf   ", "0"}, {"akku", "1"}, {"x", "1"}};
    writeQualityLimits(ini, "Hof", limits, kChannels.size());

    EXPECT_EQ(ini.toBytes(), "[Allgemein]\r\n"
                             "Aktiv=Hof\r\n"
                             "[Hof]\r\n"
                             "Bezeichnung=Hof\r\n"
                             "Status=\"\"t2m  \",\"0\",\"rf   \",\"0\",\"akku\",\"1\"\"\r\n"
                             "Hoehe=230\r\n"
                             "QK1=\"\"\r\n"
                             "QK2=\"\"\r\n"
                             "QK3=\"\"t2m  \",\"-37\",\"43\",\"10\",\"0\"\"\r\n"
                             "QK4=\"\"\r\n"
                             "QK5=\"\"\r\n"
                             "QK6=\"\"\r\n"
                             "QK7=\"\"rf   \",\"3\",\"100\",\"50\",\"1\",\"akku \"\"\r\n"
                             "QK8=\"\"\r\n"
                             "QK9=\"\"\r\n"
                             "QK10=\"\"\r\n"
                             "QK11=\"\"\r\n"
                             "QK12=\"\"\r\n"
                             "[Danach]\r\n"
                             "QK1=bleibt\r\n");
}

TEST(QKWriteTest, WrittenSettingsReadBackTheSame) {
    testing::TempDir dir;
    testing::writeBytes(dir / "sessions.ini", "[Allgemein]\r\nAktiv=Hof\r\n[Hof]\r\n");
    QualityLimits limits;
    limits.entry(1) = {"wr   ", "0", "360", "360", {}};
    limits.entry(12) = {"gs   ", "-5", "1300", "200", {"t2m  ", "rf   "}};
    limits.status = {{"t2m  ", "1"}, {"rf   ", "1"}, {"akku ", "0"}};
    // This overload writes to sessions.ini in the given folder.
    writeQualityLimits(dir.path(), "Hof", limits, kChannels.size());

    const QualityLimits read = readQualityLimits(dir.path(), "Hof", kChannels);
    // All kQKParameterCount entries have to match field by field, including the ones that are not
    // set.
    for (int n = 1; n <= kQKParameterCount; ++n) {
        const TQKEintrag& a = limits.entry(n);
        const TQKEintrag& b = read.entry(n);
        EXPECT_EQ(a.code, b.code) << n;
        EXPECT_EQ(a.lower, b.lower) << n;
        EXPECT_EQ(a.upper, b.upper) << n;
        EXPECT_EQ(a.variability, b.variability) << n;
        EXPECT_EQ(a.furtherChannels, b.furtherChannels) << n;
    }
    ASSERT_EQ(read.status.size(), 3u);
    EXPECT_EQ(read.status[1].code, "rf   ");
    EXPECT_TRUE(read.status[1].assigned());
    EXPECT_FALSE(read.status[2].assigned());
}

} // namespace
} // namespace velmo
