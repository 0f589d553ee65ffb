/*
 * Finishes a write through a temporary file: the filled temporary is renamed over the target and
 * removed only when the rename fails. The rename's error code is answered, and errors from the
 * removal are ignored.
 */
#include "common/replace_file.h"

namespace velmo {

std::error_code replaceByTemporary(const std::filesystem::path& temporary,
                                   const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        discardTemporary(temporary);
    }
    return error;
}

void discardTemporary(const std::filesystem::path& temporary) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
}

} // namespace velmo
