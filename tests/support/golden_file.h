#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace velmo::testing {

// Compares a written file byte for byte with the expected one; a difference names the first
// differing line (1-based) and shows both versions of it.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);

// The same against a golden file under tests/.
::testing::AssertionResult matchesGolden(const std::filesystem::path& written,
                                         const std::string& goldenRelative);

} // namespace velmo::testing
