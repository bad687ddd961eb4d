#pragma once
// Reading a service's log file while the service runs: a test that signals the service waits
// for the line that says the service acted on it.
#include <filesystem>
#include <string>
#include <string_view>

namespace glimbo::service::testing {

// The `occurrence`-th line (1 for the first) of the file holding `needle`, waiting up to ten
// seconds for it to be written; empty when it never is.
std::string AwaitLogLine(const std::filesystem::path& file, std::string_view needle, int occurrence = 1);

}  // namespace glimbo::service::testing
