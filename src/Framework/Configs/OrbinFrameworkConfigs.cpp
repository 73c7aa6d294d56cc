/*
 * Maps each setting to the key under which it is read and written.
 */
#include "Framework/Configs/OrbinFrameworkConfigs.h"

namespace Quorvane::Framework {

// The wrapper describes this data as its field "data", and TakeEntry turns it into the JSON text
// that gets logged. The keys are a contract with authored assets and remote entries: a member can
// be renamed freely, but a changed key no longer matches what those contain.
void OrbinFrameworkConfigData::Describe(Fields& fields) {
    fields.Add("tcfConsentDialogEnabled", tcfConsentDialogEnabled);
    fields.Add("fevEnabled", fevEnabled);
    fields.Add("forceFevEnabled", forceFevEnabled);
    fields.Add("webSocketSessionEnabled", webSocketSessionEnabled);
    fields.Add("webSocketSessionPingUrl", webSocketSessionPingUrl);
    fields.Add("hasHalvexLiveOpsCalendar", hasHalvexLiveOpsCalendar);
    fields.Add("pushNotificationsEnabled", pushNotificationsEnabled);
    fields.Add("newsFeedMaxCount", newsFeedMaxCount);
    fields.Add("directMessageMaxCount", directMessageMaxCount);
    // This key and the next end in "SoftLaunch" once more than their accessors do. The spelling
    // belongs to the key and has to stay.
    fields.Add("sessionBeforeFirstAppOpenSoftLaunchSoftLaunch", sessionBeforeFirstAppOpenSoftLaunchSoftLaunch);
    fields.Add("sessionBeforeFirstAppOpenColdStartSoftLaunch", sessionBeforeFirstAppOpenColdStartSoftLaunch);
    fields.Add("appOpenAdOnColdStart", appOpenAdOnColdStart);
    fields.Add("appOpenAdOnSoftLaunch", appOpenAdOnSoftLaunch);
    fields.Add("appOpenAdCooldownDuration", appOpenAdCooldownDuration);
    fields.Add("appOpenAdCooldownLaunch", appOpenAdCooldownLaunch);
    fields.Add("appOpenAdCooldownInterstitial", appOpenAdCooldownInterstitial);
    fields.Add("appOpenAdCooldownRewardedVideo", appOpenAdCooldownRewardedVideo);
    fields.Add("timeBeforeFirstInterstitial", timeBeforeFirstInterstitial);
    fields.Add("interstitialFrequency", interstitialFrequency);
    fields.Add("maxGameCountForInterstitial", maxGameCountForInterstitial);
    fields.Add("delayBetweenRewardedVideoAndInterstitial", delayBetweenRewardedVideoAndInterstitial);
    fields.Add("levelsBeforeFirstInterstitial", levelsBeforeFirstInterstitial);
    fields.Add("isAdsEnabled", isAdsEnabled);
    fields.Add("mediationType", mediationType);
    // The key lacks the prefix of its member. It carries the raw switch, whereas AutoShowBanner()
    // also takes the mediation type into account.
    fields.Add("autoShowBanner", maxAutoShowBanner);
    // The keys from here to "StoreCut" start with a capital, unlike the others, so keep the case
    // of each one exactly as it is.
    fields.Add("IsAudioResetEnabled", isAudioResetEnabled);
    fields.Add("FirstRatingThreshold", firstRatingThreshold);
    fields.Add("AppRaterPostponeCooldownInSeconds", appRaterPostponeCooldownInSeconds);
    fields.Add("AppRaterMinimumNumberOfGamesPlayed", appRaterMinimumNumberOfGamesPlayed);
    fields.Add("IsAppRaterEnabled", isAppRaterEnabled);
    fields.Add("StoreCut", storeCut);
    fields.Add("latestAppVersion", latestAppVersion);
    fields.Add("showUpdatePopup", showUpdatePopup);
    fields.Add("forceToUpdate", forceToUpdate);
    fields.Add("shouldShowTracking", shouldShowTracking);
    fields.Add("supportMail", supportMail);
    fields.Add("loadingScreenTextEnabled", loadingScreenTextEnabled);
    // The member is optional, so a missing list can be told from an empty one.
    fields.Add("loadingMessages", loadingMessages);
    fields.Add("loadingMessageSelectionMode", loadingMessageSelectionMode);
    fields.Add("loadingMessageIntervalSeconds", loadingMessageIntervalSeconds);
}

} // namespace Quorvane::Framework
