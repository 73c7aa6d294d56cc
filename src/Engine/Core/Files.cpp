/*
 * Reads whole files up to a size limit, and judges relative paths by their parts alone, without
 * asking the disk.
 */
#include "Engine/Core/Files.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <fstream>

namespace Quorvane {

std::string ReadFile(const std::filesystem::path& file, std::size_t sizeLimit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        throw DataError("cannot be read: " + error.message());
    if (size > sizeLimit)
        throw DataError("is too large");

    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured comes up short, which fails the read and
    // throws.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw DataError("cannot be read");
    return bytes;
}

bool StaysInside(const std::filesystem::path& relativePath) {
    // Refuses any ".." part, even in "a/../b", which would end up inside.
    return !relativePath.empty() && relativePath.is_relative() &&
           relativePath.native().find('\0') == std::string::npos &&
           std::ranges::none_of(relativePath, [](const auto& part) { return part == ".."; });
}

} // namespace Quorvane
