/*
 * Reads one key each for the window caption and the status bar. Every call loads sessions.ini
 * afresh through open, so it sees the file as it is now. open resolves an empty section name to
 * the active section.
 */
#include "config/caption_reads.h"

#include "common/messages.h"
#include "config/session_file.h"

namespace velmo {

namespace {

// The document and the section to read: the given one or the active one.
std::pair<IniDocument, std::string> open(const std::filesystem::path& programDirectory,
                                         std::string_view section) {
    IniDocument document = sessionFile(programDirectory).load();
    // A non-empty section name is used as given.
    std::string name = section.empty() ? activeSection(document) : std::string(section);
    return {std::move(document), std::move(name)};
}

} // namespace

std::string readProgramTitle(const std::filesystem::path& programDirectory,
                             std::string_view section) {
    // The document and the resolved name come back together and are bound by structured binding.
    const auto [document, name] = open(programDirectory, section);
    return document.text(name, key::kTitle, msg::kNoTitle);
}

int readStationNumber(const std::filesystem::path& programDirectory, std::string_view section) {
    const auto [document, name] = open(programDirectory, section);
    return document.integer(name, key::kStationNumber, 0);
}

std::string readStationName(const std::filesystem::path& programDirectory,
                            std::string_view section) {
    const auto [document, name] = open(programDirectory, section);
    return document.text(name, key::kStationNameCaption, msg::kNoStationName);
}

} // namespace velmo
