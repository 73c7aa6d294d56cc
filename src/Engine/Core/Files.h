#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Quorvane {

/// The bytes of a file. Throws DataError when it cannot be read or is larger than `sizeLimit`.
std::string ReadFile(const std::filesystem::path& file, std::size_t sizeLimit = 64 << 20);

/// Whether a path from outside, once appended to a folder, names something inside that folder.
bool StaysInside(const std::filesystem::path& relativePath);

} // namespace Quorvane
