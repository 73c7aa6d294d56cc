// In-app purchases. A product's id is its virtual product name. Until the service is ready nothing is bought and no
// product is found.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Purchases/PurchaseRecords.h"

#include <functional>
#include <optional>

namespace Quorvane::Framework {

class IWallet;

class IIAPProvider : public virtual IDisposable {
public:
    using Products = std::vector<std::shared_ptr<IBaseIAPProduct>>;

    virtual bool IsReady() const = 0;
    /// True from the start of a buy or a restore to its end.
    virtual bool IsPurchaseInProgress() const = 0;
    /// Whether the backend's billing is busy.
    virtual bool IsOperationInProgress() const = 0;
    /// The service owns it. Null until billing has started.
    virtual IWallet* Wallet() const = 0;

    /// The outcome goes to OnPurchaseComplete or OnPurchaseFailure.
    virtual void BuyProduct(const IBaseIAPProduct& product, PurchaseProperties properties, bool consumeInstantly) = 0;
    virtual void BuyProduct(const std::string& productId, PurchaseProperties properties, bool consumeInstantly) = 0;
    virtual void RestorePurchases(std::function<void(bool succeeded)> onComplete) = 0;
    /// Delivers the purchases that came in during start-up.
    virtual void ProcessInitPurchase() = 0;

    virtual Task<> RefreshCatalog() = 0;
    /// Null when there is none.
    virtual std::shared_ptr<IBaseIAPProduct> GetProduct(const std::string& productId) const = 0;
    virtual Products GetProductsByProperty(const std::string& property, const std::string& value) const = 0;
    virtual Products GetAllProducts() const = 0;
    virtual std::optional<std::string> GetLocalizedProductPriceString(const std::string& productId) const = 0;
    virtual std::optional<std::string> GetLocalizedCurrencyCode(const std::string& productId) const = 0;
    virtual std::optional<std::string> TryGetLocalizedCurrencySymbol(const std::string& productId) const = 0;
    /// In currency units; 0 for a product that is not found.
    virtual float GetLocalizedProductPrice(const std::string& productId) const = 0;

    /// A consumable that is used up does not count.
    virtual bool DidPurchasedItem(const std::string& virtualProductName) const = 0;
    virtual bool DidPurchasedItem(const IBaseIAPProduct* product) const = 0;
    virtual std::vector<PurchaseHistory> GetPurchaseHistory(bool includeUsedConsumables) const = 0;
    virtual std::optional<OrbinSubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const = 0;
    virtual bool HasActiveSubscription() const = 0;

    /// The flag is set for a purchase that start-up delivers.
    Event<const PurchaseData&, bool> OnPurchaseComplete;
    Event<const PurchaseData&> OnPurchaseFailure;
    Event<> OnCatalogRefresh;
};

} // namespace Quorvane::Framework
