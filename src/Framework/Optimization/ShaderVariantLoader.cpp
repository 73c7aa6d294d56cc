/*
 * Warms up the shader variants named in the settings, either in one call or batch by batch with a
 * frame between batches. The constructor only fetches the data and warns about what is missing;
 * the load checks again, so a loader without configuration completes at once. Cancelling sets a
 * flag that only the progressive loop reads, and the full warm-up runs to its end regardless.
 */
#include "Framework/Optimization/ShaderVariantLoader.h"

#include "Engine/Tasks/Waits.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "ShaderLoader";

} // namespace

ShaderVariantLoader::ShaderVariantLoader(const OrbinFrameworkSettings& settings) : _data(settings.ShaderVariantData()) {
    if (!_data)
        OrbinLog::LogWarning(Tag, "No shader variant configuration found");
    else if (!_data->shaderVariantCollection)
        OrbinLog::LogWarning(Tag, "Missing shader variant configuration");
}

Task<> ShaderVariantLoader::LoadShaderVariantsAsync() {
    if (!_data || !_data->shaderVariantCollection) {
        OrbinLog::LogWarning(Tag, "No shader variants configured");
        co_return;
    }
    const AssetRef<ShaderVariantCollection> collection = _data->shaderVariantCollection;
    if (collection->IsWarmedUp()) {
        OrbinLog::Log(Tag, "Shaders already warmed up");
        co_return;
    }
    // CancelLoading leaves the flag set, so without this reset a later progressive warm-up would
    // stop after its first batch.
    _isCancelled = false;
    try {
        if (_data->warmUpProgressively) {
            co_await WarmUpProgressively(collection, _data->warmUpProgressivelyCount);
        } else {
            OrbinLog::Log(Tag, "Starting full shader warm-up");
            collection->WarmUp();
        }
        // A cancelled warm-up ends without error, but not warm.
        _isWarmedUp = collection->IsWarmedUp();
    } catch (const CancelledError&) {
        // A cancellation goes on to the awaiter instead of being logged as a failed warm-up.
        throw;
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, std::string("Shader warm-up failed: ") + error.what());
    }
}

Task<> ShaderVariantLoader::WarmUpProgressively(AssetRef<ShaderVariantCollection> collection, int batch) {
    OrbinLog::Log(Tag, "Starting progressive shader warm-up");
    // The collection warms at least one a batch whatever it is asked, so the count moves as it does.
    batch = std::max(batch, 1);
    const int total = collection->VariantCount();
    int count = 0;
    // The batch runs before the flag is read, so even a cancelled run has warmed one batch. With
    // 10 variants and a batch of 4 the log shows 4/10 and 8/10; the call that finishes the
    // collection ends the loop without a line of its own.
    while (!collection->WarmUpProgressively(batch) && !_isCancelled) {
        // Added as long long, because a very large batch could overflow an int before the cap at
        // the total applies.
        count = static_cast<int>(std::min<long long>(static_cast<long long>(count) + batch, total));
        OrbinLog::Log(Tag, fmt::format("Warmed up {}/{} variants", count, total));
        co_await NextFrame();
    }
}

void ShaderVariantLoader::CancelLoading() {
    _isCancelled = true;
    OrbinLog::Log(Tag, "Shader loading cancelled");
}

void ShaderVariantLoader::Dispose() {
    CancelLoading();
    _isWarmedUp = false;
}

} // namespace Quorvane::Framework
