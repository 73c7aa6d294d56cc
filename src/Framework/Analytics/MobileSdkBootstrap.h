// The add-on step that switches on the mobile analytics and the crash reporter, once the mobile SDK has found what
// it needs on the device. Without that both stay off for the whole run.
#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane::Platform {
class IMobileAnalyticsSdk;
}

namespace Quorvane::Framework {

class IMobileSdkBootstrapInitializer : public IOrbinFrameworkAddonInitializable {};

class MobileSdkBootstrap final : public Object,
                                 public IMobileSdkBootstrapInitializer,
                                 public IOrbinFrameworkDisposable {
public:
    /// Without an SDK the step finds nothing to switch on.
    explicit MobileSdkBootstrap(Platform::IMobileAnalyticsSdk* sdk) : _sdk(sdk) {}

    bool IsReady() const override { return _isReady; }
    Task<> LoadInitAsync() override;
    /// The wrappers stay on.
    void Dispose() override { _isReady = false; }

private:
    Platform::IMobileAnalyticsSdk* _sdk;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
