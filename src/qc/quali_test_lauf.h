#pragma once

#include "common/interaction.h"
#include "config/messprog.h"
#include "db/table.h"
#include "qc/korrektur_durchgang.h"
#include "qc/local_clock.h"
#include "qc/log_file.h"
#include "qc/messwert_liste.h"
#include "qc/pruef_zeitraum.h"
#include "qc/variabilitaetspruefung.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace velmo {

// One run of the set-up dialog of the variability and plausibility test (the state behind
// TAnsichtQualiDlg1): the period, the check list, the protocol log and the outcome.
class QualiTestLauf {
public:
    QualiTestLauf(std::filesystem::path programDirectory, Table& raw, AttributeList& attributes,
                  Interaction& interaction, Clock clock = localNow,
                  FileRemover remove = removeFile);

    // Before the dialog shows: the period from the first to the last raw date, the protocol
    // log opened ("*** Protokolldatei geoeffnet ***"), the check list built and checked.
    void oeffnen();

    PruefZeitraum& zeitraum() { return zeitraum_; }
    MesswertListe& liste() { return liste_; }

    // "&OK": the test with its protocol lines. progress: the bar from 0 to 12.
    void WeiterButton1Click(const std::function<void(int)>& progress = {});

    // After the dialog: with OK the correction question (when errors were found) and
    // "*** Protokolldatei geschlossen ***"; with cancel "*** Programmablauf abgebrochen ***".
    void schliessen(bool ok);

    bool errorsFound() const { return ergebnis_.errorsFound; }
    int errorCount() const { return ergebnis_.errorCount; }
    bool errorLogReset() const { return ergebnis_.errorLogReset; }
    bool cancelled() const { return cancelled_; }
    bool answer() const { return answer_; }

private:
    std::filesystem::path programDirectory_;
    Table& raw_;
    AttributeList& attributes_;
    Interaction& interaction_;
    Clock clock_;
    FileRemover remove_;
    PruefZeitraum zeitraum_;
    MesswertListe liste_;
    std::unique_ptr<TLogFile> protocol_;
    PruefErgebnis ergebnis_;
    bool cancelled_ = false;
    bool answer_ = false;
};

// The set-up dialog: shown modally over a prepared run; true when it closed with "&OK" (the
// test has then run), false when it was cancelled.
class QualiTestDialog {
public:
    virtual ~QualiTestDialog() = default;
    virtual bool exec(QualiTestLauf& lauf) = 0;
};

// What the command did.
struct QualiTestErgebnis {
    bool ran = false; // the test ran to its end
    int errorCount = 0;
};

// The command "&Variabilitäts und Plausibilitätstest" (VariPlausiSpeedButton1Click) after the
// main window has shown its raw data: refuses without limits (no key QK1 in the active
// section), runs the set-up dialog with the test, tells when nothing was found or when
// Error.log could not be reset, and, when the user wants to correct the errors found, runs the
// correction walk (ansicht may be null where there is no window to walk in).
QualiTestErgebnis VariPlausiSpeedButton1Click(const std::filesystem::path& programDirectory,
                                              Table& raw, AttributeList& attributes,
                                              Interaction& interaction, QualiTestDialog& dialog,
                                              KorrekturAnsicht* ansicht, Clock clock = localNow,
                                              FileRemover remove = removeFile);

} // namespace velmo
