// Levels as assets. One outlives the game scene, and is injected anew by each.
#pragma once

#include "ApplicationContext/Common/BaseData.h"
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/Scene.h"

namespace Quorvane::LevelSystem {

class IAvailable {
public:
    virtual ~IAvailable() = default;
    virtual bool Available() const = 0;
};

class BaseLevel : public BaseData, public ILevel, public IAvailable {
public:
    /// Whether the level may be queued at all.
    bool Available() const override { return _available; }
    void SetAvailable(bool available) { _available = available; }
    bool ExcludeLoop() const override { return _excludeLoop; }
    void SetExcludeLoop(bool excludeLoop) { _excludeLoop = excludeLoop; }
    bool IsHard() const override { return _isHard; }
    void SetIsHard(bool isHard) override { _isHard = isHard; }
    /// The asset's name, not its unique id.
    std::string GetID() const override { return Name(); }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

protected:
    ILevelService& GetLevelService() const { return *_levelService; }
    SignalBus& GetSignalBus() const { return *_signalBus; }
    /// The game scene, and with it the container.
    Scene& GetScene() const { return *_scene; }

private:
    bool _available = true;
    bool _excludeLoop = false;
    bool _isHard = false;
    Handle<ILevelService> _levelService;
    Handle<SignalBus> _signalBus;
    Handle<Scene> _scene;
};

/// Does nothing in its hooks.
class DataLevel : public BaseLevel {
public:
    Task<> LoadLevel() override { return {}; }
    Task<> StartLevel() override { return {}; }
    Task<> CompleteLevel(CompleteType) override { return {}; }
    Task<> UnloadLevel() override { return {}; }
    Task<> ReviveLevel() override { return {}; }
};

/// Has a living copy of its template from its load until the end of the frame of its unload.
class PrefabLevel : public BaseLevel {
public:
    const AssetRef<ObjectTemplate>& Prefab() const { return _prefab; }
    void SetPrefab(AssetRef<ObjectTemplate> prefab) { _prefab = std::move(prefab); }
    const Handle<SceneObject>& PrefabInstance() const { return _prefabInstance; }

    Task<> LoadLevel() override;
    Task<> StartLevel() override { return {}; }
    Task<> CompleteLevel(CompleteType) override { return {}; }
    Task<> UnloadLevel() override;
    Task<> ReviveLevel() override { return {}; }

    void Describe(Fields& fields) override;

private:
    AssetRef<ObjectTemplate> _prefab;
    Handle<SceneObject> _prefabInstance;
};

} // namespace Quorvane::LevelSystem
