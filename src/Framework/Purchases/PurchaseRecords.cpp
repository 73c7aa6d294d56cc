/*
 * Flattens a backend subscription and its periods into the record the game reads, judged at the
 * moment passed in.
 */
#include "Framework/Purchases/PurchaseRecords.h"

#include "Engine/Text/Dates.h"
#include "HalvexClient/Billing/BillingRecords.h"

namespace Quorvane::Framework {
namespace {

// Converting before subtracting lets an end before its start come out negative, where unsigned
// arithmetic would wrap round.
Extensions::TimeSpan SecondsBetween(std::uint64_t from, std::uint64_t to) {
    return Extensions::TimeSpan(static_cast<double>(to) - static_cast<double>(from));
}

} // namespace

std::optional<OrbinSubscriptionInfo>
OrbinSubscriptionInfo::From(const Veltra::Halvex::BillingSubscription& subscription, DateTime now) {
    if (subscription.subscriptionPeriods.empty())
        return std::nullopt;
    // Relies on the periods being in time order: the first start becomes the purchase date, the
    // last end the expiry.
    const auto& first = subscription.subscriptionPeriods.front();
    const auto& last = subscription.subscriptionPeriods.back();
    OrbinSubscriptionInfo info;
    info.virtualProductName = subscription.virtualProductName;
    info.productId = subscription.storeProductName;
    info.isSubscribed = subscription.IsActive(now);
    info.isExpired = !info.isSubscribed;
    info.isCancelled = !info.isSubscribed;
    info.purchaseDate = FromUnixSeconds(static_cast<double>(first.start));
    info.subscriptionExpireDate = FromUnixSeconds(static_cast<double>(last.end));
    info.subscriptionCancelDate = info.subscriptionExpireDate;
    // Negative once the last period has ended.
    info.remainedTime = info.subscriptionExpireDate - now;
    info.subscriptionPeriod = SecondsBetween(last.start, last.end);
    return info;
}

} // namespace Quorvane::Framework
