#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Quorvane {

namespace Framework {
class IOrbinFrameworkGateway;
}

/// Shows one set of objects while a rewarded video is ready to play and another while none is. Without an ad
/// service there is never one.
class RewardedAvailabilityChecker final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnEnable() override;
    void Apply(bool hasRewarded);

    std::vector<Handle<SceneObject>> _onRewardedObjects;
    std::vector<Handle<SceneObject>> _offRewardedObjects;
    Handle<Framework::IOrbinFrameworkGateway> _gateway;
};

} // namespace Quorvane
