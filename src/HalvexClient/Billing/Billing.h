// The player's purchases from the platform's store: the catalogue with the store's prices, buying, restoring, and
// the wallet of consumables, non-consumables and subscriptions that the backend keeps.
//
// A purchase is credited in the backend, and its callback has returned, before the store is told that it is done, so
// a purchase whose end the app never saw is still in the store at the next start: Initialize, RefreshPurchases and
// RestorePurchases hand it to the backend again, which credits a receipt once however often it comes, and the
// pending-purchase callback of Initialize hears of it. A purchase of a product that the catalogue no longer lists,
// such as one of a campaign that has ended since, is handed over all the same and named after the wallet: while the
// wallet cannot be read, it waits unfinished in the store. If the store no longer sells it either, its price and kind
// are unknown: the backend credits it at its own price, and it is consumed if the wallet then holds it as a
// consumable, else acknowledged. A purchase that fails with
// ErrorOperationCanceled or ErrorOperationFailed was not taken by the store, or its receipt was refused; after any
// other code the store may hold it, and it is handed over later.
//
// One operation runs at a time. The guarded ones refuse a second with ErrorOperationInProgress, and report every
// failure, as every result, through their callbacks after the call has returned. Missing callbacks and a disposed
// object are thrown at once.
#pragma once

#include "HalvexClient/Billing/BillingRecords.h"
#include "HalvexClient/Core/HalvexService.h"

#include <variant>

namespace Quorvane::Platform {
class IStore;
struct StorePurchase;
} // namespace Quorvane::Platform

namespace Quorvane::Veltra::Halvex {

namespace BillingWire {
struct Wallet;
}

class Billing final : public HalvexService {
public:
    using ErrorCode = BillingErrorCode;
    using Provider = BillingProvider;
    using ProductType = BillingProductType;
    using PurchaseState = BillingPurchaseState;
    using CampaignProductStatus = BillingCampaignProductStatus;
    using PeriodUnit = BillingPeriodUnit;
    using PaymentMode = BillingPaymentMode;
    using Price = BillingPrice;
    using CatalogPrice = BillingCatalogPrice;
    using Product = BillingProduct;
    using PurchaseMeta = BillingPurchaseMeta;
    using PurchaseInfo = BillingPurchaseInfo;
    using PurchaseDetails = BillingPurchaseDetails;
    using Consumable = BillingConsumable;
    using NonConsumable = BillingNonConsumable;
    using Subscription = BillingSubscription;
    using Campaign = BillingCampaign;
    using CampaignProductDetail = BillingCampaignProductDetail;
    using SubscriptionPeriod = BillingSubscriptionPeriod;
    using IntroductoryPrice = BillingIntroductoryPrice;

    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(ErrorCode, const std::string& message)>;
    using PurchaseSuccessCallback = std::function<void(const PurchaseInfo&)>;
    using PurchaseErrorCallback = std::function<void(ErrorCode, const PurchaseInfo&)>;
    using ConsumeSuccessCallback = std::function<void(const BillingItems& consumed)>;

    /// Any of the providers named here sells through the platform's store. Old wallets are never migrated, as there
    /// were none before this one.
    Billing(std::shared_ptr<Session> session, Provider provider, bool migrateOldWallet);
    ~Billing() override;

    void Initialize(SuccessCallback onSuccess, ErrorCallback onError, PurchaseSuccessCallback onPendingPurchaseSuccess);
    bool IsInitialized() const { return _initialized; }
    bool IsEnabled() const;
    bool PurchasesRestoredAutomatically() const;
    bool OperationInProgress() const { return _busy; }

    std::vector<Product> GetProducts() const { return _products; }
    /// Nothing before the catalogue has been read.
    std::optional<std::vector<Campaign>> GetCampaigns() const { return _campaigns; }

    /// Throws ArgumentError for a product that is in neither the catalogue nor a campaign.
    void Purchase(const Product& product, PurchaseMeta meta, PurchaseSuccessCallback onSuccess,
                  PurchaseErrorCallback onError);
    void Purchase(const Product& product, BillingProperties properties, PurchaseSuccessCallback onSuccess,
                  PurchaseErrorCallback onError);
    void Purchase(const Product& product, PurchaseSuccessCallback onSuccess, PurchaseErrorCallback onError);
    void RestorePurchases(SuccessCallback onSuccess, ErrorCallback onError);

    std::vector<Subscription> GetSubscriptions() const;
    std::vector<Consumable> GetConsumables() const;
    std::vector<Consumable> GetUsedConsumables() const;
    std::vector<NonConsumable> GetNonConsumables() const;

    /// All that is left of that purchase.
    void Consume(const Consumable& consumable, ConsumeSuccessCallback onSuccess, ErrorCallback onError);
    /// Fails with ErrorInsufficientItems, and takes nothing, when the player has fewer.
    void Consume(const std::string& item, std::uint32_t count, ConsumeSuccessCallback onSuccess, ErrorCallback onError);

    void SetHeadlessMode(bool simulateSuccess);
    void SetSimulatedRecoveryMode(bool enable);
    /// The platform's store offers no promoted purchases.
    void CompletePromotedPurchase(const std::string& promotedPurchaseId, bool shouldContinue);

    void RefreshPurchases(SuccessCallback onSuccess, ErrorCallback onError);
    void RefreshPurchases(bool includeConsumed, SuccessCallback onSuccess, ErrorCallback onError);
    void RefreshCatalog(SuccessCallback onSuccess, ErrorCallback onError);
    void RefreshCatalog(bool includeUpcomingCampaigns, SuccessCallback onSuccess, ErrorCallback onError);

private:
    /// Why an operation ended without its result.
    struct Failure {
        ErrorCode code;
        std::string message;
    };
    using Outcome = std::optional<Failure>;

    /// Refuses through `onError` when not initialized (if `needsInit`) or busy, else marks the object busy.
    bool Begin(const ErrorCallback& onError, bool needsInit);
    void End(const ErrorCallback& onError, const Outcome& outcome, const std::function<void()>& onSuccess);
    void Guard(const ErrorCallback& onError, bool needsInit, std::function<Task<Outcome>()> work,
               std::function<void()> onSuccess);
    Task<> Run(ErrorCallback onError, std::function<Task<Outcome>()> work, std::function<void()> onSuccess);
    Task<> NextUpdate();

    Task<Outcome> Start();
    Task<Outcome> Restore();
    Task<Outcome> Refresh(bool includeConsumed);
    Task<Outcome> LoadCatalog(bool includeUpcoming);
    /// Hands the store's purchases to the backend: with `all` every one, else only those that never ended.
    Task<Outcome> Settle(bool all);
    /// A product that the catalogue does not list, as the store sells it.
    Task<Product> Unlisted(std::string storeProductId);
    /// Names such a product, and tells its kind and a price that the store did not, after the purchase of it that the
    /// wallet holds.
    void NameFromWallet(Product& product, const PurchaseDetails& details) const;
    /// Credits one purchase of the store. Gives the backend's record, or the failure.
    Task<std::variant<PurchaseDetails, Failure>> Credit(Platform::StorePurchase purchase, Product product,
                                                        PurchaseMeta meta);
    Task<Outcome> LoadWallet(bool includeConsumed);
    Task<Outcome> RequestConsume(std::string body, std::shared_ptr<BillingItems> consumed);
    Task<> RunPurchase(Product product, PurchaseMeta meta, PurchaseSuccessCallback onSuccess,
                       PurchaseErrorCallback onError);

    /// The product of the catalogue, else of a campaign, whose `field` is `key`.
    const Product* Find(std::string_view key, std::string Product::* field) const;
    PurchaseInfo InfoOf(const Platform::StorePurchase& purchase, const PurchaseDetails& details, const Product& product,
                        PurchaseMeta meta) const;
    void FinishInStore(const Platform::StorePurchase& purchase, const Product& product);

    Provider _provider;
    Platform::IStore* _store = nullptr;
    PurchaseSuccessCallback _onPendingPurchaseSuccess;
    bool _initialized = false;
    bool _busy = false;
    bool _includeConsumed = false;
    std::vector<Product> _products;
    std::optional<std::vector<Campaign>> _campaigns;
    std::unique_ptr<BillingWire::Wallet> _wallet;
};

} // namespace Quorvane::Veltra::Halvex
