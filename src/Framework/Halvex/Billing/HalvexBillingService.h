// The player's purchases through the backend's billing: the products of the catalogue and of the campaigns that run,
// buying, consuming and restoring, and the saved premium and VIP flags, which switch the ads off.
//
// Its add-on step builds a new billing object on the session and waits for it; it is skipped offline. A buy or a
// restore runs until the library answers; meanwhile IsPurchaseInProgress holds, and the catalogue is not refreshed.
//
// The billing lets the store finish a purchase as soon as it has told of it, so from then on only this service knows
// that its listeners are owed it. It keeps what it owes in the preferences, saved before the billing call returns,
// until OnPurchaseComplete has been raised, and a kill on the way leaves it to the next start to deliver. The end of
// the debt and whatever the listeners changed are saved in one commit, so a purchase is delivered once.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Billing/HalvexIAPProduct.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane {
class Preferences;
}

namespace Quorvane::Framework {

class IBillingAdapter;
class IBillingExceptionHandler;
class ISessionProvider;

class HalvexBillingService final : public Object,
                                   public IIAPProvider,
                                   public IIAPServiceInitializer,
                                   public IOrbinFrameworkAddonInitializable,
                                   public IOrbinFrameworkDisposable {
public:
    HalvexBillingService(ISessionProvider& session, const IBillingExceptionHandler& errors, Preferences& preferences);
    ~HalvexBillingService() override;

    /// Fails, so that start-up tries again, when billing cannot start.
    Task<> LoadInitAsync() override;
    /// Back to not ready. A start-up that waits ends as cancelled, and what the old billing object owed stays unsaid.
    void Dispose() override;

    bool IsReady() const override { return _isReady; }
    bool IsPurchaseInProgress() const override { return _purchaseInProgress; }
    bool IsOperationInProgress() const override;
    IWallet* Wallet() const override { return _wallet.get(); }

    /// Throws what the library throws for a product that it refuses at once.
    void BuyProduct(const IBaseIAPProduct& product, PurchaseProperties properties, bool consumeInstantly) override;
    void BuyProduct(const std::string& productId, PurchaseProperties properties, bool consumeInstantly) override;
    void RestorePurchases(std::function<void(bool succeeded)> onComplete) override;
    /// Delivers every purchase still owed, those of earlier runs among them.
    void ProcessInitPurchase() override;

    /// Never fails: a failed refresh is logged.
    Task<> RefreshCatalog() override;
    std::shared_ptr<IBaseIAPProduct> GetProduct(const std::string& productId) const override;
    Products GetProductsByProperty(const std::string& property, const std::string& value) const override;
    Products GetAllProducts() const override;
    std::optional<std::string> GetLocalizedProductPriceString(const std::string& productId) const override;
    std::optional<std::string> GetLocalizedCurrencyCode(const std::string& productId) const override;
    std::optional<std::string> TryGetLocalizedCurrencySymbol(const std::string& productId) const override;
    float GetLocalizedProductPrice(const std::string& productId) const override;

    bool DidPurchasedItem(const std::string& virtualProductName) const override;
    bool DidPurchasedItem(const IBaseIAPProduct* product) const override;
    std::vector<PurchaseHistory> GetPurchaseHistory(bool includeUsedConsumables) const override;
    std::optional<OrbinSubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const override;
    bool HasActiveSubscription() const override;

private:
    using Product = Veltra::Halvex::BillingProduct;
    using PurchaseInfo = Veltra::Halvex::BillingPurchaseInfo;

    void InitBilling();
    Task<> FinishInit(CompletionSource<> source);
    void DropBilling();
    /// Keeps the purchase as owed, and false if it is known already.
    bool Owe(const PurchaseInfo& info, const Product& product, bool consume);
    Task<> DeliverOwed();
    /// With `atStart`, of an earlier run, whose consumption may have been done before it died.
    Task<> OnPurchased(Product product, PurchaseInfo info, bool consume, bool atStart);
    void Deliver(const PurchaseInfo& info, const Product& product, bool atStart);
    /// No longer owed, from the next commit on.
    void Discharge(const std::string& storePurchaseId);
    bool HoldsUnconsumed(const std::string& purchaseId) const;
    /// Notes a purchase of the product to be consumed at once, before the store is asked.
    void AddInstant(const std::string& storeProductId);
    /// Forgets one such purchase, and says whether there was one.
    bool TakeInstant(const std::string& storeProductId);
    void OnPurchaseError(const Product& product, Veltra::Halvex::BillingErrorCode code, const PurchaseInfo& info);
    void OnRestored(const std::function<void(bool)>& onComplete);
    void RestoreNonConsumables();
    void RestoreSubscriptions();
    /// The record of a purchase, which also sets the premium and VIP flags that it earns.
    PurchaseData HandlePurchase(const PurchaseInfo& info, const Product& product);
    PurchaseData FailureRecord(const PurchaseInfo& info, const Product& product) const;
    /// Bought before, and now only sent again.
    bool WasPurchasedBefore(const PurchaseInfo& info) const;
    void SetIAPProducts();
    void SetSubscriptionInfos();
    /// Null when not ready or unknown.
    const HalvexIAPProduct* Find(const std::string& productId) const;

    ISessionProvider& _session;
    const IBillingExceptionHandler& _errors;
    Preferences& _preferences;
    std::unique_ptr<IBillingAdapter> _billing;
    std::unique_ptr<IWallet> _wallet;
    std::optional<CompletionSource<>> _completion;
    bool _isReady = false;
    bool _purchaseInProgress = false;
    std::vector<std::shared_ptr<HalvexIAPProduct>> _iapProducts;
    std::vector<OrbinSubscriptionInfo> _subscriptionInfos;
};

} // namespace Quorvane::Framework
