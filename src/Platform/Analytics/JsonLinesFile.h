// A log of JSON values, one a line, that never grows past its bound: when a line takes it over, the older half of
// the lines goes, or, beside a new line longer than that half, as many of the oldest as it takes to fit it. A line
// larger than the whole bound is refused, and the file stays as it was.
#pragma once

#include "Engine/Serialization/Json.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace Quorvane::Platform {

class JsonLinesFile {
public:
    static constexpr std::size_t DefaultMaxBytes = 1 << 20;

    /// With an empty path nothing is kept.
    explicit JsonLinesFile(std::filesystem::path path, std::size_t maxBytes = DefaultMaxBytes)
        : _path(std::move(path)), _maxBytes(maxBytes) {}

    /// Troubles with the disk are logged once, and the line is lost. A line larger than the bound is dropped with a
    /// warning, every time.
    void Append(const Json& value);

private:
    /// `newest` is the length of the line just appended, which stays.
    void DropOlderLines(std::uintmax_t size, std::size_t newest);
    void ReportTrouble(const std::string& what);

    std::filesystem::path _path;
    std::size_t _maxBytes;
    bool _troubleReported = false;
};

} // namespace Quorvane::Platform
