// Decides which coins change places after a drop. Every swap has the dropped purse on one side, so coins travel
// between its neighbours only through it. The phases are greedy, and run in this order:
//
//   1. purses of the dropped one's colour pool their coins, to fill as many of them as can be filled
//   2. swaps that put both coins right
//   3. choosing the purses that the misplaced coins could still complete
//   4. completing each of those, fetching coins through the dropped purse
//   5. swaps that put one coin right
//
// Levels are designed against these exact choices, ties and single-precision scores included.
#pragma once

#include "Systems/_Game/SolverSystem/VirtualModel.h"

#include <variant>

namespace Quorvane::SolverSystem {

struct PlannerSettings {
    /// A purse's claim on coins is its share of correct ones times this, ...
    float progressWeight = 2;
    /// ... plus its size as a share of the largest times this, ...
    float capacityWeight = 1;
    /// ... plus this for the dropped purse.
    float startBonus = 0.15f;
    /// Take coins last from purses that are themselves to be completed.
    bool preferDonorNotTargeted = true;
    /// Refuse a swap that puts neither coin right.
    bool requireColorMatchForSwap = true;
};

// Shapes and seats are places in the model. A step finds the coins where the steps before it have left them.

struct PlannedSwap {
    std::size_t shapeA, seatA, shapeB, seatB;
    bool operator==(const PlannedSwap&) const = default;
};

/// Follows the swap that first completes a purse, and stays even if a later swap undoes that.
/// A purse that was complete to begin with gets none.
struct PlannedCompletion {
    std::size_t shape;
    bool operator==(const PlannedCompletion&) const = default;
};

struct SwapPlan {
    std::vector<std::variant<PlannedSwap, PlannedCompletion>> steps;
    /// The dropped purse, then the others as they first take part.
    std::vector<std::size_t> involved;
};

/// Leaves the model as the plan would leave the board. An empty model gives an empty plan.
SwapPlan PlanSwaps(VirtualModel& model, const PlannerSettings& settings = {});

} // namespace Quorvane::SolverSystem
