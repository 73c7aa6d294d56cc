// The wallet's counts and tasks over a billing that answers as scripted, and the billing's errors by code.
#include "Framework/Halvex/Billing/BillingAdapter.h"
#include "Framework/Halvex/Billing/BillingException.h"
#include "Framework/Halvex/Billing/Wallet.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quorvane::Framework {
namespace {

using enum Veltra::Halvex::BillingErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Veltra::Halvex::Billing;
using Veltra::Halvex::BillingConsumable;
using Veltra::Halvex::BillingErrorCode;

/// Answers the wallet's calls at once: with the failure when one is scripted, else with success.
class ScriptedBilling final : public IBillingAdapter {
public:
    // Throws so that a wallet reaching past the interface for the underlying billing fails its
    // test at once.
    Billing& GetAdapter() override { throw InvalidOperationError("none"); }
    void Initialize(Billing::SuccessCallback, Billing::ErrorCallback, Billing::PurchaseSuccessCallback) override {}
    bool IsInitialized() const override { return true; }
    bool IsEnabled() const override { return true; }
    bool PurchasesRestoredAutomatically() const override { return true; }
    std::vector<Billing::Product> GetProducts() const override { return {}; }
    std::optional<std::vector<Billing::Campaign>> GetCampaigns() const override { return std::nullopt; }
    void Purchase(const Billing::Product&, Billing::PurchaseMeta, Billing::PurchaseSuccessCallback,
                  Billing::PurchaseErrorCallback) override {}
    void Purchase(const Billing::Product&, Veltra::Halvex::BillingProperties, Billing::PurchaseSuccessCallback,
                  Billing::PurchaseErrorCallback) override {}
    void Purchase(const Billing::Product&, Billing::PurchaseSuccessCallback, Billing::PurchaseErrorCallback) override {}
    void RestorePurchases(Billing::SuccessCallback, Billing::ErrorCallback) override {}
    std::vector<Billing::Subscription> GetSubscriptions() const override { return {}; }
    // Returns a copy of the scripted list on each call, so a test can change the list between two
    // reads of the wallet and see the new counts.
    std::vector<BillingConsumable> GetConsumables() const override { return consumables; }
    std::vector<BillingConsumable> GetUsedConsumables() const override { return used; }
    std::vector<Billing::NonConsumable> GetNonConsumables() const override { return {}; }
    void Consume(const BillingConsumable& consumable, Billing::ConsumeSuccessCallback onSuccess,
                 Billing::ErrorCallback onError) override {
        // Recorded before the answer, so a call that then fails still shows in the list of calls.
        calls.push_back("consume " + consumable.virtualProductName);
        // The answer is fixed at five coins and does not look at the items of the consumable
        // passed in, so a test that expects five is checking that the callback's result comes
        // through.
        Answer(onError, [&] { onSuccess({{"coins", 5}}); });
    }
    void Consume(const std::string& item, std::uint32_t count, Billing::ConsumeSuccessCallback onSuccess,
                 Billing::ErrorCallback onError) override {
        calls.push_back("consume " + item);
        // Echoes the item and count asked for, unlike the overload for a whole consumable.
        Answer(onError, [&] { onSuccess({{item, count}}); });
    }
    void SetHeadlessMode(bool) override {}
    void SetSimulatedRecoveryMode(bool) override {}
    void CompletePromotedPurchase(const std::string&, bool) override {}
    void RefreshPurchases(Billing::SuccessCallback, Billing::ErrorCallback) override {}
    void RefreshPurchases(bool, Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) override {
        // Records which refresh was asked for but not its flag, which lets a test check the order
        // of the two refreshes.
        calls.emplace_back("purchases");
        Answer(onError, onSuccess);
    }
    void RefreshCatalog(Billing::SuccessCallback, Billing::ErrorCallback) override {}
    void RefreshCatalog(bool, Billing::SuccessCallback onSuccess, Billing::ErrorCallback onError) override {
        calls.emplace_back("catalog");
        Answer(onError, onSuccess);
    }
    void Dispose() override {}
    bool OperationInProgress() const override { return false; }

    std::vector<BillingConsumable> consumables;
    std::vector<BillingConsumable> used;
    // Stays in force for all later calls until a test resets it or sets another code.
    std::optional<BillingErrorCode> failure;
    std::vector<std::string> calls;

private:
    // Calls exactly one of the two callbacks, and does so before the billing call returns. The
    // lambdas passed in capture by reference, which works only because none is kept beyond this
    // call.
    void Answer(const Billing::ErrorCallback& onError, const std::function<void()>& onSuccess) {
        if (failure)
            onError(*failure, "scripted");
        else
            onSuccess();
    }
};

// Builds a product with a single item line. Amount and used are set separately, so a line can
// claim more used than it holds, as Coins(5, 9) does.
BillingConsumable Coins(std::uint32_t amount, std::uint32_t used) {
    return {.virtualProductName = "coins_small", .items = {{.name = "coins", .amount = amount, .used = used}}};
}

// Puts a real wallet over the scripted billing. A test sets the lists or the failure on the
// billing, calls the wallet, and checks the result or the calls that reached the billing.
class WalletTest : public Testing::EngineTest {
protected:
    ScriptedBilling billing;
    BillingExceptionHandler errors;
    // Declared last because it is built from the billing and the error handler. Members are
    // destroyed in reverse order, so the wallet also goes before the two.
    std::unique_ptr<IWallet> wallet = WalletFactory(billing, errors).Create();
};

TEST_F(WalletTest, CountsLeaveOutWhatComesToNothingAndNeverWrap) {
    // The four lines leave 100, 100, 0 and 0. The last has 9 used of 5, and a plain unsigned
    // subtraction would give 4,294,967,292 instead of nothing.
    billing.consumables = {Coins(100, 0), Coins(100, 0), Coins(5, 5), Coins(5, 9)};
    billing.used = {Coins(20, 20)};
    EXPECT_THAT(wallet->GetInventory(), ElementsAre(Pair("coins", 200u)));
    // Consumed counts add up both lists and take the used number as it stands, even above the
    // amount: 5 + 9 from the current consumables and 20 from the used ones make 34.
    EXPECT_THAT(wallet->GetConsumedItems(), ElementsAre(Pair("coins", 34u)));
    billing.consumables = {Coins(5, 5)};
    billing.used = {};
    // An item with nothing left is absent from the result, not listed with a count of zero.
    EXPECT_THAT(wallet->GetInventory(), IsEmpty());
    // The sum of 6,000,000,000 does not fit 32 bits and would wrap to 1,705,032,704, a believable
    // but wrong count.
    billing.consumables = {Coins(3'000'000'000, 0), Coins(3'000'000'000, 0)};
    EXPECT_THAT(wallet->GetInventory(), ElementsAre(Pair("coins", std::numeric_limits<std::uint32_t>::max())))
        << "a sum stops at the largest count";
}

TEST_F(WalletTest, ConsumingAProductReportsFailureOnlyAsNothing) {
    // No consumable is scripted yet, so the product name finds no match. The result is empty, the
    // reason goes to the log and the billing is never asked.
    EXPECT_FALSE(Finish(wallet->Consume(std::string("coins_small"))));
    EXPECT_TRUE(billing.calls.empty());
    EXPECT_TRUE(WasLogged("No consumable has been found from target product (coins_small)!"));

    billing.consumables = {Coins(5, 0)};
    // The product is found now, and the five coins are those of the billing's success callback.
    EXPECT_THAT(*Finish(wallet->Consume(std::string("coins_small"))), ElementsAre(Pair("coins", 5u)));
    billing.failure = ErrorNetwork;
    // Consuming by product turns a billing error into an empty result. Consuming an item by count
    // throws instead, as the test of the error codes shows.
    EXPECT_FALSE(Finish(wallet->Consume(std::string("coins_small"))));
}

TEST_F(WalletTest, AFailedRefreshFailsTheSafeCountsBeforeTheCatalogue) {
    billing.failure = ErrorNetwork;
    EXPECT_THROW(Finish(wallet->GetInventorySafe()), BillingNetworkException);
    EXPECT_THROW(Finish(wallet->GetConsumedItemsSafe()), BillingNetworkException);
    // One entry for each of the two reads: purchases are refreshed first, and a failure there ends
    // the task before the catalogue is asked for.
    EXPECT_THAT(billing.calls, ElementsAre("purchases", "purchases"));

    billing.failure.reset();
    billing.consumables = {Coins(7, 2)};
    // With both refreshes answered, the count is read from the consumables: 7 held less 2 used
    // gives 5.
    EXPECT_THAT(Finish(wallet->GetInventorySafe()), ElementsAre(Pair("coins", 5u)));
    // The list still holds the two failed attempts, so only the last two entries belong to this
    // read, purchases before catalogue.
    EXPECT_THAT(billing.calls, ElementsAre("purchases", "purchases", "purchases", "catalog"));
}

TEST_F(WalletTest, EachCodeFailsATaskWithItsClassAndThePurchaseLimitsAsOtherFailures) {
    // The type_identity argument carries the exception class into the lambda's template parameter,
    // as a type can't be given in angle brackets in a plain call of a lambda.
    const auto expect = [&]<class Exception>(BillingErrorCode code, std::type_identity<Exception>) {
        billing.failure = code;
        // Names the code in a failure message, since all the calls below share the same two
        // checks.
        SCOPED_TRACE(static_cast<int>(code));
        // Two different tasks are tried with each code, so the mapping is shown to hold for an
        // item consumption and a refresh alike.
        EXPECT_THROW(Finish(wallet->Consume("coins", 1)), Exception);
        EXPECT_THROW(Finish(wallet->RefreshCatalog()), Exception);
    };
    expect(ErrorNetwork, std::type_identity<BillingNetworkException>());
    expect(ErrorOther, std::type_identity<BillingOtherException>());
    expect(ErrorNotInitialized, std::type_identity<BillingNotInitializedException>());
    expect(ErrorOperationCanceled, std::type_identity<BillingOperationCanceledException>());
    expect(ErrorMigrationFailed, std::type_identity<BillingMigrationFailedException>());
    expect(ErrorOperationFailed, std::type_identity<BillingOperationFailedException>());
    expect(ErrorInsufficientItems, std::type_identity<BillingInsufficientItemsException>());
    expect(ErrorOperationInProgress, std::type_identity<BillingOperationInProgressException>());
    // Neither purchase limit has a class of its own, so a task reports both as the general
    // failure.
    expect(ErrorPurchaseLimitExceeded, std::type_identity<BillingOtherException>());
    expect(ErrorPurchaseLimitAlreadySet, std::type_identity<BillingOtherException>());

    // Asked directly, the handler refuses a limit code with an argument error, whereas the tasks
    // above still end in a billing exception. The catch is written out to read the name of the
    // parameter.
    try {
        errors.Create(ErrorPurchaseLimitExceeded, "limit");
        ADD_FAILURE() << "No class for code 8.";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "errorCode");
    }
}

} // namespace
} // namespace Quorvane::Framework
