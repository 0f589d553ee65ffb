#pragma once

#include "qc/local_clock.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The protocol log of the quality-control run: one time-stamped line per event, kept to a
// maximum number of lines. The file is opened for every line and closed again, so nothing
// stays open between two lines. Lines are Windows-1252 with CR LF.
class TLogFile {
public:
    // Binds the file. append = false empties it; otherwise an existing file is kept and a
    // missing one created (a Failure when it cannot be). maxLines <= 0: no limit.
    TLogFile(std::filesystem::path fileName, bool append, int maxLines, Clock clock = localNow);

    // Appends "dd.mm.yyyy hh:mm:ss.zzz - message". When the file holds maxLines lines or more,
    // its first line is dropped first (one line per call). Fails with "Error Writing Log-File "
    // and the name when the file could not be opened at creation; a line that cannot be
    // appended is lost silently.
    void AddLine(std::string_view message);

    bool ready() const { return ready_; }
    const std::filesystem::path& fileName() const { return fileName_; }

private:
    void dropFirstLineAtLimit();

    bool ready_ = false;
    std::vector<std::string> lineBuffer_;
    int maxLines_ = 0;
    std::filesystem::path fileName_;
    Clock clock_;
};

// One protocol line without its line end: the time stamp "dd.mm.yyyy hh:mm:ss." with the
// milliseconds as three digits, " - " and the message.
std::string protocolLine(const LocalTimestamp& time, std::string_view message);

// The protocol log of the program directory: the program's name with ".log".
std::filesystem::path protocolLogPath(const std::filesystem::path& programDirectory);

} // namespace velmo
