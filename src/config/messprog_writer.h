#pragma once

#include "config/messprog.h"

#include <filesystem>

namespace velmo {

// Writes a measurement program to the program directory's sessions.ini: Aktiv of Allgemein,
// then in the program's section the single keys, the channel lines MW1 to MWn and the
// fourteen tables, in this order. DBPfad, Mittelwertzeit, ExportDir, the quality-control keys
// and channel lines beyond n keep what the file holds. The file is replaced once, atomically,
// with all keys; a failure leaves it as it was.
void writeMessProg(const std::filesystem::path& programDirectory, const TMessProg& program);

} // namespace velmo
