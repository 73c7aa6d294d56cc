/*
 * Buys products in the platform's store, has the backend credit their receipts, and keeps the
 * catalog and wallet that the backend answers with. Initialize must succeed before a purchase,
 * restore, refresh or consumption is accepted; it loads the catalog, settles unfinished purchases
 * and reads the wallet. These operations share _busy, so that one runs at a time: Begin takes it,
 * and Run gives it back before it tells the outcome. A purchase holds the same flag in a coroutine
 * of its own. What was bought is credited, told of, and last finished in the store, so that Settle
 * can find one broken off in between.
 */
#include "HalvexClient/Billing/Billing.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Text/Strings.h"
#include "HalvexClient/Billing/BillingWire.h"
#include "HalvexClient/Core/Members.h"
#include "Platform/Store/IStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum BillingErrorCode;
using Platform::StorePurchase;

void LogBilling(std::string_view message) {
    LogInfo(fmt::format("[Billing] {}", message));
}

template <class Callback>
void RequireCallback(const Callback& callback, const char* name) {
    if (!callback)
        throw ArgumentError(fmt::format("The callback {} is missing.", name), name);
}

// Callers name the statuses that mean something to them: 409 is ErrorInsufficientItems for a
// consumption, but ErrorOperationFailed for a receipt.
BillingErrorCode CodeOf(const Response& response,
                        std::initializer_list<std::pair<int, BillingErrorCode>> byStatus = {}) {
    return response.ErrorCode(byStatus, ErrorNetwork, ErrorOther);
}

/// What the backend said of its refusal, or what went wrong on the way.
std::string MessageOf(Response& response) {
    // The error on the way is the fallback for an answer without a message of its own. With
    // neither, a status of 503 gives "The backend answered 503."
    std::string message = response.error;
    if (response.IsAnswered())
        response.Read([&](const JsonReader& answer) { message = MemberOr<std::string>(answer, "message", message); });
    return message.empty() ? fmt::format("The backend answered {}.", response.status) : message;
}

// Amounts are in micros, millionths of the currency's unit: 1.99 is 1990000. The inner braces fill
// the Price that a catalog price is built on.
BillingCatalogPrice CatalogPriceOf(const Platform::StoreProduct& sold) {
    return {{sold.currency, sold.priceMicros}, sold.country, sold.formattedPrice};
}

BillingProductType TypeOf(Platform::StoreProductKind kind) {
    switch (kind) {
    case Platform::StoreProductKind::Consumable: return BillingProductType::Consumable;
    case Platform::StoreProductKind::NonConsumable: return BillingProductType::Nonconsumable;
    case Platform::StoreProductKind::Subscription: return BillingProductType::Subscription;
    }
    return BillingProductType::Consumable;
}

std::string ProviderName(BillingProvider provider) {
    switch (provider) {
    case BillingProvider::Default: return "Default";
    case BillingProvider::Simulator: return "Simulator";
    case BillingProvider::GooglePlay: return "GooglePlay";
    }
    // A value outside the enumeration is given as its number. The name is also what Credit sends,
    // in lower case, so a change of spelling changes the request.
    return std::to_string(static_cast<int>(provider));
}

/// Runs the caller's callback, whose failure is the caller's and must not end the operation that it heard of.
template <class Callback, class... Arguments>
void Tell(const Callback& callback, Arguments&&... arguments) {
    try {
        callback(std::forward<Arguments>(arguments)...);
    } catch (...) {
        LogException(std::current_exception());
    }
}

} // namespace

Billing::Billing(std::shared_ptr<Session> session, Provider provider, bool)
    : HalvexService(std::move(session)), _provider(provider), _wallet(std::make_unique<BillingWire::Wallet>()) {
    // For another provider _store stays empty. That is allowed: Start then refuses to initialize,
    // and the operations that use the store unchecked need an Initialize that succeeded.
    if (provider == Provider::Default || provider == Provider::Simulator || provider == Provider::GooglePlay)
        _store = Runtime::Current().Services().TryResolve<Platform::IStore>();
}

Billing::~Billing() = default;

bool Billing::IsEnabled() const {
    return _initialized && _store && _store->IsAvailable();
}

bool Billing::PurchasesRestoredAutomatically() const {
    return _store && _store->RestoresAutomatically();
}

std::vector<Billing::Subscription> Billing::GetSubscriptions() const {
    // A copy, so that the caller's list outlasts the next reading of the wallet, which replaces
    // the contents.
    return _wallet->subscriptions;
}

std::vector<Billing::Consumable> Billing::GetConsumables() const {
    return _wallet->consumables;
}

std::vector<Billing::Consumable> Billing::GetUsedConsumables() const {
    return _wallet->usedConsumables;
}

std::vector<Billing::NonConsumable> Billing::GetNonConsumables() const {
    return _wallet->nonConsumables;
}

void Billing::Initialize(SuccessCallback onSuccess, ErrorCallback onError,
                         PurchaseSuccessCallback onPendingPurchaseSuccess) {
    Require();
    RequireCallback(onSuccess, "onSuccess");
    RequireCallback(onError, "onError");
    RequireCallback(onPendingPurchaseSuccess, "onPendingPurchaseSuccess");
    if (!Begin(onError, false))
        return;
    // Kept only once Begin has accepted the call, so that a refused one leaves the callback and
    // the state of a running operation alone. A repeated Initialize turns billing off until it
    // succeeds.
    _onPendingPurchaseSuccess = std::move(onPendingPurchaseSuccess);
    _initialized = false;
    // Whatever went wrong on the way, the caller hears that billing could not start; the cause stays in the message.
    const ErrorCallback reportFailure = [onError](ErrorCode, const std::string& message) {
        LogError(fmt::format("[Billing] Initialization failed: {0}, {1}", EnumName(ErrorOperationFailed), message));
        onError(ErrorOperationFailed, message);
    };
    Run(
        reportFailure, [this] { return Start(); },
        [this, onSuccess] {
            LogBilling("Successfully fetched wallet, init complete");
            // Set before the caller hears, and _busy is already clear by then, so onSuccess may
            // start a purchase at once.
            _initialized = true;
            onSuccess();
        })
        .Detach();
}

Task<Billing::Outcome> Billing::Start() {
    if (!_store)
        co_return Failure{ErrorOperationFailed, "Failed to select an initialized provider"};
    // An Outcome holds the failure and is empty on success, so true means failed. The catalog
    // comes first because Settle looks the store's purchases up in it.
    if (co_await LoadCatalog(false))
        co_return Failure{ErrorOperationFailed, "Failed to load catalog"};
    LogBilling(fmt::format("Billing provider '{}' initialized", ProviderName(_provider)));
    // This pass sends finished purchases as well. The next takes up what is still unfinished, such
    // as a receipt refused here, and the wallet is read last so that it shows what both credited.
    if (_store->RestoresAutomatically()) {
        if (Outcome restored = co_await Settle(true))
            co_return restored;
    }
    if (Outcome settled = co_await Settle(false))
        co_return settled;
    co_return co_await LoadWallet(false);
}

void Billing::Purchase(const Product& product, PurchaseMeta meta, PurchaseSuccessCallback onSuccess,
                       PurchaseErrorCallback onError) {
    Require();
    RequireCallback(onSuccess, "onSuccess");
    RequireCallback(onError, "onError");
    // The product bought is the catalog's own, found by name, so its store id and price are those
    // last loaded, whatever the caller's copy says. Before a catalog has been loaded nothing is
    // found, and the call throws.
    const Product* known = Find(product.virtualProductName, &Product::virtualProductName);
    if (!known)
        throw ArgumentError("Product not found", "product");
    if (!IsEnabled() || _busy) {
        LogError(_busy ? "[Billing] Another async operation is in progress"
                       : fmt::format("[Billing] Billing is disabled for the current provider = {}",
                                     ProviderName(_provider)));
        const PurchaseInfo info{.status = PurchaseInfo::PurchaseStatus::Failed, .meta = meta, .product = product};
        return Post([onError, info] { onError(ErrorOperationFailed, info); });
    }
    // Taken before the coroutine starts, which first waits for an update; a second call in the
    // same update is then refused.
    _busy = true;
    LogBilling("Initiating purchase for virtual product: " + product.virtualProductName);
    RunPurchase(*known, std::move(meta), std::move(onSuccess), std::move(onError)).Detach();
}

void Billing::Purchase(const Product& product, BillingProperties properties, PurchaseSuccessCallback onSuccess,
                       PurchaseErrorCallback onError) {
    Purchase(product, PurchaseMeta{std::move(properties), false}, std::move(onSuccess), std::move(onError));
}

void Billing::Purchase(const Product& product, PurchaseSuccessCallback onSuccess, PurchaseErrorCallback onError) {
    Purchase(product, PurchaseMeta{}, std::move(onSuccess), std::move(onError));
}

Task<> Billing::RunPurchase(Product product, PurchaseMeta meta, PurchaseSuccessCallback onSuccess,
                            PurchaseErrorCallback onError) {
    using Status = PurchaseInfo::PurchaseStatus;
    using Platform::StoreOutcome;
    co_await NextUpdate();
    const auto fail = [&](ErrorCode code, Status status) {
        _busy = false;
        Tell(onError, code, PurchaseInfo{.status = status, .meta = meta, .product = product});
    };

    Platform::StorePurchaseResult bought;
    try {
        bought = co_await _store->Purchase(product.storeProductId);
    } catch (const CancelledError&) {
        // Cancelling is no failure of the store, so it goes on up and no callback is called.
        throw;
    } catch (const std::exception& problem) {
        LogError(fmt::format("[Billing] The store failed: {}", problem.what()));
        co_return fail(ErrorOperationFailed, Status::Failed);
    }
    switch (bought.outcome) {
    case StoreOutcome::Purchased: break;
    case StoreOutcome::Cancelled: co_return fail(ErrorOperationCanceled, Status::Canceled);
    case StoreOutcome::Pending:
        // It is credited when its payment has come, at a later refresh, and the pending-purchase callback hears of it.
        co_return fail(ErrorOther, Status::Pending);
    case StoreOutcome::Failed:
    case StoreOutcome::Interrupted:
        LogBilling("The store did not complete the purchase: " + bought.message);
        // One whose answer was lost was taken, as one whose credit went unanswered: both are handed over later.
        co_return fail(bought.outcome == StoreOutcome::Failed ? ErrorOperationFailed : ErrorNetwork, Status::Failed);
    }

    const auto credited = co_await Credit(bought.purchase, product, meta);
    // The purchase is left unfinished in the store, so that Settle can pick it up. It is then
    // credited with an empty meta, as the one given here is not kept.
    if (const Failure* failure = std::get_if<Failure>(&credited)) {
        LogError("[Billing] The purchase could not be credited, and waits for the next refresh: " + failure->message);
        co_return fail(failure->code, Status::Failed);
    }
    // The purchase is credited by now, so a wallet that cannot be read is logged and the caller
    // still hears of success, though the wallet may not show the purchase yet.
    if (const Outcome refreshed = co_await LoadWallet(_includeConsumed))
        LogError("[Billing] The wallet could not be read after a purchase: " + refreshed->message);
    // A purchase that the store holds as finished is never told again, so the store lets it go only once the caller
    // has heard of it, and has had the chance to keep what it owes: a kill before then leaves it to the next start.
    _busy = false;
    Tell(onSuccess, InfoOf(bought.purchase, std::get<PurchaseDetails>(credited), product, meta));
    // Reached even if the callback threw, since Tell logs that and returns.
    FinishInStore(bought.purchase, product);
}

void Billing::RestorePurchases(SuccessCallback onSuccess, ErrorCallback onError) {
    Require();
    RequireCallback(onSuccess, "onSuccess");
    RequireCallback(onError, "onError");
    Guard(onError, true, [this]() -> Task<Outcome> { return Restore(); }, onSuccess);
}

Task<Billing::Outcome> Billing::Restore() {
    // Finished purchases are sent to the backend again too, where a refresh sends the unfinished
    // alone.
    if (Outcome settled = co_await Settle(true))
        co_return settled;
    co_return co_await LoadWallet(_includeConsumed);
}

void Billing::Consume(const Consumable& consumable, ConsumeSuccessCallback onSuccess, ErrorCallback onError) {
    Require();
    RequireCallback(onSuccess, "onSuccess");
    RequireCallback(onError, "onError");
    const std::string body = Json{{"purchaseId", consumable.purchaseDetails.purchaseId}}.dump();
    // Carries the result from the work to the callback, because Run passes nothing to its success
    // function. Both lambdas own a share, so it lives until the last of them is gone.
    const auto consumed = std::make_shared<BillingItems>();
    Guard(
        onError, true, [this, body, consumed] { return RequestConsume(body, consumed); },
        [onSuccess, consumed] { onSuccess(*consumed); });
}

void Billing::Consume(const std::string& item, std::uint32_t count, ConsumeSuccessCallback onSuccess,
                      ErrorCallback onError) {
    Require();
    RequireCallback(onSuccess, "onSuccess");
    RequireCallback(onError, "onError");
    const std::string body = Json{{"item", item}, {"count", count}}.dump();
    const auto consumed = std::make_shared<BillingItems>();
    Guard(
        onError, true, [this, body, consumed] { return RequestConsume(body, consumed); },
        [onSuccess, consumed] { onSuccess(*consumed); });
}

Task<Billing::Outcome> Billing::RequestConsume(std::string body, std::shared_ptr<BillingItems> consumed) {
    Response response = co_await Send({"billing", "1", "wallet/consume", std::move(body)});
    if (!response.IsSuccess())
        co_return Failure{CodeOf(response, {{409, ErrorInsufficientItems}}), MessageOf(response)};
    if (!response.Read(
            [&](const JsonReader& answer) { *consumed = BillingWire::ReadItems(answer.Member("consumed")); }))
        co_return Failure{ErrorOther, response.error};
    // Logged and not reported: the items are gone by now, and a caller told of failure might
    // consume again.
    if (const Outcome refreshed = co_await LoadWallet(_includeConsumed))
        LogError("[Billing] The wallet could not be read after a consumption: " + refreshed->message);
    co_return std::nullopt;
}

void Billing::SetHeadlessMode(bool simulateSuccess) {
    if (_store)
        _store->SetHeadlessMode(simulateSuccess);
}

void Billing::SetSimulatedRecoveryMode(bool enable) {
    if (_store)
        _store->SetSimulatedRecoveryMode(enable);
}

void Billing::CompletePromotedPurchase(const std::string&, bool) {}

void Billing::RefreshPurchases(SuccessCallback onSuccess, ErrorCallback onError) {
    RefreshPurchases(false, std::move(onSuccess), std::move(onError));
}

void Billing::RefreshPurchases(bool includeConsumed, SuccessCallback onSuccess, ErrorCallback onError) {
    Require();
    RequireCallback(onSuccess, "onSuccess");
    RequireCallback(onError, "onError");
    Guard(onError, true, [this, includeConsumed] { return Refresh(includeConsumed); }, onSuccess);
}

Task<Billing::Outcome> Billing::Refresh(bool includeConsumed) {
    if (Outcome settled = co_await Settle(false))
        co_return settled;
    co_return co_await LoadWallet(includeConsumed);
}

void Billing::RefreshCatalog(SuccessCallback onSuccess, ErrorCallback onError) {
    RefreshCatalog(false, std::move(onSuccess), std::move(onError));
}

void Billing::RefreshCatalog(bool includeUpcomingCampaigns, SuccessCallback onSuccess, ErrorCallback onError) {
    Require();
    RequireCallback(onSuccess, "onSuccess");
    RequireCallback(onError, "onError");
    Guard(onError, true, [this, includeUpcomingCampaigns] { return LoadCatalog(includeUpcomingCampaigns); }, onSuccess);
}

bool Billing::Begin(const ErrorCallback& onError, bool needsInit) {
    const auto refuse = [&](ErrorCode code, std::string message) {
        // Posted rather than called, so that no caller gets its error callback from inside its own
        // call. The lambda copies what it needs, as onError is a reference.
        Post([onError, code, message] { onError(code, message); });
        return false;
    };
    // Tested before _busy, so a refresh asked for while Initialize runs is told
    // ErrorNotInitialized and not ErrorOperationInProgress.
    if (needsInit && !_initialized)
        return refuse(ErrorNotInitialized, "Billing has not been initialized");
    if (_busy)
        return refuse(ErrorOperationInProgress, "Another async operation is in progress");
    _busy = true;
    return true;
}

void Billing::Guard(const ErrorCallback& onError, bool needsInit, std::function<Task<Outcome>()> work,
                    std::function<void()> onSuccess) {
    // Whoever gets true from Begin holds _busy and must see that it is cleared; here Run does it.
    if (Begin(onError, needsInit))
        Run(onError, std::move(work), std::move(onSuccess)).Detach();
}

Task<> Billing::Run(ErrorCallback onError, std::function<Task<Outcome>()> work, std::function<void()> onSuccess) {
    // Gives the caller time to return before any callback comes, even if the work needs no
    // waiting.
    co_await NextUpdate();
    Outcome outcome;
    try {
        outcome = co_await work();
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& problem) {
        // An exception, say from the store's query, becomes a failure like any other, so the
        // caller hears of it and _busy is cleared.
        outcome = Failure{ErrorOther, problem.what()};
    }
    // Before the callback and not after, or a callback that starts the next operation would be
    // refused as busy.
    _busy = false;
    if (outcome)
        Tell(onError, outcome->code, outcome->message);
    else
        Tell(onSuccess);
}

Task<> Billing::NextUpdate() {
    const CompletionSource<> next;
    Post([next] { next.TrySetResult(); });
    co_await next.Wait();
}

Task<Billing::Outcome> Billing::LoadCatalog(bool includeUpcoming) {
    Response response =
        co_await Send({"billing", "1", includeUpcoming ? "catalog?includeUpcoming=true" : "catalog", "", "GET"});
    if (!response.IsSuccess())
        co_return Failure{CodeOf(response), MessageOf(response)};
    // Read into locals and put in place at the end, so that a failure on the way leaves the former
    // catalog whole.
    std::vector<Product> products;
    std::vector<Campaign> campaigns;
    if (!response.Read([&](const JsonReader& answer) {
            std::ranges::transform(answer.Member("products").Elements(), std::back_inserter(products),
                                   BillingWire::ReadProduct);
            std::ranges::transform(answer.Member("campaigns").Elements(), std::back_inserter(campaigns),
                                   BillingWire::ReadCampaign);
        }))
        co_return Failure{ErrorOther, response.error};

    std::vector<std::string> ids;
    std::ranges::transform(products, std::back_inserter(ids), &Product::storeProductId);
    for (const Campaign& campaign : campaigns)
        std::ranges::transform(campaign.campaignProducts, std::back_inserter(ids), &Product::storeProductId);
    // Asked once for both lists, so a product that is in the catalog and in a campaign gets the
    // same price in each.
    const std::vector<Platform::StoreProduct> sold = co_await _store->QueryProducts(ids);
    // The store's price is the one that the player pays, and a product that the store does not sell cannot be bought.
    const auto price = [&](std::vector<Product>& listed) {
        std::erase_if(listed, [&](Product& product) {
            const auto found = std::ranges::find(sold, product.storeProductId, &Platform::StoreProduct::id);
            if (found == sold.end()) {
                LogWarning("[Billing] The store does not sell " + product.storeProductId + ", which is left out.");
                return true;
            }
            product.price = CatalogPriceOf(*found);
            return false;
        });
    };
    price(products);
    for (Campaign& campaign : campaigns)
        price(campaign.campaignProducts);
    _products = std::move(products);
    _campaigns = std::move(campaigns);
    co_return std::nullopt;
}

Task<Billing::Outcome> Billing::Settle(bool all) {
    struct CameThrough {
        StorePurchase purchase;
        Product product;
        PurchaseDetails details;
        bool listed;
    };
    Outcome outcome;
    std::vector<CameThrough> cameThrough;
    for (const StorePurchase& purchase : _store->Purchases()) {
        // A pending purchase is passed over until it is paid. An acknowledged one has been
        // finished before, and is sent only when all are asked for, as on restoring.
        if (purchase.state != Platform::StorePurchaseState::Purchased || (purchase.acknowledged && !all))
            continue;
        const Product* listed = Find(purchase.productId, &Product::storeProductId);
        const Product product = listed ? *listed : co_await Unlisted(purchase.productId);
        const auto credited = co_await Credit(purchase, product, {});
        if (const Failure* failure = std::get_if<Failure>(&credited)) {
            // A receipt that the backend refuses must not hold up the others; any other failure ends the operation.
            if (failure->code != ErrorOperationFailed) {
                // Ends the sending but not the method. Of three receipts with the second
                // unanswered, the first is still told of and finished below, the third is not
                // sent, and the failure is returned at the end.
                outcome = *failure;
                break;
            }
            LogError("[Billing] The backend refused a receipt of " + purchase.productId + ": " + failure->message);
            continue;
        }
        // A purchase acknowledged before is not announced as new. Finishing it once more repeats
        // the acknowledgement, unless it is a consumable, which is then consumed.
        if (purchase.acknowledged)
            FinishInStore(purchase, product);
        else
            cameThrough.push_back({purchase, product, std::get<PurchaseDetails>(credited), listed != nullptr});
    }
    // Whoever hears of a purchase that came through looks for it in the wallet, so the wallet is read first. Only then
    // does the store let each go, right after it has been told of: one whose end the app did not live to see stays
    // unfinished there and is sent again at the next start. Those of the catalogue are told of even when the wallet
    // cannot be read.
    if (!cameThrough.empty()) {
        const Outcome loaded = co_await LoadWallet(_includeConsumed);
        if (loaded)
            LogError("[Billing] The wallet could not be read after purchases came through: " + loaded->message);
        for (CameThrough& each : cameThrough) {
            if (!each.listed) {
                // Only the wallet names a product that the catalogue no longer lists, and tells whether the store is
                // to consume it: until it can be read, the purchase waits unfinished, to be sent again.
                if (loaded)
                    continue;
                // Has to come before the two calls below: the callback is to get the names, and
                // FinishInStore picks consume or acknowledge by the type that may change here.
                NameFromWallet(each.product, each.details);
            }
            if (_onPendingPurchaseSuccess)
                Tell(_onPendingPurchaseSuccess, InfoOf(each.purchase, each.details, each.product, {}));
            FinishInStore(each.purchase, each.product);
        }
    }
    // A wallet that could not be read is not part of this outcome; when it is empty, callers go on
    // to read the wallet themselves and report that failure.
    co_return outcome;
}

Task<Billing::Product> Billing::Unlisted(std::string storeProductId) {
    // Such as one of a campaign that has ended since: the backend credits what was on sale when it was bought.
    LogWarning("[Billing] The store holds a purchase of " + storeProductId + ", which the catalogue no longer lists.");
    // Of a kind unknown, it is acknowledged rather than consumed, so that the store keeps what may be the player's.
    Product product{.productType = ProductType::Nonconsumable, .storeProductId = storeProductId};
    // A store that knows the product gives its kind, title and price. If not, the product goes on
    // with its store id alone, and Credit leaves the price out.
    const std::vector<Platform::StoreProduct> sold = co_await _store->QueryProducts({storeProductId});
    if (!sold.empty()) {
        product.productType = TypeOf(sold[0].kind);
        product.storeProductName = product.localizedTitle = sold[0].title;
        product.price = CatalogPriceOf(sold[0]);
    }
    co_return product;
}

void Billing::NameFromWallet(Product& product, const PurchaseDetails& details) const {
    const auto isIt = [&](const auto& held) { return held.purchaseDetails.purchaseId == details.purchaseId; };
    const auto name = [&](const auto& held) {
        product.virtualProductName = held.virtualProductName;
        product.virtualProductId = held.virtualProductId;
        // A store that no longer sells it tells no price: the one that the backend credited stands in.
        if (product.price.currencyCode.empty())
            static_cast<Price&>(product.price) = details.price;
    };
    // The lists are searched in turn and the first hit decides. If none has it, the product keeps
    // its empty name and the type it came with, and is finished by that.
    if (const auto found = std::ranges::find_if(_wallet->consumables, isIt); found != _wallet->consumables.end()) {
        name(*found);
        // Now that its kind is known, the store lets it go, so that a later sale can sell it again.
        product.productType = ProductType::Consumable;
        for (const Consumable::Item& item : found->items)
            product.items[item.name] = item.amount;
    } else if (const auto owned = std::ranges::find_if(_wallet->nonConsumables, isIt);
               owned != _wallet->nonConsumables.end()) {
        name(*owned);
    } else if (const auto subscribed = std::ranges::find_if(
                   _wallet->subscriptions,
                   // The wallet keeps one entry for all the periods of a product, so it is known by the product.
                   [&](const Subscription& held) {
                       // Without the test for empty, a purchase that came without an id would
                       // match an entry that has none either.
                       return !details.virtualProductId.empty() && held.virtualProductId == details.virtualProductId;
                   });
               subscribed != _wallet->subscriptions.end()) {
        name(*subscribed);
        product.productType = ProductType::Subscription;
    }
}

Task<std::variant<Billing::PurchaseDetails, Billing::Failure>> Billing::Credit(StorePurchase purchase, Product product,
                                                                               PurchaseMeta meta) {
    Json body{{"store", Strings::ToLower(ProviderName(_provider))},
              {"storeProductId", purchase.productId},
              {"orderId", purchase.orderId},
              {"token", purchase.token},
              {"purchaseTime", purchase.purchaseTime}};
    // A store that no longer sells the product tells no price; the backend then credits it at its catalogue's.
    if (!product.price.currencyCode.empty())
        body["price"] = {{"currency", product.price.currencyCode}, {"micros", product.price.priceAmountMicros}};
    body["meta"] = {{"properties", meta.properties}, {"personalized", meta.isPersonalized}};
    Response response = co_await Send({"billing", "1", "receipts", body.dump()});
    if (!response.IsSuccess())
        co_return Failure{
            // Settle tells by this code whether to go on: for these three statuses it skips the
            // receipt and takes the next, while a failure with another code stops it.
            CodeOf(response, {{400, ErrorOperationFailed}, {404, ErrorOperationFailed}, {409, ErrorOperationFailed}}),
            MessageOf(response)};
    PurchaseDetails details;
    if (!response.Read(
            [&](const JsonReader& answer) { details = BillingWire::ReadDetails(answer.Member("purchase")); }))
        co_return Failure{ErrorNetwork, response.error}; // Credited or not, it is sent again at the next refresh.
    co_return details;
}

Task<Billing::Outcome> Billing::LoadWallet(bool includeConsumed) {
    // Remembered before the request, so that the readings after later purchases and consumptions
    // ask for the same view, even if this one fails.
    _includeConsumed = includeConsumed;
    Response response =
        co_await Send({"billing", "1", includeConsumed ? "wallet?includeConsumed=true" : "wallet", "", "GET"});
    if (!response.IsSuccess())
        co_return Failure{CodeOf(response), MessageOf(response)};
    // Filled apart from the wallet in use, which an unreadable answer then leaves as it was. A
    // successful one replaces it whole, so nothing of the former is merged in.
    BillingWire::Wallet wallet;
    if (!response.Read([&](const JsonReader& answer) { wallet = BillingWire::ReadWallet(answer); }))
        co_return Failure{ErrorOther, response.error};
    *_wallet = std::move(wallet);
    co_return std::nullopt;
}

void Billing::FinishInStore(const StorePurchase& purchase, const Product& product) {
    // Should the store fail to keep this, the purchase is handed over again later, and the backend knows it.
    try {
        // Consuming lets the store sell the product again; acknowledging marks it as delivered
        // while the player keeps it. With the wrong type a consumable could be bought once only,
        // or an owned product be lost.
        if (product.productType == ProductType::Consumable)
            _store->Consume(purchase.orderId);
        else
            _store->Acknowledge(purchase.orderId);
    } catch (const std::exception& problem) {
        LogError(fmt::format("[Billing] The store could not finish a purchase: {}", problem.what()));
    }
}

Billing::PurchaseInfo Billing::InfoOf(const StorePurchase& purchase, const PurchaseDetails& details,
                                      const Product& product, PurchaseMeta meta) const {
    // Two ids of different origin: storePurchaseId is the store's order, transactionId the
    // backend's receipt. The status is fixed, so this is for credited purchases alone.
    return {.status = PurchaseInfo::PurchaseStatus::Succeeded,
            .purchaseId = details.purchaseId,
            .storePurchaseId = purchase.orderId,
            .transactionId = details.receiptId,
            .receiptData = {{"orderId", purchase.orderId},
                            {"productId", purchase.productId},
                            {"purchaseToken", purchase.token}},
            .meta = std::move(meta),
            .product = product};
}

// The member to compare is a parameter, so one search serves the name in Purchase and the store's
// id in Settle. The pointer goes into the lists that LoadCatalog replaces, so it must be copied
// from before the next load. A product listed in both is taken from the catalog's own list, not
// from a campaign.
const Billing::Product* Billing::Find(std::string_view key, std::string Product::* field) const {
    if (const auto found = std::ranges::find(_products, key, field); found != _products.end())
        return &*found;
    if (!_campaigns)
        return nullptr;
    for (const Campaign& campaign : *_campaigns) {
        if (const auto found = std::ranges::find(campaign.campaignProducts, key, field);
            found != campaign.campaignProducts.end())
            return &*found;
    }
    return nullptr;
}

} // namespace Quorvane::Veltra::Halvex
