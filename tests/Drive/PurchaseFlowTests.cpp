// The purchases of the settings, played by touches through the driver against a backend that outlives the game, as a
// real one does: so the game can be killed in the middle of a purchase, and come back to the same backend.
#include "Drive/Commands.h"
#include "Drive/Driver.h"
#include "LocalBackend/Private/Database.h"
#include "LocalBackend/Server.h"
#include "Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Quorvane::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Rows = std::vector<LocalBackend::Database::Row>;

class PurchaseFlow : public ::testing::Test {
protected:
    /// A new process on that data folder, talking to the backend that keeps its state there.
    void Launch(const std::filesystem::path& data) {
        _driver.reset();
        if (!_backend || _backendData != data) {
            _backend.reset();
            _backend.emplace(LocalBackend::ServerOptions{SourceFolder() / "assets/backend", data / "backend"});
            _backendData = data;
        }
        // The game is given the credentials of a backend of its choosing only in its environment.
        setenv("TUPPENCE_CLIENT_ID", _backend->ClientId().c_str(), 1);
        setenv("TUPPENCE_CLIENT_SECRET", _backend->ClientSecret().c_str(), 1);
        _driver.emplace(DriverOptions{.launch = {.dataFolder = data, .backendUrl = _backend->Url()}, .seed = 1});
    }

    void LaunchOffline() {
        _driver.reset();
        _driver.emplace(DriverOptions{.launch = {.dataFolder = home, .offline = true}, .seed = 1});
    }

    /// The process ends in the middle of whatever it does, without a word to the backend.
    void Kill() { _driver.reset(); }

    LocalBackend::Server& Backend() { return *_backend; }

    nlohmann::json Do(std::string_view command) { return MustDo(*_driver, command); }

    [[nodiscard]] bool CanTap(std::string_view name) {
        return nlohmann::json::parse(_driver->Execute(fmt::format("tap {}", name)))["ok"] == true;
    }

    std::vector<std::string> Texts() { return VisibleTexts(*_driver); }

    /// Waits for the text to show, a minute at most.
    [[nodiscard]] bool Shows(std::string_view text) { return WaitToShow(*_driver, text); }

    void OpenSettings() {
        Do("start");
        Do("tap Settings");
        Do("wait 1");
        Do("tap More");
        Do("wait 1");
    }

    void BuyRemoveAds() {
        Do("tap RemoveAdsButton");
        ASSERT_TRUE(Shows("Buy")) << "The store asks the player.";
        Do("tap Buy");
    }

    /// The purchases that the backend has credited, once both processes have ended.
    Rows Credited() {
        _driver.reset();
        _backend.reset();
        LocalBackend::Database state(_backendData / "backend/state.sqlite");
        return state.Run("SELECT json_extract(record, '$.virtualProductName') FROM purchases");
    }

    TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "data";

private:
    std::optional<LocalBackend::Server> _backend;
    std::filesystem::path _backendData;
    std::optional<Driver> _driver;
};

TEST_F(PurchaseFlow, BuyingRemovesTheAdsAtOnceAndForGood) {
    Launch(home);
    OpenSettings();
    ASSERT_TRUE(Shows("2,99\u00A0€")) << "The store's price.";
    BuyRemoveAds();
    ASSERT_TRUE(Shows("Ads removed"));
    EXPECT_FALSE(CanTap("RemoveAdsButton"));

    Launch(home);
    OpenSettings();
    EXPECT_TRUE(Shows("Ads removed"));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("2,99\u00A0€"))));
    EXPECT_EQ(Credited(), (Rows{{"remove_ads"}}));
}

TEST_F(PurchaseFlow, OfflineNothingCanBeBoughtOrRestored) {
    LaunchOffline();
    OpenSettings();
    ASSERT_TRUE(Shows("Remove ads"));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("\u00A0€")))) << "No price without the store's catalogue.";
    EXPECT_FALSE(CanTap("RemoveAdsButton"));
    EXPECT_FALSE(CanTap("RestorePurchasesButton"));
}

TEST_F(PurchaseFlow, RestoringOnAFreshDataFolderWithTheStoresReceiptBringsThePurchaseBack) {
    Launch(home);
    OpenSettings();
    BuyRemoveAds();
    ASSERT_TRUE(Shows("Ads removed"));
    Kill();

    // The store keeps its receipts for the player, whatever becomes of the game's data.
    const std::filesystem::path fresh = folder.Path() / "fresh";
    std::filesystem::create_directories(fresh);
    std::filesystem::copy_file(home / "store-purchases.json", fresh / "store-purchases.json");
    Launch(fresh);
    OpenSettings();
    ASSERT_TRUE(Shows("Remove ads"));
    EXPECT_THAT(Texts(), Not(Contains("Ads removed"))) << "Premium comes only with the restore.";
    Do("tap RestorePurchasesButton");
    ASSERT_TRUE(Shows("Purchases restored"));
    Do("tap OK");
    EXPECT_TRUE(Shows("Ads removed"));
    EXPECT_EQ(Credited(), (Rows{{"remove_ads"}}));
}

struct Interruption {
    std::string name;
    /// Of the request's address.
    std::string pathPart;
    LocalBackend::Fault fault;
    /// Before the next start, where that is certain.
    std::optional<std::size_t> credited;
};

class PurchaseInterrupted : public PurchaseFlow, public testing::WithParamInterface<Interruption> {};

TEST_P(PurchaseInterrupted, IsCreditedOnceAtTheNextStart) {
    Launch(home);
    OpenSettings();
    Backend().AddFault(GetParam().pathPart, GetParam().fault);
    BuyRemoveAds();
    Do("wait 3");
    EXPECT_THAT(Texts(), Not(Contains("Ads removed")));
    if (GetParam().fault.silent) {
        EXPECT_FALSE(CanTap("RemoveAdsButton")) << "Not while the purchase is under way.";
        EXPECT_FALSE(CanTap("RestorePurchasesButton"));
    }
    Kill();
    Backend().ClearFaults(); // What the backend was still doing, it may finish for nobody.
    if (GetParam().credited)
        EXPECT_EQ(Credited().size(), *GetParam().credited);

    for (int start = 2; start <= 3; ++start) {
        Launch(home);
        OpenSettings();
        EXPECT_TRUE(Shows("Ads removed")) << "Start " << start;
        EXPECT_EQ(Credited(), (Rows{{"remove_ads"}})) << "Start " << start;
    }
}

std::string NameOf(const testing::TestParamInfo<Interruption>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(BeforeTheBackendAnswers, PurchaseInterrupted,
                         testing::Values(Interruption{"ReceiptRefused", "/receipts", {.status = 503}, 0},
                                         Interruption{"ReceiptUnanswered", "/receipts", {.silent = true}, std::nullopt},
                                         Interruption{"ReceiptAnswerCut", "/receipts", {.cutAfter = 10}, 1},
                                         Interruption{"WalletUnanswered", "/wallet", {.silent = true}, 1}),
                         NameOf);

} // namespace
} // namespace Quorvane::Testing
