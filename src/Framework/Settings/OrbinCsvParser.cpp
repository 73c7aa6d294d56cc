/*
 * Turns comma-separated text into key rows in two steps: CreateCsvMatrix cuts it into a
 * rectangular matrix, and Parse maps the rows after the header to GameKeysData. Field counts are
 * checked before fields are indexed, so a short line ends in a DataError and not in a partial
 * result.
 */
#include "Framework/Settings/OrbinCsvParser.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

// The line itself is not quoted: it may hold a key.
void RequireFields(std::size_t line, std::size_t found, std::size_t needed) {
    if (found < needed)
        throw DataError(fmt::format("line {}: expected {} fields, found {}", line, needed, found));
}

} // namespace

std::vector<std::vector<std::string>> TextAssetExtension::CreateCsvMatrix(TextAsset text) {
    if (!text) {
        LogError("CSV File is null.");
        return {};
    }
    std::vector<std::string_view> lines = Strings::Split(*text, '\n');
    while (!lines.empty() && Strings::IsBlank(lines.back()))
        lines.pop_back();

    std::vector<std::vector<std::string>> matrix;
    for (const std::string_view line : lines) {
        const std::vector<std::string_view> fields = Strings::Split(line, ',');
        // The first line sets the width: after a header of 4 fields, a line of 5 loses its last
        // and a line of 3 throws.
        const std::size_t columns = matrix.empty() ? fields.size() : matrix[0].size();
        RequireFields(matrix.size() + 1, fields.size(), columns);
        matrix.emplace_back(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(columns));
    }
    return matrix;
}

std::vector<GameKeysData> OrbinCsvParser::Parse(TextAsset text) const {
    const auto matrix = TextAssetExtension::CreateCsvMatrix(text);
    std::vector<GameKeysData> rows;
    for (std::size_t i = 1; i < matrix.size(); ++i) {
        const std::vector<std::string>& fields = matrix[i];
        RequireFields(1, fields.size(), 4);
        // A platform text without "Android" counts as iPhone.
        const bool isAndroid = fields[2].find("Android") != std::string::npos;
        // Lines are split at '\n' alone, so a Windows line ending leaves '\r' on the last field.
        rows.push_back({fields[0], fields[1], isAndroid ? RuntimePlatform::Android : RuntimePlatform::IPhonePlayer,
                        std::string(Strings::Trim(fields[3], "\r"))});
    }
    return rows;
}

} // namespace Quorvane::Framework
