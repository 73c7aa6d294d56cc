/*
 * Plans swaps on a copy and translates the result. Solve wraps the dropped purse and its idle
 * neighbours, copies their colours and coins into a virtual model, lets the planner work on that,
 * and turns each step back into a command. The plan refers to purses and seats by index, so the
 * order of both must be the same in the purses and in the model.
 */
#include "Systems/_Game/SolverSystem/SolverService.h"

#include "Engine/Serialization/Mapping.h"
#include "Systems/_Game/CoinSystem/Coin.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

#include <fmt/format.h>

namespace Quorvane::SolverSystem {

using namespace ShapeSystem;

namespace {

template <class T>
std::string NameOf(const Handle<T>& component, const char* ifMissing = "null") {
    return component ? component->Owner().Name() : ifMissing;
}

/// A real purse, and the coins that it will hold as the plan goes on.
struct Purse {
    explicit Purse(Shape& real) : shape(&real), seats(real.GetCoinSlots()) {
        for (const Handle<CoinSlot>& seat : seats)
            coins.push_back(seat->GetCoin());
    }

    VirtualShape Model() const {
        VirtualShape model{.color = shape->colorData.get()};
        // A seat without a coin still gets a slot, otherwise the seats after it would shift to
        // wrong numbers.
        for (const Handle<Coin>& coin : coins)
            model.slots.push_back(coin ? VirtualSlot{VirtualCoin{coin->colorData.get()}} : VirtualSlot());
        return model;
    }

    Handle<Shape> shape;
    std::vector<Handle<CoinSlot>> seats;
    std::vector<Handle<Coin>> coins;
};

ISolverCommand CommandFor(const PlannedSwap& swap, std::vector<Purse>& purses) {
    Purse& a = purses[swap.shapeA];
    Purse& b = purses[swap.shapeB];
    SwapCommand command{
        a.coins[swap.seatA], b.coins[swap.seatB], a.seats[swap.seatA], b.seats[swap.seatB], a.shape, b.shape};
    // The copy follows the plan: if coin X leaves a seat for coin Y, a later swap from that seat
    // must name Y. The command is built first because it needs the coins as they were.
    std::swap(a.coins[swap.seatA], b.coins[swap.seatB]);
    return command;
}

ISolverCommand CommandFor(const PlannedCompletion& completion, std::vector<Purse>& purses) {
    return CompleteCommand{purses[completion.shape].shape};
}

} // namespace

std::string SwapCommand::ToString() const {
    return fmt::format("[SWAP] {} <-> {}   ({}:{}) <-> ({}:{})", NameOf(coinA), NameOf(coinB), NameOf(shapeA),
                       NameOf(slotA, ""), NameOf(shapeB), NameOf(slotB, ""));
}

std::string CompleteCommand::ToString() const {
    return "[COMPLETE] " + NameOf(shape);
}

void SolverServiceSettings::Describe(Fields& fields) {
    fields.Add("CoinSO", coinSO)
        .Add("ProgressWeight", planner.progressWeight)
        .Add("CapacityWeight", planner.capacityWeight);
    fields.Add("StartBonus", planner.startBonus).Add("PreferDonorNotTargeted", planner.preferDonorNotTargeted);
    fields.Add("RequireColorMatchForSwap", planner.requireColorMatchForSwap);
}

SolverResult SolverService::Solve(const Handle<Shape>& start) const {
    if (!start)
        return SolverResult();
    // The dropped purse comes first, at index 0, where the planner expects it.
    std::vector<Purse> purses{Purse(*start)};
    for (Shape* neighbour : start->GetNeighbours(&Shape::IsIdle))
        purses.emplace_back(*neighbour);
    VirtualModel model;
    for (const Purse& purse : purses)
        model.shapes.push_back(purse.Model());

    const SwapPlan plan = PlanSwaps(model, _settings.planner);

    std::vector<ISolverCommand> commands;
    // Commands must be made in the order of the steps, since each swap changes which coins the
    // next one finds.
    for (const auto& step : plan.steps)
        commands.push_back(std::visit([&](const auto& planned) { return CommandFor(planned, purses); }, step));
    SolverResult::Shapes involved;
    for (const std::size_t index : plan.involved)
        involved.push_back(purses[index].shape);
    return SolverResult(std::move(commands), std::move(involved));
}

} // namespace Quorvane::SolverSystem
