/*
 * Compares two byte strings. On a difference it reports the first differing line of both, with
 * carriage returns and line feeds written out so that line-end differences show. matchesGolden
 * reads a written file and a file from the test data folder and hands both to sameBytes.
 */
#include "support/golden_file.h"

#include "support/temp_dir.h"

#include <algorithm>

namespace velmo::testing {

namespace {

// Line n (1-based) with its line end made visible.
std::string lineOf(const std::string& bytes, std::size_t start) {
    const auto end = bytes.find('\n', start);
    // A count of npos takes the rest of the text when the line has no line feed; otherwise the
    // line feed is kept so that it is shown.
    std::string line = bytes.substr(start, end == std::string::npos ? end : end + 1 - start);
    std::string shown;
    for (char c : line) {
        shown += c == '\r'   ? std::string("\\r")
                 : c == '\n' ? std::string("\\n")
                             : std::string(1, c);
    }
    return shown.empty() ? "<Dateiende>" : shown;
}

} // namespace

::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    const auto [a, e] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto offset = static_cast<std::size_t>(a - actual.begin());
    const auto lineNumber = 1 + std::count(actual.begin(), a, '\n');
    const auto lineStart = actual.rfind('\n', offset == 0 ? 0 : offset - 1);
    const std::size_t start = (offset == 0 || lineStart == std::string::npos) ? 0 : lineStart + 1;
    (void)e;
    return ::testing::AssertionFailure()
           << "line " << lineNumber << " differs\n  actual:   " << lineOf(actual, start)
           << "\n  expected: " << lineOf(expected, start);
}

::testing::AssertionResult matchesGolden(const std::filesystem::path& written,
                                         const std::string& goldenRelative) {
    return sameBytes(readBytes(written), readBytes(testData(goldenRelative)));
}

} // namespace velmo::testing
