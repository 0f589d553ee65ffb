/*
 * Tests IniFile, which reads and writes one INI file on disk, and the lookup of the station's
 * sessions file. Every call goes to the file as it is at that moment, so edits made between calls
 * are seen. A missing file reads as defaults and is only created by the first write. Writes leave
 * no temporary file behind, and a refused or failed write throws Failure and leaves the file as it
 * was.
 */
#include "common/failure.h"
#include "config/ini_file.h"
#include "config/session_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

TEST(IniFileTest, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
    TempDir dir;
    const IniFile file(dir / "sessions.ini");
    EXPECT_EQ(file.readString("S", "K", "dflt"), "dflt");
    EXPECT_EQ(file.readInteger("S", "K", 60), 60);
    EXPECT_FALSE(file.keyExists("S", "K"));
    // Reading a missing file does not create it.
    EXPECT_FALSE(std::filesystem::exists(file.path()));

    file.writeInteger("S", "Hoehe", -12);
    file.writeString("S", "Name", "Süd");
    // Written with CR LF and in Windows-1252, as the new file has no byte order mark.
    EXPECT_EQ(readBytes(file.path()), "[S]\r\nHoehe=-12\r\nName=S\xFC"
                                      "d\r\n");
    EXPECT_EQ(file.readInteger("s", "HOEHE", 0), -12);
    EXPECT_EQ(file.readString("S", "name", ""), "Süd");
    EXPECT_TRUE(file.keyExists("S", "Name"));
}

TEST(IniFileTest, EveryCallSeesTheFileAsItIsNow) {
    TempDir dir;
    const IniFile file(dir / "a.ini");
    file.writeString("S", "K", "1");
    // The file is changed behind IniFile's back, and the next read sees the new value, so nothing
    // is cached between calls.
    writeBytes(file.path(), "[S]\r\nK=2\r\n");
    EXPECT_EQ(file.readString("S", "K", ""), "2");
}

// readFlag is true for any integer other than zero, so $10 counts as well. "ja" is no integer, so
// the default true comes back, and a missing key also gives the default.
TEST(IniFileTest, FlagIsIntegerNotZero) {
    TempDir dir;
    writeBytes(dir / "a.ini", "[S]\r\nOn=1\r\nOff=0\r\nHex=$10\r\nBad=ja\r\n");
    const IniFile file(dir / "a.ini");
    EXPECT_TRUE(file.readFlag("S", "On", false));
    EXPECT_FALSE(file.readFlag("S", "Off", true));
    EXPECT_TRUE(file.readFlag("S", "Hex", false));
    EXPECT_TRUE(file.readFlag("S", "Bad", true));
    EXPECT_FALSE(file.readFlag("S", "Missing", false));
}

TEST(IniFileTest, DeleteKeyRemovesOnlyThatLine) {
    TempDir dir;
    writeBytes(dir / "a.ini", "; Kopf\r\n[S]\r\nA=1\r\nb=2\r\n");
    const IniFile file(dir / "a.ini");
    // B finds the stored b, and the comment line ahead of the section is kept.
    file.deleteKey("S", "B");
    EXPECT_EQ(readBytes(file.path()), "; Kopf\r\n[S]\r\nA=1\r\n");
    EXPECT_FALSE(file.keyExists("S", "b"));
}

TEST(IniFileTest, WriteLeavesNoTemporaryFileBehind) {
    TempDir dir;
    const IniFile file(dir / "sessions.ini");
    file.writeString("S", "K", "v");
    file.writeString("S", "K", "w");
    std::vector<std::string> names;
    // Only sessions.ini may remain after two writes.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"sessions.ini"});
}

TEST(IniFileTest, RefusedWriteLeavesFileUnchanged) {
    TempDir dir;
    writeBytes(dir / "a.ini", "[S]\r\nK=1\r\n");
    const IniFile file(dir / "a.ini");
    EXPECT_THROW(file.writeString("S", "K", "1\n[X]"), Failure);
    EXPECT_EQ(readBytes(file.path()), "[S]\r\nK=1\r\n");
}

TEST(IniFileTest, WriteIntoMissingDirectoryFailsCleanly) {
    TempDir dir;
    // The missing directory is not created; the write throws Failure instead.
    const IniFile file(dir / "nowhere" / "a.ini");
    EXPECT_THROW(file.writeString("S", "K", "1"), Failure);
}

TEST(SessionFileTest, NameIsMatchedWithoutRegardToCase) {
    TempDir dir;
    // With no file present, the path uses the lower-case name, but an existing file whose name
    // differs only in case is found and used.
    EXPECT_EQ(sessionFilePath(dir.path()), dir / "sessions.ini");
    writeBytes(dir / "Sessions.ini", "[Allgemein]\r\nAktiv=Hof\r\n");
    EXPECT_EQ(sessionFilePath(dir.path()), dir / "Sessions.ini");
    // activeSection takes the Aktiv value from the Allgemein section.
    EXPECT_EQ(activeSection(sessionFile(dir.path()).load()), "Hof");
}

} // namespace
} // namespace velmo
