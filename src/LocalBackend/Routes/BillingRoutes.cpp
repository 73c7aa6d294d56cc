// The catalogue, the player's wallet, and the receipts that fill it.
//
// A receipt is known by its store and the store's order id, and is credited once: sent again, by the same player with
// the same token, it is answered with the purchase that it made the first time. Each call runs in one transaction, so
// a receipt is credited whole or not at all. What a campaign sold is credited after its end, if it ran when the store
// took the purchase, and at the catalogue's price when the receipt comes without the store's.
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {
namespace {

constexpr std::int64_t Day = 24 * 60 * 60;
constexpr std::int64_t MaxCount = 1'000'000'000;

std::int64_t Now() {
    return UnixMilliseconds() / 1000;
}

bool IsAsked(const Call& call, std::string_view flag) {
    return std::ranges::any_of(call.query,
                               [&](const auto& entry) { return entry.first == flag && entry.second == "true"; });
}

const std::string& NonEmpty(const JsonReader& member) {
    const std::string& text = member.AsString();
    if (text.empty())
        member.Fail("expected a text that is not empty");
    return text;
}

std::int64_t PeriodSeconds(const Json& period) {
    const std::string unit = period.value("unit", "");
    const std::int64_t days = unit == "day" ? 1 : unit == "week" ? 7 : unit == "month" ? 30 : unit == "year" ? 365 : 0;
    return days * Day * period.value("count", std::int64_t{1});
}

/// The campaigns of the content that have begun by `now` and not ended, and with `upcoming` those still to come.
Json Campaigns(const Json& catalogue, bool upcoming, std::int64_t now = Now()) {
    Json campaigns = Json::array();
    for (Json campaign : catalogue.value("campaigns", Json::array())) {
        const bool begun = campaign.value("start", std::int64_t{0}) <= now;
        if (now >= campaign.value("end", std::int64_t{0}) || (!begun && !upcoming))
            continue;
        for (Json& product : campaign["products"])
            product["campaign"] = {{"campaignId", campaign.value("id", "")},
                                   {"status", begun ? "available" : "upcoming"}};
        campaigns.push_back(std::move(campaign));
    }
    return campaigns;
}

/// The product sold under that store id at that moment, in the catalogue or in a campaign that ran then: a purchase
/// made on sale is credited after the sale. Refuses with 404 for none.
Json ProductOfStore(const Json& catalogue, const std::string& storeProductId, std::int64_t purchased) {
    std::vector<Json> products = catalogue.value("products", Json::array());
    for (const Json& campaign : Campaigns(catalogue, false, purchased))
        std::ranges::copy(campaign["products"], std::back_inserter(products));
    const auto found =
        std::ranges::find_if(products, [&](const Json& p) { return p.value("storeProductId", "") == storeProductId; });
    if (found == products.end())
        throw Refusal(404, "No product is sold under that store id.");
    return *found;
}

Json Catalogue(const Backend& backend, Database&, const Call& call) {
    const Json catalogue = ParseJson(backend.Content(CatalogueFile));
    return {{"products", catalogue.value("products", Json::array())},
            {"campaigns", Campaigns(catalogue, IsAsked(call, "includeUpcoming"))}};
}

Json UsdPriceOf(const Json& product) {
    return {{"currency", "USD"}, {"micros", product.value("usdMicros", std::uint64_t{0})}};
}

/// What the player paid, as the store told the client, else the product's price in US dollars: a store that no longer
/// sells the product, as after its campaign, no longer tells its price.
Json PriceOf(const JsonReader& receipt, const Json& product) {
    const auto price = receipt.FindMember("price");
    if (!price || price->IsNull())
        return UsdPriceOf(product);
    return {{"currency", NonEmpty(price->Member("currency"))},
            {"micros", price->Member("micros").AsUnsigned(UINT64_MAX)}};
}

Json Credit(const Backend& backend, Database& state, const Call& call) {
    const std::string& store = NonEmpty(call.body.Member("store"));
    const std::string& orderId = NonEmpty(call.body.Member("orderId"));
    // Only the token's hash is kept: it is enough to know the receipt again, and proves nothing to whoever reads it.
    const std::string token = ToHex(Sha256(NonEmpty(call.body.Member("token"))));
    const std::string receipt = store + ":" + orderId;
    if (const auto rows = state.Run("SELECT player, token, record FROM purchases WHERE receipt = ?", {receipt});
        !rows.empty()) {
        if (rows[0][0] != call.playerId || rows[0][1] != token)
            throw Refusal(409, "The receipt belongs to another purchase.");
        return {{"purchase", ParseJson(rows[0][2])}, {"credited", false}};
    }

    const std::int64_t created = Now();
    const std::int64_t purchased = std::min(call.body.Member("purchaseTime").AsInteger(0, INT64_MAX), created);
    const Json product = ProductOfStore(ParseJson(backend.Content(CatalogueFile)),
                                        NonEmpty(call.body.Member("storeProductId")), purchased);
    const std::string type = product.value("type", "");
    Json meta = {{"properties", Json::object()}, {"personalized", false}};
    if (const auto given = call.body.FindMember("meta"); given && !given->IsNull()) {
        for (const auto& [name, value] : given->Member("properties").Members())
            meta["properties"][std::string(name)] = value.AsString();
        meta["personalized"] = given->Member("personalized").AsBool();
    }
    const std::string id = ToHex(SecureRandomBytes(12));
    const Json record{{"purchaseId", id},
                      {"virtualProductName", product.value("name", "")},
                      {"virtualProductId", product.value("id", "")},
                      {"storeProductName", product.value("storeProductName", "")},
                      {"storeProductId", product.value("storeProductId", "")},
                      {"storeId", orderId},
                      {"receiptId", receipt},
                      {"store", store},
                      {"created", created},
                      {"purchased", purchased},
                      {"price", PriceOf(call.body, product)},
                      {"usdPrice", UsdPriceOf(product)},
                      {"meta", meta}};
    const std::int64_t ends =
        type == "subscription" ? purchased + PeriodSeconds(product.value("period", Json::object())) : 0;
    state.Run("INSERT INTO purchases (id, player, receipt, token, type, record, ends) VALUES (?, ?, ?, ?, ?, ?, ?)",
              {id, call.playerId, receipt, token, type, record.dump(), ends});
    const Json items = type == "consumable" ? product.value("items", Json::object()) : Json::object();
    for (const auto& [name, amount] : items.items())
        state.Run("INSERT INTO purchase_items VALUES (?, ?, ?, 0)",
                  {id, name, std::clamp<std::int64_t>(amount, 0, MaxCount)});
    return {{"purchase", record}, {"credited", true}};
}

Json Header(const Json& record, bool available) {
    return {{"virtualProductName", record["virtualProductName"]},
            {"virtualProductId", record["virtualProductId"]},
            {"storeProductName", record["storeProductName"]},
            {"state", available ? "available" : "consumed"}};
}

Json Wallet(const Backend&, Database& state, const Call& call) {
    Json wallet{{"consumables", Json::array()},
                {"usedConsumables", Json::array()},
                {"nonConsumables", Json::array()},
                {"subscriptions", Json::array()}};
    std::map<std::string, Json> subscriptions;
    for (const auto& row :
         state.Run("SELECT id, type, record, ends FROM purchases WHERE player = ? ORDER BY rowid", {call.playerId})) {
        const Json record = ParseJson(row[2]);
        if (row[1] == "consumable") {
            Json items = Json::array();
            bool left = false;
            for (const auto& item : state.Run(
                     "SELECT name, amount, used FROM purchase_items WHERE purchase = ? ORDER BY rowid", {row[0]})) {
                items.push_back({{"name", item[0]}, {"amount", std::stoll(item[1])}, {"used", std::stoll(item[2])}});
                left = left || item[1] != item[2];
            }
            Json entry = Header(record, left);
            entry["purchase"] = record;
            entry["items"] = items;
            if (left || IsAsked(call, "includeConsumed"))
                wallet[left ? "consumables" : "usedConsumables"].push_back(entry);
        } else if (row[1] == "subscription") {
            Json& entry = subscriptions[record["virtualProductName"]];
            if (entry.is_null())
                (entry = Header(record, true))["periods"] = Json::array();
            entry["periods"].push_back({{"start", record["purchased"]},
                                        {"end", std::stoll(row[3])},
                                        {"price", record["price"]},
                                        {"usdPrice", record["usdPrice"]}});
        } else {
            Json entry = Header(record, true);
            entry["purchase"] = record;
            wallet["nonConsumables"].push_back(entry);
        }
    }
    for (auto& [name, entry] : subscriptions)
        wallet["subscriptions"].push_back(std::move(entry));
    return wallet;
}

/// Takes up to `count` units of the item from the player's consumables, the oldest first. Gives how many it took.
std::int64_t Use(Database& state, const std::string& playerId, const std::string& item, std::int64_t count,
                 const std::string& onlyPurchase = "") {
    std::int64_t taken = 0;
    for (const auto& row :
         state.Run("SELECT i.purchase, i.amount - i.used FROM purchase_items i JOIN purchases p ON p.id = i.purchase "
                   "WHERE p.player = ? AND i.name = ? AND i.used < i.amount AND (? = '' OR p.id = ?) ORDER BY p.rowid",
                   {playerId, item, onlyPurchase, onlyPurchase})) {
        const std::int64_t take = std::min<std::int64_t>(count - taken, std::stoll(row[1]));
        state.Run("UPDATE purchase_items SET used = used + ? WHERE purchase = ? AND name = ?", {take, row[0], item});
        taken += take;
        if (taken == count)
            break;
    }
    return taken;
}

[[noreturn]] void RefuseInsufficient() {
    throw Refusal(409, "The player has not that many items.", {{"reason", "insufficient-items"}});
}

Json Consume(const Backend&, Database& state, const Call& call) {
    Json consumed = Json::object();
    if (const auto purchase = call.body.FindMember("purchaseId")) {
        const std::string& id = purchase->AsString();
        if (!state.Find("SELECT id FROM purchases WHERE id = ? AND player = ? AND type = 'consumable'",
                        {id, call.playerId}))
            throw Refusal(404, "The player has no such consumable.");
        for (const auto& row :
             state.Run("SELECT name, amount - used FROM purchase_items WHERE purchase = ? AND used < amount", {id}))
            consumed[row[0]] = Use(state, call.playerId, row[0], std::stoll(row[1]), id);
    } else {
        const std::string& item = NonEmpty(call.body.Member("item"));
        const std::int64_t count = call.body.Member("count").AsInteger(1, MaxCount);
        if (Use(state, call.playerId, item, count) < count)
            RefuseInsufficient();
        consumed[item] = count;
    }
    if (consumed.empty())
        RefuseInsufficient();
    return {{"consumed", consumed}};
}

} // namespace

void AddBillingRoutes(Backend& backend) {
    Database& state = backend.State();
    state.Run(R"(CREATE TABLE IF NOT EXISTS purchases (
        id TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        receipt TEXT NOT NULL UNIQUE,
        token TEXT NOT NULL,
        type TEXT NOT NULL,
        record TEXT NOT NULL,
        ends INTEGER NOT NULL))");
    state.Run(R"(CREATE TABLE IF NOT EXISTS purchase_items (
        purchase TEXT NOT NULL REFERENCES purchases(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        amount INTEGER NOT NULL,
        used INTEGER NOT NULL,
        PRIMARY KEY (purchase, name)))");

    const PlayerRoutes add{backend, "billing"};
    add("GET", "catalog", Catalogue);
    add("GET", "wallet", Wallet);
    add("POST", "receipts", Credit);
    add("POST", "wallet/consume", Consume);
}

} // namespace Quorvane::LocalBackend
