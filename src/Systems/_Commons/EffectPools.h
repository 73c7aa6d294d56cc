// The pools of the services that play effects by id. An effect frees itself when it is over.
#pragma once

#include "Engine/Scene/Scene.h"

#include <map>

namespace Quorvane {

class PooledEffect : public Component {
public:
    /// Whether it is in use.
    bool Initialize() const { return _inUse; }

protected:
    void Begin() {
        _inUse = true;
        Owner().SetActive(true);
    }

    void End() {
        _inUse = false;
        Owner().SetActive(false);
    }

private:
    bool _inUse = false;
};

/// A pool without limit for each id.
template <std::derived_from<PooledEffect> Effect>
class EffectPools {
public:
    /// The oldest of that id that is not in use, or else a new one below the object that `parent()` gives.
    Effect& Get(const std::string& id, const AssetRef<ObjectTemplate>& prefab, Scene& scene, const auto& parent) {
        std::vector<Handle<Effect>>& pool = _pools[id];
        std::erase(pool, nullptr);
        for (const Handle<Effect>& effect : pool) {
            if (!effect->Initialize())
                return *effect;
        }
        return *pool.emplace_back(&scene.Instantiate(prefab, &parent()).template Require<Effect>());
    }

private:
    std::map<std::string, std::vector<Handle<Effect>>> _pools;
};

} // namespace Quorvane
