// What floating texts and floating images share: they show up on a canvas of their service's, then rise and fade.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"
#include "Systems/_Commons/EffectPools.h"
#include "Systems/_Commons/SettingsList.h"

namespace Quorvane {

class CanvasGroup;

namespace FloatingSystem {

struct PrefabData {
    std::string id;
    AssetRef<ObjectTemplate> prefab;

    void Describe(Fields& fields);
};

class FloatingSettings : public SettingsList<PrefabData> {
public:
    AssetRef<ObjectTemplate> prefabCanvas;

    void Describe(Fields& fields) override;
};

class FloatingComponent : public PooledEffect {
public:
    CanvasGroup& GetCanvasGroup() const;

protected:
    /// Opaque, at the canvas's centre.
    void ResetDisplay();
    Task<> PlayAnimation(std::function<void()> onComplete);
};

/// `Effect` is a FloatingComponent with a Play that takes its AppearData.
template <class Effect, class Settings>
class FloatingService {
public:
    FloatingService(const Settings& settings, Scene& scene) : _settings(settings), _scene(scene) {}

    /// Throws for an id that the settings do not know.
    void Play(std::string_view id, const typename Effect::AppearData& playData = {}) {
        if (!_canvas)
            _canvas = &_scene.Instantiate(_settings.prefabCanvas);
        const PrefabData& data = _settings.GetData(id);
        _pools.Get(data.id, data.prefab, _scene, [this]() -> SceneObject& { return *_canvas; }).Play(playData);
    }

private:
    const Settings& _settings;
    Scene& _scene;
    Handle<SceneObject> _canvas;
    EffectPools<Effect> _pools;
};

} // namespace FloatingSystem

} // namespace Quorvane
