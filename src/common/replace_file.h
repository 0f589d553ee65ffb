#pragma once

#include <filesystem>
#include <system_error>

namespace velmo {

// The last step of writing a file safely: a writer fills a temporary file beside the target,
// then this renames it over the target. On failure the temporary file is removed and the
// target (an earlier file of the same name) is left as it was; the error is answered.
std::error_code replaceByTemporary(const std::filesystem::path& temporary,
                                   const std::filesystem::path& target);

// Removes a temporary file that will not be used, quietly.
void discardTemporary(const std::filesystem::path& temporary);

} // namespace velmo
