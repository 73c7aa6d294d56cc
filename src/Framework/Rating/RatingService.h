// Decides when the player is asked to rate the game in the store. The ad service reports each interstitial occasion;
// the first prompt may come after a few occasions, later ones only after a longer run of them. The counters are kept
// in the preferences, so they go on across runs.
#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Providers/IRatingProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

#include <string_view>

namespace Quorvane {
class Container;
class Preferences;
} // namespace Quorvane

namespace Quorvane::Platform {
class IRatePrompt;
}

namespace Quorvane::Framework {

class OrbinFrameworkConfigs;
class OrbinFrameworkSettings;

class IRatingServiceInitializer : public IOrbinFrameworkAddonInitializable {};

class RatingService final : public Object,
                            public IRatingServiceInitializer,
                            public IOrbinFrameworkDisposable,
                            public IRatingProvider {
public:
    static constexpr std::string_view CheckCountKey = "RatingService.CheckCount";
    static constexpr std::string_view ShowCountKey = "RatingService.ShowCount";

    RatingService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
                  Platform::IRatePrompt& prompt, Preferences& preferences);

    bool IsReady() const override { return _isReady; }
    /// Reads the remote switches, which hold until the next load.
    Task<> LoadInitAsync() override;
    void Dispose() override { _isReady = false; }

    bool WillShowFirstRating() const override;
    bool OnReadyToShowRating(bool isPlayerHappy) override;
    void ForceShow() override;
    /// Force-shows the prompt with the store page of a published app, to try the whole way to the store.
    Task<> ForceShowTesting();

private:
    bool TryShow();
    int CheckCount() const;
    int AddOccasion();
    void Log(std::string_view message) const;

    const OrbinFrameworkSettings& _settings;
    const OrbinFrameworkConfigs& _configs;
    Platform::IRatePrompt& _prompt;
    Preferences& _preferences;

    int _minimumGamesPlayed = 0;
    int _firstRatingThreshold = 0;
    bool _isEnabled = false;
    bool _isReady = false;
};

class RatingInstaller {
public:
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
