/*
 * Makes a uniquely named folder under the system's temporary path, fills it on request and removes
 * it at the end.
 */
#include "Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Quorvane::Testing {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a string that can be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "tuppence-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder.");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which a destructor must
    // not do.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& relativePath,
                                             std::string_view content) const {
    const std::filesystem::path file = _path / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the content is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::filesystem::path SourceFolder() {
    return TUPPENCE_SOURCE_DIR;
}

} // namespace Quorvane::Testing
