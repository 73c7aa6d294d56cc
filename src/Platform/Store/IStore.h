// The platform's in-app store: what it sells at which price, the purchase flow, and the purchases it holds.
//
// A purchase that the store has taken stays in `Purchases` until the app acknowledges or consumes it, also over a
// restart, so that an app that never saw the end of a purchase can still hand its receipt to the backend.
#pragma once

#include "Engine/Tasks/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Platform {

enum class StoreProductKind { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    std::string id;
    std::string title;
    StoreProductKind kind = StoreProductKind::Consumable;
    /// The amount times 1,000,000, in `currency`.
    std::uint64_t priceMicros = 0;
    /// ISO 4217.
    std::string currency;
    /// ISO 3166 alpha-2, the store's country.
    std::string country;
    /// As the store shows it, such as "2,99 €".
    std::string formattedPrice;
};

enum class StorePurchaseState {
    /// Paid for.
    Purchased,
    /// Waiting for the payment, which may still come.
    Pending,
};

struct StorePurchase {
    /// The store's order number, unique for each purchase.
    std::string orderId;
    std::string productId;
    /// The receipt that proves the purchase to the backend.
    std::string token;
    /// Unix seconds.
    std::int64_t purchaseTime = 0;
    StorePurchaseState state = StorePurchaseState::Purchased;
    bool acknowledged = false;

    bool operator==(const StorePurchase&) const = default;
};

enum class StoreOutcome {
    Purchased,
    Pending,
    Cancelled,
    Failed,
    /// The store took the purchase, but its answer never reached the app.
    Interrupted,
};

enum class StoreError {
    None = 0,
    ServiceUnavailable = 2,
    ItemUnavailable = 4,
    Error = 6,
    ItemAlreadyOwned = 7,
};

struct StorePurchaseResult {
    StoreOutcome outcome = StoreOutcome::Failed;
    /// For Purchased and Pending.
    StorePurchase purchase{};
    StoreError error = StoreError::None;
    std::string message{};
};

class IStore {
public:
    virtual ~IStore() = default;

    virtual bool IsAvailable() const = 0;
    /// Whether `Purchases` also holds what was bought on another device or before a reinstall.
    virtual bool RestoresAutomatically() const = 0;

    /// Those of the ids that the store sells, in the order asked.
    virtual Task<std::vector<StoreProduct>> QueryProducts(std::vector<std::string> ids) = 0;
    /// Asks the player, and ends when they have decided. A product that the player holds unconsumed, or owns, is
    /// refused with ItemAlreadyOwned.
    virtual Task<StorePurchaseResult> Purchase(std::string productId) = 0;
    /// Every purchase that has not been consumed: pending or paid, acknowledged or not.
    virtual std::vector<StorePurchase> Purchases() const = 0;
    /// Keeps the purchase as the player's for good. Unknown orders are ignored.
    virtual void Acknowledge(std::string_view orderId) = 0;
    /// Lets the player buy the product again.
    virtual void Consume(std::string_view orderId) = 0;

    /// Purchases then go without asking the player, and succeed when `simulateSuccess`, else are cancelled.
    virtual void SetHeadlessMode(bool simulateSuccess) = 0;
    /// While on, every purchase is taken but its answer is lost, as if the app had died waiting for it.
    virtual void SetSimulatedRecoveryMode(bool enable) = 0;
};

} // namespace Quorvane::Platform
