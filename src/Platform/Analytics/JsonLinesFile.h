// A log of JSON values, one a line, that never grows past its bound: when a line takes it over, the older half of
// the lines goes.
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

    /// Troubles with the disk are logged once, and the line is lost.
    void Append(const Json& value);

private:
    void DropOlderHalf(std::uintmax_t size);
    void ReportTrouble(const std::string& what);

    std::filesystem::path _path;
    std::size_t _maxBytes;
    bool _troubleReported = false;
};

} // namespace Quorvane::Platform
