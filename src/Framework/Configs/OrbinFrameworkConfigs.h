// The framework's own remote switches. Durations are seconds.
#pragma once

#include "Framework/Configs/HalvexConfigWrapper.h"

namespace Quorvane::Framework {

// The numbers are written out so that reordering the names does not change the value of any of
// them.
enum class MediationType { MAX = 0, Halvex = 1, Ironsource = 2 };
enum class LoadingMessageSelectionMode { Sequential = 0, Random = 1, UniqueRandom = 2 };

// The initial values double as the fallback for keys that a remote entry leaves out. If the asset
// sets newsFeedMaxCount to 8 and the entry holds only fevEnabled, the count becomes 5, not 8.
// Changing a default here therefore also changes what such partial entries mean.
struct OrbinFrameworkConfigData final : IConfigurable {
    bool tcfConsentDialogEnabled = false;
    bool fevEnabled = false;
    bool forceFevEnabled = false;

    bool webSocketSessionEnabled = false;
    std::string webSocketSessionPingUrl = "ws://localhost:8080";
    bool hasHalvexLiveOpsCalendar = false;
    bool pushNotificationsEnabled = true;
    int newsFeedMaxCount = 5;
    int directMessageMaxCount = 5;

    int sessionBeforeFirstAppOpenSoftLaunchSoftLaunch = 1;
    int sessionBeforeFirstAppOpenColdStartSoftLaunch = 1;
    bool appOpenAdOnColdStart = true;
    bool appOpenAdOnSoftLaunch = true;
    float appOpenAdCooldownDuration = 60;
    int appOpenAdCooldownLaunch = 0;
    int appOpenAdCooldownInterstitial = 0;
    int appOpenAdCooldownRewardedVideo = 0;

    float timeBeforeFirstInterstitial = 10;
    float interstitialFrequency = 20;
    int maxGameCountForInterstitial = 2;
    float delayBetweenRewardedVideoAndInterstitial = 5;
    int levelsBeforeFirstInterstitial = 0;

    bool isAdsEnabled = true;
    MediationType mediationType = MediationType::MAX;
    // Counts only while the mediation type is MAX. Read it through AutoShowBanner().
    bool maxAutoShowBanner = true;
    bool isAudioResetEnabled = false;

    int firstRatingThreshold = 1;
    int appRaterPostponeCooldownInSeconds = 300;
    int appRaterMinimumNumberOfGamesPlayed = 5;
    bool isAppRaterEnabled = true;

    float storeCut = 0.85f;

    std::string latestAppVersion = "0.0.0";
    bool showUpdatePopup = false;
    bool forceToUpdate = false;

    bool shouldShowTracking = true;
    std::string supportMail = "support@tuppence.example";

    bool loadingScreenTextEnabled = false;
    // Starts without a value, which is not the same as an empty list, so test it before use.
    std::optional<std::vector<std::string>> loadingMessages;
    LoadingMessageSelectionMode loadingMessageSelectionMode = LoadingMessageSelectionMode::Sequential;
    float loadingMessageIntervalSeconds = 0.2f;

    // With MAX the switch decides; with any other type the result is true even if the switch is
    // false.
    bool AutoShowBanner() const { return mediationType != MediationType::MAX || maxAutoShowBanner; }
    // This accessor and the next give shorter names to members that are spelled like their keys.
    int SessionBeforeFirstAppOpenSoftLaunch() const { return sessionBeforeFirstAppOpenSoftLaunchSoftLaunch; }
    int SessionBeforeFirstAppOpenColdStart() const { return sessionBeforeFirstAppOpenColdStartSoftLaunch; }

    void Describe(Fields& fields);
};

// Passes itself as Self, so BindCopy creates an object of this class and binds it under this type.
class OrbinFrameworkConfigs final : public HalvexConfigWrapper<OrbinFrameworkConfigs, OrbinFrameworkConfigData> {
public:
    std::string_view RuleName() const override { return "OrbinFramework Configs"; }
    // TakeEntry looks up the remote entry by this name, so it must match the entry's name there.
    // It also appears in the error of SetConfigData.
    std::string_view ConfigName() const override { return "OrbinFrameworkConfigData"; }
};

} // namespace Quorvane::Framework
