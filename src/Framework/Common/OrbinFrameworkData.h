// The few saved facts that every framework service may need, without injection.
#pragma once

#include "Engine/Core/Event.h"

#include <string_view>

namespace Quorvane::Framework::OrbinFrameworkData {

bool IsPremium();
void SetIsPremium(bool premium);
bool IsVip();
/// A change waits for the disk.
void SetIsVip(bool vip);

/// True until the first Save.
bool IsNewUser();
void Save();

/// How often the framework has started.
int SessionCount();
void SetSessionCount(int count);
/// One more start, up to the largest int.
void CountSession();

const Event<>& OnPremiumEnabled();
/// Raised when the player becomes VIP, which takes the ads off as premium does.
const Event<>& OnVipEnabled();
/// Raised with the name of an analytics event when a subscription is lost or regained.
const Event<std::string_view>& OnTrackEvent();

} // namespace Quorvane::Framework::OrbinFrameworkData
