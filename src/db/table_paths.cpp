#include "db/table_paths.h"

namespace velmo {

namespace {

// Start of the file name within a path with "/" or "\" separators.
std::size_t fileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace

std::string tableNameOfPath(std::string_view path) {
    const std::string_view name = path.substr(fileNameStart(path));
    return std::string(name.substr(0, name.find('.')));
}

} // namespace velmo
