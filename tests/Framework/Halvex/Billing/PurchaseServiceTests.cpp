// The purchase service against the local backend and the desktop store: its start-up, buying each kind of product,
// the premium and VIP flags through a restart, restoring, what becomes of a purchase whose consumption failed, and the
// products that campaigns put on sale.
#include "Engine/Core/Files.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/JsonReader.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Halvex/Billing/BillingException.h"
#include "Framework/Halvex/Billing/Wallet.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "GameSupport/BackendTest.h"
#include "Platform/Store/DesktopStore.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace Quorvane::Framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
namespace Data = OrbinFrameworkData;

// The limit passed to Finish and RunUntil where a wait covers work of the store, the backend or a
// whole start-up. It is a ceiling and not a delay: RunUntil gives its result as soon as its
// condition holds, so a generous value costs a passing test nothing.
constexpr double Minutes = 600;

// The constructor performs the first launch, so a test body begins with a ready service. A later
// Launch starts a new engine over the same backend and data folder, so purchases, preferences and
// the store's file carry over as they would on a device. Tests stage an interruption by adding a
// backend fault, buying, clearing the fault and launching again, then read the lists that Listen
// fills.
class PurchaseService : public Testing::BackendTest {
protected:
    // The assertion sits in Launch because ASSERT macros need a function that returns void, which
    // a constructor is not. GoogleTest skips the test body when a fatal failure was raised during
    // construction.
    PurchaseService() { Launch(); }

    /// A new run of the app through its billing step, with the store answering every purchase at once.
    void Launch() {
        // Finishing the start-up does not mean that a consumption it set going has ended too.
        // Tests that depend on one wait for IsOperationInProgress to turn false after this.
        Finish(BeginLaunch(), Minutes);
        ASSERT_TRUE(Iap().IsReady());
    }

    /// A new run of the app up to its billing step, which it gives.
    Task<> BeginLaunch() {
        StartEngine();
        InstallBackendServices().Start();
        Engine().Get<Platform::DesktopStore>().SetHeadlessMode(true);
        // Must come before the billing step: that step reports purchases still owed from an
        // earlier run while it works, and a later subscription would miss them.
        Listen();
        Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
        Finish(Service<ISessionInitializer>().PreLoadInitAsync(), Minutes);
        KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
        // The task is handed back unfinished, so a test can hold the start-up at a chosen backend
        // request and then abandon it with another launch.
        return Service<IIAPServiceInitializer>().LoadInitAsync();
    }

    /// Runs until the backend has been asked for that once more.
    void AwaitRequest(const std::string& pathPart) {
        backend.RecordRequests();
        // The count taken here is the baseline, so with two matching requests already recorded the
        // wait ends at the third. Call this straight after starting the operation: a request
        // already in the count does not end the wait.
        const std::size_t before = backend.Received(pathPart).size();
        ASSERT_TRUE(RunUntil([&] { return backend.Received(pathPart).size() > before; }, Minutes));
    }

    // Runs once per launch, because the service of a new run has no listeners yet. Four lists
    // start empty again, while tracked is left as it is and so gathers events across the launches
    // of a test.
    void Listen() {
        completed.clear();
        failed.clear();
        premiumWhenCompleted.clear();
        deliveredAtStart.clear();
        _listening.clear();
        // The three lists grow together, so one index describes the same purchase in completed,
        // premiumWhenCompleted and deliveredAtStart. The premium flag has to be sampled inside the
        // callback, since afterwards nothing would show whether it was set before or after the
        // listeners were told.
        _listening.push_back(Iap().OnPurchaseComplete.Subscribe([this](const PurchaseData& purchase, bool atStart) {
            completed.push_back(purchase);
            premiumWhenCompleted.push_back(Data::IsPremium());
            // False has two meanings: an ordinary purchase, or one delivered by start-up before
            // the service was ready. Expecting true therefore checks both the flag and the moment
            // of delivery.
            deliveredAtStart.push_back(atStart && Iap().IsReady());
        }));
        _listening.push_back(
            Iap().OnPurchaseFailure.Subscribe([this](const PurchaseData& purchase) { failed.push_back(purchase); }));
        _listening.push_back(
            Data::OnTrackEvent().Subscribe([this](std::string_view name) { tracked.emplace_back(name); }));
    }

    IIAPProvider& Iap() { return Service<IIAPProvider>(); }
    Platform::DesktopStore& Store() { return Engine().Get<Platform::DesktopStore>(); }

    /// Buys and waits for the outcome.
    void Buy(const std::string& id, bool consumeInstantly = false) {
        // Both lists are counted because a purchase may end in either. The helper accepts success
        // and failure alike, and the test checks which list has grown.
        const std::size_t before = completed.size() + failed.size();
        Iap().BuyProduct(id, {{"placement", "shop"}}, consumeInstantly);
        // Checked before the engine runs on, so the flag has to be set within the call to
        // BuyProduct itself.
        EXPECT_TRUE(Iap().IsPurchaseInProgress());
        ASSERT_TRUE(RunUntil([&] { return completed.size() + failed.size() > before; }, Minutes));
        EXPECT_FALSE(Iap().IsPurchaseInProgress());
        // A purchase is followed by a refresh of the catalogue, which the billing runs alone.
        ASSERT_TRUE(RunUntil([&] { return !Iap().IsOperationInProgress(); }, Minutes));
    }

    // Returns what the callback reported. As the method gives back a value it can use EXPECT but
    // not ASSERT, so a callback that did not come in time is recorded as a test failure and then
    // counts as an unsuccessful restore.
    bool Restore() {
        std::optional<bool> outcome;
        Iap().RestorePurchases([&](bool succeeded) { outcome = succeeded; });
        EXPECT_TRUE(Iap().IsPurchaseInProgress());
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, Minutes));
        EXPECT_FALSE(Iap().IsPurchaseInProgress());
        EXPECT_TRUE(RunUntil([&] { return !Iap().IsOperationInProgress(); }, Minutes));
        return outcome.value_or(false);
    }

    // Holds the purchases reported since the latest launch, so after a relaunch an empty list
    // means that the new run delivered nothing.
    std::vector<PurchaseData> completed;
    std::vector<PurchaseData> failed;
    std::vector<bool> premiumWhenCompleted;
    /// For each completed purchase: whether start-up delivered it, once the service was ready.
    std::vector<bool> deliveredAtStart;
    // Not emptied by Listen: an expectation on it after a restart covers the earlier runs of the
    // test as well.
    std::vector<std::string> tracked;

    // Keeps the order and the duplicates of the list it is given, which the campaign tests need,
    // as coins_large appears there twice.
    static std::vector<std::string> Names(const IIAPProvider::Products& products) {
        std::vector<std::string> names;
        for (const auto& product : products)
            names.push_back(product->GetName());
        return names;
    }

private:
    // Keeps the callbacks subscribed between launches; they write into this fixture's lists.
    std::vector<Subscription> _listening;
};

// Four purchases build on one another here: coins consumed at once, coins left in the wallet, the
// non-consumable and the subscription. Later indices and counts depend on that order, so a
// purchase inserted in between shifts completed[2] and the history below.
TEST_F(PurchaseService, EachKindOfProductIsBoughtAndTheFlagsThatItEarnsOutlastARestart) {
    ASSERT_TRUE(Iap().GetProduct("remove_ads"));
    EXPECT_TRUE(Iap().GetProduct("remove_ads")->IsRemovesAds());
    EXPECT_FALSE(Iap().GetProduct("coins_small")->IsRemovesAds());
    EXPECT_EQ(Iap().GetLocalizedCurrencyCode("coins_small"), "EUR");
    EXPECT_EQ(Iap().TryGetLocalizedCurrencySymbol("coins_small"), "€");
    // An unknown name yields a null product and, further down, a price of 0, not an exception.
    EXPECT_FALSE(Iap().GetProduct("nothing"));
    // The subscription removes ads as well, which is why buying it after remove_ads must not
    // announce premium a second time.
    EXPECT_THAT(Names(Iap().GetProductsByProperty("RemovesAds", "true")), ElementsAre("remove_ads", "vip_weekly"));
    EXPECT_THAT(Names(Iap().GetProductsByProperty("BestValue", "false")), testing::IsEmpty());
    EXPECT_FLOAT_EQ(Iap().GetLocalizedProductPrice("coins_large"), 4.99F);
    EXPECT_EQ(Iap().GetLocalizedProductPrice("nothing"), 0);
    EXPECT_FALSE(Data::IsPremium());
    EXPECT_FALSE(Data::IsVip());

    Buy("coins_small", true);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].status, OrbinPurchaseStatus::Succeeded);
    EXPECT_EQ(completed[0].name, "coins_small");
    EXPECT_EQ(completed[0].price, 0.99) << "Exact from 990,000 micros.";
    EXPECT_EQ(completed[0].currencyCode, "EUR");
    EXPECT_TRUE(Iap().Wallet()->GetInventory().empty()) << "Consumed at once.";
    EXPECT_THAT(Iap().Wallet()->GetConsumedItems(), ElementsAre(Pair("coins", 500u)));

    Buy("coins_small", false);
    EXPECT_THAT(Iap().Wallet()->GetInventory(), ElementsAre(Pair("coins", 500u))) << "Left in the wallet.";
    // Of the 500 coins, 200 are used and 300 remain. Asking for 301, one more than is left, must
    // throw and take nothing, which the read of 300 afterwards confirms.
    EXPECT_THAT(Finish(Iap().Wallet()->Consume("coins", 200)), ElementsAre(Pair("coins", 200u)));
    EXPECT_THROW(Finish(Iap().Wallet()->Consume("coins", 301)), BillingInsufficientItemsException);
    EXPECT_THAT(Finish(Iap().Wallet()->GetInventorySafe()), ElementsAre(Pair("coins", 300u)));

    int premiumEvents = 0;
    // The subscription has to be held in a variable to go on counting. It is declared after the
    // counter it refers to and so is destroyed before it.
    const Subscription counting = Data::OnPremiumEnabled().Subscribe([&] { ++premiumEvents; });
    Buy("remove_ads");
    ASSERT_EQ(completed.size(), 3u);
    // Index 2 is the third purchase, remove_ads. A listener that reads the premium flag on hearing
    // of the purchase must already find it set.
    EXPECT_TRUE(premiumWhenCompleted[2]) << "Premium before the listeners hear of it.";
    EXPECT_EQ(completed[2].status, OrbinPurchaseStatus::Succeeded);
    EXPECT_TRUE(Iap().DidPurchasedItem("remove_ads"));
    Buy("vip_weekly");
    EXPECT_TRUE(Data::IsVip());
    EXPECT_TRUE(Iap().HasActiveSubscription());
    const std::optional<OrbinSubscriptionInfo> vip = Iap().GetSubscriptionInfo("vip_weekly");
    ASSERT_TRUE(vip);
    EXPECT_TRUE(vip->isSubscribed);
    EXPECT_EQ(vip->subscriptionPeriod, std::chrono::days(7));
    // remove_ads raised the event; vip_weekly came when premium was already on and must not raise
    // it again.
    EXPECT_EQ(premiumEvents, 1);
    // These purchases ended while the app was running, so none may carry the mark of a start-up
    // delivery.
    EXPECT_THAT(deliveredAtStart, testing::Each(false));
    EXPECT_TRUE(Iap().DidPurchasedItem(Iap().GetProduct("remove_ads").get()));
    EXPECT_FALSE(Iap().DidPurchasedItem(nullptr));

    // The history lists what is left of the consumables, then the non-consumables, then, when asked, the used ones.
    const std::vector<PurchaseHistory> history = Iap().GetPurchaseHistory(true);
    // Four purchases give three entries, as the subscription is not listed. The first entry is the
    // second coins purchase with 200 of its 500 used, and the last is the first one, used up in
    // full.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].virtualProductName, "coins_small");
    EXPECT_EQ(history[0].items.at(0).used, 200u);
    EXPECT_EQ(history[1].virtualProductName, "remove_ads");
    EXPECT_TRUE(history[1].items.empty());
    EXPECT_EQ(history[2].virtualProductName, "coins_small");
    EXPECT_EQ(history[2].items.at(0).used, 500u);
    // Without the used-up purchases the entry with 500 used drops out, leaving the partly used
    // coins and remove_ads.
    EXPECT_EQ(Iap().GetPurchaseHistory(false).size(), 2u);

    // Launch clears the recorded purchases, but the flags have to come back from what outlasts a
    // run.
    Launch();
    EXPECT_TRUE(Data::IsPremium());
    EXPECT_TRUE(Data::IsVip());
    EXPECT_TRUE(Iap().HasActiveSubscription());
    EXPECT_TRUE(Iap().DidPurchasedItem("remove_ads"));
    EXPECT_FALSE(Iap().DidPurchasedItem("coins_large"));
    // Covers both runs, since tracked is not cleared at a launch: no event was tracked in either.
    EXPECT_TRUE(tracked.empty()) << "Nothing was lost.";
}

TEST_F(PurchaseService, ARestoreKeepsTheSubscriptionThatItRestoredAndReportsTheNonConsumables) {
    // The store took both, but the backend's answers were lost: only the restore credits them.
    backend.AddFault("receipts", {.cutAfter = 0});
    Buy("vip_weekly");
    Buy("remove_ads");
    backend.ClearFaults();
    // Both purchases were reported as failures although the store had taken them, so the flags
    // must still be off before the restore.
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0].name, "vip_weekly");
    EXPECT_FALSE(Data::IsVip());
    EXPECT_FALSE(Iap().HasActiveSubscription());

    ASSERT_TRUE(Restore());
    EXPECT_TRUE(Data::IsVip());
    EXPECT_TRUE(Iap().HasActiveSubscription());
    EXPECT_TRUE(Data::IsPremium());
    // The restore changes the subscription from absent to active, and that must not be taken for a
    // cancellation and tracked as one.
    EXPECT_THAT(tracked, testing::Not(testing::Contains("sub_CancelPurchase")));
    // One report for two restored products: the subscription shows in the VIP flag and in
    // HasActiveSubscription, while only the non-consumable goes through OnPurchaseComplete.
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].status, OrbinPurchaseStatus::Restored);
    EXPECT_EQ(completed[0].name, "remove_ads");
    EXPECT_EQ(completed[0].price, 2.99);

    // With the wallet answering 500 the restore has to call back with false. The callback must
    // still come, or Restore would record a failure of its own.
    backend.AddFault("wallet", {.status = 500});
    EXPECT_FALSE(Restore());
}

// The fault hits the consumption alone, so the receipt is accepted and the coins are credited. The
// outcome is a Failed report that still carries a purchaseId, with the 500 coins left for a later
// consumption.
TEST_F(PurchaseService, AFailedInstantConsumptionIsReportedAndThePurchaseStaysInTheWallet) {
    backend.AddFault("wallet/consume", {.status = 500});
    Buy("coins_small", true);
    EXPECT_TRUE(completed.empty());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].status, OrbinPurchaseStatus::Failed);
    EXPECT_EQ(failed[0].name, "coins_small");
    EXPECT_FALSE(failed[0].purchaseId.empty());
    // Heard exactly once: the failure is logged, and not again by a repeated attempt.
    EXPECT_TRUE(TimesHeard("Consumables has not been consumed successfully!") == 1);
    backend.ClearFaults();
    EXPECT_THAT(Finish(Iap().Wallet()->GetInventorySafe()), ElementsAre(Pair("coins", 500u)));
}

TEST_F(PurchaseService, APurchaseWhoseAnswerWasLostIsDeliveredOnceByTheNextStartUp) {
    backend.AddFault("receipts", {.cutAfter = 0});
    Buy("coins_small");
    backend.ClearFaults();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(completed.empty());

    // The purchase reported as failed in the last run now arrives as Succeeded, because start-up
    // gets the store's purchase credited after all.
    Launch();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].name, "coins_small");
    EXPECT_EQ(completed[0].status, OrbinPurchaseStatus::Succeeded);
    EXPECT_THAT(deliveredAtStart, ElementsAre(true));
    EXPECT_THAT(Iap().Wallet()->GetInventory(), ElementsAre(Pair("coins", 500u)));

    // A further start proves that the delivery was recorded: nothing is reported again, and the
    // wallet still holds 500 coins and not 1000.
    Launch();
    EXPECT_TRUE(completed.empty());
    EXPECT_THAT(Iap().Wallet()->GetInventory(), ElementsAre(Pair("coins", 500u)));
}

TEST_F(PurchaseService, APurchaseThatAStartHeardOfBeforeItDiedIsDeliveredOnceByTheNextStart) {
    backend.AddFault("receipts", {.cutAfter = 0});
    Buy("coins_small");
    backend.ClearFaults();

    // The next start hears of the purchase from the billing, and dies while it reads the purchases once more.
    backend.AddFault("wallet?includeConsumed", {.silent = true});
    // The first wallet read of this start-up goes unanswered, so the task stays unfinished. The
    // launch further down replaces the engine under it, which stands in for the app dying.
    const Task<> dying = BeginLaunch();
    AwaitRequest("wallet?includeConsumed");
    EXPECT_FALSE(dying.IsDone());
    // The dying start knew of the purchase but told no listener, so it must remain owed. Recording
    // it as delivered at this point would lose it for good.
    EXPECT_TRUE(completed.empty());
    backend.ClearFaults();

    Launch();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].name, "coins_small");
    EXPECT_THAT(deliveredAtStart, ElementsAre(true));
    Launch();
    EXPECT_TRUE(completed.empty());
    EXPECT_THAT(Iap().Wallet()->GetInventory(), ElementsAre(Pair("coins", 500u)));
}

// The wish to consume at once has to outlast the run in which the purchase was made, since the
// next start has no call to BuyProduct to learn it from. The second half checks the reverse: a
// wish recorded for a refused purchase must not stick to the product.
TEST_F(PurchaseService, APurchaseToBeConsumedAtOnceWhoseAnswerWasLostIsConsumedWhenTheNextStartDeliversIt) {
    backend.AddFault("receipts", {.cutAfter = 0});
    Buy("coins_small", true);
    backend.ClearFaults();
    ASSERT_EQ(failed.size(), 1u);

    Launch();
    // Waits for the delivery and for the billing to be idle, because the consumption may still be
    // under way when Launch returns.
    ASSERT_TRUE(RunUntil([&] { return !completed.empty() && !Iap().IsOperationInProgress(); }, Minutes));
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(Iap().Wallet()->GetInventory().empty());
    EXPECT_THAT(Iap().Wallet()->GetConsumedItems(), ElementsAre(Pair("coins", 500u)));

    // A purchase of it that the store did not take leaves nothing behind for the next one, which is not to be consumed.
    for (const Platform::StoreOutcome refused : {Platform::StoreOutcome::Cancelled, Platform::StoreOutcome::Failed}) {
        SCOPED_TRACE(refused == Platform::StoreOutcome::Cancelled ? "cancelled" : "failed");
        // Scripts one purchase, so the refusal falls on the buy with instant consumption and the
        // store takes the one after it.
        Store().ScriptNextPurchase({.outcome = refused});
        Buy("coins_small", true);
        backend.AddFault("receipts", {.cutAfter = 0});
        Buy("coins_small", false);
        backend.ClearFaults();
        Launch();
        ASSERT_TRUE(RunUntil([&] { return !Iap().IsOperationInProgress(); }, Minutes));
        // 500 coins left show that the second purchase was not consumed. A wish left over from the
        // refused one would have emptied the wallet.
        EXPECT_THAT(Iap().Wallet()->GetInventory(), ElementsAre(Pair("coins", 500u)));
        // Empties the wallet for the next round, which would otherwise find 1000 coins.
        ASSERT_EQ(Finish(Iap().Wallet()->Consume("coins", 500)).size(), 1u);
    }
}

// Two interruptions look the same to the app, which sent a consumption and heard nothing. In one
// the coins are still in the wallet and in the other they are gone, and the next start must end
// both with one delivery and no coins left.
TEST_F(PurchaseService, AnInstantConsumptionWhoseEndTheAppDidNotSeeIsDeliveredOnceByTheNextStart) {
    for (const bool carriedOut : {false, true}) {
        SCOPED_TRACE(carriedOut ? "consumed, and the answer never came" : "never consumed");
        // Held up on a thread of the backend until the app is gone, before or after it has consumed.
        const auto gone = std::make_shared<std::atomic_bool>(false);
        // Runs on a thread of the backend, hence the atomic flag. It is shared by pointer so that
        // it stays valid for that thread even if the loop's iteration has ended.
        const auto hold = [gone](std::string&) {
            while (!*gone)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        // The tamper function receives the answer's body, so by then the backend has consumed and
        // only the answer is held back. The silent fault stands for the case in which nothing was
        // consumed.
        backend.AddFault("wallet/consume",
                         carriedOut ? LocalBackend::Fault{.tamper = hold} : LocalBackend::Fault{.silent = true});
        Iap().BuyProduct("coins_small", {}, true);
        AwaitRequest("wallet/consume");
        // Gives a premature report time to show itself before the list is checked.
        RunSeconds(1);
        EXPECT_TRUE(completed.empty());
        *gone = true;
        backend.ClearFaults();

        Launch();
        ASSERT_TRUE(RunUntil([&] { return !completed.empty() && !Iap().IsOperationInProgress(); }, Minutes));
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(completed[0].name, "coins_small");
        EXPECT_THAT(deliveredAtStart, ElementsAre(true));
        EXPECT_TRUE(failed.empty());
        EXPECT_TRUE(Iap().Wallet()->GetInventory().empty()) << "Consumed once, at last.";
        // The backend's total grows by 500 a round: 500 after the first and 1000 after the second.
        // Consuming again what had already been consumed would break the second figure.
        EXPECT_THAT(Finish(Iap().Wallet()->GetConsumedItemsSafe()),
                    ElementsAre(Pair("coins", carriedOut ? 1000u : 500u)));
        Launch();
        EXPECT_TRUE(completed.empty());
    }
}

TEST_F(PurchaseService, APurchaseThatTheStoreHandsOverAgainAfterItsDeliveryIsNotDeliveredTwice) {
    // The store's file as it is when the listeners hear of the purchase: what a kill right then would leave.
    std::string heldWhenDelivered;
    // Taking the copy inside the callback catches the file between delivery and acknowledgement. A
    // copy made after Buy returns would be too late.
    const Subscription copying = Iap().OnPurchaseComplete.Subscribe(
        [&](const PurchaseData&, bool) { heldWhenDelivered = ReadFile(dataFolder.Path() / "store-purchases.json"); });
    Buy("remove_ads");
    ASSERT_EQ(completed.size(), 1u);
    // The test's precondition: had the store already been told to let go of the purchase, putting
    // the copy back would not make it hand the purchase over again.
    ASSERT_FALSE(ParseJson(heldWhenDelivered)["purchases"][0]["acknowledged"].get<bool>());
    dataFolder.Write("store-purchases.json", heldWhenDelivered);

    Launch();
    // The service must recognise the purchase from its own record of deliveries, as the store
    // still presents it as open. The premium flag holds, and the acknowledgement that was cut off
    // is made up for.
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(Data::IsPremium());
    ASSERT_EQ(Store().Purchases().size(), 1u);
    EXPECT_TRUE(Store().Purchases()[0].acknowledged) << "Let go by the store at last.";
}

TEST_F(PurchaseService, WhatIsOwedIsKeptWithoutTheReceiptsTokenAndDeliveredAllTheSame) {
    // The unanswered consumption stops the purchase after its receipt was sent and before its
    // delivery, when the record of what is owed must exist.
    backend.AddFault("wallet/consume", {.silent = true});
    Iap().BuyProduct("coins_small", {}, true);
    AwaitRequest("wallet/consume");
    // The order id and the token are taken from the request that the backend received, so the
    // stored text is compared with the real values and not with invented ones.
    const auto sent = ParseJsonDocument(backend.Received("receipts").back().body);
    const JsonReader receipt(*sent);
    const std::string orderId = receipt.Member("orderId").AsString();
    const std::string token = receipt.Member("token").AsString();
    const std::string owed = Get<Preferences>().GetString("HalvexBilling.OwedPurchases");
    EXPECT_THAT(owed, HasSubstr(orderId));
    EXPECT_THAT(owed, Not(HasSubstr(token))) << "The token proves the purchase to the backend.";
    backend.ClearFaults();

    Launch();
    ASSERT_TRUE(RunUntil([&] { return !completed.empty() && !Iap().IsOperationInProgress(); }, Minutes));
    ASSERT_EQ(completed.size(), 1u);
    // The order id in the record is enough to identify the purchase, so leaving out the token
    // costs the delivery nothing.
    EXPECT_EQ(completed[0].storePurchaseId, orderId);
    EXPECT_TRUE(completed[0].receiptData.empty()) << "The store's receipt is the billing's to keep.";
    EXPECT_TRUE(Iap().Wallet()->GetInventory().empty());
}

TEST_F(PurchaseService, DamagedRecordsOfWhatIsOwedHoldUpNeitherTheStartNorAPurchase) {
    std::string huge = "[";
    for (int i = 0; i < 100'000; ++i)
        huge += "\"order-" + std::to_string(i) + "\",";
    // Overwrites the last comma with the closing bracket. The result is a valid array of 100,000
    // strings, from "order-0" to "order-99999": well-formed text whose entries have the wrong
    // type.
    huge.back() = ']';
    // The first text does not parse at all. The others do, but have the wrong shape: an object or
    // a bare string in place of a list, or a list with unexpected entries.
    const std::vector<std::string> damage = {"{not json", "{\"info\": 5}", "[1, 2, 3]",
                                             "\"text\"",  "[[[[[[]]]]]]",  huge};
    for (const std::string& text : damage) {
        // Cut to 20 characters so that the huge list does not flood the report of a failure.
        SCOPED_TRACE(text.substr(0, 20));
        for (const char* key :
             {"HalvexBilling.OwedPurchases", "HalvexBilling.InstantConsumptions", "HalvexBilling.DeliveredPurchases"})
            Get<Preferences>().SetString(key, text);
        Launch();
        EXPECT_TRUE(completed.empty());
        // Starting up is not enough: the next purchase goes through the same records, so it is
        // bought with instant consumption and must still be completed and consumed.
        Buy("coins_small", true);
        EXPECT_EQ(completed.size(), 1u);
        EXPECT_TRUE(Iap().Wallet()->GetInventory().empty());
    }
}

TEST_F(PurchaseService, AListOfWhatIsOwedThatIsPartlyDamagedStillDeliversEveryEntryThatCanBeDelivered) {
    const std::string small =
        R"({"info": {"status": 0, "storePurchaseId": "order-a"}, "product": {"virtualProductName": "coins_small"}})";
    const std::string large =
        R"({"info": {"status": 0, "storePurchaseId": "order-b"}, "product": {"virtualProductName": "coins_large"}})";
    const std::string nameless = R"({"info": {"status": 0}})";
    // Names its product by the store's id alone. It is expected to be treated like an entry
    // without a name: warned about and set aside, not delivered.
    const std::string storeIdOnly = R"({"info": {"status": 0, "storePurchaseId": "order-c"}, )"
                                    R"("product": {"storeProductId": "tuppence.coins.small"}})";
    // Holds a label, the stored list, how many of its entries should bring the warning about
    // naming no product, and the entries that should be set aside, in order. Entries that cannot
    // be read are set aside without that warning, hence 0 in the second case.
    const std::tuple<const char*, std::string, int, std::vector<std::string>> lists[] = {
        {"an entry that names nothing", "[" + small + ", " + nameless + ", " + large + "]", 1, {nameless}},
        {"entries that cannot be read",
         "[" + small + R"(, 5, {"info": 5}, [[]], )" + large + "]",
         0,
         {"5", R"({"info": 5})", "[[]]"}},
        {"both", "[" + storeIdOnly + ", " + small + R"(, "text", )" + large + "]", 1, {storeIdOnly, R"("text")"}},
    };
    // Compares parsed values, so the spacing and key order of the stored text do not matter.
    const auto setAside = [this] {
        std::vector<Json> entries;
        for (const Json& entry : ParseJson(Get<Preferences>().GetString("HalvexBilling.UndeliverablePurchases")))
            entries.push_back(entry);
        return entries;
    };
    for (const auto& [damage, list, namingNothing, undeliverable] : lists) {
        SCOPED_TRACE(damage);
        // The count runs on through the loop, so each list is measured from its own starting
        // value: over the three lists it goes from 0 to 1, stays at 1, then reaches 2.
        const int warned = TimesHeard("name no product");
        // Emptied for each list, or the entries set aside in an earlier round would turn up in
        // this one.
        Get<Preferences>().SetString("HalvexBilling.UndeliverablePurchases", "[]");
        Get<Preferences>().SetString("HalvexBilling.OwedPurchases", list);
        Launch();
        std::vector<std::pair<std::string, std::string>> delivered;
        for (const PurchaseData& purchase : completed)
            delivered.emplace_back(purchase.name, purchase.storePurchaseId);
        // Damage before, between or after the good entries must neither stop the rest nor change
        // their order.
        EXPECT_THAT(delivered, ElementsAre(Pair("coins_small", "order-a"), Pair("coins_large", "order-b")));
        EXPECT_THAT(deliveredAtStart, testing::Each(true));
        EXPECT_EQ(TimesHeard("name no product"), warned + namingNothing);
        std::vector<Json> expected;
        for (const std::string& entry : undeliverable)
            expected.push_back(ParseJson(entry));
        EXPECT_EQ(setAside(), expected) << "What could not be delivered is kept aside.";

        // The second start must find neither the delivered entries nor the undeliverable ones in
        // the list, so it reports nothing and the warning count stands still.
        Launch();
        EXPECT_TRUE(completed.empty()) << "Nothing is owed any more.";
        EXPECT_EQ(TimesHeard("name no product"), warned + namingNothing) << "Dropped at once.";
    }
}

TEST_F(PurchaseService, ANonConsumableCreditedLongAfterTheStoreTookItIsReportedAsRestored) {
    // The store takes the purchase while the backend turns its receipt away, so the credit is left
    // to the next start.
    backend.AddFault("receipts", {.status = 503});
    Buy("remove_ads");
    backend.ClearFaults();
    ASSERT_EQ(failed.size(), 1u);
    // The store took it three minutes before the backend hears of it, at the next start.
    Json store = ParseJson(ReadFile(dataFolder.Path() / "store-purchases.json"));
    // Moves the purchase 180 seconds into the past in the store's own file, which spares the test
    // a real wait. The file has to be written before the launch whose store reads it.
    for (Json& purchase : store["purchases"])
        purchase["purchaseTime"] = purchase["purchaseTime"].get<std::int64_t>() - 180;
    dataFolder.Write("store-purchases.json", store.dump());

    Launch();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].name, "remove_ads");
    // The lost coins of the earlier tests came back as Succeeded; a non-consumable credited this
    // long after its purchase counts as one owned before.
    EXPECT_EQ(completed[0].status, OrbinPurchaseStatus::Restored);
    EXPECT_EQ(TimesHeard("isPurchasedBefore: True"), 1);
}

TEST_F(PurchaseService, ABuyOrARestoreThatTheBillingRefusesEndsWithoutAPurchaseInProgress) {
    // The billing's own catalogue loses a product that the service still offers: the billing throws at once.
    backend.AddFault("catalog", {.tamper = [](std::string& body) {
                         Json catalogue = ParseJson(body);
                         Json kept = Json::array();
                         for (const Json& product : catalogue["products"])
                             if (product.value("name", "") != "coins_large")
                                 kept.push_back(product);
                         catalogue["products"] = kept;
                         body = catalogue.dump();
                     }});
    // Refreshes through the wallet and not through the service, so only the billing learns of the
    // shorter catalogue. The two lists have to differ for the refusal to happen.
    Finish(Iap().Wallet()->RefreshCatalog());
    backend.ClearFaults();
    ASSERT_TRUE(Iap().GetProduct("coins_large"));
    // The exception leaves BuyProduct itself, so no event will follow to end the purchase. The
    // flag must be taken back before the exception reaches the caller, or later purchases would
    // appear to be blocked.
    EXPECT_THROW(Iap().BuyProduct("coins_large", {}, false), ArgumentError);
    EXPECT_FALSE(Iap().IsPurchaseInProgress());

    // While the billing refreshes the catalogue, it refuses a buy and a restore after the call.
    const Task<> refresh = Iap().RefreshCatalog();
    ASSERT_TRUE(Iap().IsOperationInProgress());
    Iap().BuyProduct("coins_small", {}, false);
    std::optional<bool> restored;
    Iap().RestorePurchases([&](bool succeeded) { restored = succeeded; });
    // These refusals arrive later, by the failure event and by the restore's callback. Both are
    // needed before the flag can be expected to be down.
    ASSERT_TRUE(RunUntil([&] { return !failed.empty() && restored.has_value(); }, Minutes));
    EXPECT_FALSE(Iap().IsPurchaseInProgress());
    EXPECT_EQ(failed[0].status, OrbinPurchaseStatus::Failed);
    EXPECT_EQ(failed[0].name, "coins_small");
    EXPECT_FALSE(*restored);
    EXPECT_TRUE(completed.empty());
    // Lets the refresh end within the test instead of leaving it open when the engine is torn
    // down.
    ASSERT_TRUE(RunUntil([&] { return refresh.IsDone(); }, Minutes));
}

TEST_F(PurchaseService, TheCatalogueIsNotRefreshedDuringAPurchaseAndADisposedServiceIsNotReady) {
    Iap().BuyProduct("coins_small", {}, false);
    auto refresh = Iap().RefreshCatalog();
    // A refresh asked for during a purchase gives back a task that is already done. It is logged
    // and skipped, neither queued nor raised as an error.
    EXPECT_TRUE(refresh.IsDone());
    EXPECT_EQ(TimesHeard("Won't refresh catalog now."), 1);
    ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }, Minutes));

    // After disposal, lookups give null or an empty list and do not throw. Running the billing
    // step again on the same service makes it ready once more, without a new engine.
    Iap().Dispose();
    EXPECT_FALSE(Iap().IsReady());
    EXPECT_FALSE(Iap().IsPurchaseInProgress());
    EXPECT_FALSE(Iap().GetProduct("coins_small"));
    EXPECT_TRUE(Iap().GetAllProducts().empty());
    Finish(Service<IIAPServiceInitializer>().LoadInitAsync(), Minutes);
    EXPECT_TRUE(Iap().IsReady());
}

/// The shipped catalogue with three campaigns around the moment the app starts, in Unix seconds: one that runs, one
/// that is over and one still to come. Each sells a festive purse of its own; the running one puts the chest on sale
/// too.
class CampaignPurchases : public PurchaseService {
protected:
    // 86,400 seconds, the unit of the campaign times below.
    static constexpr std::int64_t Day = 24 * 60 * 60;

    // The base constructor has already launched once with the shipped catalogue. The changed one
    // takes effect through the second launch at the end, so SetCatalogue has to come before it.
    CampaignPurchases() {
        Json catalogue = ParseJson(ReadFile(DefaultOptions().assetFolder / "backend/catalogue.json"));
        // With now as the middle, winter runs from a day ago to a day ahead, autumn ended two days
        // ago and spring begins in two days. Such wide margins keep the time a test takes from
        // moving a campaign across its limits.
        campaigns = Json::array({Campaign("winter", "festive_purse", now - Day, now + Day),
                                 Campaign("autumn", "harvest_purse", now - 3 * Day, now - 2 * Day),
                                 Campaign("spring", "spring_purse", now + 2 * Day, now + 3 * Day)});
        // Index 2 is coins_large, which is thereby listed both in the catalogue and in the winter
        // campaign, after the purse. The addition must precede the next line, which copies the
        // campaigns into the catalogue.
        campaigns[0]["products"].push_back(catalogue["products"][2]);
        catalogue["campaigns"] = campaigns;
        backend.SetCatalogue(catalogue.dump());
        Launch();
    }

    // Builds one campaign with a single purse. The purses differ in name and id but share one
    // store product, so the store can price each of them.
    static Json Campaign(const std::string& id, const std::string& product, std::int64_t start, std::int64_t end) {
        const Json purse{{"name", product},
                         {"id", "vp-" + product},
                         {"type", "consumable"},
                         {"storeProductId", "tuppence.coins.festive"},
                         {"title", "Festive purse"},
                         {"usdMicros", 1490000},
                         {"items", {{"coins", 1200}}},
                         {"properties", {{"Campaign", id}}}};
        // The braces around purse make an array of one element, which the constructor later
        // extends with push_back. The items above become an object instead, because their braces
        // hold a pair of name and value.
        return {{"id", id}, {"name", id + " sale"}, {"start", start}, {"end", end}, {"products", {purse}}};
    }

    // Initialised after the base constructor and before this class's own body, so the engine whose
    // clock it reads is already running and the body can use the value.
    const std::int64_t now = ToUnixSeconds(Engine().GetTime().UtcNow());
    // Keeps the three campaigns whole, including those the backend leaves out, so that a test can
    // put them back into an answer.
    Json campaigns;
};

TEST_F(CampaignPurchases, ARunningCampaignsProductsFollowTheCatalogueWithItsTimesAndCanBeBought) {
    // The catalogue's four products come first, then the running campaign's two in their own
    // order. coins_large is listed twice, as the campaign's entry does not replace the
    // catalogue's.
    EXPECT_THAT(Names(Iap().GetAllProducts()),
                ElementsAre("remove_ads", "coins_small", "coins_large", "vip_weekly", "festive_purse", "coins_large"));
    const std::shared_ptr<IBaseIAPProduct> purse = Iap().GetProduct("festive_purse");
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->StartTime, FromUnixSeconds(static_cast<double>(now - Day)));
    EXPECT_EQ(purse->EndTime, FromUnixSeconds(static_cast<double>(now + Day)));
    EXPECT_THAT(purse->GetItems(), ElementsAre(Pair("coins", 1200u)));
    EXPECT_EQ(Iap().GetLocalizedCurrencyCode("festive_purse"), "EUR") << "Priced by the store.";
    EXPECT_THAT(Names(Iap().GetProductsByProperty("Campaign", "winter")), ElementsAre("festive_purse"));
    EXPECT_EQ(Iap().GetProduct("coins_large")->StartTime, DateTime{}) << "The catalogue's entry is found first.";
    // The last entry is the campaign's coins_large. It carries the campaign's start time, unlike
    // the entry that a lookup by name finds.
    EXPECT_EQ(Iap().GetAllProducts().back()->StartTime, purse->StartTime);
    EXPECT_FALSE(Iap().GetProduct("harvest_purse")) << "The backend serves no campaign that is over.";
    EXPECT_FALSE(Iap().GetProduct("spring_purse"));

    Buy("festive_purse", true);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].status, OrbinPurchaseStatus::Succeeded);
    EXPECT_EQ(completed[0].name, "festive_purse");
    // From 1,490,000 micros, compared exactly as a double.
    EXPECT_EQ(completed[0].price, 1.49);
    EXPECT_THAT(Iap().Wallet()->GetConsumedItems(), ElementsAre(Pair("coins", 1200u)));
    EXPECT_TRUE(Iap().GetProduct("festive_purse")) << "Still on sale after the refresh that follows a purchase.";
}

TEST_F(CampaignPurchases, ACampaignThatIsOverOrNotBegunByTheDevicesClockIsLeftOut) {
    // A backend whose clock is off serves them all.
    backend.AddFault("catalog", {.tamper = [all = campaigns.dump()](std::string& body) {
                         Json catalogue = ParseJson(body);
                         catalogue["campaigns"] = ParseJson(all);
                         body = catalogue.dump();
                     }});
    Finish(Iap().RefreshCatalog(), Minutes);
    // Shows that the changed answer was really taken in. Without this, a refresh that was skipped
    // would leave the old list in place and the checks below would pass for the wrong reason.
    ASSERT_EQ(TimesHeard("Catalog Refreshed!"), 1);
    EXPECT_TRUE(Iap().GetProduct("festive_purse"));
    EXPECT_FALSE(Iap().GetProduct("harvest_purse"));
    EXPECT_FALSE(Iap().GetProduct("spring_purse"));
    // Four from the catalogue and two from winter. Had the other two campaigns been let in, their
    // purses would make it eight.
    EXPECT_EQ(Iap().GetAllProducts().size(), 6u);
}

} // namespace
} // namespace Quorvane::Framework
