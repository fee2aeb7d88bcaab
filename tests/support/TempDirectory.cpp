/*
 * Lets mkdtemp replace the X's of a name pattern in place, and keeps the result as the path.
 */
#include "support/TempDirectory.hpp"

#include "engine/core/Error.hpp"

#include <cstdlib>

namespace test {

TempDirectory::TempDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "nubo-test-XXXXXX";
    engine::ensure(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary directory");
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace test
