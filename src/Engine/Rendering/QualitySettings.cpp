/*
 * Loads the quality levels from a JSON asset and keeps the chosen level and render scale within
 * range. The list is never empty, which Current relies on: it starts with a default level, and
 * QualityAsset refuses a file without levels.
 */
#include "Engine/Rendering/QualitySettings.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Serialization/Mapping.h"

#include <algorithm>

namespace Quorvane {

namespace {

constexpr const char* File = "rendering/Quality.json";
/// The largest texture that every ES 3.0 device offers.
constexpr int MaxShadowMapSize = 2048;

// Adds the field mapping to a level; the constructor copies only the QualityLevel part into its
// list.
struct AuthoredLevel : QualityLevel {
    void Describe(Fields& fields) {
        fields.Add("name", name).Add("shadowMapSize", shadowMapSize).Add("antiAliasing", antiAliasing);
    }
};

struct QualityAsset final : Asset {
    std::vector<AuthoredLevel> levels;
    int startLevel = 0;

    void Describe(Fields& fields) override { fields.Add("levels", levels).Add("startLevel", startLevel); }

    void Read(const JsonReader& reader) override {
        Asset::Read(reader);
        if (levels.empty())
            reader.Fail("needs at least one level");
        // Goes back to the JSON for the range check alone and drops the result, as the levels are
        // already read.
        for (const JsonReader& level : reader.Member("levels").Elements())
            if (const auto size = level.FindMember("shadowMapSize"))
                size->AsInteger(0, MaxShadowMapSize);
    }
};

} // namespace

QualitySettings::QualitySettings(AssetLibrary& assets) {
    if (!assets.Exists(File))
        return;
    const auto asset = assets.Load<QualityAsset>(File);
    _levels.assign(asset->levels.begin(), asset->levels.end());
    SetLevel(asset->startLevel);
}

std::vector<std::string> QualitySettings::Names() const {
    std::vector<std::string> names;
    for (const QualityLevel& level : _levels)
        names.push_back(level.name);
    return names;
}

void QualitySettings::SetLevel(int level) {
    // The upper bound counts on at least one level.
    _level = std::clamp(level, 0, static_cast<int>(_levels.size()) - 1);
}

void QualitySettings::SetRenderScale(float scale) {
    // NaN fails the comparison and so gives 1, while 0.05 is raised to 0.1.
    _renderScale = scale < 1 ? std::max(scale, MinRenderScale) : 1;
}

} // namespace Quorvane
