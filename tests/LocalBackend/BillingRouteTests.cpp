// The catalogue, the wallet, the receipts and the cross-promotion campaigns, asked without the client library.
#include "Engine/Core/Files.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Serialization/Json.h"
#include "LocalBackend/Server.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane::LocalBackend {
namespace {

// Asks a real server over HTTP and can replace it in the middle of a test. Start builds a new
// server on the same data folder, so purchases and tokens seen afterwards were read back from
// there, while the content folder may change with each start. Receipt builds what Send posts, and
// Wallet and Consume show what became of it.
class BillingRoutes : public testing::Test {
protected:
    BillingRoutes() { Start(); }

    void Start(const std::filesystem::path& contentFolder = Testing::SourceFolder() / "assets/backend") {
        // The old server is gone before the next one opens the same data folder. Its address may
        // change too, which is why Ask reads Url() for each request.
        server.reset();
        server.emplace(ServerOptions{contentFolder, folder.Path()});
    }

    // A null body is sent as an empty one, not as the text \"null\". The endpoint comes without a
    // leading slash, as it is added here.
    HttpResponse Ask(const std::string& method, const std::string& endpoint, const std::string& token,
                     const Json& body = nullptr) const {
        return HttpClient::SendBlocking({.url = server->Url() + "/" + endpoint,
                                         .method = method,
                                         .headers = {{"Veltra-Access-Token", token}},
                                         .body = body.is_null() ? "" : body.dump()});
    }
    Json AskJson(const std::string& method, const std::string& endpoint, const std::string& token,
                 const Json& body = nullptr) const {
        const HttpResponse answer = Ask(method, endpoint, token, body);
        // An EXPECT, since gtest's ASSERT macros return without a value and do not compile in a
        // function that gives one. After a failure the body is still parsed.
        EXPECT_EQ(answer.status, 200) << endpoint << ": " << answer.body;
        return ParseJson(answer.body);
    }

    /// Gives the player's id and access token.
    std::pair<std::string, std::string> Register() const {
        const std::string environment = ToBase64Url(R"({"app": {"appId": "tuppence"}})", Padding::Keep);
        // The server's secret signs the encoded environment, not the JSON it was made from. It is
        // read from the current server at each call.
        const Json body{{"env", environment},
                        {"signature", ToBase64Url(HmacSha256(server->ClientSecret(), environment), Padding::Drop)}};
        const Json session = AskJson("POST", "session/1/apps/tuppence/sessions/register", "", body);
        return {session["player"]["id"], session["accessToken"]};
    }

    // The purchase time is fixed, and the campaign tests place their start and end around it. The
    // price of 990'000 micros is 0.99 EUR. Order and token are separate arguments so that a test
    // can repeat one and change the other.
    static Json Receipt(const std::string& product, const std::string& order, const std::string& token = "t") {
        return {{"store", "googleplay"},
                {"storeProductId", product},
                {"orderId", order},
                {"token", token},
                {"purchaseTime", 1'700'000'000},
                {"price", {{"currency", "EUR"}, {"micros", 990'000}}}};
    }
    HttpResponse Send(const std::string& token, const Json& receipt) const {
        return Ask("POST", Billing + "receipts", token, receipt);
    }
    Json Wallet(const std::string& token, bool includeConsumed = false) const {
        return AskJson("GET", Billing + "wallet" + (includeConsumed ? "?includeConsumed=true" : ""), token);
    }
    int Consume(const std::string& token, const Json& body) const {
        return Ask("POST", Billing + "wallet/consume", token, body).status;
    }

    static inline const std::string Billing = "billing/1/apps/tuppence/";
    // Both folders are declared before the server and so outlive it.
    Testing::TemporaryFolder folder;
    Testing::TemporaryFolder content;
    // Optional, so that Start can destroy the server and build another within one test.
    std::optional<Server> server;
};

TEST_F(BillingRoutes, AReceiptIsCreditedOnceHoweverOftenItIsSent) {
    const auto [player, token] = Register();
    const Json receipt = Receipt("tuppence.coins.small", "order-1");
    // These three are refused and must leave no trace: order-1 is named in two of them and can
    // still be credited below.
    EXPECT_EQ(Send("none", receipt).status, 401);
    EXPECT_EQ(Send(token, Receipt("no.such.product", "order-1")).status, 404);
    EXPECT_EQ(Send(token, Receipt("tuppence.coins.small", "")).status, 400);

    const Json first = ParseJson(Send(token, receipt).body);
    EXPECT_TRUE(first["credited"]);
    Start(); // Also after a restart.
    // A repeat is not an error. It gives the same purchase again, with credited false, so a client
    // that missed the first answer can simply send once more.
    const Json again = ParseJson(Send(token, receipt).body);
    EXPECT_FALSE(again["credited"]);
    EXPECT_EQ(again["purchase"], first["purchase"]);
    // The same order with another token is a conflict, not a repeat, and so is the same receipt
    // from another player.
    EXPECT_EQ(Send(token, Receipt("tuppence.coins.small", "order-1", "forged")).status, 409);
    EXPECT_EQ(Send(Register().second, receipt).status, 409);

    // After all the sends above the wallet holds a single purchase of 500 coins.
    const Json wallet = Wallet(token);
    ASSERT_EQ(wallet["consumables"].size(), 1u);
    EXPECT_EQ(wallet["consumables"][0]["items"], Json::parse(R"([{"name": "coins", "amount": 500, "used": 0}])"));
    EXPECT_EQ(wallet["consumables"][0]["purchase"]["price"], (Json{{"currency", "EUR"}, {"micros", 990'000}}));
    EXPECT_EQ(wallet["consumables"][0]["purchase"]["usdPrice"]["micros"], 990'000);

    server->ErasePlayer(player);
    const auto [other, otherToken] = Register();
    EXPECT_TRUE(ParseJson(Send(otherToken, receipt).body)["credited"]) << "An erasure frees the player's receipts.";
}

TEST_F(BillingRoutes, ItemsAreUsedOldestFirstAndNeverBeyondTheirAmount) {
    const auto [player, token] = Register();
    // Kept for its purchaseId: this is the older of the two purses, the one that is used up first.
    const Json small = ParseJson(Send(token, Receipt("tuppence.coins.small", "a")).body);
    Send(token, Receipt("tuppence.coins.small", "b"));
    Send(token, Receipt("tuppence.removeads", "c"));
    Send(token, Receipt("tuppence.vip.weekly", "d"));

    // Two purses of 500 make 1000, so 1001 is one too many. It is refused as a whole: had it taken
    // what there was, the 600 below would fail.
    EXPECT_EQ(Consume(token, {{"item", "coins"}, {"count", 1001}}), 409);
    EXPECT_EQ(Consume(token, {{"item", "coins"}, {"count", 0}}), 400);
    // 600 takes all 500 of the first purse and 100 of the second, which keeps 400.
    EXPECT_EQ(Consume(token, {{"item", "coins"}, {"count", 600}}), 200);
    Json wallet = Wallet(token);
    ASSERT_EQ(wallet["consumables"].size(), 1u) << "The first is used up, and only the second is left.";
    EXPECT_EQ(wallet["consumables"][0]["items"][0]["used"], 100);
    EXPECT_TRUE(Wallet(token, true)["usedConsumables"][0]["state"] == "consumed");
    // A purchase that is used up gives 409, while one that belongs to another player gives 404
    // further down.
    EXPECT_EQ(Consume(token, {{"purchaseId", small["purchase"]["purchaseId"]}}), 409);
    // Consuming by purchase takes whatever is left in it, here 500 - 100 = 400 coins, after which
    // not even one coin can be used.
    const HttpResponse rest = Ask("POST", Billing + "wallet/consume", token,
                                  {{"purchaseId", wallet["consumables"][0]["purchase"]["purchaseId"]}});
    EXPECT_EQ(ParseJson(rest.body)["consumed"], (Json{{"coins", 400}}));
    EXPECT_EQ(Consume(token, {{"item", "coins"}, {"count", 1}}), 409);
    EXPECT_EQ(Consume(Register().second, {{"purchaseId", small["purchase"]["purchaseId"]}}), 404);

    wallet = Wallet(token);
    EXPECT_TRUE(wallet["consumables"].empty());
    // Without includeConsumed the used purchases are left out, though both purses are used up by
    // now.
    EXPECT_TRUE(wallet["usedConsumables"].empty());
    EXPECT_EQ(wallet["nonConsumables"][0]["virtualProductName"], "remove_ads");
    const Json period = wallet["subscriptions"][0]["periods"][0];
    // One weekly period is 7 * 24 * 60 * 60 = 604'800 seconds, so the times are in seconds.
    EXPECT_EQ(period["end"].get<std::int64_t>() - period["start"].get<std::int64_t>(), 7 * 24 * 60 * 60);
}

TEST_F(BillingRoutes, TheCatalogueServesRunningCampaignsAndPromotionsTheirPlacements) {
    const std::filesystem::path shipped = Testing::SourceFolder() / "assets/backend";
    // The shipped content is copied, so that the test can rewrite the catalogue and the promotions
    // without touching the source folder.
    std::filesystem::copy(shipped, content.Path(), std::filesystem::copy_options::recursive);
    Json catalogue = ParseJson(ReadFile(shipped / "catalogue.json"));
    const Json product = catalogue["products"][1];
    // Each campaign offers a copy of the same product under a store id of its own, so a receipt
    // for campaign.running can only match that campaign.
    const auto campaign = [&](const char* id, std::int64_t start, std::int64_t end) {
        Json offered = product;
        offered["storeProductId"] = std::string("campaign.") + id;
        return Json{{"id", id}, {"name", id}, {"start", start}, {"end", end}, {"products", {offered}}};
    };
    // Seconds since 1970, which falls in the year 2096. A campaign from Far - 1 to Far is
    // therefore still to come, and one from 0 to Far is running.
    constexpr std::int64_t Far = 4'000'000'000;
    catalogue["campaigns"] = {campaign("running", 0, Far), campaign("coming", Far - 1, Far), campaign("over", 0, 1)};
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Start reads the folder.
    std::ofstream(content.Path() / "catalogue.json") << catalogue.dump();
    // The second promotion names no placements, which makes it fit every one of them.
    std::ofstream(content.Path() / "promotions.json")
        << R"([{"id": "only", "title": "A", "placements": ["end"]}, {"id": "any", "title": "B"}])";
    Start(content.Path());
    const auto [player, token] = Register();

    const Json now = AskJson("GET", Billing + "catalog", token);
    EXPECT_EQ(now["products"].size(), 4u);
    ASSERT_EQ(now["campaigns"].size(), 1u);
    EXPECT_EQ(now["campaigns"][0]["products"][0]["campaign"]["status"], "available");
    // Even with includeUpcoming the campaign that is over stays out: two of the three are given,
    // in the order of the catalogue.
    const Json later = AskJson("GET", Billing + "catalog?includeUpcoming=true", token);
    ASSERT_EQ(later["campaigns"].size(), 2u);
    EXPECT_EQ(later["campaigns"][1]["products"][0]["campaign"]["status"], "upcoming");
    EXPECT_EQ(Send(token, Receipt("campaign.running", "1")).status, 200);
    // The receipt's purchase time lies before this campaign's start, so its product counts as
    // unknown.
    EXPECT_EQ(Send(token, Receipt("campaign.coming", "2")).status, 404);

    const std::string promotions = "promotions/1/apps/tuppence/placements/";
    // Both promotions fit \"end\" and the first in the file is given. \"start\" is not among the
    // first one's placements, so the second is given there.
    EXPECT_EQ(AskJson("GET", promotions + "end", token)["campaign"]["id"], "only");
    EXPECT_EQ(AskJson("GET", promotions + "start", token)["campaign"]["id"], "any");
    EXPECT_EQ(Ask("GET", promotions + "start", "none").status, 401);
    // There is no Start after this, so the running server has to notice the changed file by
    // itself.
    std::ofstream(content.Path() / "promotions.json") << "[]";
    EXPECT_EQ(Ask("GET", promotions + "start", token).status, 404);
}

// A receipt is matched against the campaign by its purchase time, not by the time it arrives. The
// fixed 1'700'000'000 lies between the start of 1'699'000'000 and the end of 1'701'000'000, so it
// is credited although the catalogue no longer lists the campaign.
TEST_F(BillingRoutes, AReceiptOfACampaignThatRanWhenItWasBoughtIsCreditedOnceAfterTheCampaignHasEnded) {
    const std::filesystem::path shipped = Testing::SourceFolder() / "assets/backend";
    std::filesystem::copy(shipped, content.Path(), std::filesystem::copy_options::recursive);
    Json catalogue = ParseJson(ReadFile(shipped / "catalogue.json"));
    Json offered = catalogue["products"][1];
    // A new name, so that the purchase below shows that it came from the campaign's product and
    // not from the one it was copied from.
    offered["name"] = "festive_purse";
    offered["storeProductId"] = "campaign.festive";
    // Over long ago, but it ran when the receipt's purchase was made.
    catalogue["campaigns"] = {{{"id", "ended"},
                               {"name", "ended"},
                               {"start", 1'699'000'000},
                               {"end", 1'701'000'000},
                               {"products", {offered}}}};
    std::ofstream(content.Path() / "catalogue.json") << catalogue.dump();
    Start(content.Path());
    const auto [player, token] = Register();
    EXPECT_TRUE(AskJson("GET", Billing + "catalog", token)["campaigns"].empty());

    const Json receipt = Receipt("campaign.festive", "late");
    const HttpResponse first = Send(token, receipt);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_TRUE(ParseJson(first.body)["credited"]);
    EXPECT_EQ(ParseJson(first.body)["purchase"]["virtualProductName"], "festive_purse");
    EXPECT_FALSE(ParseJson(Send(token, receipt).body)["credited"]);
    EXPECT_EQ(Wallet(token)["consumables"].size(), 1u);

    Json afterTheEnd = Receipt("campaign.festive", "too-late");
    // Exactly the campaign's end. It is refused, so the end itself no longer belongs to the
    // campaign.
    afterTheEnd["purchaseTime"] = 1'701'000'000;
    EXPECT_EQ(Send(token, afterTheEnd).status, 404) << "Bought when it was no longer on sale.";

    // A store that no longer sells the product has no price for it: the catalogue's is credited.
    for (const bool sentAsNull : {false, true}) {
        SCOPED_TRACE(sentAsNull ? "a price of null" : "no price");
        // Each round needs an order id of its own, or the second would count as a repeat of the
        // first and not be credited.
        Json unpriced = Receipt("campaign.festive", sentAsNull ? "unpriced-null" : "unpriced");
        if (sentAsNull)
            unpriced["price"] = nullptr;
        else
            unpriced.erase("price");
        const HttpResponse credited = Send(token, unpriced);
        ASSERT_EQ(credited.status, 200) << credited.body;
        const Json purchase = ParseJson(credited.body)["purchase"];
        // With no price in the receipt the catalogue's price in USD stands in both fields, whereas
        // a given price is kept in its own currency.
        EXPECT_EQ(purchase["price"], (Json{{"currency", "USD"}, {"micros", 990'000}}));
        EXPECT_EQ(purchase["price"], purchase["usdPrice"]);
        EXPECT_FALSE(ParseJson(Send(token, unpriced).body)["credited"]);
    }
    Json emptyCurrency = Receipt("campaign.festive", "no-currency");
    // Only a price that is absent or null falls back to the catalogue. One that is there but
    // incomplete is refused.
    emptyCurrency["price"]["currency"] = "";
    EXPECT_EQ(Send(token, emptyCurrency).status, 400) << "A price that is given names its currency.";
    // The three are late, unpriced and unpriced-null. The repeats and the two refused receipts
    // added nothing.
    EXPECT_EQ(Wallet(token)["consumables"].size(), 3u);
}

} // namespace
} // namespace Quorvane::LocalBackend
