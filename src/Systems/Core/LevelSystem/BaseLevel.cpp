/*
 * Holds the settings and services that levels share, and the kind of level that lives as a copy of
 * a prefab. Loading makes the copy in the injected scene, so injection has to come first, and
 * unloading destroys it.
 */
#include "Systems/Core/LevelSystem/BaseLevel.h"

#include "Engine/Core/Log.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::LevelSystem {

void BaseLevel::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Add("available", _available).Add("ExcludeLoop", _excludeLoop).Add("IsHard", _isHard);
}

void BaseLevel::Inject(Injector& injector) {
    injector.Fill(_levelService, _signalBus, _scene);
}

Task<> PrefabLevel::LoadLevel() {
    // A missing prefab is only logged: the task still completes, and the level goes on without an
    // object.
    if (_prefab)
        _prefabInstance = &GetScene().Instantiate(*_prefab);
    else
        LogError("Prefab is null! Please assign a prefab in the inspector. PrefabLevel: " + Name());
    co_return;
}

Task<> PrefabLevel::UnloadLevel() {
    // Not a coroutine, so the copy is told to go during the call itself, before anyone awaits the
    // task.
    if (_prefabInstance)
        _prefabInstance->Destroy();
    return {};
}

void PrefabLevel::Describe(Fields& fields) {
    BaseLevel::Describe(fields);
    fields.Add("prefab", _prefab);
}

} // namespace Quorvane::LevelSystem
