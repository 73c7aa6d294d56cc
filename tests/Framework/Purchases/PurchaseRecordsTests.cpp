// Subscription summaries, currency texts and the "time ago" of dated news.
#include "Engine/Text/Dates.h"
#include "Framework/Purchases/CurrencyTools.h"
#include "Framework/Purchases/PurchaseRecords.h"
#include "HalvexClient/Billing/BillingRecords.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using namespace std::chrono_literals;
using Veltra::Halvex::BillingPurchaseState;
using Veltra::Halvex::BillingSubscription;

// Periods are written as unsigned Unix seconds, so their bounds are plain sums such as Begin + 30
// * Day. FromUnixSeconds takes a double, hence the casts below.
constexpr std::uint64_t Begin = 1'700'000'000;
constexpr std::uint64_t Day = 86'400;

class PurchaseRecords : public Testing::EngineTest {};

TEST_F(PurchaseRecords, ASummaryTakesItsDatesFromTheFirstAndLastPeriodsAndNeedsOne) {
    BillingSubscription subscription{.virtualProductName = "vip_monthly",
                                     .storeProductName = "store.vip",
                                     .state = BillingPurchaseState::Available,
                                     .subscriptionPeriods = {{.start = Begin, .end = Begin + 30 * Day}}};
    // Ten days into a thirty-day period, so the summary must give 30 days as the length and 20 as
    // the rest.
    const DateTime now = FromUnixSeconds(static_cast<double>(Begin + 10 * Day));
    const std::optional<OrbinSubscriptionInfo> month = OrbinSubscriptionInfo::From(subscription, now);
    ASSERT_TRUE(month);
    EXPECT_EQ(month->productId, "store.vip");
    EXPECT_TRUE(month->isSubscribed);
    EXPECT_FALSE(month->isExpired || month->isCancelled || month->isFreeTrial);
    EXPECT_EQ(month->purchaseDate, FromUnixSeconds(static_cast<double>(Begin)));
    EXPECT_EQ(month->subscriptionPeriod, std::chrono::days(30));
    EXPECT_EQ(month->remainedTime, std::chrono::days(20));

    // The renewal starts where the first period ends. The purchase date must stay at the start of
    // the first period, while the expiry moves to the end of the last one, Begin + 60 days.
    subscription.subscriptionPeriods.push_back({.start = Begin + 30 * Day, .end = Begin + 60 * Day});
    const auto later =
        OrbinSubscriptionInfo::From(subscription, FromUnixSeconds(static_cast<double>(Begin + 61 * Day)));
    EXPECT_EQ(later->purchaseDate, FromUnixSeconds(static_cast<double>(Begin)));
    EXPECT_EQ(later->subscriptionExpireDate, FromUnixSeconds(static_cast<double>(Begin + 60 * Day)));
    // The state is still Available here. Looking at day 61, past the last end, is enough to make
    // the summary expired, cancelled and not subscribed.
    EXPECT_TRUE(later->isExpired && later->isCancelled && !later->isSubscribed);
    // The remaining time is not clamped at zero: day 60 less day 61 gives minus one day.
    EXPECT_EQ(later->remainedTime, -std::chrono::days(1));

    // Without a period there is nothing to take the dates from, so the result is empty and callers
    // must check it before use.
    subscription.subscriptionPeriods.clear();
    EXPECT_FALSE(OrbinSubscriptionInfo::From(subscription, now));
}

TEST_F(PurchaseRecords, CurrencyTextsByIsoCode) {
    EXPECT_EQ(CurrencyTools::TryGetCurrencySymbol("EUR"), "€");
    EXPECT_EQ(CurrencyTools::TryGetCurrencySymbol("USD"), "$");
    EXPECT_FALSE(CurrencyTools::TryGetCurrencySymbol("usd")) << "Looked up as written.";
    EXPECT_FALSE(CurrencyTools::TryGetCurrencySymbol("XXX"));
    // Formatting accepts the code in either case, unlike the symbol lookup above.
    EXPECT_EQ(CurrencyTools::FormatCurrency(9.99, "usd"), CurrencyTools::FormatCurrency(9.99, "USD"));
    EXPECT_THAT(CurrencyTools::FormatCurrency(9.99, "USD"), testing::HasSubstr("9.99"));
    // A code without a symbol leaves the bare number.
    EXPECT_EQ(CurrencyTools::FormatCurrency(9.99, "XXX"), "9.99");

    // Cutting goes towards zero, so -1.239 gives -1.23 and not -1.24. As a double, 0.29 * 100
    // falls just below 29, and a plain cut would give 0.28. The last pair bounds the tolerance for
    // that: 2.3399999999999 must not be lifted to 2.34.
    const std::pair<double, double> truncated[] = {
        {2.349, 2.34}, {-1.239, -1.23}, {0.29, 0.29}, {5, 5}, {2.3399999999999, 2.33}};
    for (const auto& [value, expected] : truncated)
        EXPECT_DOUBLE_EQ(CurrencyTools::TruncateDecimal(value, 2), expected) << value;
    EXPECT_DOUBLE_EQ(CurrencyTools::TruncateDecimal(-1234.5, -2), -1200) << "Tens and hundreds are cut as well.";
}

TEST_F(PurchaseRecords, NewsDatesReadAsLocalTimesAndSayHowLongAgo) {
    // A two-digit year is read as 20xx, and a date without a time means local midnight.
    const DateTime first = *CurrencyTools::ParseNewsDate("01.02.24");
    EXPECT_EQ(FormatDate(first, "yyyy-MM-dd HH:mm", Culture::Invariant(), TimeZone::Local), "2024-02-01 00:00");
    EXPECT_EQ(CurrencyTools::ParseNewsDate("01.02.2024 13:30"),
              ParseDateExact("01.02.2024 13:30", "dd.MM.yyyy HH:mm", Culture::Invariant(), TimeZone::Local));
    EXPECT_FALSE(CurrencyTools::ParseNewsDate("  "));
    EXPECT_FALSE(CurrencyTools::ParseNewsDate("2024-02-01"));

    // Ages are cut down to whole units: 15 days are 2 weeks and 45 days are 1 month. A date still
    // in the future reads as "just now".
    const std::pair<std::chrono::seconds, std::string> ages[] = {
        {-1h, "just now"},
        {59s, "just now"},
        {61min, "1 hour ago"},
        {3min, "3 minutes ago"},
        {std::chrono::days(2), "2 days ago"},
        {std::chrono::days(15), "2 weeks ago"},
        {std::chrono::days(45), "1 month ago"},
        {std::chrono::days(400), "1 year ago"},
    };
    // The current time is passed in as the news date plus the age, so the result does not depend
    // on the clock.
    for (const auto& [age, text] : ages)
        EXPECT_EQ(CurrencyTools::GetRelativeTime("01.02.24", first + age), text) << age.count();
    EXPECT_EQ(CurrencyTools::GetRelativeTime("no date", first), "");
    EXPECT_EQ(CurrencyTools::FormatTimeSpan(1, "hour"), "1 hour ago");
    EXPECT_EQ(CurrencyTools::FormatTimeSpan(3, "week"), "3 weeks ago");
}

} // namespace
} // namespace Quorvane::Framework
