// Plays particle effects in the world, by id. An id that the settings do not know throws.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Systems/_Commons/EffectPools.h"
#include "Systems/_Commons/SettingsList.h"

namespace Quorvane {

class ParticleSystem;

namespace Particles {

namespace ParticleType {
inline constexpr const char* TestBlue = "TestBlue";
inline constexpr const char* TestRed = "TestRed";
inline constexpr const char* TestA = "TestA";
} // namespace ParticleType

struct ParticleData {
    std::string id;
    AssetRef<ObjectTemplate> particle;

    void Describe(Fields& fields);
};

class ParticleServiceSettings final : public SettingsList<ParticleData> {
public:
    static std::string GetClassName() { return "ParticleType"; }
};

struct PlayParticleData {
    Vector3 position{0};
};

class ParticleComponent final : public PooledEffect {
public:
    using Callback = std::function<void(ParticleComponent&)>;

    ParticleSystem& GetParticleSystem() const;
    bool IsPlaying() const;

    void Play(std::optional<PlayParticleData> playData = {}, Callback onComplete = {});
    /// An effect that loops stays in use for good, and never calls back.
    Task<> PlayAsync(std::optional<PlayParticleData> playData = {}, Callback onComplete = {});
};

class ParticleService {
public:
    ParticleService(const ParticleServiceSettings& settings, Scene& scene) : _settings(settings), _scene(scene) {}

    ParticleComponent& Play(std::string_view id, std::optional<PlayParticleData> playData = {});
    /// A free effect, which stays free.
    ParticleComponent& Get(std::string_view id);

private:
    const ParticleServiceSettings& _settings;
    Scene& _scene;
    EffectPools<ParticleComponent> _pools;
    std::map<std::string, Handle<SceneObject>> _parents;
};

} // namespace Particles

} // namespace Quorvane
