#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Quorvane::Framework {

/// Calls back at the end of the frame in which its object is destroyed.
class DestroyObserver final : public Component {
public:
    void Init(std::function<void()> onDestroyAction) { _onDestroyAction = std::move(onDestroyAction); }

private:
    void OnDestroy() override;

    std::function<void()> _onDestroyAction;
};

} // namespace Quorvane::Framework
