/*
 * Works out a shot for the live virtual camera in the layout phase and puts it on the brain's own
 * object and camera. ShotAt adds the noise of a NoiseChannel on the same object, and Follow blends
 * towards that shot from the one last shown. _shown and _blendFrom carry this from one call to the
 * next.
 */
#include "Engine/Rendering/CameraRig.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Time/Time.h"

#include <glm/gtc/noise.hpp>

namespace Quorvane {

namespace {

/// Each track gives unrelated values, from -1 to 1.
Vector3 Noise(float phase, float track) {
    // Each axis of each track reads its own line of the noise: track 1, axis 2 is at 5.37. The
    // fraction keeps the lines off the whole numbers, where Perlin noise is 0 at whole phases.
    const auto along = [&](float axis) { return glm::perlin(Vector2(phase, track * 3 + axis + 0.37f)); };
    return {along(0), along(1), along(2)};
}

VirtualCamera::Shot Blend(const VirtualCamera::Shot& from, const VirtualCamera::Shot& to, float t) {
    return {{Lerp(from.pose.position, to.pose.position, t), glm::slerp(from.pose.rotation, to.pose.rotation, t)},
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace

void NoiseProfile::Wobble::Describe(Fields& fields) {
    fields.Add("position", position).Add("rotation", rotation).Add("frequency", frequency);
}

Pose NoiseProfile::Sample(float seconds, float gain) const {
    Vector3 position{0};
    Vector3 angles{0};
    float track = 0;
    for (const Wobble& wobble : _wobbles) {
        position += wobble.position * Noise(seconds * wobble.frequency, track++);
        // Uses a second track, so that turning does not follow moving.
        angles += wobble.rotation * Noise(seconds * wobble.frequency, track++);
    }
    return {position * gain, FromEulerAngles(angles * gain)};
}

void NoiseProfile::Describe(Fields& fields) {
    fields.Add("wobbles", _wobbles);
}

void NoiseChannel::Describe(Fields& fields) {
    fields.Add("profile", _profile).Add("gain", _gain);
}

VirtualCamera::Shot VirtualCamera::ShotAt(float seconds) const {
    const auto* channel = Owner().Find<NoiseChannel>();
    const Pose noise = channel && channel->IsEnabled() ? channel->Sample(seconds) : Pose();
    const Quaternion rotation = Owner().Rotation();
    // The noise is applied in the camera's own axes, so a sideways shake stays sideways however it
    // is turned.
    return {{Owner().Position() + rotation * noise.position, rotation * noise.rotation}, _fieldOfView};
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Add("priority", _priority).Add("fieldOfView", _fieldOfView);
}

void VirtualCamera::OnEnable() {
    RenderSystem::Current().Enlist(_link);
}

void CameraBrain::Describe(Fields& fields) {
    fields.Add("blendSeconds", _blendSeconds);
}

void CameraBrain::OnEnable() {
    // After the tweens, which may have moved the virtual camera.
    KeepWhileEnabled(Runtime::Current().OnPhase(Phase::Layout, [this] { Follow(); }));
}

void CameraBrain::Follow() {
    VirtualCamera* live = RenderSystem::Current().LiveVirtualCamera();
    if (!live) {
        _shown.reset();
        _blendFrom.reset();
    } else if (_live != live) {
        // The start is the shot last shown, even one halfway through a blend, so the view does not
        // jump. After a time with none live it is empty, which makes a cut.
        _blendFrom = _shown;
        _blendElapsed = 0;
    }
    _live = live;
    if (!live)
        return;

    const Time& time = Runtime::Current().GetTime();
    _blendElapsed += time.Delta();
    // Also ends the blend at once when _blendSeconds is 0, before smoothstep would divide by zero.
    if (_blendElapsed >= _blendSeconds)
        _blendFrom.reset();
    _shown = live->ShotAt(static_cast<float>(time.Now()));
    // The start stands still while the target is sampled anew. After 0.125 of 0.5 seconds the
    // weight is 0.15625, not 0.25.
    if (_blendFrom)
        _shown = Blend(*_blendFrom, *_shown, glm::smoothstep(0.0f, _blendSeconds, _blendElapsed));

    Owner().SetPosition(_shown->pose.position);
    Owner().SetRotation(_shown->pose.rotation);
    if (auto* camera = Owner().Find<Camera>())
        camera->SetFieldOfView(_shown->fieldOfView);
}

} // namespace Quorvane
