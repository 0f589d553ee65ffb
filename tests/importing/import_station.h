#pragma once

#include "common/interaction.h"
#include "importing/raw_import.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmo::testing {

// A station folder for the import tests: sessions.ini with one program (section "Station",
// raw table "roh.db", record interval 10 minutes) whose channels are "t2m  " and "rf   ", so
// the raw table has Zeit and t2m___Min/Med/Max/Anz, rf____Min/Med/Max/Anz. The table does not
// exist until an import (or createTable) makes it.
class ImportStation {
public:
    // extraSessionLines: lines appended to sessions.ini (e.g. a mapping section).
    explicit ImportStation(const std::string& extraSessionLines = "");

    const std::filesystem::path& home() const { return dir_.path(); }
    std::filesystem::path rawFile() const { return dir_ / "roh.db"; }
    // A file in the station folder with the given bytes.
    std::filesystem::path file(const std::string& name, const std::string& bytes) const;

    ImportSummary import(const std::vector<std::filesystem::path>& files,
                         ImportOptions options = {});
    ScriptedInteraction& interaction() { return interaction_; }

    // Every record as "Zeit|v1|v2|..." in key order, values as SQLite prints them ("" for NULL).
    std::vector<std::string> rows() const;
    // One field of every record in key order.
    std::vector<std::string> column(const std::string& field) const;
    // Runs SQL on the raw table directly.
    void sql(const std::string& statement) const;

private:
    TempDir dir_;
    ScriptedInteraction interaction_;
};

} // namespace velmo::testing
