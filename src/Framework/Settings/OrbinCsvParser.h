// The game-keys file: a header, then lines of type, data, platform and value. There is no quoting.
#pragma once

#include "Engine/Application/Application.h"

#include <string>
#include <vector>

namespace Quorvane::Framework {

/// Nothing stands for a file that is missing.
using TextAsset = std::optional<std::string_view>;

struct GameKeysData {
    std::string type;
    std::string data;
    RuntimePlatform platform;
    std::string value;
};

namespace TextAssetExtension {
/// Every row is as long as the first. Blank lines at the end are ignored; a short line is a DataError that names it.
std::vector<std::vector<std::string>> CreateCsvMatrix(TextAsset text);
} // namespace TextAssetExtension

template <class Result>
class OrbinParser {
public:
    virtual ~OrbinParser() = default;
    virtual Result Parse(TextAsset text) const = 0;
};

class OrbinCsvParser final : public OrbinParser<std::vector<GameKeysData>> {
public:
    std::vector<GameKeysData> Parse(TextAsset text) const override;
};

} // namespace Quorvane::Framework
