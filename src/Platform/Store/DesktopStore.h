// A simulated store that charges nothing. A purchase asks the player with a dialog of the engine, and the purchases
// are kept in one file of the data folder, replaced whole at every change, so that a kill leaves the old file or
// the new one. Tests script the outcome of the next purchase.
#pragma once

#include "Engine/Core/Object.h"
#include "Platform/Store/IStore.h"

#include <filesystem>
#include <optional>

namespace Quorvane {
class Time;
}

namespace Quorvane::Platform {

class INativeDialogs;

/// What the next purchase does in place of asking the player.
struct StoreScript {
    StoreOutcome outcome = StoreOutcome::Purchased;
    StoreError error = StoreError::Error;
    std::string message{};
};

class DesktopStore final : public Object, public IStore {
public:
    /// With an empty `file` the purchases are kept in memory. An unreadable file is logged and set aside.
    DesktopStore(INativeDialogs& dialogs, Time& time, std::vector<StoreProduct> products, std::filesystem::path file);

    bool IsAvailable() const override { return true; }
    bool RestoresAutomatically() const override { return true; }
    Task<std::vector<StoreProduct>> QueryProducts(std::vector<std::string> ids) override;
    Task<StorePurchaseResult> Purchase(std::string productId) override;
    std::vector<StorePurchase> Purchases() const override { return _purchases; }
    void Acknowledge(std::string_view orderId) override;
    void Consume(std::string_view orderId) override;
    void SetHeadlessMode(bool simulateSuccess) override { _headless = simulateSuccess; }
    void SetSimulatedRecoveryMode(bool enable) override { _recovery = enable; }

    /// For the next purchase only.
    void ScriptNextPurchase(StoreScript script) { _script = std::move(script); }
    /// As if the payments of all pending purchases had come.
    void CompletePendingPurchases();

private:
    const StoreProduct* Find(std::string_view productId) const;
    bool Holds(std::string_view productId) const;
    Task<StoreOutcome> Decide(StoreProduct product);
    StorePurchase Record(std::string productId, StorePurchaseState state);
    void Load();
    /// Throws Error when the file cannot be written, and the purchases are then as they were.
    void Save(std::vector<StorePurchase> purchases);

    INativeDialogs& _dialogs;
    Time& _time;
    std::vector<StoreProduct> _products;
    std::filesystem::path _file;
    std::vector<StorePurchase> _purchases;
    std::optional<StoreScript> _script;
    std::optional<bool> _headless;
    bool _recovery = false;
    bool _asking = false;
};

/// The products of a store file: {"country", "products": [{"id", "title", "kind", "priceMicros", "currency"}]}, the
/// kind being "consumable", "nonconsumable" or "subscription". Throws DataError naming the file and field.
std::vector<StoreProduct> ReadStoreProducts(const std::filesystem::path& file);

} // namespace Quorvane::Platform
