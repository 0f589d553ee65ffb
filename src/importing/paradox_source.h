#pragma once

#include "importing/record_source.h"

#include <filesystem>
#include <memory>

namespace velmo {

// A Paradox table (.db) as older logger software writes it, read with pxlib: the columns of
// the raw table, `Zeit` a time stamp (or a date) field, the values number, integer or
// text fields. An empty number field is a missing reading.
std::unique_ptr<RecordSource> openParadoxTable(const std::filesystem::path& file);

} // namespace velmo
