#pragma once

#include "common/interaction.h"
#include "db/table.h"
#include "editing/correction_form.h"
#include "qc/kennwort.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmo {

// What the correction walk needs of the main window and its dialogs.
class KorrekturAnsicht {
public:
    virtual ~KorrekturAnsicht() = default;
    // The raw grid on the error's field and record (1-based); the grid stops updating until
    // fehlerErledigt().
    virtual void zeigeFehler(const std::string& fieldName, long long record) = 0;
    // The Kennwort dialog of the gate.
    virtual KennwortDialog& kennwortDialog() = 0;
    // The correction dialog, modally.
    virtual CorrectionResult zeigeKorrektur(CorrectionForm& form) = 0;
    // The error is done: the grid updates again and shows the raw table as it now is.
    virtual void fehlerErledigt() = 0;
};

// The inputs of the correction dialog for the error in record r (1-based) of the field:
// previous value from record r - 1 (record 2 for r = 1), next value from record r + 1 (the
// record itself for the last one), the texts of the three records with "#NV" where there is
// none, and the limits of the error line as they stand. Leaves the table on record r.
CorrectionInputs korrekturEingaben(Table& raw, int field, long long record,
                                   const std::vector<std::string>& errorLine);

// The correction walk over the errors of the latest run of Error.log, as many as the run
// wrote: for each, the grid moves to it, the Kennwort gate asks (the file is read anew each
// time; a refusal is told and the walk goes on), and the correction dialog opens. A value
// accepted there is written into the raw table at the dialog's position; "&Weiter" goes on
// to the next error, "&Abbrechen" ends the walk. Corrections get no change entry.
void Korrekturdurchgang(const std::filesystem::path& programDirectory, Table& raw, int errorCount,
                        KorrekturAnsicht& ansicht, Interaction& interaction);

} // namespace velmo
