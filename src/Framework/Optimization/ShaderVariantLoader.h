// Compiles the project's shader variants behind the loading screen, all at once or a few a frame, so that the game
// does not stall the first time it draws something new.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Optimization/ShaderVariantData.h"

namespace Quorvane::Framework {

class OrbinFrameworkSettings;

class IShaderVariantLoader : public virtual IDisposable {
public:
    virtual bool IsWarmedUp() const = 0;
    /// Completes normally also when the warm-up fails; the failure is logged.
    virtual Task<> LoadShaderVariantsAsync() = 0;
    /// A progressive warm-up stops after its current batch.
    virtual void CancelLoading() = 0;
};

class ShaderVariantLoader final : public Object, public IShaderVariantLoader {
public:
    explicit ShaderVariantLoader(const OrbinFrameworkSettings& settings);

    bool IsWarmedUp() const override { return _isWarmedUp; }
    Task<> LoadShaderVariantsAsync() override;
    void CancelLoading() override;
    void Dispose() override;

private:
    Task<> WarmUpProgressively(AssetRef<ShaderVariantCollection> collection, int batch);

    AssetRef<ShaderVariantData> _data;
    bool _isWarmedUp = false;
    bool _isCancelled = false;
};

} // namespace Quorvane::Framework
