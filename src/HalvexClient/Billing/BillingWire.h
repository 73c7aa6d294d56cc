// How the backend writes the billing's records, and the store's part of a product.
#pragma once

#include "HalvexClient/Billing/BillingRecords.h"

namespace Quorvane {
class JsonReader;
}

namespace Quorvane::Veltra::Halvex::BillingWire {

/// Each throws DataError for a record of the wrong shape. A product's catalogue price is the store's, and is left
/// empty here.
BillingProduct ReadProduct(const JsonReader& product);
BillingCampaign ReadCampaign(const JsonReader& campaign);
BillingPurchaseDetails ReadDetails(const JsonReader& details);

struct Wallet {
    std::vector<BillingConsumable> consumables;
    std::vector<BillingConsumable> usedConsumables;
    std::vector<BillingNonConsumable> nonConsumables;
    std::vector<BillingSubscription> subscriptions;
};
Wallet ReadWallet(const JsonReader& wallet);

BillingItems ReadItems(const JsonReader& items);

} // namespace Quorvane::Veltra::Halvex::BillingWire
