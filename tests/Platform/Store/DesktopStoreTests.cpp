/*
 * Buys, acknowledges and consumes products in the desktop store, and checks what survives in its
 * purchase file. Purchases are tasks: a test either taps the buttons of the dialog while the task
 * waits, or scripts the outcome or sets headless mode and simply finishes the task. Opening
 * another store on the same file stands for a new run of the app, so what it lists has really been
 * written.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/UI/UiSystem.h"
#include "Platform/Dialogs/DesktopDialogs.h"
#include "Platform/Store/DesktopStore.h"
#include "Support/EngineTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Quorvane::Platform {
namespace {

using enum StoreOutcome;
using Testing::Tap;

class DesktopStoreTest : public Testing::EngineTest {
protected:
    // Each call builds a new store over the same file, dialogs and products, so nothing but the
    // file carries purchases from one store to the next.
    std::unique_ptr<DesktopStore> Open() {
        return std::make_unique<DesktopStore>(dialogs, Engine().GetTime(), products, File());
    }

    std::filesystem::path File() const { return folder.Path() / "store" / "purchases.json"; }

    StorePurchaseResult Buy(DesktopStore& store, const std::string& id) { return Finish(store.Purchase(id)); }

    // Declared first, so the folder is there before the other members and is removed after them.
    Testing::TemporaryFolder folder;
    DesktopDialogs dialogs{Engine().Scenes(), Engine().Assets()};
    std::vector<StoreProduct> products = ReadStoreProducts(Engine().Assets().FileOf("platform/Store.json"));
};

TEST_F(DesktopStoreTest, TheDialogShowsTitleAndPriceAndAPurchaseOutlivesTheStore) {
    auto store = Open();
    const std::vector<StoreProduct> found = Finish(store->QueryProducts({"nothing", "tuppence.removeads"}));
    ASSERT_EQ(found.size(), 1u);
    // A micro is a millionth of the currency unit, so 2'990'000 is 2.99 euros, which the formatted
    // price writes with a comma.
    EXPECT_EQ(found[0].priceMicros, 2'990'000u);
    EXPECT_EQ(found[0].currency, "EUR");
    EXPECT_THAT(found[0].formattedPrice, testing::HasSubstr("2,99"));

    // The task stays open while the dialog is up. It must be held and finished after the tap,
    // since finishing it first would leave nobody to answer.
    Task<StorePurchaseResult> cancelled = store->Purchase("tuppence.removeads");
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(),
                testing::IsSupersetOf<std::vector<std::string>>({"Remove ads", found[0].formattedPrice, "Buy"}));
    ASSERT_TRUE(Tap("Cancel"));
    EXPECT_EQ(Finish(std::move(cancelled)).outcome, Cancelled);
    EXPECT_TRUE(store->Purchases().empty());

    Task<StorePurchaseResult> bought = store->Purchase("tuppence.removeads");
    ASSERT_TRUE(Tap("Buy"));
    const StorePurchaseResult result = Finish(std::move(bought));
    ASSERT_EQ(result.outcome, Purchased);
    EXPECT_FALSE(result.purchase.token.empty());
    EXPECT_FALSE(result.purchase.acknowledged);
    // Owning the item is enough for the refusal, even though the purchase has not been
    // acknowledged yet.
    EXPECT_EQ(Buy(*store, "tuppence.removeads").error, StoreError::ItemAlreadyOwned);
    EXPECT_EQ(Buy(*store, "nothing").error, StoreError::ItemUnavailable);

    // The new store reads the file before the assignment destroys the old one, so the purchase
    // must have been saved when it was made and not on closing.
    store = Open();
    EXPECT_THAT(store->Purchases(), testing::ElementsAre(result.purchase));
    store->Acknowledge(result.purchase.orderId);
    EXPECT_TRUE(Open()->Purchases().at(0).acknowledged);
}

TEST_F(DesktopStoreTest, ScriptedOutcomesAndAConsumedPurchaseCanBeBoughtAgain) {
    auto store = Open();
    // A script covers one purchase: the next call for the same product follows the headless mode
    // instead.
    store->ScriptNextPurchase({.outcome = Failed, .error = StoreError::ServiceUnavailable, .message = "down"});
    const StorePurchaseResult failed = Buy(*store, "tuppence.coins.small");
    EXPECT_EQ(failed.outcome, Failed);
    EXPECT_EQ(failed.error, StoreError::ServiceUnavailable);
    EXPECT_EQ(failed.message, "down");
    // The mode decides how a purchase ends without a tap: false gives Cancelled here, and true
    // gives Purchased further down.
    store->SetHeadlessMode(false);
    EXPECT_EQ(Buy(*store, "tuppence.coins.small").outcome, Cancelled);

    store->ScriptNextPurchase({.outcome = Pending});
    const StorePurchaseResult pending = Buy(*store, "tuppence.coins.small");
    ASSERT_EQ(pending.outcome, Pending);
    // A pending purchase already counts as owned, so the item can't be bought twice while payment
    // is open.
    EXPECT_EQ(Buy(*store, "tuppence.coins.small").error, StoreError::ItemAlreadyOwned);
    store->CompletePendingPurchases();
    EXPECT_EQ(Open()->Purchases().at(0).state, StorePurchaseState::Purchased);

    // Consuming removes the purchase and frees the item, which is why the same product can be
    // bought again below.
    store->Consume(pending.purchase.orderId);
    store->SetHeadlessMode(true);
    EXPECT_EQ(Buy(*store, "tuppence.coins.small").outcome, Purchased);
    store->SetSimulatedRecoveryMode(true);
    EXPECT_EQ(Buy(*store, "tuppence.coins.large").outcome, Interrupted);
    // The store kept what the app never heard of.
    EXPECT_EQ(Open()->Purchases().size(), 2u);
}

TEST_F(DesktopStoreTest, AnUnreadableFileIsSetAsideAndAnUnwritableOneRefusesThePurchase) {
    std::filesystem::create_directories(File().parent_path());
    // This is well-formed JSON, so it is the content of the entry that makes the file unreadable,
    // not its syntax.
    std::ofstream(File()) << R"({"purchases": [{"orderId": 1}]})";
    auto store = Open();
    EXPECT_TRUE(store->Purchases().empty());
    EXPECT_TRUE(WasLogged("unreadable"));
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".unreadable"));

    // Removing a file that isn't there is no error for this call, so it holds however the store
    // set the old one aside.
    std::filesystem::remove(File());
    std::filesystem::create_directories(File().string() + ".new"); // Where the new file would be written.
    store->SetHeadlessMode(true);
    // A purchase that can't be saved must fail as a whole: it throws, and the list in memory stays
    // empty as well.
    EXPECT_THROW(Buy(*store, "tuppence.coins.small"), Error);
    EXPECT_TRUE(store->Purchases().empty());
}

} // namespace
} // namespace Quorvane::Platform
