// What the billing hands out: the catalogue's products and campaigns, the player's purchases, and the codes of its
// failures. They stand outside the Billing class so that the framework's contracts can name them ahead. Amounts of
// money are in micros, the amount times 1,000,000, so that no price is ever rounded.
#pragma once

#include "Engine/Time/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane {
class Fields;
}

namespace Quorvane::Veltra::Halvex {

enum class BillingErrorCode {
    ErrorNetwork = 0,
    ErrorOther = 1,
    ErrorNotInitialized = 2,
    ErrorOperationCanceled = 3,
    ErrorMigrationFailed = 4,
    ErrorOperationFailed = 5,
    ErrorInsufficientItems = 6,
    ErrorOperationInProgress = 7,
    ErrorPurchaseLimitExceeded = 8,
    ErrorPurchaseLimitAlreadySet = 9,
};

/// The stores. Values 3 to 9 stand for stores that have no implementation here.
enum class BillingProvider { Default = 0, Simulator = 1, GooglePlay = 2 };

enum class BillingProductType { Consumable = 0, Nonconsumable = 1, Subscription = 2 };
enum class BillingPurchaseState { Invalid = 0, Available = 1, Consumed = 2 };
enum class BillingPurchaseStatus {
    Succeeded = 0,
    Failed = 1,
    Canceled = 2,
    Pending = 3,
    Restored = 4,
    Waiting = 5,
    Expired = 6,
    Refunded = 7,
    Unavailable = 8,
};
enum class BillingCampaignProductStatus { Invalid, Available, Upcoming, Cooldown, PlayerCapped, GlobalCapped };
enum class BillingPeriodUnit { Day, Week, Month, Year };
enum class BillingPaymentMode { PayAsYouGo, PayUpFront, FreeTrial };

using BillingProperties = std::map<std::string, std::string>;
/// Item name to a count.
using BillingItems = std::map<std::string, std::uint32_t>;

struct BillingPrice {
    /// ISO 4217.
    std::string currencyCode;
    std::uint64_t priceAmountMicros = 0;

    void Describe(Fields& fields);
};

struct BillingCatalogPrice : BillingPrice {
    std::string countryCode;
    /// As the store writes it.
    std::string localizedPrice;

    void Describe(Fields& fields);
};

struct BillingSubscriptionPeriod {
    BillingPeriodUnit timePeriodUnit = BillingPeriodUnit::Day;
    std::uint32_t numberOfUnits = 0;

    void Describe(Fields& fields);
};

struct BillingIntroductoryPrice {
    BillingPaymentMode paymentMode = BillingPaymentMode::PayAsYouGo;
    BillingSubscriptionPeriod discountPeriod;

    void Describe(Fields& fields);
};

struct BillingCampaignProductDetail {
    std::string campaignId;
    int playerPurchaseCap = 0;
    int globalPurchaseCap = 0;
    int cooldownMinutes = 0;
    int purchasesRemaining = 0;
    std::optional<DateTime> lastPurchaseTime;
    bool globalExhausting = false;
    BillingCampaignProductStatus status = BillingCampaignProductStatus::Invalid;
};

struct BillingProduct {
    std::string virtualProductName;
    std::string virtualProductId;
    BillingProductType productType = BillingProductType::Consumable;
    std::string storeProductName;
    std::string storeProductId;
    BillingCatalogPrice price;
    bool isAbovePurchaseLimit = false;
    BillingPrice usdDefaultPrice;
    std::string localizedTitle;
    BillingItems items;
    BillingProperties properties;
    std::optional<BillingIntroductoryPrice> introductoryPrice;
    bool eligibleForIntroductoryPrice = false;
    std::optional<BillingSubscriptionPeriod> subscriptionPeriod;
    std::vector<std::string> manageRules;
    /// Only for a product of a campaign.
    std::optional<BillingCampaignProductDetail> campaignProductDetails;

    const std::string& GetVirtualProductName() const { return virtualProductName; }
    const BillingCatalogPrice& GetPrice() const { return price; }
    /// For the log.
    std::string ToString() const;
    /// All but the campaign's details, which tell of the moment they were read.
    void Describe(Fields& fields);
};

struct BillingPurchaseMeta {
    BillingProperties properties;
    bool isPersonalized = false;

    void Describe(Fields& fields);
};

struct BillingPurchaseInfo {
    using PurchaseStatus = BillingPurchaseStatus;

    PurchaseStatus status = PurchaseStatus::Failed;
    /// The backend's, once it has credited the purchase.
    std::string purchaseId;
    /// The store's order id.
    std::string storePurchaseId;
    std::string transactionId;
    BillingProperties receiptData;
    BillingPurchaseMeta meta;
    std::optional<BillingProduct> product;

    PurchaseStatus GetStatus() const { return status; }
    const std::string& GetPurchaseId() const { return purchaseId; }
    const std::string& GetStorePurchaseId() const { return storePurchaseId; }
    const BillingProperties& GetReceiptData() const { return receiptData; }
    const std::optional<BillingProduct>& GetProduct() const { return product; }
    /// For the log. It leaves the receipt out.
    std::string ToString() const;
    void Describe(Fields& fields);
};

struct BillingPurchaseDetails {
    std::string purchaseId;
    std::string virtualProductId;
    std::string storeProductId;
    /// The store's order id.
    std::string storeId;
    std::string receiptId;
    BillingProvider store = BillingProvider::Default;
    /// Unix seconds: when the backend credited it, and when the store took it.
    std::uint64_t created = 0;
    std::uint64_t purchased = 0;
    BillingPrice price;
    BillingPrice usdPrice;
    std::optional<BillingPurchaseMeta> meta;

    /// Nothing without meta.
    std::optional<BillingProperties> Properties() const;
};

struct BillingConsumable {
    struct Item {
        std::string name;
        std::uint32_t amount = 0;
        std::uint32_t used = 0;
    };

    std::string virtualProductName;
    std::string virtualProductId;
    std::string storeProductName;
    BillingPurchaseState state = BillingPurchaseState::Invalid;
    BillingPurchaseDetails purchaseDetails;
    std::vector<Item> items;

    const BillingPurchaseDetails& GetPurchaseDetails() const { return purchaseDetails; }
};

struct BillingNonConsumable {
    std::string virtualProductName;
    std::string virtualProductId;
    std::string storeProductName;
    BillingPurchaseState state = BillingPurchaseState::Invalid;
    BillingPurchaseDetails purchaseDetails;

    const BillingPurchaseDetails& GetPurchaseDetails() const { return purchaseDetails; }
    std::string ToString() const;
};

struct BillingSubscription {
    struct Period {
        /// Unix seconds.
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        BillingPrice price;
        BillingPrice usdPrice;
    };

    std::string virtualProductName;
    std::string virtualProductId;
    std::string storeProductName;
    BillingPurchaseState state = BillingPurchaseState::Invalid;
    std::vector<Period> subscriptionPeriods;

    /// Available, and `now` before the end of its latest period.
    bool IsActive(DateTime now) const;
    /// By the engine's wall clock.
    bool IsActive() const;
    std::string ToString() const;
};

struct BillingCampaign {
    std::string name;
    std::string id;
    std::vector<BillingProduct> campaignProducts;
    std::vector<std::string> manageRules;
    DateTime startTime{};
    DateTime endTime{};
    std::string repetitionId;
    int executionsRemaining = 0;
    std::optional<DateTime> nextExecutionStartTime;
    std::string executionId;

    /// From its start up to, not including, its end.
    bool IsActive(DateTime now) const;
    /// By the engine's wall clock.
    bool IsActive() const;
};

} // namespace Quorvane::Veltra::Halvex
