/*
 * Keeps the premium, VIP, new-user and session values in the preferences and announces changes
 * through events. The getters read the store each time, and the premium and VIP setters compare
 * with it first, so setting the same value again raises nothing. The events are held per Runtime.
 */
#include "Framework/Common/OrbinFrameworkData.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/Preferences.h"
#include "Framework/Logging/OrbinLog.h"

namespace Quorvane::Framework::OrbinFrameworkData {
namespace {

constexpr std::string_view Tag = "OrbinFramework.Data";
constexpr std::string_view PremiumKey = "OrbinFramework.IsPremium";
constexpr std::string_view VipKey = "OrbinFramework.IsVip";
constexpr std::string_view CancelReceivedKey = "CancelReceivedKey";
constexpr std::string_view NewUserKey = "OrbinFramework.IsNewUser"; // 1 means that the user is not new.
constexpr std::string_view SessionCountKey = "OrbinFramework.SessionCountKey";

struct DataEvents {
    Event<> premiumEnabled;
    Event<> vipEnabled;
    Event<std::string_view> trackEvent;
};

DataEvents& Events() {
    return Runtime::Current().Local<DataEvents>();
}

// Any number other than 1 counts as off.
bool IsSet(std::string_view key) {
    return Preferences::Current().GetInt(key) == 1;
}

void Set(std::string_view key, bool value) {
    Preferences::Current().SetInt(key, value ? 1 : 0);
}

} // namespace

bool IsPremium() {
    return IsSet(PremiumKey);
}

void SetIsPremium(bool premium) {
    if (premium == IsPremium())
        return;
    Set(PremiumKey, premium);
    // Losing premium is stored without a log line or an event.
    if (premium) {
        OrbinLog::Log(Tag, "User is now PREMIUM!");
        Events().premiumEnabled.Raise();
    }
}

bool IsVip() {
    return IsSet(VipKey);
}

void SetIsVip(bool vip) {
    if (vip == IsVip())
        return;
    if (vip) {
        // Set by a cancellation and not cleared here, so a first VIP start reports nothing, while
        // each one after a cancellation reports a reactivation.
        if (IsSet(CancelReceivedKey))
            Events().trackEvent.Raise("sub_ReactivatePurchase");
        OrbinLog::Log(Tag, "User is now VIP!");
    } else {
        Events().trackEvent.Raise("sub_CancelPurchase");
        Set(CancelReceivedKey, true);
    }
    // Listeners of the tracking events above still see the old state in IsVip. The VIP event comes
    // after the save, so its listeners see the new one.
    Set(VipKey, vip);
    Preferences::Current().Save();
    if (vip)
        Events().vipEnabled.Raise();
}

bool IsNewUser() {
    return Preferences::Current().GetInt(NewUserKey) == 0;
}

void Save() {
    // Stores 1, after which IsNewUser gives false.
    Set(NewUserKey, true);
}

int SessionCount() {
    return Preferences::Current().GetInt(SessionCountKey);
}

void SetSessionCount(int count) {
    Preferences::Current().SetInt(SessionCountKey, count);
}

void CountSession() {
    Preferences::Current().Increment(SessionCountKey);
}

const Event<>& OnPremiumEnabled() {
    return Events().premiumEnabled;
}

const Event<>& OnVipEnabled() {
    return Events().vipEnabled;
}

const Event<std::string_view>& OnTrackEvent() {
    return Events().trackEvent;
}

} // namespace Quorvane::Framework::OrbinFrameworkData
