// Virtual cameras are points of view, and a brain beside a real camera makes it take the one that is live.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Rendering/RenderLink.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Quorvane {

/// A shake, as a sum of smooth random wobbles.
class NoiseProfile final : public Asset {
public:
    struct Wobble {
        Vector3 position{0}; ///< The reach along each axis, in world units.
        Vector3 rotation{0}; ///< The reach about each axis.
        float frequency = 1; ///< Changes of direction in a second.

        void Describe(Fields& fields);
    };

    /// The offset from rest, `gain` times as wide as authored.
    Pose Sample(float seconds, float gain) const;

    void Describe(Fields& fields) override;

private:
    std::vector<Wobble> _wobbles;
};

/// Shakes the virtual camera on the same object while it is enabled.
class NoiseChannel final : public Component {
public:
    Pose Sample(float seconds) const { return _profile ? _profile->Sample(seconds, _gain) : Pose(); }

    void Describe(Fields& fields) override;

private:
    AssetRef<NoiseProfile> _profile;
    float _gain = 1;
};

/// Of those that are enabled, the one with the highest priority is live; among equals, the one enabled last.
class VirtualCamera final : public Component {
public:
    struct Shot {
        Pose pose;
        float fieldOfView = 60;
    };

    int Priority() const { return _priority; }
    /// With its noise.
    Shot ShotAt(float seconds) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _link.Unlink(); }

    int _priority = 0;
    float _fieldOfView = 60;
    RenderLink<VirtualCamera> _link{*this};
};

/// Cuts to a virtual camera when none was live, and glides from one to the next. While none is live it leaves the
/// camera alone.
class CameraBrain final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Follow();

    float _blendSeconds = 0.5f;
    Handle<VirtualCamera> _live;
    std::optional<VirtualCamera::Shot> _shown;
    std::optional<VirtualCamera::Shot> _blendFrom;
    float _blendElapsed = 0;
};

} // namespace Quorvane
