// The authored description of what a particle system emits. Times are seconds of game time.
#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Quorvane {

struct ParticleEffect {
    /// Each particle draws its value from x to y. In data, one number stands for both.
    using Range = Vector2;

    struct Burst {
        float time = 0; ///< From the start of each cycle.
        int count = 0;

        void Describe(Fields& fields);
    };

    float duration = 1; ///< Of one cycle of emission.
    bool loop = false;
    bool playOnEnable = false;
    float rate = 0; ///< Particles a second, beside the bursts.
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Vector3 area{0};   ///< The size of the box around the object in which particles start.
    float spread = 25; ///< They leave within this angle of the object's forward axis; 180 is every way.
    Range speed{3};
    Range lifetime{1};
    Range size{0.2f};
    Range spin{0};             ///< Degrees a second, either way round.
    std::vector<Color> colors; ///< Each particle takes one; with none, white.

    float gravity = 0; ///< Downwards, in units a second squared.
    float drag = 0;    ///< The speed falls by a factor of e this many times a second.
    /// Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;

    bool tumble = false;         ///< Spins about any axis, as confetti does. Otherwise a particle faces the camera.
    AssetRef<Mesh> mesh;         ///< About one unit wide and facing back; with none, a square.
    AssetRef<Material> material; ///< With none, unlit, transparent and two-sided.

    void Describe(Fields& fields);
};

} // namespace Quorvane
