// A product of the backend's catalogue or of one of its campaigns, as the game sees it.
#pragma once

#include "Framework/Purchases/IBaseIAPProduct.h"
#include "HalvexClient/Billing/BillingRecords.h"

namespace Quorvane::Framework {

class HalvexIAPProduct final : public IBaseIAPProduct {
public:
    explicit HalvexIAPProduct(Veltra::Halvex::BillingProduct product);

    const Veltra::Halvex::BillingProduct& Product() const { return _product; }

    OrbinProductType GetProductType() const override { return static_cast<OrbinProductType>(_product.productType); }
    std::string GetId() const override { return _product.virtualProductName; }
    std::string GetName() const override { return _product.virtualProductName; }
    float GetPrice() const override { return ToUnits(_product.price.priceAmountMicros); }
    float GetReferencePrice() const override { return ToUnits(_product.usdDefaultPrice.priceAmountMicros); }
    std::string GetPriceString() const override { return _product.price.localizedPrice; }
    std::string GetLocalizedProductPriceString() const override { return _product.price.localizedPrice; }
    const std::map<std::string, int>& GetItems() const override { return _items; }
    const PurchaseProperties& GetProperties() const override { return _product.properties; }
    /// By its property "RemovesAds", or by an item of that name.
    bool IsRemovesAds() const override;

private:
    static float ToUnits(std::uint64_t micros) { return static_cast<float>(static_cast<double>(micros)) / 1'000'000; }

    Veltra::Halvex::BillingProduct _product;
    std::map<std::string, int> _items;
};

} // namespace Quorvane::Framework
