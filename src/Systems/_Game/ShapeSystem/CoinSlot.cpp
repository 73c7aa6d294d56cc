/*
 * Links each seat to its coin, moves the seat as its purse closes and opens, and answers questions
 * about all seats of a purse. A seat listens to its own Shape: completion sinks it and then hides
 * the coin, and reopening puts both back. The handler stores no coins itself but asks the seats on
 * each call, so its answers follow coins as they are attached and removed.
 */
#include "Systems/_Game/ShapeSystem/CoinSlot.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Systems/_Game/CoinSystem/Coin.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"

namespace Quorvane::ShapeSystem {

Shape& CoinSlot::GetShape() const {
    return *FindInParent<Shape>();
}

void CoinSlot::Describe(Fields& fields) {
    fields.Add("coinScale", coinScale);
}

void CoinSlot::OnCreate() {
    _coin = Owner().FindInChildren<Coin>();
    // Taken before the seat has sunk, as Rise puts it back exactly here.
    _openPosition = Owner().LocalPosition();
}

void CoinSlot::OnEnable() {
    KeepWhileEnabled(GetShape().CompleteShapeAction().Subscribe([this] { Sink(); }));
    KeepWhileEnabled(GetShape().ReopenShapeAction().Subscribe([this] { Rise(); }));
}

void CoinSlot::OnStart() {
    // A purse that starts out complete is sealed without an event, so Sink doesn't run for it and
    // the coin is hidden directly.
    if (GetShape().IsComplete())
        HideCoin();
}

// The coin goes just as the lid comes down on it.
void CoinSlot::Sink() {
    // The coin vanishes 0.7 seconds after the event: 0.4 of delay, then 0.3 of movement.
    Tweens::LocalMove(Owner(), Axis::Y, 0.9f, 0.3f).SetDelay(0.4f).SetEase(Ease::InQuart).OnComplete([this] {
        HideCoin();
    });
}

void CoinSlot::Rise() {
    // A sink that is waiting or under way must stop first, or it would lower the seat again and
    // hide the coin of an open purse.
    Tweens::Kill(Owner());
    Owner().SetLocalPosition(_openPosition);
    if (_coin)
        _coin->ActivateMesh();
}

void CoinSlot::HideCoin() {
    if (_coin)
        _coin->DeactivateMesh();
}

Shape& CoinSlotHandler::GetShape() const {
    return *FindInParent<Shape>();
}

auto CoinSlotHandler::CoinSlots() const -> const List<CoinSlot>& {
    return FindInSiblings<ShapeCore::Visual>()->FindAllInChildren<CoinSlot>();
}

auto CoinSlotHandler::GetCoinSlots(const Condition& condition) const -> List<CoinSlot> {
    List<CoinSlot> seats = CoinSlots();
    // Erases from a copy of the list. An empty condition erases nothing.
    std::erase_if(seats, [&](const Handle<CoinSlot>& seat) { return condition && !condition(*seat); });
    return seats;
}

std::vector<Coin*> CoinSlotHandler::GetCoins() const {
    std::vector<Coin*> coins;
    for (const Handle<CoinSlot>& seat : CoinSlots()) {
        if (seat->HasCoin())
            coins.push_back(seat->GetCoin().Get());
    }
    return coins;
}

bool CoinSlotHandler::AreAllCoinsSameColor() const {
    const std::vector<Coin*> coins = GetCoins();
    // all_of is true for an empty list, hence the first test. Empty seats don't count: two
    // matching coins in four seats are enough.
    return !coins.empty() &&
           std::ranges::all_of(coins, [&](const Coin* coin) { return coin->colorData == GetShape().colorData; });
}

} // namespace Quorvane::ShapeSystem
