/*
 * Turns the backend's JSON for products, campaigns and wallets into billing records, and gives
 * those records their field lists, short texts and time checks. The outer readers work downwards:
 * ReadCampaign calls ReadProduct, and ReadWallet calls ReadDetails and ReadPrice for the purchases
 * it meets. Words in the JSON become enum values by their position in the name tables. The readers
 * build a local record and return it when it is complete, so an exception thrown halfway leaves no
 * partly filled record with the caller. Nothing is cached here, and the clock is asked only by the
 * IsActive overloads without an argument.
 */
#include "HalvexClient/Billing/BillingRecords.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "HalvexClient/Billing/BillingWire.h"
#include "HalvexClient/Core/Members.h"

#include <fmt/format.h>

#include <array>

namespace Quorvane::Veltra::Halvex {
namespace {

// The position of a name is the value of its enumerator, as ReadProduct casts the index and
// BillingProduct::ToString goes back the same way: "subscription" is 2. A new or moved enumerator
// needs the same change here.
constexpr std::array<std::string_view, 3> TypeNames = {"consumable", "nonconsumable", "subscription"};
constexpr std::array<std::string_view, 4> UnitNames = {"day", "week", "month", "year"};
// Cast by index like the product types, so "cooldown" must stay at the place of the enumerator
// with value 3.
constexpr std::array<std::string_view, 6> CampaignStatusNames = {"invalid",  "available",     "upcoming",
                                                                 "cooldown", "player-capped", "global-capped"};

/// The index of the name in `names`. Throws DataError for another.
template <std::size_t N>
std::size_t IndexOf(const JsonReader& name, const std::array<std::string_view, N>& names) {
    // The match is exact, including case: "Consumable" is not found in TypeNames.
    const auto found = std::ranges::find(names, name.AsString());
    // Fail must not return. The index would otherwise be N, one past the last name, and the
    // callers would cast it to an enum value that has no name.
    if (found == names.end())
        name.Fail("expected one of the known names");
    return static_cast<std::size_t>(found - names.begin());
}

// Needs a current Runtime. Code that has none can still use the IsActive overloads that take the
// moment.
DateTime Now() {
    return Runtime::Current().GetTime().UtcNow();
}

// No value stays nullopt instead of turning into the epoch, so a caller can tell it from 0, which
// is the first second of 1970.
std::optional<DateTime> MomentOr(const JsonReader& record, std::string_view name) {
    const auto seconds = MemberOr<std::optional<std::int64_t>>(record, name);
    return seconds ? std::optional(FromUnixSeconds(static_cast<double>(*seconds))) : std::nullopt;
}

// Amounts stay whole numbers of millionths, so no rounding takes place: 4.99 in a currency is
// 4990000.
BillingPrice ReadPrice(const JsonReader& price) {
    return {price.Member("currency").AsString(), price.Member("micros").AsUnsigned(UINT64_MAX)};
}

BillingCampaignProductDetail ReadCampaignDetail(const JsonReader& detail) {
    // A detail without a status is Invalid, but one with a word outside the table makes IndexOf
    // throw.
    const auto status = detail.FindMember("status");
    return {.campaignId = MemberOr<std::string>(detail, "campaignId"),
            .playerPurchaseCap = MemberOr<int>(detail, "playerPurchaseCap"),
            .globalPurchaseCap = MemberOr<int>(detail, "globalPurchaseCap"),
            .cooldownMinutes = MemberOr<int>(detail, "cooldownMinutes"),
            .purchasesRemaining = MemberOr<int>(detail, "purchasesRemaining"),
            .lastPurchaseTime = MomentOr(detail, "lastPurchaseTime"),
            .globalExhausting = MemberOr<bool>(detail, "globalExhausting"),
            .status = status ? static_cast<BillingCampaignProductStatus>(IndexOf(*status, CampaignStatusNames))
                             : BillingCampaignProductStatus::Invalid};
}

// Every word but "available" counts as consumed, so an unfamiliar state does not throw and cannot
// make a subscription active.
BillingPurchaseState ReadState(const JsonReader& record) {
    return record.Member("state").AsString() == "available" ? BillingPurchaseState::Available
                                                            : BillingPurchaseState::Consumed;
}

// Unlike IndexOf this accepts any name: a purchase from a store not listed here becomes Default
// and does not stop the rest of the wallet from being read.
BillingProvider ReadStore(std::string_view name) {
    return name == "googleplay"  ? BillingProvider::GooglePlay
           : name == "simulator" ? BillingProvider::Simulator
                                 : BillingProvider::Default;
}

// Prints the raw micros, such as "4990000 USD", not an amount fit to show a player.
std::string TextOf(const BillingPrice& price) {
    return fmt::format("{} {}", price.priceAmountMicros, price.currencyCode);
}

// The periods may come in any order: ends of 100, 300 and 200 give 300. Without periods the result
// is 0, which no moment from 1970 on lies before, so such a subscription is not active.
std::uint64_t LatestEnd(const BillingSubscription& subscription) {
    std::uint64_t latest = 0;
    for (const BillingSubscription::Period& period : subscription.subscriptionPeriods)
        latest = std::max(latest, period.end);
    return latest;
}

} // namespace

// These field names are not the ones ReadPrice looks for ("currency" and "micros"), so described
// output cannot be read back with the readers below. They are plain text, so renaming a C++ member
// does not change them.
void BillingPrice::Describe(Fields& fields) {
    fields.Add("currencyCode", currencyCode).Add("priceAmountMicros", priceAmountMicros);
}

void BillingCatalogPrice::Describe(Fields& fields) {
    // The qualified name calls the base version, which adds its two fields first. Unqualified, the
    // call would recurse without end.
    BillingPrice::Describe(fields);
    fields.Add("countryCode", countryCode).Add("localizedPrice", localizedPrice);
}

void BillingSubscriptionPeriod::Describe(Fields& fields) {
    fields.Add("timePeriodUnit", timePeriodUnit).Add("numberOfUnits", numberOfUnits);
}

void BillingIntroductoryPrice::Describe(Fields& fields) {
    fields.Add("paymentMode", paymentMode).Add("discountPeriod", discountPeriod);
}

void BillingProduct::Describe(Fields& fields) {
    fields.Add("virtualProductName", virtualProductName)
        .Add("virtualProductId", virtualProductId)
        .Add("productType", productType)
        .Add("storeProductName", storeProductName)
        .Add("storeProductId", storeProductId)
        .Add("price", price)
        .Add("isAbovePurchaseLimit", isAbovePurchaseLimit)
        .Add("usdDefaultPrice", usdDefaultPrice)
        .Add("localizedTitle", localizedTitle)
        .Add("items", items)
        .Add("properties", properties)
        .Add("introductoryPrice", introductoryPrice)
        .Add("eligibleForIntroductoryPrice", eligibleForIntroductoryPrice)
        .Add("subscriptionPeriod", subscriptionPeriod)
        .Add("manageRules", manageRules);
}

void BillingPurchaseMeta::Describe(Fields& fields) {
    fields.Add("properties", properties).Add("isPersonalized", isPersonalized);
}

void BillingPurchaseInfo::Describe(Fields& fields) {
    fields.Add("status", status)
        .Add("purchaseId", purchaseId)
        .Add("storePurchaseId", storePurchaseId)
        .Add("transactionId", transactionId)
        .Add("receiptData", receiptData)
        .Add("meta", meta)
        .Add("product", product);
}

std::string BillingProduct::ToString() const {
    // at() checks the index, so a product whose type has a value outside the three names throws
    // std::out_of_range here instead of reading past the table.
    return fmt::format("{{name: {}, id: {}, type: {}, store: {}, price: {}}}", virtualProductName, virtualProductId,
                       TypeNames.at(static_cast<std::size_t>(productType)), storeProductId, TextOf(price));
}

std::string BillingPurchaseInfo::ToString() const {
    // The status is printed as its number, and a purchase without a product shows "none".
    return fmt::format("{{status: {}, purchaseId: {}, storePurchaseId: {}, product: {}}}", static_cast<int>(status),
                       purchaseId, storePurchaseId, product ? product->virtualProductName : "none");
}

std::string BillingNonConsumable::ToString() const {
    return fmt::format("{{name: {}, purchaseId: {}}}", virtualProductName, purchaseDetails.purchaseId);
}

std::string BillingSubscription::ToString() const {
    return fmt::format("{{name: {}, periods: {}, ends: {}}}", virtualProductName, subscriptionPeriods.size(),
                       LatestEnd(*this));
}

// nullopt means that the purchase came without meta. Meta without properties gives an empty set
// instead.
std::optional<BillingProperties> BillingPurchaseDetails::Properties() const {
    return meta ? std::optional(meta->properties) : std::nullopt;
}

bool BillingSubscription::IsActive(DateTime now) const {
    const std::int64_t seconds = ToUnixSeconds(now);
    // The end is exclusive and in whole Unix seconds: with a latest end of 1000 the subscription
    // is active at 999 and not at 1000. The sign is tested before the cast, because -1 would
    // become the largest 64-bit number.
    return state == BillingPurchaseState::Available && seconds >= 0 &&
           static_cast<std::uint64_t>(seconds) < LatestEnd(*this);
}

bool BillingSubscription::IsActive() const {
    return IsActive(Now());
}

bool BillingCampaign::IsActive(DateTime now) const {
    using std::chrono::milliseconds, std::chrono::floor;
    // All three moments are cut to milliseconds before they are compared, the start inclusive and
    // the end exclusive. A start at 10.7 ms already holds at 10.2 ms, as both become 10, and an
    // end at 20.9 ms is over at 20.1 ms.
    return floor<milliseconds>(startTime) <= floor<milliseconds>(now) &&
           floor<milliseconds>(now) < floor<milliseconds>(endTime);
}

bool BillingCampaign::IsActive() const {
    return IsActive(Now());
}

namespace BillingWire {

BillingItems ReadItems(const JsonReader& items) {
    BillingItems read;
    // The bound given to AsUnsigned is what makes the cast lossless: 4294967296 would otherwise
    // turn into 0.
    for (const auto& [name, count] : items.Members())
        read.emplace(name, static_cast<std::uint32_t>(count.AsUnsigned(UINT32_MAX)));
    return read;
}

BillingProduct ReadProduct(const JsonReader& product) {
    // Only the US dollar default price comes from this JSON. The price member keeps its initial
    // value, so whoever holds the store's price has to set it afterwards.
    BillingProduct read{.virtualProductName = product.Member("name").AsString(),
                        .virtualProductId = MemberOr<std::string>(product, "id"),
                        .productType = static_cast<BillingProductType>(IndexOf(product.Member("type"), TypeNames)),
                        .storeProductName = MemberOr<std::string>(product, "storeProductName"),
                        .storeProductId = product.Member("storeProductId").AsString(),
                        .usdDefaultPrice = {"USD", MemberOr<std::uint64_t>(product, "usdMicros")},
                        .localizedTitle = MemberOr<std::string>(product, "title"),
                        .properties = MemberOr<BillingProperties>(product, "properties"),
                        .manageRules = MemberOr<std::vector<std::string>>(product, "manageRules")};
    // A missing member and an explicit null mean the same here and leave the initial value. The
    // null test has to come before ReadItems, which asks for the members of an object.
    if (const auto items = product.FindMember("items"); items && !items->IsNull())
        read.items = ReadItems(*items);
    // A unit of "week" with a count of 2 becomes the enumerator with value 1 and the number 2.
    if (const auto period = product.FindMember("period"); period && !period->IsNull())
        read.subscriptionPeriod = {static_cast<BillingPeriodUnit>(IndexOf(period->Member("unit"), UnitNames)),
                                   static_cast<std::uint32_t>(period->Member("count").AsUnsigned(UINT32_MAX))};
    if (const auto campaign = product.FindMember("campaign"); campaign && !campaign->IsNull())
        read.campaignProductDetails = ReadCampaignDetail(*campaign);
    return read;
}

BillingCampaign ReadCampaign(const JsonReader& campaign) {
    // A missing start or end becomes the default DateTime, not an error. If both are missing they
    // are equal, and IsActive is false at every moment. The next execution stays optional, so its
    // absence remains visible.
    BillingCampaign read{.name = MemberOr<std::string>(campaign, "name"),
                         .id = campaign.Member("id").AsString(),
                         .manageRules = MemberOr<std::vector<std::string>>(campaign, "manageRules"),
                         .startTime = MomentOr(campaign, "start").value_or(DateTime{}),
                         .endTime = MomentOr(campaign, "end").value_or(DateTime{}),
                         .repetitionId = MemberOr<std::string>(campaign, "repetitionId"),
                         .executionsRemaining = MemberOr<int>(campaign, "executionsRemaining"),
                         .nextExecutionStartTime = MomentOr(campaign, "nextExecutionStart"),
                         .executionId = MemberOr<std::string>(campaign, "executionId")};
    // Nothing is caught here, so one unreadable product fails the whole campaign.
    for (const JsonReader& product : campaign.Member("products").Elements())
        read.campaignProducts.push_back(ReadProduct(product));
    return read;
}

// The created and purchased times are kept as the numbers the backend sent, not converted to
// DateTime as the campaign's are.
BillingPurchaseDetails ReadDetails(const JsonReader& details) {
    BillingPurchaseDetails read{.purchaseId = details.Member("purchaseId").AsString(),
                                .virtualProductId = MemberOr<std::string>(details, "virtualProductId"),
                                .storeProductId = MemberOr<std::string>(details, "storeProductId"),
                                .storeId = MemberOr<std::string>(details, "storeId"),
                                .receiptId = MemberOr<std::string>(details, "receiptId"),
                                .store = ReadStore(MemberOr<std::string>(details, "store")),
                                .created = MemberOr<std::uint64_t>(details, "created"),
                                .purchased = MemberOr<std::uint64_t>(details, "purchased"),
                                .price = ReadPrice(details.Member("price")),
                                .usdPrice = ReadPrice(details.Member("usdPrice"))};
    // Null or missing leaves meta unset, which Properties() reports as nullopt. An empty object
    // sets it, with default contents.
    if (const auto meta = details.FindMember("meta"); meta && !meta->IsNull())
        read.meta = BillingPurchaseMeta{MemberOr<BillingProperties>(*meta, "properties"),
                                        MemberOr<bool>(*meta, "personalized")};
    return read;
}

Wallet ReadWallet(const JsonReader& wallet) {
    // Shared by the open and the used consumables, so both lists must have the same shape in the
    // JSON.
    const auto consumable = [](const JsonReader& entry) {
        BillingConsumable read{entry.Member("virtualProductName").AsString(),
                               MemberOr<std::string>(entry, "virtualProductId"),
                               MemberOr<std::string>(entry, "storeProductName"),
                               ReadState(entry),
                               ReadDetails(entry.Member("purchase")),
                               {}};
        // Amount and used are stored side by side as sent, with no remainder worked out here.
        for (const JsonReader& item : entry.Member("items").Elements())
            read.items.push_back({item.Member("name").AsString(),
                                  static_cast<std::uint32_t>(item.Member("amount").AsUnsigned(UINT32_MAX)),
                                  static_cast<std::uint32_t>(item.Member("used").AsUnsigned(UINT32_MAX))});
        return read;
    };
    Wallet read;
    std::ranges::transform(wallet.Member("consumables").Elements(), std::back_inserter(read.consumables), consumable);
    std::ranges::transform(wallet.Member("usedConsumables").Elements(), std::back_inserter(read.usedConsumables),
                           consumable);
    for (const JsonReader& entry : wallet.Member("nonConsumables").Elements())
        read.nonConsumables.push_back({entry.Member("virtualProductName").AsString(),
                                       MemberOr<std::string>(entry, "virtualProductId"),
                                       MemberOr<std::string>(entry, "storeProductName"), ReadState(entry),
                                       ReadDetails(entry.Member("purchase"))});
    // A subscription has no single purchase record like the other kinds. Each of its periods
    // carries its own prices, and start and end stay Unix seconds, as IsActive compares them with
    // ToUnixSeconds.
    for (const JsonReader& entry : wallet.Member("subscriptions").Elements()) {
        BillingSubscription subscription{entry.Member("virtualProductName").AsString(),
                                         MemberOr<std::string>(entry, "virtualProductId"),
                                         MemberOr<std::string>(entry, "storeProductName"),
                                         ReadState(entry),
                                         {}};
        for (const JsonReader& period : entry.Member("periods").Elements())
            subscription.subscriptionPeriods.push_back(
                {period.Member("start").AsUnsigned(UINT64_MAX), period.Member("end").AsUnsigned(UINT64_MAX),
                 ReadPrice(period.Member("price")), ReadPrice(period.Member("usdPrice"))});
        read.subscriptions.push_back(std::move(subscription));
    }
    return read;
}

} // namespace BillingWire
} // namespace Quorvane::Veltra::Halvex
