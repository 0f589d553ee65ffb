/*
 * Runs one variability and plausibility test from its command. VariPlausiSpeedButton1Click first
 * checks that the active section has limits, then builds a QualiTestLauf, prepares it with
 * oeffnen, lets the dialog run it and closes it with schliessen. The run owns the protocol log
 * only between oeffnen and schliessen, and WeiterButton1Click writes to that log and to the stored
 * result, so it must come between those two calls. The command then reads the result through the
 * getters and may start the correction walk.
 */
#include "qc/quali_test_lauf.h"

#include "common/messages.h"
#include "config/session_file.h"
#include "qc/quality_limits.h"

namespace velmo {

QualiTestLauf::QualiTestLauf(std::filesystem::path programDirectory, Table& raw,
                             AttributeList& attributes, Interaction& interaction, Clock clock,
                             FileRemover remove)
    : programDirectory_(std::move(programDirectory)), raw_(raw), attributes_(attributes),
      interaction_(interaction), clock_(std::move(clock)), remove_(std::move(remove)),
      zeitraum_(raw) {}

void QualiTestLauf::oeffnen() {
    // The list is emptied before FuelleMesswerte fills it, so the filling starts from an empty
    // list each time the dialog is prepared.
    liste_.clear();
    zeitraum_.setVon(zeitraum_.firstDate(), interaction_);
    zeitraum_.setBis(zeitraum_.lastDate(), interaction_);
    // The log is created here and released in schliessen. WeiterButton1Click dereferences it, so
    // it can only run after oeffnen.
    protocol_ = std::make_unique<TLogFile>(protocolLogPath(programDirectory_), true, 1000, clock_);
    protocol_->AddLine(msg::kProtocolOpened);
    liste_.FuelleMesswerte(raw_.fieldNames(), attributes_);
}

void QualiTestLauf::WeiterButton1Click(const std::function<void(int)>& progress) {
    protocol_->AddLine(msg::kProtocolTestStarted);
    PruefAuftrag auftrag;
    auftrag.programDirectory = programDirectory_;
    auftrag.startRecord = zeitraum_.startRecord();
    auftrag.endRecord = zeitraum_.endRecord();
    auftrag.items = &liste_.items();
    auftrag.progress = progress;
    auftrag.remove = remove_;
    // ergebnis_ is replaced as a whole. When Error.log could not be reset, errorLogReset comes
    // back false and nothing is tested; this method does not check it, the command does.
    ergebnis_ = Variabilitaetspruefung(raw_, auftrag, *protocol_);
    // The count and end lines are written only when errors were found, so a run without errors
    // adds only the start line here.
    if (ergebnis_.errorsFound) {
        protocol_->AddLine(
            fillIn(msg::kProtocolErrorsFound, {std::to_string(ergebnis_.errorCount)}));
        protocol_->AddLine(msg::kProtocolTestEnded);
    }
}

// answer_ changes only on OK with errors found, so a cancel or an error-free run leaves its
// previous value, false for a new run. Both branches rewind the raw table to its first record.
void QualiTestLauf::schliessen(bool ok) {
    if (ok) {
        if (ergebnis_.errorsFound) {
            answer_ = interaction_.showMessage(
                          fillIn(msg::kQualiAskCorrection, {std::to_string(ergebnis_.errorCount)}),
                          MessageIcon::Error, ButtonYes | ButtonNo) == ButtonYes;
        }
        raw_.first();
        protocol_->AddLine(msg::kProtocolClosed);
        cancelled_ = false;
    } else {
        raw_.first();
        protocol_->AddLine(msg::kProtocolCancelled);
        cancelled_ = true;
    }
    // Dropping the log closes the protocol; after this, WeiterButton1Click needs a new oeffnen.
    protocol_.reset();
}

QualiTestErgebnis VariPlausiSpeedButton1Click(const std::filesystem::path& programDirectory,
                                              Table& raw, AttributeList& attributes,
                                              Interaction& interaction, QualiTestDialog& dialog,
                                              KorrekturAnsicht* ansicht, Clock clock,
                                              FileRemover remove) {
    QualiTestErgebnis result;
    const IniDocument sessions = sessionFile(programDirectory).load();
    // Only key QK1 is checked. Without it the command warns and returns ran false before any
    // dialog or log is opened.
    if (!sessions.value(activeSection(sessions), qkKey(1))) {
        interaction.warning(msg::kQkMissing);
        return result;
    }
    QualiTestLauf lauf(programDirectory, raw, attributes, interaction, std::move(clock),
                       std::move(remove));
    lauf.oeffnen();
    // dialog.exec returns true for OK, so its result decides whether schliessen writes the closed
    // line or the cancelled line.
    lauf.schliessen(dialog.exec(lauf));
    if (lauf.cancelled()) {
        return result;
    }
    if (!lauf.errorLogReset()) {
        // A test that could not run is not a test without errors.
        interaction.error(msg::kQualiErrorLogNotReset);
        return result;
    }
    result.ran = true;
    result.errorCount = lauf.errorCount();
    if (!lauf.errorsFound()) {
        interaction.warning(msg::kQualiNoErrors);
    }
    // The correction walk needs a yes answer, errors found and a window. With ansicht null the
    // result still reports that the test ran and how many errors it counted.
    if (lauf.answer() && lauf.errorsFound() && ansicht != nullptr) {
        Korrekturdurchgang(programDirectory, raw, lauf.errorCount(), *ansicht, interaction);
    }
    return result;
}

} // namespace velmo
