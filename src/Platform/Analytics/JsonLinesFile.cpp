#include "Platform/Analytics/JsonLinesFile.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/Mapping.h"

#include <fmt/format.h>

#include <fstream>

namespace Quorvane::Platform {

void JsonLinesFile::Append(const Json& value) {
    if (_path.empty())
        return;
    // An SDK takes any text it is given, and so does this one: bytes that are no UTF-8 are replaced.
    const std::string line = ToJsonText(value) + '\n';
    if (line.size() > _maxBytes)
        return LogWarning(fmt::format("A line of {} bytes is more than the analytics log {} holds, and is dropped.",
                                      line.size(), _path.string()));
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    {
        std::ofstream file(_path, std::ios::app | std::ios::binary);
        file << line;
        if (!file)
            return ReportTrouble("cannot write to");
    }
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    if (!error && size > _maxBytes)
        DropOlderLines(size, line.size());
}

void JsonLinesFile::DropOlderLines(std::uintmax_t size, std::size_t newest) {
    try {
        const std::string text = ReadFile(_path, static_cast<std::size_t>(size) + 1);
        if (text.size() <= _maxBytes)
            return;
        // The older half goes, but never the newest line: where it is longer than that half, the older lines go only
        // as far as it takes for the rest to fit.
        const std::size_t half = text.size() / 2;
        const std::size_t from = half + newest <= text.size() ? half : text.size() - _maxBytes;
        // The kept part begins with the first line that starts at or after `from`, so no line is cut.
        std::size_t start = text.find('\n', from - 1);
        start = start == std::string::npos ? text.size() : start + 1;
        std::ofstream file(_path, std::ios::trunc | std::ios::binary);
        file.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
        if (!file)
            ReportTrouble("cannot shorten");
    } catch (const std::exception&) {
        ReportTrouble("cannot read");
    }
}

void JsonLinesFile::ReportTrouble(const std::string& what) {
    if (std::exchange(_troubleReported, true))
        return;
    LogWarning("The analytics log " + what + " " + _path.string());
}

} // namespace Quorvane::Platform
