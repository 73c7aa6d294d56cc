/*
 * Names the members of an effect and of its bursts for the engine's field mapping. The lists are
 * kept by hand, so a member added to the header has to be added here as well to be mapped.
 */
#include "Engine/Particles/ParticleEffect.h"

#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void ParticleEffect::Burst::Describe(Fields& fields) {
    fields.Add("time", time).Add("count", count);
}

void ParticleEffect::Describe(Fields& fields) {
    fields.Add("duration", duration).Add("loop", loop).Add("playOnEnable", playOnEnable).Add("rate", rate);
    fields.Add("bursts", bursts).Add("maxParticles", maxParticles).Add("area", area).Add("spread", spread);
    fields.Add("speed", speed).Add("lifetime", lifetime).Add("size", size).Add("spin", spin).Add("colors", colors);
    fields.Add("gravity", gravity).Add("drag", drag).Add("sizeOverLife", sizeOverLife);
    fields.Add("alphaOverLife", alphaOverLife).Add("tumble", tumble).Add("mesh", mesh).Add("material", material);
}

} // namespace Quorvane
