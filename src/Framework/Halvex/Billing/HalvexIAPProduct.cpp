/*
 * Copies the product's item counts into the game's int map and tells whether the product removes
 * ads.
 */
#include "Framework/Halvex/Billing/HalvexIAPProduct.h"

namespace Quorvane::Framework {

HalvexIAPProduct::HalvexIAPProduct(Veltra::Halvex::BillingProduct product) : _product(std::move(product)) {
    for (const auto& [name, count] : _product.items)
        _items.emplace(name, static_cast<int>(count));
}

bool HalvexIAPProduct::IsRemovesAds() const {
    // The key alone decides; its value is not read.
    if (_product.properties.contains("RemovesAds"))
        return true;
    const auto item = _product.items.find("RemovesAds");
    return item != _product.items.end() && item->second > 0;
}

} // namespace Quorvane::Framework
