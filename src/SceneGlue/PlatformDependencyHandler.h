#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvane {

/// Keeps its object only in the builds for the platforms that are ticked. The desktop build counts as Android.
class PlatformDependencyHandler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool _isIOS = false;
    bool _isAndroid = false;
};

} // namespace Quorvane
