/*
 * Builds the Failure for bad input from the file name, the line number and the reason; fail throws
 * it for the source's own file.
 */
#include "importing/record_source.h"

#include "common/failure.h"
#include "common/messages.h"

namespace velmo {

Failure inputLineFailure(const std::filesystem::path& file, long long line,
                         std::string_view reason) {
    return Failure(fillIn(msg::kImportLineError, {file.string(), std::to_string(line), reason}));
}

void RecordSource::fail(long long line, std::string_view reason) const {
    throw inputLineFailure(file_, line, reason);
}

} // namespace velmo
