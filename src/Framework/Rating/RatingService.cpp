/*
 * Counts occasions in the preferences and passes the prompt on once enough have gathered.
 * LoadInitAsync must run first, since the service counts as disabled until the remote switches are
 * copied. OnReadyToShowRating then picks one of two thresholds by whether a prompt was ever tried,
 * and TryShow records the try. The force methods go to the prompt directly and leave the counters
 * alone.
 */
#include "Framework/Rating/RatingService.h"

#include "Engine/Injection/Container.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/Waits.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Rating/RatingBuildSettings.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Platform/Rating/IRatePrompt.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "Quorvane.Framework.RatingService";

// The launch, install, session and event conditions are zero, which leaves the pacing to this
// service's counters; the postpone cooldown and the need for internet remain with the prompt.
Platform::RatePromptSettings PromptSettings(std::string storeUrl, int postponeCooldownSeconds) {
    return {
        .storeUrl = std::move(storeUrl),
        .conditions = {.secondsAfterLaunch = 0,
                       .secondsAfterInstall = 0,
                       .minimumSessions = 0,
                       .minimumCustomEvents = 0,
                       .postponeCooldownSeconds = static_cast<double>(postponeCooldownSeconds),
                       .requiresInternet = true},
        .texts = {.title = "Like the game?",
                  .message = "Would you like to rate us?",
                  .rateButton = "Rate",
                  .rejectButton = "",
                  .postponeButton = "Later"},
        .usesInAppReview = true,
    };
}

} // namespace

RatingService::RatingService(const OrbinFrameworkSettings& settings, const OrbinFrameworkConfigs& configs,
                             Platform::IRatePrompt& prompt, Preferences& preferences)
    : _settings(settings), _configs(configs), _prompt(prompt), _preferences(preferences) {}

Task<> RatingService::LoadInitAsync() {
    const OrbinFrameworkConfigData& data = _configs.Data();
    _isEnabled = data.isAppRaterEnabled;
    _minimumGamesPlayed = data.appRaterMinimumNumberOfGamesPlayed;
    _firstRatingThreshold = data.firstRatingThreshold;
    if (_isEnabled) {
        const std::string storeUrl = _prompt.StoreUrl(_settings.appleStoreId.value_or(""),
                                                      std::string(RatingBuildSettings::ApplicationIdentifier));
        _prompt.Initialize(PromptSettings(storeUrl, data.appRaterPostponeCooldownInSeconds));
    }
    // Set even when the prompt is disabled: ready means that the configuration has been read.
    _isReady = true;
    co_return;
}

bool RatingService::WillShowFirstRating() const {
    // Only reads the counter, so asking does not use up an occasion.
    return _isEnabled && _preferences.GetInt(ShowCountKey) == 0 && CheckCount() >= _firstRatingThreshold;
}

bool RatingService::OnReadyToShowRating(bool isPlayerHappy) {
    if (!_isEnabled)
        return false;
    if (_preferences.GetInt(ShowCountKey) != 0) {
        // A minimum of zero or less rules out every later prompt, and the short circuit then
        // leaves the counter untouched. With a minimum of 10, the tenth occasion is the first to
        // pass.
        if (_minimumGamesPlayed <= 0 || AddOccasion() < _minimumGamesPlayed) {
            Log("Cant Show.");
            return false;
        }
        // The count is kept, so the next occasion with a happy player passes at once.
        if (!isPlayerHappy) {
            Log("Cant Show. Not Highscore nor level complete!");
            return false;
        }
    } else if (AddOccasion() < _firstRatingThreshold || !isPlayerHappy) {
        // The occasion was counted before the mood was looked at, so unhappy ones also bring the
        // first prompt nearer.
        return false;
    }
    // Cleared before the try, so the next run of occasions starts from zero even if the prompt
    // declines to show.
    _preferences.SetInt(CheckCountKey, 0);
    return TryShow();
}

void RatingService::ForceShow() {
    _prompt.ForceShow();
}

Task<> RatingService::ForceShowTesting() {
    const std::string remembered = _prompt.CurrentStoreUrl();
    _prompt.SetStoreUrl(_prompt.StoreUrl(_settings.appleStoreId.value_or(""),
                                         std::string(RatingBuildSettings::TestingApplicationIdentifier)));
    _prompt.ForceShow();
    co_await Delay(1);
    // Put back only after the wait, so the testing page stays set while the prompt opens.
    _prompt.SetStoreUrl(remembered);
}

bool RatingService::TryShow() {
    if (!_isEnabled)
        return false;
    Log("Trying To Show Rating!");
    // A mark rather than a tally. Written before Show, it makes a declined try count as the first,
    // and the longer minimum applies from then on.
    _preferences.SetInt(ShowCountKey, 1);
    return _prompt.Show();
}

int RatingService::CheckCount() const {
    return _preferences.GetInt(CheckCountKey);
}

int RatingService::AddOccasion() {
    return _preferences.Increment(CheckCountKey);
}

void RatingService::Log(std::string_view message) const {
    OrbinLog::Log(
        Tag, fmt::format("Rating Interval: {} - Current Count: {} -- {}", _minimumGamesPlayed, CheckCount(), message));
}

void RatingInstaller::Install(Container& container) {
    container.Bind<RatingService, RatingService, IRatingServiceInitializer, IOrbinFrameworkAddonInitializable,
                   IOrbinFrameworkInitializable, IOrbinFrameworkDisposable, IRatingProvider>();
}

} // namespace Quorvane::Framework
