/*
 * Turns the billing adapter's callbacks into awaitable tasks and sums what the player holds and
 * has used. An asynchronous call hands one completion source to both callbacks and waits on it;
 * errors go through ErrorOf, except when a whole product is consumed. Sums are built afresh from
 * the adapter's records, so they are only as recent as those; the Safe variants refresh first.
 */
#include "Framework/Halvex/Billing/Wallet.h"

#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Billing/BillingAdapter.h"
#include "Framework/Halvex/Billing/BillingException.h"
#include "Framework/Logging/OrbinLog.h"

#include <algorithm>
#include <limits>

namespace Quorvane::Framework {
namespace {

using Veltra::Halvex::BillingConsumable;
using Veltra::Halvex::BillingErrorCode;
using Items = IWallet::Items;

/// Sums what `count` gives for each item, leaving out what comes to 0. A sum stops at the largest count.
template <class Count>
void AddItems(Items& into, const std::vector<BillingConsumable>& consumables, Count count) {
    for (const BillingConsumable& consumable : consumables)
        for (const BillingConsumable::Item& item : consumable.items)
            if (const std::uint32_t n = count(item); n > 0) {
                std::uint32_t& sum = into[item.name];
                // Adds no more than the room left, so the unsigned sum cannot wrap: at 4294967290,
                // an n of 10 adds 5 and stops at 4294967295.
                sum += std::min(n, std::numeric_limits<std::uint32_t>::max() - sum);
            }
}

std::uint32_t Left(const BillingConsumable::Item& item) {
    // Compared before subtracting, as the counts are unsigned: 5 with 3 used leaves 2, and 5 with
    // 6 used gives 0, not a huge number.
    return item.amount > item.used ? item.amount - item.used : 0;
}

std::uint32_t Used(const BillingConsumable::Item& item) {
    return item.used;
}

} // namespace

std::exception_ptr Wallet::ErrorOf(BillingErrorCode code, const std::string& message) const {
    // Codes above this one bypass the handler, and their exception is given the message but not
    // the code.
    if (code > BillingErrorCode::ErrorOperationInProgress)
        return std::make_exception_ptr(BillingOtherException(message));
    return _errors.Create(code, message);
}

Task<std::optional<Items>> Wallet::Consume(std::string virtualProductName) {
    // The coroutine holds this list itself, so `found` stays valid across the wait.
    const std::vector<BillingConsumable> consumables = GetConsumables();
    const auto found = std::ranges::find(consumables, virtualProductName, &BillingConsumable::virtualProductName);
    if (found == consumables.end()) {
        OrbinLog::LogError("BillingService",
                           "No consumable has been found from target product (" + virtualProductName + ")!");
        co_return std::nullopt;
    }
    const CompletionSource<std::optional<Items>> source;
    // A failure here gives the caller the same nullopt as an unknown product; the code and message
    // go no further.
    _billing.Consume(
        *found, [source](const Items& consumed) { source.TrySetResult(consumed); },
        [source](BillingErrorCode, const std::string&) { source.TrySetResult(std::nullopt); });
    co_return co_await source.Wait();
}

Task<Items> Wallet::Consume(std::string item, std::uint32_t count) {
    const CompletionSource<Items> source;
    // The error callback calls ErrorOf on this wallet, which must therefore outlive the pending
    // call.
    _billing.Consume(
        item, count, [source](const Items& consumed) { source.TrySetResult(consumed); },
        [this, source](BillingErrorCode code, const std::string& message) {
            source.TrySetError(ErrorOf(code, message));
        });
    co_return co_await source.Wait();
}

Task<> Wallet::RefreshPurchases() {
    const CompletionSource<> source;
    _billing.RefreshPurchases(
        true, [source] { source.TrySetResult(); },
        [this, source](BillingErrorCode code, const std::string& message) {
            source.TrySetError(ErrorOf(code, message));
        });
    co_await source.Wait();
}

Task<> Wallet::RefreshCatalog() {
    const CompletionSource<> source;
    _billing.RefreshCatalog(
        false, [source] { source.TrySetResult(); },
        [this, source](BillingErrorCode code, const std::string& message) {
            source.TrySetError(ErrorOf(code, message));
        });
    co_await source.Wait();
}

Task<Items> Wallet::GetInventorySafe() {
    // The refreshes run one after the other, and an error from either ends the call before
    // anything is counted.
    co_await RefreshPurchases();
    co_await RefreshCatalog();
    co_return GetInventory();
}

Task<Items> Wallet::GetConsumedItemsSafe() {
    co_await RefreshPurchases();
    co_await RefreshCatalog();
    co_return GetConsumedItems();
}

Items Wallet::GetInventory() const {
    Items inventory;
    AddItems(inventory, GetConsumables(), Left);
    return inventory;
}

Items Wallet::GetConsumedItems() const {
    Items consumed;
    AddItems(consumed, GetUsedConsumables(), Used);
    // Consumables still listed as unused add their used part: 4 from the used list and 2 of 5 here
    // make 6.
    AddItems(consumed, GetConsumables(), Used);
    return consumed;
}

std::vector<Veltra::Halvex::BillingSubscription> Wallet::GetSubscriptions() const {
    return _billing.GetSubscriptions();
}

std::vector<BillingConsumable> Wallet::GetConsumables() const {
    return _billing.GetConsumables();
}

std::vector<BillingConsumable> Wallet::GetUsedConsumables() const {
    return _billing.GetUsedConsumables();
}

std::vector<Veltra::Halvex::BillingNonConsumable> Wallet::GetNonConsumables() const {
    return _billing.GetNonConsumables();
}

} // namespace Quorvane::Framework
