// The player's consumables as tasks and as counts of items by name. A count that comes to 0 is left out.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "HalvexClient/Billing/BillingRecords.h"

#include <memory>

namespace Quorvane::Framework {

class IBillingAdapter;
class IBillingExceptionHandler;

/// A task that fails does so with a BillingException; a task has no time-out.
class IWallet {
public:
    using Items = Veltra::Halvex::BillingItems;

    virtual ~IWallet() = default;

    /// All that is left of the first unconsumed purchase of the product. Nothing when there is none, or when the
    /// backend refused.
    virtual Task<std::optional<Items>> Consume(std::string virtualProductName) = 0;
    virtual Task<Items> Consume(std::string item, std::uint32_t count) = 0;
    /// After fresh purchases and a fresh catalogue.
    virtual Task<Items> GetInventorySafe() = 0;
    virtual Items GetInventory() const = 0;
    virtual Task<Items> GetConsumedItemsSafe() = 0;
    virtual Items GetConsumedItems() const = 0;
    /// With the used consumables.
    virtual Task<> RefreshPurchases() = 0;
    /// Without the campaigns to come.
    virtual Task<> RefreshCatalog() = 0;
    virtual std::vector<Veltra::Halvex::BillingSubscription> GetSubscriptions() const = 0;
    virtual std::vector<Veltra::Halvex::BillingConsumable> GetConsumables() const = 0;
    virtual std::vector<Veltra::Halvex::BillingConsumable> GetUsedConsumables() const = 0;
    virtual std::vector<Veltra::Halvex::BillingNonConsumable> GetNonConsumables() const = 0;
};

class Wallet final : public Object, public IWallet {
public:
    Wallet(IBillingAdapter& billing, const IBillingExceptionHandler& errors) : _billing(billing), _errors(errors) {}

    Task<std::optional<Items>> Consume(std::string virtualProductName) override;
    Task<Items> Consume(std::string item, std::uint32_t count) override;
    Task<Items> GetInventorySafe() override;
    Items GetInventory() const override;
    Task<Items> GetConsumedItemsSafe() override;
    Items GetConsumedItems() const override;
    Task<> RefreshPurchases() override;
    Task<> RefreshCatalog() override;
    std::vector<Veltra::Halvex::BillingSubscription> GetSubscriptions() const override;
    std::vector<Veltra::Halvex::BillingConsumable> GetConsumables() const override;
    std::vector<Veltra::Halvex::BillingConsumable> GetUsedConsumables() const override;
    std::vector<Veltra::Halvex::BillingNonConsumable> GetNonConsumables() const override;

private:
    /// The library's codes of the purchase limits have no class of their own; they count as other failures.
    std::exception_ptr ErrorOf(Veltra::Halvex::BillingErrorCode code, const std::string& message) const;

    IBillingAdapter& _billing;
    const IBillingExceptionHandler& _errors;
};

class WalletFactory {
public:
    WalletFactory(IBillingAdapter& billing, const IBillingExceptionHandler& errors)
        : _billing(billing), _errors(errors) {}

    std::unique_ptr<IWallet> Create() const { return std::make_unique<Wallet>(_billing, _errors); }

private:
    IBillingAdapter& _billing;
    const IBillingExceptionHandler& _errors;
};

} // namespace Quorvane::Framework
