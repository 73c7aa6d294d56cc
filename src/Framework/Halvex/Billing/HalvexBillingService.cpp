/*
 * Runs the in-app purchases: sets up the billing and the wallet, buys, restores, and answers
 * questions about products and past purchases. A purchase that the billing tells of is first saved
 * by Owe, then consumed if that was asked for, and finally struck off and raised to the listeners
 * by Deliver, so a kill in between leaves it for the next start. LoadInitAsync has to come first;
 * it waits for FinishInit and then hands out what is still owed. _isReady guards purchases and
 * look-ups, and _purchaseInProgress holds back a catalog refresh during a purchase or a restore.
 */
#include "Framework/Halvex/Billing/HalvexBillingService.h"

#include "Engine/Core/Names.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Halvex/Billing/BillingAdapter.h"
#include "Framework/Halvex/Billing/BillingException.h"
#include "Framework/Halvex/Billing/Wallet.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Purchases/CurrencyTools.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

using namespace Veltra::Halvex;
namespace Data = OrbinFrameworkData;

/// A purchase credited this long after the store took it was bought before.
constexpr std::int64_t RestoredAfterSeconds = 60;

/// A purchase that the billing has told of and the listeners have not yet heard of.
struct OwedPurchase {
    // Its receipt data is empty in the saved list, because Owe clears it.
    BillingPurchaseInfo info;
    // Saved along with the purchase, so that a later start can deliver it without finding the
    // product on sale.
    BillingProduct product;
    /// To be consumed before the listeners hear of it.
    bool consume = false;

    // These names are the keys in the saved list, so renaming one loses touch with the entries
    // already stored.
    void Describe(Fields& fields) { fields.Add("info", info).Add("product", product).Add("consume", consume); }
};

// Holds a JSON array of OwedPurchase, rewritten as a whole at each change.
constexpr std::string_view OwedKey = "HalvexBilling.OwedPurchases";
/// The store's ids of the products bought to be consumed at once whose purchase the billing has not yet told of: one
/// that it hands over at the next start, after a kill, is consumed then.
constexpr std::string_view InstantKey = "HalvexBilling.InstantConsumptions";
/// The store's ids of the last purchases delivered, so that one that the store hands over again is known.
constexpr std::string_view DeliveredKey = "HalvexBilling.DeliveredPurchases";
// Bounds the list: an id is recognised until 32 later ones have pushed it out.
constexpr std::size_t DeliveredKept = 32;

/// Nothing for a key that is missing or unreadable.
template <class T>
T Read(const Preferences& preferences, std::string_view key) {
    // A missing key gives an empty text, which stands for an empty value and not for an error.
    const std::string text = preferences.GetString(key);
    try {
        return text.empty() ? T{} : FromJsonText<T>(text);
    } catch (const Error& error) {
        OrbinLog::LogError("HalvexBillingService", fmt::format("{} cannot be read: {}", key, error.what()));
        return T{};
    }
}

/// Entries of that list that could not be delivered, kept for whoever looks into them: the latest few.
constexpr std::string_view SetAsideKey = "HalvexBilling.UndeliverablePurchases";
constexpr std::size_t SetAsideKept = 32;

void SetAside(Preferences& preferences, const std::vector<Json>& entries) {
    auto kept = Read<std::vector<Json>>(preferences, SetAsideKey);
    kept.insert(kept.end(), entries.begin(), entries.end());
    // Trims from the front, so that the latest stay: 30 kept and 5 new make 35, and the first 3
    // are erased.
    if (kept.size() > SetAsideKept)
        kept.erase(kept.begin(), kept.end() - SetAsideKept);
    preferences.SetString(SetAsideKey, ToJsonText(kept));
}

/// Every entry of the saved list that can be delivered, so that a damaged one does not hold up the rest. The others
/// are set aside, each kind with one line in the log however many there are: an entry that cannot be read, and one
/// that names no product, which no listener could take for a purchase.
std::vector<OwedPurchase> ReadOwed(Preferences& preferences) {
    const std::string text = preferences.GetString(OwedKey);
    std::vector<OwedPurchase> owed;
    std::vector<Json> setAside;
    std::vector<std::string> unreadable;
    std::vector<std::string> unnamed;
    try {
        // The readers below work on this document, so the pointer has to live for the whole loop.
        const std::shared_ptr<const Json> document = ParseJsonDocument(text.empty() ? "[]" : text);
        for (const JsonReader& entry : JsonReader(*document).Elements()) {
            if (!entry.IsObject()) { // Spares a long list of junk an exception for each entry.
                unreadable.emplace_back("an entry is no object");
                setAside.push_back(entry.Document());
                continue;
            }
            try {
                OwedPurchase read = ReadValue<OwedPurchase>(entry);
                if (!read.product.virtualProductName.empty()) {
                    owed.push_back(std::move(read));
                    continue;
                }
                unnamed.push_back(read.info.ToString());
            } catch (const Error& error) {
                unreadable.emplace_back(error.what());
            }
            // Reached by an entry without a product name and by one whose reading threw; a good
            // entry has left through the continue above.
            setAside.push_back(entry.Document());
        }
    } catch (const Error& error) {
        unreadable.emplace_back(error.what());
        // When the list as a whole cannot be read, its raw text is kept as a single entry.
        setAside.emplace_back(text);
    }
    if (!unreadable.empty())
        OrbinLog::LogError("HalvexBillingService",
                           fmt::format("{} entries of {} cannot be read, and are set aside; the first: {}",
                                       unreadable.size(), OwedKey, unreadable[0]));
    if (!unnamed.empty())
        OrbinLog::LogWarning(
            "HalvexBillingService",
            fmt::format("{} purchases owed name no product, and are set aside undelivered; the first: {}",
                        unnamed.size(), unnamed[0]));
    if (!setAside.empty()) {
        // Stored there before the owed list is rewritten, so that an exception in between leaves
        // the entries where they were. The rewrite then keeps the next read from setting the same
        // ones aside again.
        SetAside(preferences, setAside);
        preferences.SetString(OwedKey, ToJsonText(owed));
    }
    return owed;
}

// The store's id is what identifies a purchase, both in this list and in the list of those
// delivered.
bool IsOf(const OwedPurchase& owed, const std::string& storePurchaseId) {
    return owed.info.storePurchaseId == storePurchaseId;
}

void Log(std::string_view message) {
    OrbinLog::Log("HalvexBillingService", message);
}

// 1,990,000 micros give 1.99.
double Units(std::uint64_t micros) {
    return static_cast<double>(micros) / 1'000'000;
}

std::string ToText(std::uint64_t unixSeconds) {
    return FormatDate(FromUnixSeconds(static_cast<double>(unixSeconds)), "o", Culture::Invariant());
}

// Leaves the items empty, for the overload for consumables to fill, and turns missing properties
// into an empty set.
PurchaseHistory HistoryRow(const std::string& name, BillingPurchaseState state, const BillingPurchaseDetails& details) {
    return {.virtualProductName = name,
            .purchaseTime = details.purchased,
            .state = state,
            .items = {},
            .properties = details.Properties().value_or(PurchaseProperties{})};
}

PurchaseHistory HistoryRow(const BillingConsumable& consumable) {
    PurchaseHistory row = HistoryRow(consumable.virtualProductName, consumable.state, consumable.purchaseDetails);
    for (const BillingConsumable::Item& item : consumable.items)
        row.items.push_back({.name = item.name, .amount = item.amount, .used = item.used});
    return row;
}

} // namespace

HalvexBillingService::HalvexBillingService(ISessionProvider& session, const IBillingExceptionHandler& errors,
                                           Preferences& preferences)
    : _session(session), _errors(errors), _preferences(preferences) {}

HalvexBillingService::~HalvexBillingService() {
    // The billing's callbacks hold this object, so the billing is disposed before the members they
    // use are gone.
    DropBilling();
}

Task<> HalvexBillingService::LoadInitAsync() {
    if (!_session.HasInternetReachability() || _isReady)
        co_return;
    // A run that failed leaves its billing and wallet behind, and they are dropped before new ones
    // are made.
    DropBilling();
    // The local copy shares its result with _completion. Dispose may empty the member while this
    // run waits, and the copy keeps the wait going to its end.
    const CompletionSource<> source;
    _completion = source;
    _billing = BillingAdapterFactory(*_session.Get()).Create();
    // Made after the billing, to which it is given a reference.
    _wallet = WalletFactory(*_billing, _errors).Create();
    InitBilling();
    // A failure or a cancellation throws here, so a run that did not become ready delivers
    // nothing.
    co_await source.Wait();
    _completion.reset();
    ProcessInitPurchase();
}

void HalvexBillingService::InitBilling() {
    if (_isReady)
        return Log("Halvex Billing is already initialized!");
    // Copied into the callbacks, so that an answer completes the run that asked for it even if
    // _completion has been emptied or replaced since. LoadInitAsync must have set the member
    // before.
    const CompletionSource<> source = *_completion;
    _billing->Initialize(
        [this, source] { FinishInit(source).Detach(); },
        [source](BillingErrorCode code, const std::string& message) {
            source.TrySetError(Error(fmt::format("[Orbin/HalvexBillingService]: {0} - {1}", EnumName(code), message)));
        },
        [this](const PurchaseInfo& info) {
            if (!info.product)
                return Log("A pending purchase without its product is left out: " + info.ToString());
            // Only written down at this point, since wallet and products are not loaded yet;
            // DeliverOwed takes it from there. The note left by an earlier BuyProduct decides
            // whether it is to be consumed first.
            Owe(info, *info.product, TakeInstant(info.product->storeProductId));
        });
}

Task<> HalvexBillingService::FinishInit(CompletionSource<> source) {
    try {
        // The order matters: the subscription summaries are made from the wallet, and the VIP flag
        // from the summaries.
        co_await _wallet->RefreshPurchases();
        SetIAPProducts();
        SetSubscriptionInfos();
        Data::SetIsVip(HasActiveSubscription());
        // Set before the source completes, so that whoever is waiting finds the service ready.
        _isReady = true;
        source.TrySetResult();
    } catch (...) {
        // This task runs detached, so an exception reaches LoadInitAsync only through the source.
        source.TrySetError(std::current_exception());
    }
}

void HalvexBillingService::ProcessInitPurchase() {
    // The store has handed over whatever it held by now, so what is left was never bought.
    _preferences.DeleteKey(InstantKey);
    // Not awaited, so the end of start-up does not depend on how long the consuming takes.
    DeliverOwed().Detach();
}

// Works through a copy of the list read once, so Discharge can rewrite the saved one between two
// deliveries without disturbing the loop.
Task<> HalvexBillingService::DeliverOwed() {
    // One after another, as the billing consumes one at a time.
    for (OwedPurchase& owed : ReadOwed(_preferences))
        co_await OnPurchased(std::move(owed.product), std::move(owed.info), owed.consume, true);
}

// False means that the purchase is owed already or was delivered lately, and the caller must not
// deliver it again. True means that it is saved, and stays owed until Discharge strikes it off.
bool HalvexBillingService::Owe(const PurchaseInfo& info, const Product& product, bool consume) {
    std::vector<OwedPurchase> owed = ReadOwed(_preferences);
    const auto delivered = Read<std::vector<std::string>>(_preferences, DeliveredKey);
    const std::string& id = info.storePurchaseId;
    if (std::ranges::find(delivered, id) != delivered.end() ||
        std::ranges::any_of(owed, [&](const OwedPurchase& each) { return IsOf(each, id); }))
        return false;
    // The receipt proves the purchase to the backend, which has credited it by now: no file of ours keeps it.
    OwedPurchase kept{info, product, consume};
    // Only the saved copy loses its receipt. A purchase delivered in the run that made it still
    // carries one, and one delivered from the list at a later start does not.
    kept.info.receiptData.clear();
    owed.push_back(std::move(kept));
    _preferences.SetString(OwedKey, ToJsonText(owed));
    // The billing lets the store finish the purchase as soon as this returns.
    _preferences.Save();
    return true;
}

// Called before the store is asked, and saved at once, so that a kill during the purchase leaves
// the note behind. An id may stand in the list several times, once for each purchase.
void HalvexBillingService::AddInstant(const std::string& storeProductId) {
    auto instant = Read<std::vector<std::string>>(_preferences, InstantKey);
    instant.push_back(storeProductId);
    _preferences.SetString(InstantKey, ToJsonText(instant));
    _preferences.Save();
}

bool HalvexBillingService::TakeInstant(const std::string& storeProductId) {
    auto instant = Read<std::vector<std::string>>(_preferences, InstantKey);
    const auto found = std::ranges::find(instant, storeProductId);
    if (found == instant.end())
        return false;
    // Spends a single note: an id that stands there twice is still there once afterwards.
    instant.erase(found);
    _preferences.SetString(InstantKey, ToJsonText(instant));
    return true;
}

// Striking the purchase off and remembering its id belong together: an id in neither list would be
// taken for a new purchase if the store handed it over again.
void HalvexBillingService::Discharge(const std::string& storePurchaseId) {
    std::vector<OwedPurchase> owed = ReadOwed(_preferences);
    std::erase_if(owed, [&](const OwedPurchase& each) { return IsOf(each, storePurchaseId); });
    auto delivered = Read<std::vector<std::string>>(_preferences, DeliveredKey);
    delivered.push_back(storePurchaseId);
    // With 33 ids the first one goes and the latest 32 stay.
    if (delivered.size() > DeliveredKept)
        delivered.erase(delivered.begin(), delivered.end() - DeliveredKept);
    _preferences.SetString(OwedKey, ToJsonText(owed));
    _preferences.SetString(DeliveredKey, ToJsonText(delivered));
}

void HalvexBillingService::Deliver(const PurchaseInfo& info, const Product& product, bool atStart) {
    // Also sets the premium and VIP flags, so the listeners already find them up to date.
    const PurchaseData record = HandlePurchase(info, product);
    // Comes before the listeners, so that one which saves the preferences itself saves the end of
    // the debt along with its own changes.
    Discharge(info.storePurchaseId);
    OnPurchaseComplete.Raise(record, atStart);
    // The end of the debt and what the listeners changed, together: a kill before this undoes both.
    _preferences.Save();
}

// Compares the purchase id, while the owed list goes by the store's id.
bool HalvexBillingService::HoldsUnconsumed(const std::string& purchaseId) const {
    return std::ranges::any_of(_wallet->GetConsumables(), [&](const BillingConsumable& consumable) {
        return consumable.purchaseDetails.purchaseId == purchaseId;
    });
}

void HalvexBillingService::Dispose() {
    _isReady = false;
    DropBilling();
    // Cancelled last, when the service is already taken down, since this may let LoadInitAsync go
    // on at once. The member is emptied first for the same reason.
    if (_completion)
        std::exchange(_completion, std::nullopt)->TrySetCancelled();
}

// The wallet works on the billing, so it goes first. With neither of them set, this only clears
// the flag.
void HalvexBillingService::DropBilling() {
    _wallet.reset();
    // Emptied before Dispose runs, so that anything called from within it no longer finds the old
    // billing here.
    if (_billing)
        std::exchange(_billing, nullptr)->Dispose();
    // The old billing object answers nobody any more, so whatever it was doing is over.
    _purchaseInProgress = false;
}

bool HalvexBillingService::IsOperationInProgress() const {
    return _billing && _billing->OperationInProgress();
}

void HalvexBillingService::BuyProduct(const IBaseIAPProduct& product, PurchaseProperties properties,
                                      bool consumeInstantly) {
    if (_isReady)
        BuyProduct(product.GetName(), std::move(properties), consumeInstantly);
}

void HalvexBillingService::BuyProduct(const std::string& productId, PurchaseProperties properties,
                                      bool consumeInstantly) {
    if (!_isReady)
        return;
    const HalvexIAPProduct* found = Find(productId);
    if (!found)
        return OrbinLog::LogError("HalvexBillingService", "No product to buy: " + productId);
    // A copy, because the callbacks outlast this call and a catalog refresh rebuilds the list that
    // found points into.
    const Product product = found->Product();
    // The wish to consume counts for consumables alone; for other types it is dropped without an
    // error.
    const bool consume = consumeInstantly && product.productType == BillingProductType::Consumable;
    // Set before the call, because the callbacks clear it and may run before Purchase returns.
    _purchaseInProgress = true;
    try {
        if (consume)
            AddInstant(product.storeProductId);
        _billing->Purchase(
            product, std::move(properties),
            [this, product, consume](const PurchaseInfo& info) {
                // The note has done its work once the billing answers. From here on the consume
                // flag that Owe saves carries the wish, and the Save in there writes both changes.
                if (consume)
                    TakeInstant(product.storeProductId);
                if (Owe(info, product, consume))
                    OnPurchased(product, info, consume, false).Detach();
            },
            [this, product, consume](BillingErrorCode code, const PurchaseInfo& info) {
                // After a lost answer the store may have taken it, and hands it over later: the note then stays to the
                // next start, where it is spent on the first purchase of the product that the store hands over.
                if (consume && (code == BillingErrorCode::ErrorOperationCanceled ||
                                code == BillingErrorCode::ErrorOperationFailed))
                    TakeInstant(product.storeProductId);
                OnPurchaseError(product, code, info);
            });
    } catch (...) {
        if (consume)
            TakeInstant(product.storeProductId);
        // Left set, the flag would hold back every later catalog refresh until something else
        // cleared it.
        _purchaseInProgress = false;
        throw;
    }
}

// Finishes a purchase that Owe has saved: one just made, or with atStart one left from an earlier
// run. The arguments are taken by value, since the task outlasts the callback that starts it.
Task<> HalvexBillingService::OnPurchased(Product product, PurchaseInfo info, bool consume, bool atStart) {
    // A purchase just made is consumed without a look at the wallet. One from an earlier run may
    // have been consumed before the kill; it is then missing from the wallet's consumables and
    // goes straight to its delivery.
    if (consume && (!atStart || HoldsUnconsumed(info.purchaseId))) {
        const std::optional<IWallet::Items> consumed = co_await _wallet->Consume(product.virtualProductName);
        // No list and an empty list both count as a failed consumption.
        if (!consumed || consumed->empty()) {
            if (!atStart)
                _purchaseInProgress = false;
            OrbinLog::LogError("HalvexBillingService", "Consumables has not been consumed successfully!");
            PurchaseData failure = FailureRecord(info, product);
            // Replaces the status copied from info, which speaks of the purchase and not of the
            // consumption.
            failure.status = OrbinPurchaseStatus::Failed;
            Discharge(info.storePurchaseId);
            OnPurchaseFailure.Raise(failure);
            co_return;
        }
        Log("Consumables has been consumed successfully! Consumables: " + ToJsonText(*consumed));
    }
    // A delivery at start leaves _purchaseInProgress alone, as a purchase begun in the meantime
    // may have set it.
    if (atStart)
        co_return Deliver(info, product, true);
    // Has to be cleared before RefreshCatalog below, which gives up while it is set.
    _purchaseInProgress = false;
    Log("Purchase Success: " + product.virtualProductId + " --- Product: " + product.ToString() +
        " --- Purchase Info: " + info.ToString());
    Deliver(info, product, false);
    RefreshCatalog().Detach();
}

void HalvexBillingService::OnPurchaseError(const Product& product, BillingErrorCode code, const PurchaseInfo& info) {
    // Cleared before the listeners are told, so that a new purchase started by one of them keeps
    // its mark.
    _purchaseInProgress = false;
    Log(fmt::format("Purchase Failure: {0} --- Product: {1} --- Purchase Info: {2} --- Error Code: {3}",
                    product.virtualProductId, product.ToString(), info.ToString(), EnumName(code)));
    OnPurchaseFailure.Raise(FailureRecord(info, product));
}

// Takes price and currency from the product that was asked for, so they are filled in even when
// info names no product. The status is converted by its number, so the two enums have to agree in
// their values.
PurchaseData HalvexBillingService::FailureRecord(const PurchaseInfo& info, const Product& product) const {
    return {.status = static_cast<OrbinPurchaseStatus>(info.status),
            .purchaseId = info.purchaseId,
            .storePurchaseId = info.storePurchaseId,
            .currencyCode = product.price.currencyCode,
            .price = Units(product.price.priceAmountMicros),
            .name = product.virtualProductName,
            .receiptData = info.receiptData,
            .product = std::make_shared<HalvexIAPProduct>(product)};
}

PurchaseData HalvexBillingService::HandlePurchase(const PurchaseInfo& info, const Product& product) {
    auto wrapper = std::make_shared<HalvexIAPProduct>(product);
    if (wrapper->IsRemovesAds() && !Data::IsPremium())
        Data::SetIsPremium(true);
    // Only turned on here. FinishInit and OnRestored set the flag from the active subscriptions,
    // and can turn it off as well.
    if (!Data::IsVip() && product.productType == BillingProductType::Subscription)
        Data::SetIsVip(true);
    const bool restored = WasPurchasedBefore(info);
    // A purchase found to be made before is reported as Restored, whatever status the store gave.
    // Without a product in info the currency is empty and the price 0.
    return {.status = restored ? OrbinPurchaseStatus::Restored : static_cast<OrbinPurchaseStatus>(info.status),
            .purchaseId = info.purchaseId,
            .storePurchaseId = info.storePurchaseId,
            .currencyCode = info.product ? info.product->price.currencyCode : std::string(),
            .price = info.product ? Units(info.product->price.priceAmountMicros) : 0,
            .name = product.virtualProductName,
            .receiptData = info.receiptData,
            .product = std::move(wrapper)};
}

// Searches the non-consumables alone, so a consumable or a subscription comes out as false.
bool HalvexBillingService::WasPurchasedBefore(const PurchaseInfo& info) const {
    const std::vector<BillingNonConsumable> owned = _wallet->GetNonConsumables();
    const auto found = std::ranges::find_if(
        owned, [&](const BillingNonConsumable& item) { return item.purchaseDetails.purchaseId == info.purchaseId; });
    if (found == owned.end())
        return false;
    const BillingPurchaseDetails& details = found->purchaseDetails;
    // Made signed before the subtraction, so that a creation earlier than the purchase gives a
    // negative gap and not a huge one. Purchased at 900 and created at 1000 gives 100, which is
    // over 60 and counts as bought before; a gap of exactly 60 does not.
    const std::int64_t gap = static_cast<std::int64_t>(details.created) - static_cast<std::int64_t>(details.purchased);
    const bool before = gap > RestoredAfterSeconds;
    Log(fmt::format("Purchased Date:{0} --- Created Date: {1} --- Time diff: {2} --- isPurchasedBefore: {3}",
                    ToText(details.purchased), ToText(details.created), gap, before ? "True" : "False"));
    return before;
}

// Before the service is ready this returns at once, and onComplete is not called.
void HalvexBillingService::RestorePurchases(std::function<void(bool succeeded)> onComplete) {
    if (!_isReady)
        return;
    _purchaseInProgress = true;
    try {
        _billing->RestorePurchases([this, onComplete] { OnRestored(onComplete); },
                                   [this, onComplete](BillingErrorCode, const std::string& message) {
                                       Log("Restore Purchase Failed: " + message);
                                       _purchaseInProgress = false;
                                       if (onComplete)
                                           onComplete(false);
                                   });
    } catch (...) {
        _purchaseInProgress = false;
        throw;
    }
}

void HalvexBillingService::OnRestored(const std::function<void(bool)>& onComplete) {
    Log("Restore Purchase Completed!");
    RestoreNonConsumables();
    // The summaries come first, so that the flag follows the subscriptions just restored and not the old ones.
    SetSubscriptionInfos();
    RestoreSubscriptions();
    // Has the last word over what RestoreSubscriptions set, and turns the flag off when no
    // subscription is active.
    Data::SetIsVip(HasActiveSubscription());
    _purchaseInProgress = false;
    // Has to follow the clearing of the flag, or it would give up at once. onComplete does not
    // wait for it.
    RefreshCatalog().Detach();
    if (onComplete)
        onComplete(true);
}

void HalvexBillingService::RestoreNonConsumables() {
    for (const BillingNonConsumable& owned : _wallet->GetNonConsumables()) {
        Log("Restored Product: " + owned.ToString() + " --- State:" + EnumName(owned.state));
        // A purchase in another state is logged, but neither unlocks anything nor reaches the
        // listeners.
        if (owned.state != BillingPurchaseState::Available)
            continue;
        const HalvexIAPProduct* product = Find(owned.virtualProductName);
        if (!product) {
            Log("A restored product that is not on sale is left out: " + owned.virtualProductName);
            continue;
        }
        if (product->IsRemovesAds() && !Data::IsPremium())
            Data::SetIsPremium(true);
        const BillingPurchaseDetails& details = owned.purchaseDetails;
        const PurchaseData record{.status = OrbinPurchaseStatus::Restored,
                                  .purchaseId = details.purchaseId,
                                  .storePurchaseId = details.storeId,
                                  .currencyCode = product->Product().price.currencyCode,
                                  .price = Units(details.price.priceAmountMicros),
                                  .name = product->GetName(),
                                  .receiptData = {},
                                  .product = GetProduct(owned.virtualProductName)};
        // Goes to the listeners directly, past the owed list. A second restore raises the same
        // purchases again, so a listener has to bear with repeats.
        OnPurchaseComplete.Raise(record, false);
    }
}

// Raises no event; its one effect besides the log is the VIP flag. Once that is set, the remaining
// subscriptions are only logged.
void HalvexBillingService::RestoreSubscriptions() {
    for (const BillingSubscription& subscription : _wallet->GetSubscriptions()) {
        Log("Restored Product: " + subscription.ToString() + " --- State:" + EnumName(subscription.state));
        if (subscription.state != BillingPurchaseState::Available || Data::IsVip())
            continue;
        const HalvexIAPProduct* product = Find(subscription.virtualProductName);
        if (!product) {
            Log("A restored subscription that is not on sale is left out: " + subscription.virtualProductName);
            continue;
        }
        if (product->GetProductType() == OrbinProductType::Subscription)
            Data::SetIsVip(true);
    }
}

Task<> HalvexBillingService::RefreshCatalog() {
    if (!_isReady)
        co_return;
    // A refresh that cannot run now is dropped and not put off. A purchase that succeeds and a
    // completed restore each ask for a new one.
    if (_billing->OperationInProgress())
        co_return Log("Another billing operation is in progress! Won't refresh catalog now.");
    if (_purchaseInProgress)
        co_return Log("A purchase operation is in progress! Won't refresh catalog now.");
    try {
        // Both answers are awaited before the lists are rebuilt, so a failure of either leaves the
        // former products and subscriptions in use.
        co_await _wallet->RefreshCatalog();
        co_await _wallet->RefreshPurchases();
        Log("Catalog Refreshed!");
        SetIAPProducts();
        SetSubscriptionInfos();
        OnCatalogRefresh.Raise();
    } catch (const std::exception& error) { // The refresh never fails its caller, whatever goes wrong.
        Log(fmt::format("Catalog Refresh Exception : {0}", error.what()));
    }
}

void HalvexBillingService::SetIAPProducts() {
    // Ends the life of pointers got from Find, while products handed out by GetProduct live on
    // with their holders. The regular products are added first, and as the look-ups take the first
    // match, they win over a campaign's product of the same name.
    _iapProducts.clear();
    for (Product& product : _billing->GetProducts())
        _iapProducts.push_back(std::make_shared<HalvexIAPProduct>(std::move(product)));
    for (const BillingCampaign& campaign : _billing->GetCampaigns().value_or(std::vector<BillingCampaign>{})) {
        if (!campaign.IsActive())
            continue;
        for (const Product& product : campaign.campaignProducts) {
            auto wrapper = std::make_shared<HalvexIAPProduct>(product);
            // Marks the product with the campaign's time span, which those from the regular list
            // above are not given.
            wrapper->StartTime = campaign.startTime;
            wrapper->EndTime = campaign.endTime;
            _iapProducts.push_back(std::move(wrapper));
        }
    }
}

void HalvexBillingService::SetSubscriptionInfos() {
    _subscriptionInfos.clear();
    // Taken once, so that all subscriptions are judged at the same moment. The summaries are a
    // snapshot and stay as they are until the next call.
    const DateTime now = Runtime::Current().GetTime().UtcNow();
    for (const BillingSubscription& subscription : _wallet->GetSubscriptions()) {
        if (std::optional<OrbinSubscriptionInfo> info = OrbinSubscriptionInfo::From(subscription, now))
            _subscriptionInfos.push_back(std::move(*info));
        else
            Log("A subscription without any period is left out: " + subscription.virtualProductName);
    }
}

// The pointer leads into _iapProducts and is good until SetIAPProducts runs again, so anything
// needed for longer has to be copied. Null stands both for an unknown name and for a service that
// is not ready.
const HalvexIAPProduct* HalvexBillingService::Find(const std::string& productId) const {
    if (!_isReady)
        return nullptr;
    const auto found = std::ranges::find(_iapProducts, productId, &HalvexIAPProduct::GetName);
    return found == _iapProducts.end() ? nullptr : found->get();
}

// Searches as Find does but shares the ownership, so the caller may keep the product beyond a
// refresh.
std::shared_ptr<IBaseIAPProduct> HalvexBillingService::GetProduct(const std::string& productId) const {
    if (!_isReady)
        return nullptr;
    const auto found = std::ranges::find(_iapProducts, productId, &HalvexIAPProduct::GetName);
    return found == _iapProducts.end() ? nullptr : *found;
}

IIAPProvider::Products HalvexBillingService::GetProductsByProperty(const std::string& property,
                                                                   const std::string& value) const {
    Products products;
    if (!_isReady)
        return products;
    for (const auto& product : _iapProducts) {
        // Only an exact match of the value counts, and a product that lacks the property is left
        // out.
        const auto found = product->GetProperties().find(property);
        if (found != product->GetProperties().end() && found->second == value)
            products.push_back(product);
    }
    return products;
}

IIAPProvider::Products HalvexBillingService::GetAllProducts() const {
    return _isReady ? Products(_iapProducts.begin(), _iapProducts.end()) : Products();
}

std::optional<std::string> HalvexBillingService::GetLocalizedProductPriceString(const std::string& productId) const {
    const HalvexIAPProduct* product = Find(productId);
    return product ? std::optional(product->Product().price.localizedPrice) : std::nullopt;
}

std::optional<std::string> HalvexBillingService::GetLocalizedCurrencyCode(const std::string& productId) const {
    const HalvexIAPProduct* product = Find(productId);
    return product ? std::optional(product->Product().price.currencyCode) : std::nullopt;
}

std::optional<std::string> HalvexBillingService::TryGetLocalizedCurrencySymbol(const std::string& productId) const {
    const HalvexIAPProduct* product = Find(productId);
    if (!product || product->Product().price.currencyCode.empty())
        return std::nullopt;
    // Adds a further case without a result: a known product whose currency code has no symbol on
    // record.
    return CurrencyTools::TryGetCurrencySymbol(product->Product().price.currencyCode);
}

float HalvexBillingService::GetLocalizedProductPrice(const std::string& productId) const {
    const HalvexIAPProduct* product = Find(productId);
    // An unknown product gives 0 too, so a caller who has to tell it from a price of 0 should ask
    // GetProduct first.
    return product ? product->GetPrice() : 0;
}

// Used consumables are not asked for, so one that has been used up counts as not purchased. The
// state of a row is not looked at.
bool HalvexBillingService::DidPurchasedItem(const std::string& virtualProductName) const {
    return std::ranges::any_of(GetPurchaseHistory(false), [&](const PurchaseHistory& row) {
        return row.virtualProductName == virtualProductName;
    });
}

bool HalvexBillingService::DidPurchasedItem(const IBaseIAPProduct* product) const {
    return product && !product->GetName().empty() && DidPurchasedItem(product->GetName());
}

// Lists the consumables, then the non-consumables, then on request the used consumables.
// Subscriptions have no rows here; GetSubscriptionInfo answers for them.
std::vector<PurchaseHistory> HalvexBillingService::GetPurchaseHistory(bool includeUsedConsumables) const {
    std::vector<PurchaseHistory> rows;
    if (!_isReady)
        return rows;
    for (const BillingConsumable& consumable : _wallet->GetConsumables())
        rows.push_back(HistoryRow(consumable));
    for (const BillingNonConsumable& owned : _wallet->GetNonConsumables())
        rows.push_back(HistoryRow(owned.virtualProductName, owned.state, owned.purchaseDetails));
    if (includeUsedConsumables)
        for (const BillingConsumable& consumable : _wallet->GetUsedConsumables())
            rows.push_back(HistoryRow(consumable));
    return rows;
}

// Returns a copy from the snapshot that SetSubscriptionInfos made last.
std::optional<OrbinSubscriptionInfo> HalvexBillingService::GetSubscriptionInfo(const std::string& productId) const {
    if (!_isReady)
        return std::nullopt;
    const auto found = std::ranges::find(_subscriptionInfos, productId, &OrbinSubscriptionInfo::virtualProductName);
    return found == _subscriptionInfos.end() ? std::nullopt : std::optional(*found);
}

// Reads the summaries, so SetSubscriptionInfos has to run before it. It does not ask for _isReady,
// because FinishInit needs the answer before that is set.
bool HalvexBillingService::HasActiveSubscription() const {
    return std::ranges::any_of(_subscriptionInfos, &OrbinSubscriptionInfo::isSubscribed);
}

} // namespace Quorvane::Framework
