// Something that the store sells.
#pragma once

#include "Engine/Time/Clock.h"

#include <map>
#include <string>

namespace Quorvane::Framework {

enum class OrbinProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

using PurchaseProperties = std::map<std::string, std::string>;

class IBaseIAPProduct {
public:
    virtual ~IBaseIAPProduct() = default;

    virtual OrbinProductType GetProductType() const = 0;
    /// Both are the virtual product name.
    virtual std::string GetId() const = 0;
    virtual std::string GetName() const = 0;
    /// In units of the player's currency.
    virtual float GetPrice() const = 0;
    /// In US dollars.
    virtual float GetReferencePrice() const = 0;
    /// Both are the price as the store writes it.
    virtual std::string GetPriceString() const = 0;
    virtual std::string GetLocalizedProductPriceString() const = 0;
    /// How many of each.
    virtual const std::map<std::string, int>& GetItems() const = 0;
    virtual const PurchaseProperties& GetProperties() const = 0;
    virtual bool IsRemovesAds() const = 0;

    /// The window of the product's campaign; zero for a product of the catalog.
    DateTime StartTime;
    DateTime EndTime;
};

} // namespace Quorvane::Framework
