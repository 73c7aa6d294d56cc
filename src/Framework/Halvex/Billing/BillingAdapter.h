// The client library's billing behind an interface, so that the purchase service can be given a substitute. Each
// operation does what the one of that name in HalvexClient/Billing/ does.
#pragma once

#include "HalvexClient/Billing/Billing.h"

namespace Quorvane::Framework {

// Only a reference to it is stored here, so the declaration is enough and the session's header
// stays out of this one.
class ISessionAdapter;

// The signatures still use the library's own records and callback types, so a substitute has to
// produce those. Operations that may take a while return nothing and answer through the callbacks
// they are given.
class IBillingAdapter {
public:
    using Billing = Veltra::Halvex::Billing;

    // Virtual because the factory hands out a unique_ptr to this interface, through which the
    // concrete adapter is deleted.
    virtual ~IBillingAdapter() = default;

    virtual Billing& GetAdapter() = 0;
    // HalvexBillingService saves what the third callback tells of in its list of purchases owed,
    // and delivers it only after onSuccess has come.
    virtual void Initialize(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError,
                            Billing::PurchaseSuccessCallback onPendingPurchaseSuccess) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool PurchasesRestoredAutomatically() const = 0;
    virtual std::vector<Billing::Product> GetProducts() const = 0;
    // The type tells no answer from an empty list; HalvexBillingService treats both as having no
    // campaigns.
    virtual std::optional<std::vector<Billing::Campaign>> GetCampaigns() const = 0;
    // The three overloads differ in what accompanies the purchase: a PurchaseMeta, a set of
    // properties, or nothing. HalvexBillingService uses the one with properties.
    virtual void Purchase(const Billing::Product& product, Billing::PurchaseMeta meta,
                          Billing::PurchaseSuccessCallback onSuccess, Billing::PurchaseErrorCallback onError) = 0;
    virtual void Purchase(const Billing::Product& product, Veltra::Halvex::BillingProperties properties,
                          Billing::PurchaseSuccessCallback onSuccess, Billing::PurchaseErrorCallback onError) = 0;
    virtual void Purchase(const Billing::Product& product, Billing::PurchaseSuccessCallback onSuccess,
                          Billing::PurchaseErrorCallback onError) = 0;
    // The success callback carries no list, so a caller reads the restored purchases from the
    // getters afterwards.
    virtual void RestorePurchases(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) = 0;
    virtual std::vector<Billing::Subscription> GetSubscriptions() const = 0;
    virtual std::vector<Billing::Consumable> GetConsumables() const = 0;
    // Kept apart from GetConsumables, so a caller who wants the full history has to join the two
    // lists.
    virtual std::vector<Billing::Consumable> GetUsedConsumables() const = 0;
    virtual std::vector<Billing::NonConsumable> GetNonConsumables() const = 0;
    virtual void Consume(const Billing::Consumable& consumable, Billing::ConsumeSuccessCallback onSuccess,
                         Billing::ErrorCallback onError) = 0;
    // Names an item and an amount, where the overload above takes one consumable record.
    virtual void Consume(const std::string& item, std::uint32_t count, Billing::ConsumeSuccessCallback onSuccess,
                         Billing::ErrorCallback onError) = 0;
    virtual void SetHeadlessMode(bool simulateSuccess) = 0;
    virtual void SetSimulatedRecoveryMode(bool enable) = 0;
    virtual void CompletePromotedPurchase(const std::string& promotedPurchaseId, bool shouldContinue) = 0;
    virtual void RefreshPurchases(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) = 0;
    // An overload and not a default argument, so that a call without the flag reaches the
    // library's own overload, which decides what that means. RefreshCatalog below is split in the
    // same way.
    virtual void RefreshPurchases(bool includeConsumed, Billing::SuccessCallback onSuccess,
                                  Billing::ErrorCallback onError) = 0;
    virtual void RefreshCatalog(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) = 0;
    virtual void RefreshCatalog(bool includeUpcomingCampaigns, Billing::SuccessCallback onSuccess,
                                Billing::ErrorCallback onError) = 0;
    // Has to be called by the owner before it lets go of the adapter, as HalvexBillingService
    // does, because BillingAdapter adds no such call to its destruction.
    virtual void Dispose() = 0;
    // HalvexBillingService asks this before it refreshes the catalog, and skips the refresh while
    // it is true.
    virtual bool OperationInProgress() const = 0;
};

// Passes calls on to the one Billing object it owns. It caches and checks nothing, so an answer is
// the library's state at the time of the call, and errors and threads are handled as the library
// handles them.
class BillingAdapter final : public IBillingAdapter {
public:
    // The pointer must not be null, as no method tests it before use.
    explicit BillingAdapter(std::unique_ptr<Billing> billing) : _billing(std::move(billing)) {}

    // The reference stays good only as long as this adapter lives, and the caller must not delete
    // it.
    Billing& GetAdapter() override { return *_billing; }
    void Initialize(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError,
                    Billing::PurchaseSuccessCallback onPendingPurchaseSuccess) override {
        // Callbacks arrive by value and are moved on, here and in the methods below, so a caller
        // who moves its own in pays for no copy.
        _billing->Initialize(std::move(onSuccess), std::move(onError), std::move(onPendingPurchaseSuccess));
    }
    bool IsInitialized() const override { return _billing->IsInitialized(); }
    bool IsEnabled() const override { return _billing->IsEnabled(); }
    bool PurchasesRestoredAutomatically() const override { return _billing->PurchasesRestoredAutomatically(); }
    // The lists come back by value: a caller may keep one, but it does not follow later changes.
    std::vector<Billing::Product> GetProducts() const override { return _billing->GetProducts(); }
    std::optional<std::vector<Billing::Campaign>> GetCampaigns() const override { return _billing->GetCampaigns(); }
    void Purchase(const Billing::Product& product, Billing::PurchaseMeta meta,
                  Billing::PurchaseSuccessCallback onSuccess, Billing::PurchaseErrorCallback onError) override {
        _billing->Purchase(product, std::move(meta), std::move(onSuccess), std::move(onError));
    }
    void Purchase(const Billing::Product& product, Veltra::Halvex::BillingProperties properties,
                  Billing::PurchaseSuccessCallback onSuccess, Billing::PurchaseErrorCallback onError) override {
        _billing->Purchase(product, std::move(properties), std::move(onSuccess), std::move(onError));
    }
    void Purchase(const Billing::Product& product, Billing::PurchaseSuccessCallback onSuccess,
                  Billing::PurchaseErrorCallback onError) override {
        _billing->Purchase(product, std::move(onSuccess), std::move(onError));
    }
    void RestorePurchases(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) override {
        _billing->RestorePurchases(std::move(onSuccess), std::move(onError));
    }
    std::vector<Billing::Subscription> GetSubscriptions() const override { return _billing->GetSubscriptions(); }
    std::vector<Billing::Consumable> GetConsumables() const override { return _billing->GetConsumables(); }
    std::vector<Billing::Consumable> GetUsedConsumables() const override { return _billing->GetUsedConsumables(); }
    std::vector<Billing::NonConsumable> GetNonConsumables() const override { return _billing->GetNonConsumables(); }
    void Consume(const Billing::Consumable& consumable, Billing::ConsumeSuccessCallback onSuccess,
                 Billing::ErrorCallback onError) override {
        _billing->Consume(consumable, std::move(onSuccess), std::move(onError));
    }
    void Consume(const std::string& item, std::uint32_t count, Billing::ConsumeSuccessCallback onSuccess,
                 Billing::ErrorCallback onError) override {
        _billing->Consume(item, count, std::move(onSuccess), std::move(onError));
    }
    void SetHeadlessMode(bool simulateSuccess) override { _billing->SetHeadlessMode(simulateSuccess); }
    void SetSimulatedRecoveryMode(bool enable) override { _billing->SetSimulatedRecoveryMode(enable); }
    void CompletePromotedPurchase(const std::string& promotedPurchaseId, bool shouldContinue) override {
        _billing->CompletePromotedPurchase(promotedPurchaseId, shouldContinue);
    }
    void RefreshPurchases(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) override {
        _billing->RefreshPurchases(std::move(onSuccess), std::move(onError));
    }
    void RefreshPurchases(bool includeConsumed, Billing::SuccessCallback onSuccess,
                          Billing::ErrorCallback onError) override {
        _billing->RefreshPurchases(includeConsumed, std::move(onSuccess), std::move(onError));
    }
    void RefreshCatalog(Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) override {
        _billing->RefreshCatalog(std::move(onSuccess), std::move(onError));
    }
    void RefreshCatalog(bool includeUpcomingCampaigns, Billing::SuccessCallback onSuccess,
                        Billing::ErrorCallback onError) override {
        _billing->RefreshCatalog(includeUpcomingCampaigns, std::move(onSuccess), std::move(onError));
    }
    // Leaves the pointer set, so a later call still reaches the library's object in its disposed
    // state.
    void Dispose() override { _billing->Dispose(); }
    bool OperationInProgress() const override { return _billing->OperationInProgress(); }

private:
    // Set once by the constructor and not replaced, which is what lets GetAdapter hand out a
    // reference.
    std::unique_ptr<Billing> _billing;
};

// Keeps the arguments that a billing object is built with in one place. HalvexBillingService asks
// it for a new one at each initialization, as the old one has been disposed by then.
class BillingAdapterFactory {
public:
    explicit BillingAdapterFactory(const ISessionAdapter& session) : _session(session) {}

    /// A new billing object of the session each time, selling through the platform's store.
    std::unique_ptr<IBillingAdapter> Create() const;

private:
    // Not owned: the session adapter has to outlive the factory, which HalvexBillingService keeps
    // for a single call to Create.
    const ISessionAdapter& _session;
};

} // namespace Quorvane::Framework
