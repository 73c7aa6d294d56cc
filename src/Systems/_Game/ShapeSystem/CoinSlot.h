// The seats on a purse.
#pragma once

#include "Systems/Tools/SmartClass/SmartComponent.h"

#include <functional>

namespace Quorvane::ShapeSystem {

class Coin;
class Shape;

/// Holds one coin, which is its child. While its purse is closed it has sunk a little, and the coin is hidden.
class CoinSlot final : public SmartComponent {
public:
    /// The size of a coin that sits here: the more seats share a cell, the smaller.
    float coinScale = 1;

    const Handle<Coin>& GetCoin() const { return _coin; }
    bool HasCoin() const { return static_cast<bool>(_coin); }
    Shape& GetShape() const;

    Handle<Coin> RemoveTheCoin() { return std::exchange(_coin, {}); }
    void AttachTheCoin(Handle<Coin> coin) { _coin = std::move(coin); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Sink();
    void Rise();
    void HideCoin();

    Handle<Coin> _coin;
    Vector3 _openPosition{0};
};

/// Finds the seats below the purse's Visual, which is its sibling.
class CoinSlotHandler final : public SmartComponent {
public:
    using Condition = std::function<bool(const CoinSlot&)>;

    Shape& GetShape() const;
    const List<CoinSlot>& CoinSlots() const;
    int Capacity() const { return static_cast<int>(CoinSlots().size()); }
    int CoinCount() const { return static_cast<int>(GetCoins().size()); }
    bool AnyCoin() const { return CoinCount() > 0; }
    List<CoinSlot> GetCoinSlots(const Condition& condition = {}) const;
    std::vector<Coin*> GetCoins() const;
    /// Whether the purse is complete: it has coins, and all are of its own colour.
    bool AreAllCoinsSameColor() const;
};

} // namespace Quorvane::ShapeSystem
