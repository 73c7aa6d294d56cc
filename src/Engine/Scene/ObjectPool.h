// Reuses the copies of one template, each known by the T on its top object. The scene owns them all; an idle one
// is inactive.
#pragma once

#include "Engine/Scene/Scene.h"

#include <limits>

namespace Quorvane {

template <class T>
class ObjectPool {
public:
    /// A copy that comes back while `maxIdle` others are idle is destroyed.
    ObjectPool(Scene& scene, AssetRef<ObjectTemplate> original,
               std::size_t maxIdle = std::numeric_limits<std::size_t>::max())
        : _scene(&scene), _original(std::move(original)), _maxIdle(maxIdle) {}

    /// The copy that came back last, or else a new one. It is active.
    T& Spawn() {
        DropDestroyed();
        T* item = _idle.empty() ? &_scene->Instantiate(_original).template Require<T>() : _idle.back().Get();
        std::erase(_idle, item);
        item->Owner().SetActive(true);
        return *item;
    }

    /// Giving a copy back twice does no harm.
    void Despawn(T& item) {
        DropDestroyed();
        std::erase(_idle, &item);
        item.Owner().SetActive(false);
        if (_idle.size() < _maxIdle)
            _idle.emplace_back(&item);
        else
            item.Owner().Destroy();
    }

    std::size_t IdleCount() const { return _idle.size(); }

private:
    void DropDestroyed() { std::erase(_idle, nullptr); }

    Handle<Scene> _scene;
    AssetRef<ObjectTemplate> _original;
    std::size_t _maxIdle;
    std::vector<Handle<T>> _idle;
};

} // namespace Quorvane
