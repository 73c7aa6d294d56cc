#include "Platform/Analytics/JsonLinesFile.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/Mapping.h"

#include <fstream>

namespace Quorvane::Platform {

void JsonLinesFile::Append(const Json& value) {
    if (_path.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    {
        std::ofstream file(_path, std::ios::app | std::ios::binary);
        // An SDK takes any text it is given, and so does this one: bytes that are no UTF-8 are replaced.
        file << ToJsonText(value) << '\n';
        if (!file)
            return ReportTrouble("cannot write to");
    }
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    if (!error && size > _maxBytes)
        DropOlderHalf(size);
}

void JsonLinesFile::DropOlderHalf(std::uintmax_t size) {
    try {
        const std::string text = ReadFile(_path, static_cast<std::size_t>(size) + 1);
        // The kept part starts at a line's beginning, so no line is cut.
        std::size_t start = text.find('\n', text.size() / 2);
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
