// The library's billing against the local backend and the simulated store: the catalogue, purchases and their
// outcomes, the wallet, the entry checks, and a purchase whose end the app never saw.
#include "Engine/Core/Files.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Billing/Billing.h"
#include "HalvexClient/Session/Session.h"
#include "Platform/Store/DesktopStore.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum BillingErrorCode;
using Status = BillingPurchaseStatus;
using testing::ElementsAre;
using testing::Pair;

/// What came of one operation.
struct Outcome {
    bool done = false;
    // Empty after a success. Tests that expect one assert that there is no code.
    std::optional<BillingErrorCode> code;
    std::string message;
    // Set by Buy on success and on failure alike, since the library describes the purchase in both
    // callbacks.
    std::optional<BillingPurchaseInfo> info;
    BillingItems consumed;
};

class ClientBilling : public Testing::BackendTest {
protected:
    // Looked up at every use, because a restart replaces the engine and its store; a kept
    // reference would point into the old one.
    Platform::DesktopStore& Store() { return Engine().Get<Platform::DesktopStore>(); }

    std::unique_ptr<Billing> NewBilling(std::shared_ptr<Session> session,
                                        BillingProvider provider = BillingProvider::GooglePlay) {
        return std::make_unique<Billing>(std::move(session), provider, false);
    }

    // Purchases that complete outside a call to Buy come to recovered. The list belongs to the
    // test and not to the billing object, so it goes on counting across restarts until a test
    // clears it.
    Outcome Initialize(Billing& billing) {
        return Run([&](auto onSuccess, auto onError) {
            billing.Initialize(onSuccess, onError,
                               [this](const BillingPurchaseInfo& info) { recovered.push_back(info); });
        });
    }

    /// Runs one operation, given its success and error callbacks, to its end.
    template <class Operation>
    Outcome Run(Operation operation) {
        // Shared with the callbacks, which may run after this function has given up waiting.
        auto outcome = std::make_shared<Outcome>();
        operation([outcome] { outcome->done = true; },
                  [outcome](BillingErrorCode code, const std::string& message) {
                      outcome->code = code;
                      outcome->message = message;
                      outcome->done = true;
                  });
        // The library has to answer later, from the engine's loop. Callers may rely on their own
        // code after the call running before either callback.
        EXPECT_FALSE(outcome->done) << "A callback ran inside the call.";
        EXPECT_TRUE(RunUntil([&] { return outcome->done; }));
        return *outcome;
    }

    // Buys by the catalogue name and runs the engine until the library answers. The placement
    // property travels with the purchase, and the first test reads it back from the wallet.
    Outcome Buy(Billing& billing, const std::string& name) {
        auto outcome = std::make_shared<Outcome>();
        billing.Purchase(
            Product(billing, name), BillingProperties{{"placement", "shop"}},
            [outcome](const BillingPurchaseInfo& info) {
                outcome->info = info;
                outcome->done = true;
            },
            [outcome](BillingErrorCode code, const BillingPurchaseInfo& info) {
                outcome->code = code;
                outcome->info = info;
                outcome->done = true;
            });
        // As in Run, neither callback may come before the call has returned.
        EXPECT_FALSE(outcome->done);
        EXPECT_TRUE(RunUntil([&] { return outcome->done; }));
        return *outcome;
    }

    // Takes either an item's name with a count, or one whole purchase from the wallet. The count
    // is read for a name and must be given then.
    template <class Target>
    Outcome Consume(Billing& billing, const Target& target, std::optional<std::uint32_t> count = std::nullopt) {
        auto outcome = std::make_shared<Outcome>();
        const auto onSuccess = [outcome](const BillingItems& consumed) {
            outcome->consumed = consumed;
            outcome->done = true;
        };
        const auto onError = [outcome](BillingErrorCode code, const std::string&) {
            outcome->code = code;
            outcome->done = true;
        };
        // The two overloads take different arguments, so the branch that does not fit must not be
        // compiled. The test is for std::string exactly: a literal would be taken for a purchase,
        // which is why callers write std::string("coins").
        if constexpr (std::is_same_v<Target, std::string>)
            billing.Consume(target, *count, onSuccess, onError);
        else
            billing.Consume(target, onSuccess, onError);
        EXPECT_TRUE(RunUntil([&] { return outcome->done; }));
        return *outcome;
    }

    static BillingProduct Product(const Billing& billing, const std::string& name) {
        const std::vector<BillingProduct> products = billing.GetProducts();
        const auto found = std::ranges::find(products, name, &BillingProduct::virtualProductName);
        // An unknown name gives a product with nothing but that name, so a test can also try to
        // buy before the catalogue has been loaded.
        return found == products.end() ? BillingProduct{.virtualProductName = name} : *found;
    }

    // What is left to spend over all purchases: two of 500 with 200 used of the first give 800. It
    // adds up every kind of item, so it suits wallets that hold nothing but coins.
    static std::uint32_t Coins(const Billing& billing) {
        std::uint32_t coins = 0;
        for (const BillingConsumable& consumable : billing.GetConsumables())
            for (const BillingConsumable::Item& item : consumable.items)
                coins += item.amount - item.used;
        return coins;
    }

    std::vector<BillingPurchaseInfo> recovered;
};

TEST_F(ClientBilling, ACatalogueWithTheStoresPricesAndAPurchaseOfEachKindInTheWallet) {
    const auto billing = NewBilling(LoggedInSession());
    EXPECT_FALSE(billing->IsEnabled());
    // Before the initialization there is no list of campaigns at all; afterwards there is one,
    // which is empty here.
    EXPECT_FALSE(billing->GetCampaigns());
    ASSERT_FALSE(Initialize(*billing).code);
    EXPECT_TRUE(billing->IsInitialized());
    EXPECT_TRUE(billing->IsEnabled());
    EXPECT_TRUE(billing->PurchasesRestoredAutomatically());
    EXPECT_TRUE(billing->GetCampaigns()->empty());
    const BillingProduct removeAds = Product(*billing, "remove_ads");
    EXPECT_EQ(removeAds.productType, BillingProductType::Nonconsumable);
    // Prices are in millionths of the currency's unit, so this is 2.99.
    EXPECT_EQ(removeAds.GetPrice().priceAmountMicros, 2'990'000u);
    EXPECT_EQ(removeAds.GetPrice().currencyCode, "EUR");
    EXPECT_EQ(removeAds.GetPrice().countryCode, "DE");
    EXPECT_EQ(removeAds.usdDefaultPrice.priceAmountMicros, 2'990'000u);
    EXPECT_THAT(removeAds.properties, ElementsAre(Pair("RemovesAds", "true")));
    EXPECT_THAT(Product(*billing, "coins_small").items, ElementsAre(Pair("coins", 500u)));

    Store().SetHeadlessMode(true);
    // Follows one consumable all the way: the purchase succeeds, the wallet lists it with its
    // price and properties, and the store lets go of it.
    const Outcome coins = Buy(*billing, "coins_small");
    ASSERT_FALSE(coins.code);
    EXPECT_EQ(coins.info->GetStatus(), Status::Succeeded);
    EXPECT_FALSE(coins.info->GetPurchaseId().empty());
    EXPECT_FALSE(coins.info->GetStorePurchaseId().empty());
    EXPECT_EQ(coins.info->GetProduct()->virtualProductName, "coins_small");
    EXPECT_FALSE(billing->OperationInProgress());
    ASSERT_EQ(billing->GetConsumables().size(), 1u);
    const BillingPurchaseDetails details = billing->GetConsumables()[0].GetPurchaseDetails();
    EXPECT_EQ(details.price.priceAmountMicros, 990'000u);
    EXPECT_THAT(*details.Properties(), ElementsAre(Pair("placement", "shop")));
    EXPECT_TRUE(Store().Purchases().empty()) << "A credited consumable can be bought again.";
    ASSERT_FALSE(Buy(*billing, "coins_small").code);
    // Two purchases of 500 coins each stay two entries in the wallet, which matters for the
    // consuming below.
    EXPECT_EQ(Coins(*billing), 1000u);

    ASSERT_FALSE(Buy(*billing, "remove_ads").code);
    ASSERT_FALSE(Buy(*billing, "vip_weekly").code);
    EXPECT_EQ(billing->GetNonConsumables().at(0).virtualProductName, "remove_ads");
    EXPECT_TRUE(billing->GetSubscriptions().at(0).IsActive());
    // A product that is kept for good cannot be bought twice; the refusal has no code of its own.
    EXPECT_EQ(Buy(*billing, "remove_ads").code, ErrorOperationFailed) << "It is owned.";

    // A restore sends the owned receipts again, and nothing is credited twice.
    ASSERT_FALSE(Run([&](auto onSuccess, auto onError) { billing->RestorePurchases(onSuccess, onError); }).code);
    // The counts are the same as before the restore: one owned product and one paid period of the
    // subscription. A second credit would add to them.
    EXPECT_EQ(billing->GetNonConsumables().size(), 1u);
    EXPECT_EQ(billing->GetSubscriptions().at(0).subscriptionPeriods.size(), 1u);

    // Takes 200 coins from the first purchase of 500. The next line consumes what is left of that
    // purchase and so reports 300, not 500.
    EXPECT_THAT(Consume(*billing, std::string("coins"), 200).consumed, ElementsAre(Pair("coins", 200u)));
    EXPECT_THAT(Consume(*billing, billing->GetConsumables().at(0)).consumed, ElementsAre(Pair("coins", 300u)));
    // Of 1000 coins 500 are used, so 501 is one too many. The request is refused as a whole and
    // takes nothing, as the count below shows.
    EXPECT_EQ(Consume(*billing, std::string("coins"), 501).code, ErrorInsufficientItems);
    EXPECT_EQ(Coins(*billing), 500u);
    ASSERT_FALSE(Run([&](auto onSuccess, auto onError) { billing->RefreshPurchases(true, onSuccess, onError); }).code);
    // The first purchase, used up by 200 and 300, is now listed apart from those that still have
    // coins.
    EXPECT_EQ(billing->GetUsedConsumables().size(), 1u);
    // Purchases that answered through their own callback are not told a second time as recovered.
    EXPECT_TRUE(recovered.empty());
}

TEST_F(ClientBilling, EntryChecksRefuseAfterTheCallAndOneOperationRunsAtATime) {
    const auto billing = NewBilling(LoggedInSession());
    const Billing::SuccessCallback none;
    // A missing callback is an error of the caller and is thrown at once. An unsuitable state, as
    // in the next call, is reported later through the error callback.
    EXPECT_THROW(billing->RefreshCatalog(none, [](auto, const auto&) {}), ArgumentError);
    const Outcome early = Run([&](auto onSuccess, auto onError) { billing->RestorePurchases(onSuccess, onError); });
    EXPECT_EQ(early.code, ErrorNotInitialized);
    EXPECT_EQ(early.message, "Billing has not been initialized");

    // The catalogue came, but not the wallet: billing is off.
    backend.AddFault("wallet", {.status = 500, .body = R"({"message": "The wallet is shut."})", .times = 1});
    const Outcome failed = Initialize(*billing);
    // The backend's own message reaches the caller, and one failed part is enough to fail the
    // whole initialization.
    EXPECT_EQ(failed.code, ErrorOperationFailed);
    EXPECT_EQ(failed.message, "The wallet is shut.");
    EXPECT_TRUE(WasLogged("Initialization failed: ErrorOperationFailed, The wallet is shut."));
    // The products may be known, but a purchase is refused while billing is off. The callback
    // still gets a purchase info, with the status Failed.
    const Outcome disabled = Buy(*billing, "coins_small");
    EXPECT_EQ(disabled.code, ErrorOperationFailed);
    EXPECT_EQ(disabled.info->GetStatus(), Status::Failed);
    EXPECT_TRUE(WasLogged("Billing is disabled for the current provider = GooglePlay"));

    // The same object can be initialized again after a failure; the fault was for one answer, so
    // now it succeeds.
    ASSERT_FALSE(Initialize(*billing).code);
    // With billing on, a product that the catalogue does not list counts as a wrong argument and
    // is thrown.
    EXPECT_THROW(billing->Purchase(
                     {.virtualProductName = "nothing"}, [](const auto&) {}, [](auto, const auto&) {}),
                 ArgumentError);

    auto first = std::make_shared<Outcome>();
    // Started without running the engine, so it is still under way when the next operations are
    // tried. Its error callback does not set done, so a failure would show as a wait that runs
    // out.
    billing->RefreshCatalog(
        true, [first] { first->done = true; }, [first](auto code, const auto&) { first->code = code; });
    EXPECT_TRUE(billing->OperationInProgress());
    EXPECT_EQ(Run([&](auto onSuccess, auto onError) { billing->RefreshCatalog(onSuccess, onError); }).code,
              ErrorOperationInProgress);
    // The running operation keeps a purchase out as well, but a purchase reports it with a
    // different code than a refresh.
    EXPECT_EQ(Buy(*billing, "coins_small").code, ErrorOperationFailed);
    ASSERT_TRUE(RunUntil([&] { return first->done; }));
    EXPECT_FALSE(first->code);
    EXPECT_FALSE(billing->OperationInProgress());

    // A provider that the library cannot select. This fails in the initialization and not in the
    // constructor.
    const auto elsewhere = NewBilling(LoggedInSession(), static_cast<BillingProvider>(5));
    const Outcome unknown = Initialize(*elsewhere);
    EXPECT_EQ(unknown.code, ErrorOperationFailed);
    EXPECT_EQ(unknown.message, "Failed to select an initialized provider");
    EXPECT_TRUE(WasLogged("Initialization failed: ErrorOperationFailed, Failed to select an initialized provider"));

    // Disposed on the way, it calls nobody back.
    const auto late = std::make_shared<bool>(false);
    billing->RefreshPurchases([late] { *late = true; }, [late](auto, const auto&) { *late = true; });
    billing->Dispose();
    // Time in which an answer to the refresh could still arrive.
    RunSeconds(1);
    EXPECT_FALSE(*late);
    EXPECT_THROW(billing->RefreshPurchases([] {}, [](auto, const auto&) {}), DisposedError);
}

TEST_F(ClientBilling, TheStoresOutcomesBecomeCodesAndAPendingPurchaseIsCreditedWhenPaid) {
    const auto billing = NewBilling(LoggedInSession());
    ASSERT_FALSE(Initialize(*billing).code);
    // The expected code and status for each scripted outcome. A pending purchase also comes
    // through the error callback, so the status and not the code tells it from a failure.
    const std::tuple<Platform::StoreOutcome, BillingErrorCode, Status> outcomes[] = {
        {Platform::StoreOutcome::Cancelled, ErrorOperationCanceled, Status::Canceled},
        {Platform::StoreOutcome::Failed, ErrorOperationFailed, Status::Failed},
        {Platform::StoreOutcome::Pending, ErrorOther, Status::Pending},
    };
    for (const auto& [scripted, code, status] : outcomes) {
        // Holds for one purchase, so it is set again in each round.
        Store().ScriptNextPurchase({.outcome = scripted});
        const Outcome outcome = Buy(*billing, "coins_large");
        EXPECT_EQ(outcome.code, code);
        EXPECT_EQ(outcome.info->GetStatus(), status);
        EXPECT_EQ(outcome.info->GetProduct()->virtualProductName, "coins_large");
        // A pending purchase does not keep the operation open: the player may buy something else
        // while the payment is outstanding.
        EXPECT_FALSE(billing->OperationInProgress());
    }
    // The store holds the pending purchase now, but a refresh must not credit what is unpaid.
    ASSERT_FALSE(Run([&](auto onSuccess, auto onError) { billing->RefreshPurchases(onSuccess, onError); }).code);
    EXPECT_EQ(Coins(*billing), 0u) << "Not paid yet.";
    Store().CompletePendingPurchases();
    ASSERT_FALSE(Run([&](auto onSuccess, auto onError) { billing->RefreshPurchases(onSuccess, onError); }).code);
    // The coins of one large pack: the cancelled and the failed attempt have added nothing.
    EXPECT_EQ(Coins(*billing), 3000u);
    // Buy's callback has already answered with Pending, so the success has to come through the
    // callback given to Initialize.
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].GetStatus(), Status::Succeeded);
    EXPECT_EQ(recovered[0].GetProduct()->virtualProductName, "coins_large");
}

TEST_F(ClientBilling, APurchaseWhoseAnswerWasNeverSeenIsCreditedOnceAtTheNextStart) {
    // Three places where the answer can get lost on its way. In each one the player may have paid,
    // and the app cannot know it.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"the backend's answer was lost", [&] { backend.AddFault("receipts", {.cutAfter = 0}); }},
        {"the backend was down", [&] { backend.TakeDown(); }},
        {"the store's answer was lost", [&] { Store().SetSimulatedRecoveryMode(true); }},
    };
    for (const auto& [loss, cause] : losses) {
        SCOPED_TRACE(loss);
        // Each kind of loss starts with a new engine, and with an empty list of recovered
        // purchases.
        StartEngine();
        recovered.clear();
        auto billing = NewBilling(LoggedInSession());
        ASSERT_FALSE(Initialize(*billing).code);
        Store().SetHeadlessMode(true);
        // Set off after the initialization, so that the purchase is the first thing to suffer from
        // it.
        cause();
        // As a failure of the network, and not as one that the store or the backend refused, which never comes back.
        EXPECT_EQ(Buy(*billing, "coins_small").code, ErrorNetwork);
        // Undoes the outage and the line below the fault, whichever of them this round used.
        backend.BringUp();
        backend.ClearFaults();
        ASSERT_EQ(Store().Purchases().size(), 1u) << "The store kept the receipt.";

        // The first start sends the receipt, credits it and tells the game. The second has to find
        // nothing left to do, so both start from the same expectations: 500 coins and one
        // recovered purchase in total.
        for (int start = 0; start < 2; ++start) {
            // Billing works with the engine's services, so it goes before the engine is replaced.
            billing.reset();
            StartEngine();
            // The argument restores the player from before the restart; a newly registered one
            // would have an empty wallet.
            billing = NewBilling(LoggedInSession(true));
            ASSERT_FALSE(Initialize(*billing).code);
            EXPECT_EQ(Coins(*billing), 500u);
            EXPECT_EQ(recovered.size(), 1u) << "Heard of once, at the first start after.";
            EXPECT_TRUE(Store().Purchases().empty());
        }
    }
}

TEST_F(ClientBilling, APurchaseCreditedAtAStartThatDiesBeforeTellingIsToldOfAtTheStartAfter) {
    StartEngine();
    auto billing = NewBilling(LoggedInSession());
    ASSERT_FALSE(Initialize(*billing).code);
    Store().SetHeadlessMode(true);
    // The backend's answer to the receipt is cut off before its first byte, so the purchase ends
    // in an error and its receipt stays with the store.
    backend.AddFault("receipts", {.cutAfter = 0});
    EXPECT_TRUE(Buy(*billing, "coins_small").code);
    backend.ClearFaults();

    // The next start credits the receipt and dies while it reads the wallet back.
    billing.reset();
    StartEngine();
    backend.RecordRequests();
    // Counted before the start, so that exactly one new request of each kind can be waited for and
    // checked.
    const std::size_t wallets = backend.Received("wallet").size();
    const std::size_t receipts = backend.Received("receipts").size();
    // The wallet request gets no answer, which stops the initialization between crediting the
    // receipt and telling the game.
    backend.AddFault("wallet", {.silent = true});
    billing = NewBilling(LoggedInSession(true));
    // Called directly and not through the helper, which would wait for an end that does not come
    // here.
    billing->Initialize([] {}, [](BillingErrorCode, const std::string&) {},
                        [this](const BillingPurchaseInfo& info) { recovered.push_back(info); });
    ASSERT_TRUE(RunUntil([&] { return backend.Received("wallet").size() == wallets + 1; }));
    // The receipt went out before the wallet was asked for, so at this moment the credit has been
    // requested and the game has heard nothing.
    ASSERT_EQ(backend.Received("receipts").size(), receipts + 1);
    EXPECT_EQ(Store().Purchases().size(), 1u) << "Unfinished in the store until the game has heard of it.";
    // Stands for the death of the app: the object goes while its request is still open.
    billing.reset();
    backend.ClearFaults();
    EXPECT_TRUE(recovered.empty());

    StartEngine();
    billing = NewBilling(LoggedInSession(true));
    // The store still holds the purchase, so this start sends the receipt again and this time gets
    // as far as telling the game.
    ASSERT_FALSE(Initialize(*billing).code);
    // Sending the same receipt at several starts credits it once.
    EXPECT_EQ(Coins(*billing), 500u);
    EXPECT_EQ(recovered.size(), 1u) << "The store still held the purchase as unfinished.";
    EXPECT_TRUE(Store().Purchases().empty());
}

TEST_F(ClientBilling, TheGameHearsOfAPurchaseWhileTheStoreStillHoldsItUnfinished) {
    const auto billing = NewBilling(LoggedInSession());
    ASSERT_FALSE(Initialize(*billing).code);
    Store().SetHeadlessMode(true);
    // What the store holds at the moment the game hears of a purchase, which is all that a kill then leaves.
    std::vector<Platform::StorePurchase> heldWhenTold;
    // The success callback copies the store's state at that very moment; looking after the wait
    // would show the state once the purchase is finished.
    billing->Purchase(
        Product(*billing, "remove_ads"), [&](const BillingPurchaseInfo&) { heldWhenTold = Store().Purchases(); },
        [](BillingErrorCode, const BillingPurchaseInfo&) {});
    // Waits for the end of the operation and not for the callback, because the store is told to
    // finish the purchase after the game has heard of it.
    ASSERT_TRUE(RunUntil([&] { return !billing->OperationInProgress(); }));
    ASSERT_EQ(heldWhenTold.size(), 1u);
    EXPECT_FALSE(heldWhenTold[0].acknowledged);
    EXPECT_TRUE(Store().Purchases().at(0).acknowledged) << "Finished once the game has heard of it.";

    // The same for a purchase that comes through at a start.
    Store().SetSimulatedRecoveryMode(true);
    // The store takes the purchase and its answer is lost, so the coins are left for the next
    // start to find.
    EXPECT_TRUE(Buy(*billing, "coins_small").code);
    Store().SetSimulatedRecoveryMode(false);
    StartEngine();
    auto again = NewBilling(LoggedInSession(true));
    // Initializes with a callback of its own, since the usual helper notes the purchase but not
    // what the store holds.
    ASSERT_FALSE(Run([&](auto onSuccess, auto onError) {
                     again->Initialize(onSuccess, onError,
                                       [&](const BillingPurchaseInfo&) { heldWhenTold = Store().Purchases(); });
                 }).code);
    // Counted by product, because the store also holds the player's remove_ads. The coins are
    // there while the game is told, and consumed afterwards.
    EXPECT_EQ(std::ranges::count(heldWhenTold, "tuppence.coins.small", &Platform::StorePurchase::productId), 1);
    EXPECT_EQ(std::ranges::count(Store().Purchases(), "tuppence.coins.small", &Platform::StorePurchase::productId), 0);
}

TEST_F(ClientBilling, APurchaseWhoseCampaignEndedBeforeItWasCreditedIsCreditedOnceAtTheNextStart) {
    // Taken once from the engine's clock, so that the campaign's times and the purchase's time
    // below are measured from the same moment.
    const std::int64_t now = ToUnixSeconds(Engine().GetTime().UtcNow());
    const Json purse{{"name", "festive_purse"},    {"id", "vp-festive-purse"},
                     {"type", "consumable"},       {"storeProductId", "tuppence.coins.festive"},
                     {"title", "Festive purse"},   {"usdMicros", 1490000},
                     {"items", {{"coins", 1200}}}, {"properties", Json::object()}};
    // Sells under a new name a store product that the usual catalogue has too; the sale below
    // takes the usual entry out.
    const Json club{{"name", "festive_club"},
                    {"id", "vp-festive-club"},
                    {"type", "subscription"},
                    {"storeProductId", "tuppence.vip.weekly"},
                    {"title", "Festive club"},
                    {"usdMicros", 1990000},
                    {"items", Json::object()},
                    {"properties", Json::object()},
                    {"period", {{"unit", "week"}, {"count", 1}}}};
    // The campaign sells a store product that the catalogue itself does not list.
    const auto sale = [&](const Json& product, std::int64_t end) {
        // Starts from the file each time, so a second call replaces the campaign of the first and
        // does not add another.
        Json catalogue = ParseJson(ReadFile(DefaultOptions().assetFolder / "backend/catalogue.json"));
        Json& listed = catalogue["products"];
        // Drops the product's usual entry, if there is one. Otherwise the catalogue could still
        // name and price it once the campaign is over, and the test would prove nothing.
        listed.erase(std::ranges::remove(listed, product["storeProductId"],
                                         [](const Json& each) { return each["storeProductId"]; })
                         .begin(),
                     listed.end());
        catalogue["campaigns"] = {
            {{"id", "winter"}, {"name", "winter"}, {"start", now - 3600}, {"end", end}, {"products", {product}}}};
        backend.SetCatalogue(catalogue.dump());
    };
    // A store that no longer sells the product knows neither its kind nor its price any more.
    const Testing::TemporaryFolder dropped;
    // A full copy, so that the shared assets stay as they are and just the store's price list
    // differs.
    std::filesystem::copy(DefaultOptions().assetFolder, dropped.Path(), std::filesystem::copy_options::recursive);
    Json sold = ParseJson(ReadFile(dropped.Path() / "platform/Store.json"));
    Json& products = sold["products"];
    // Both products must be in the store's list: erasing at the end of an array is not allowed.
    for (const Json* gone : {&purse, &club})
        products.erase(
            std::ranges::find(products, (*gone)["storeProductId"], [](const Json& each) { return each["id"]; }));
    dropped.Write("platform/Store.json", sold.dump());
    // For each case: its description, the product, the assets that the restarted engine uses, and
    // whether the first wallet request after the restart fails.
    const std::tuple<const char*, Json, std::filesystem::path, bool> cases[] = {
        {"the store still sells it", purse, DefaultOptions().assetFolder, false},
        {"the store no longer sells it", purse, dropped.Path(), false},
        {"the store no longer sells it, and the wallet cannot be read once it is credited", purse, dropped.Path(),
         true},
        {"a subscription that the store no longer sells", club, dropped.Path(), false},
    };
    for (const auto& [store, product, assetFolder, walletFailsOnce] : cases) {
        SCOPED_TRACE(store);
        const auto name = product["name"].get<std::string>();
        const auto usdMicros = product["usdMicros"].get<std::uint64_t>();
        const bool consumable = product["type"] == "consumable";
        StartEngine();
        recovered.clear();
        // The campaign has an hour to run, so the product can be bought now.
        sale(product, now + 3600);
        auto billing = NewBilling(LoggedInSession());
        ASSERT_FALSE(Initialize(*billing).code);
        Store().SetHeadlessMode(true);
        Store().SetSimulatedRecoveryMode(true); // The store takes it, and its answer is lost.
        EXPECT_TRUE(Buy(*billing, name).code);
        Store().SetSimulatedRecoveryMode(false);

        // The store took it two minutes ago, while the campaign ran; it ended a minute ago.
        Json held = ParseJson(ReadFile(dataFolder.Path() / "store-purchases.json"));
        for (Json& purchase : held["purchases"])
            purchase["purchaseTime"] = now - 120;
        dataFolder.Write("store-purchases.json", held.dump());
        // The campaign now ran from an hour ago to a minute ago. The purchase at 120 seconds ago
        // lies inside it and the restart lies after it, so the credit has to go by the time of
        // purchase.
        sale(product, now - 60);

        for (int start = 0; start < 2; ++start) {
            billing.reset();
            // Restarts by hand and not with StartEngine, because the store must read the case's
            // own asset folder. The game and the connection then have to be set up again.
            RuntimeOptions options = SavingTo(dataFolder);
            options.assetFolder = assetFolder;
            Restart(options);
            RegisterGame(Engine());
            Connect();
            billing = NewBilling(LoggedInSession(true));
            // Only the wallet names the product and tells its kind: the purchase waits for one that can be read.
            if (walletFailsOnce && start == 0)
                backend.AddFault("wallet", {.status = 500, .times = 1});
            // Succeeds in the case with the failing wallet too: one refused read must neither fail
            // the start nor lose the purchase.
            ASSERT_FALSE(Initialize(*billing).code);
            // The full 1200 coins after the first start, and still 1200 after the second.
            if (consumable)
                EXPECT_EQ(Coins(*billing), 1200u);
            else
                EXPECT_EQ(billing->GetSubscriptions().size(), 1u);
            ASSERT_EQ(recovered.size(), 1u) << "Heard of once, at the first start after.";
            // The catalogue has dropped the product and in most cases the store has too, yet the
            // game must learn its name, kind and price to be able to hand it out.
            const BillingProduct& heard = *recovered[0].GetProduct();
            EXPECT_EQ(heard.virtualProductName, name);
            EXPECT_EQ(heard.productType,
                      consumable ? BillingProductType::Consumable : BillingProductType::Subscription);
            // The store asks as much in euros as the catalogue in US dollars.
            EXPECT_FALSE(heard.GetPrice().currencyCode.empty());
            EXPECT_EQ(heard.GetPrice().priceAmountMicros, usdMicros);
            if (consumable) {
                EXPECT_TRUE(Store().Purchases().empty()) << "Consumed, so that a later sale can sell it again.";
            } else {
                // A subscription is acknowledged and stays with the store. Consuming it would take
                // away what the player is still paying for.
                ASSERT_EQ(Store().Purchases().size(), 1u);
                EXPECT_TRUE(Store().Purchases()[0].acknowledged);
            }
        }
    }
}

TEST_F(ClientBilling, AnOwnedProductThatNeitherTheCatalogueNorTheStoreSellsAnyMoreStaysOwnedInTheStore) {
    auto billing = NewBilling(LoggedInSession());
    ASSERT_FALSE(Initialize(*billing).code);
    Store().SetHeadlessMode(true);
    // Bought while the catalogue and the store both still list it, so the purchase itself is an
    // ordinary one.
    ASSERT_FALSE(Buy(*billing, "remove_ads").code);

    Json catalogue = ParseJson(ReadFile(DefaultOptions().assetFolder / "backend/catalogue.json"));
    // Goes by position: the product has to stay the first entry of the catalogue's file.
    catalogue["products"].erase(0); // remove_ads
    backend.SetCatalogue(catalogue.dump());
    const Testing::TemporaryFolder assets;
    std::filesystem::copy(DefaultOptions().assetFolder, assets.Path(), std::filesystem::copy_options::recursive);
    Json sold = ParseJson(ReadFile(assets.Path() / "platform/Store.json"));
    Json& products = sold["products"];
    // Takes the product out of the store's own list as well, so that neither side can tell its
    // kind at the next start.
    products.erase(
        std::ranges::find(products, "tuppence.removeads", [](const Json& product) { return product["id"]; }));
    assets.Write("platform/Store.json", sold.dump());

    billing.reset();
    // The engine has to come up with the changed asset folder but the same data folder, in which
    // the store's purchases are kept.
    RuntimeOptions options = SavingTo(dataFolder);
    options.assetFolder = assets.Path();
    Restart(options);
    RegisterGame(Engine());
    Connect();
    billing = NewBilling(LoggedInSession(true));
    // This store hands over what the player owns at every start, and every one of them is sent again.
    ASSERT_FALSE(Initialize(*billing).code);
    // A product of unknown kind must not be consumed on a guess, since that would end the player's
    // ownership.
    ASSERT_EQ(Store().Purchases().size(), 1u) << "Still the player's.";
    EXPECT_TRUE(Store().Purchases()[0].acknowledged);
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
