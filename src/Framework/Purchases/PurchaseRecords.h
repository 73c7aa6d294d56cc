// What the game is told of purchases and subscriptions.
#pragma once

#include "Framework/Halvex/HalvexFwd.h"
#include "Framework/Purchases/IBaseIAPProduct.h"
#include "OrbinExtensions/TimeExtensions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvane::Veltra::Halvex {
struct BillingSubscription;
}

namespace Quorvane::Framework {

/// Numbered as the backend client library's.
enum class OrbinPurchaseStatus {
    Succeeded = 0,
    Failed = 1,
    Canceled = 2,
    Pending = 3,
    Restored = 4,
    Waiting = 5,
    Expired = 6,
    Refunded = 7,
    Unavailable = 8
};

struct PurchaseData {
    OrbinPurchaseStatus status = OrbinPurchaseStatus::Succeeded;
    /// The backend's id, and the store's.
    std::string purchaseId;
    std::string storePurchaseId;
    std::string currencyCode;
    /// In currency units, with the fraction.
    double price = 0;
    /// The virtual product name.
    std::string name;
    PurchaseProperties receiptData;
    std::shared_ptr<IBaseIAPProduct> product;
};

struct PurchaseHistory {
    struct Item {
        std::string name;
        std::uint32_t amount = 0;
        std::uint32_t used = 0;
    };

    std::string virtualProductName;
    /// In Unix seconds.
    std::uint64_t purchaseTime = 0;
    Veltra::Halvex::BillingPurchaseState state{};
    /// Only a consumable has any.
    std::vector<Item> items;
    PurchaseProperties properties;
};

struct OrbinSubscriptionInfo {
    /// Its dates come from the first and the last of its periods: nothing for a subscription without any. The store
    /// tells of no trials or introductory prices here, and ending and being cancelled are one.
    static std::optional<OrbinSubscriptionInfo> From(const Veltra::Halvex::BillingSubscription& subscription,
                                                     DateTime now);

    std::string virtualProductName;
    std::string productId;
    bool isSubscribed = false;
    bool isExpired = false;
    bool isCancelled = false;
    bool isFreeTrial = false;
    bool isAutoRenewing = false;
    bool isIntroductoryPricePeriod = false;
    DateTime purchaseDate;
    DateTime subscriptionExpireDate;
    DateTime subscriptionCancelDate;
    Extensions::TimeSpan remainedTime{};
    std::string introductoryPrice;
    Extensions::TimeSpan introductoryPricePeriod{};
    std::int64_t introductoryPriceCycles = 0;
    Extensions::TimeSpan freeTrialPeriod{};
    Extensions::TimeSpan subscriptionPeriod{};
};

} // namespace Quorvane::Framework
