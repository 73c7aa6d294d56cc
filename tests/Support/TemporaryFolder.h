#pragma once

#include <filesystem>
#include <string_view>

namespace Quorvane::Testing {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file, making the folders on its way, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& relativePath, std::string_view content) const;

private:
    std::filesystem::path _path;
};

/// The root of the repository.
std::filesystem::path SourceFolder();

} // namespace Quorvane::Testing
