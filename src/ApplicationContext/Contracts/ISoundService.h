#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

#include <string>

namespace Quorvane {

class AudioMixerGroup;

/// Plays short sounds by name. A name that the settings do not know throws.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    /// The player's switch, which is saved. Switching it off stops all that is playing.
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool enabled) = 0;

    /// Gives the component that plays it, or nothing when sound is off or the name was played too recently.
    virtual Handle<Component> Play(std::string_view name) = 0;
    /// After `delay` seconds of game time.
    virtual Task<> Play(std::string name, float delay, CancellationToken token) = 0;

    template <class T>
    void Play(std::string_view name, Handle<T>& component) {
        component = dynamic_cast<T*>(Play(name).Get());
    }

    virtual void Stop(Component& component) = 0;
    virtual void Pause(Component& component) = 0;
    virtual void PauseAll() = 0;
    virtual void UnPauseAll() = 0;
    virtual void StopAll() = 0;
    /// Forgets when each name was last played.
    virtual void ResetPlayTimes() = 0;

    virtual AssetRef<AudioMixerGroup> SoundMixerGroup() const = 0;
};

} // namespace Quorvane
