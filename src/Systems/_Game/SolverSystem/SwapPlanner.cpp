/*
 * Plans swaps around a dropped purse by greedy rules, working on a virtual model that changes with
 * every recorded swap. Coins of the dropped purse's colour are gathered first, then come swaps
 * that help both sides, then the completion of purses that misplaced coins can fill, and last the
 * swaps that help one side. The dropped purse is one side of every swap, so a coin going from one
 * neighbour to another passes through it.
 */
#include "Systems/_Game/SolverSystem/SwapPlanner.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <utility>

namespace Quorvane::SolverSystem {
namespace {

// Bounds on the work for one purse, should a rule ever make no progress.
constexpr int MaxBalancingSteps = 1000;
constexpr int MaxCompletionSteps = 10000;

using Shapes = std::vector<VirtualShape*>;
using Supply = std::map<ColorId, int>;

struct CandidateInfo {
    VirtualShape* shape;
    int need;
    float score;
};

template <class T, class Key>
std::vector<T> OrderedBy(std::vector<T> items, Key key) {
    std::ranges::stable_sort(items, {}, key);
    return items;
}

bool Contains(const Shapes& shapes, const VirtualShape& shape) {
    return std::ranges::count(shapes, &shape) > 0;
}

/// The first purse with a coin of that colour, or null.
VirtualShape* FirstHolder(const Shapes& shapes, ColorId color) {
    const auto found =
        std::ranges::find_if(shapes, [&](const auto* shape) { return shape->FirstOfColor(color).has_value(); });
    return found == shapes.end() ? nullptr : *found;
}

/// Takes each purse in turn that the remaining coins can fill.
Shapes FillInOrder(const Shapes& shapes, int coins, std::size_t limit) {
    Shapes filled;
    // A purse that is too large is skipped and the search goes on, so the order decides the
    // result: 8 coins fill capacities 3 and 4 out of 3, 4, 6, but only the 6 out of 6, 3, 4.
    for (VirtualShape* shape : shapes) {
        if (filled.size() < limit && shape->Capacity() <= coins) {
            coins -= shape->Capacity();
            filled.push_back(shape);
        }
    }
    return filled;
}

class Planner {
public:
    Planner(VirtualModel& model, const PlannerSettings& settings)
        : _settings(settings), _shapes(model.shapes), _start(model.Start()) {
        for (VirtualShape& shape : _shapes) {
            _wasComplete.push_back(shape.IsComplete());
            _maxCapacity = std::max(_maxCapacity, shape.Capacity());
            if (&shape != &_start)
                _neighbours.push_back(&shape);
        }
        Involve(_start);
    }

    // The supply is counted after the first two rules, because their swaps change which coins are
    // misplaced. The plan is moved out at the end, so a planner serves for one call.
    SwapPlan Plan() && {
        ApplySameColorBalancing();
        ApplyMutualWinSwaps();
        const Supply supply = ComputeWrongColorSupply();
        const Shapes targets = SelectTargetsToMaximizeCompletions(BuildCandidates(supply), supply);
        for (VirtualShape* target : targets)
            TryCompleteShapeViaStart(*target, targets);
        ApplyOneSidedImprovements();
        QueueCompleteIfNeeded(_start);
        return std::move(_plan);
    }

private:
    void ApplySameColorBalancing() {
        Shapes group;
        int coins = 0;
        for (VirtualShape& shape : _shapes) {
            if (shape.color == _start.color) {
                group.push_back(&shape);
                coins += shape.CorrectCount();
            }
        }
        if (group.size() < 2 || coins == 0)
            return;

        // Filling the smallest first gives the largest number of purses that the coins can fill;
        // the choice below goes by another order, up to that number.
        const std::size_t fillable = FillInOrder(OrderedBy(group, &VirtualShape::Capacity), coins, group.size()).size();
        if (fillable == 0)
            return ApplySameColorPartialProgress(group);

        // Fewest missing coins come first; among equals the dropped purse comes last, as false
        // sorts before true, and then the larger purse goes ahead.
        const auto claim = [&](const VirtualShape* shape) {
            return std::tuple(shape->MissingCount(), shape == &_start, -shape->Capacity());
        };
        const Shapes targets = FillInOrder(OrderedBy(group, claim), coins, fillable);
        Shapes donors = group;
        std::erase_if(donors, [&](const VirtualShape* shape) { return Contains(targets, *shape); });
        // A coin that the dropped purse already holds is handed over first; only when that fails
        // is one fetched from a purse that is not a target.
        for (VirtualShape* target : targets)
            WhileIncomplete(*target, MaxBalancingSteps, [&] { return Feed(*target) || FetchAndFeed(*target, donors); });
    }

    /// No purse of the group can be filled, so the one that is nearest to it gets what there is.
    void ApplySameColorPartialProgress(const Shapes& group) {
        VirtualShape& target = **std::ranges::min_element(group, {}, [&](const VirtualShape* shape) {
            return std::tuple(shape->MissingCount(), shape != &_start, shape->Capacity());
        });
        Shapes donors = group;
        std::erase_if(donors, [&](const VirtualShape* shape) { return shape == &target || shape == &_start; });

        WhileIncomplete(target, MaxBalancingSteps, [&] {
            if (&target == &_start)
                return Fetch(donors, _start.FirstAnyWrong());
            return _start.FirstOfColor(_start.color) ? Feed(target) : Fetch(donors, _start.GivingSeat());
        });
    }

    /// The dropped purse hands a coin of its own colour to another purse of that colour.
    bool Feed(VirtualShape& target) {
        return EmitSwapGuarded(_start, _start.FirstOfColor(_start.color), target, target.ReceivingSeat());
    }

    /// The dropped purse takes a coin of its own colour from the first donor that has one.
    bool Fetch(const Shapes& donors, Seat startSeat) {
        VirtualShape* donor = FirstHolder(donors, _start.color);
        return donor && EmitSwapGuarded(*donor, donor->FirstOfColor(_start.color), _start, startSeat);
    }

    bool FetchAndFeed(VirtualShape& target, const Shapes& donors) {
        if (!Fetch(donors, _start.GivingSeat()))
            return false;
        // The result is ignored: the fetch alone counts as a step, and when the target is the
        // dropped purse itself it is all that is needed.
        Feed(target);
        return true;
    }

    void ApplyMutualWinSwaps() {
        for (VirtualShape* other : _neighbours) {
            while (EmitSwapGuarded(_start, _start.FirstWrongOfColor(other->color), *other,
                                   other->FirstWrongOfColor(_start.color))) {
            }
        }
    }

    Supply ComputeWrongColorSupply() const {
        Supply supply;
        for (const VirtualShape& shape : _shapes) {
            for (const std::size_t seat : shape.WrongSlots()) {
                if (const ColorId color = shape.slots[seat].coin->color)
                    ++supply[color];
            }
        }
        return supply;
    }

    // The supply is taken by value because the lookup adds a zero for any colour it lacks. Each
    // purse is judged against the whole supply, without regard to the others.
    std::vector<CandidateInfo> BuildCandidates(Supply supply) const {
        std::vector<CandidateInfo> candidates;
        for (VirtualShape& shape : _shapes) {
            if (const int need = shape.MissingCount(); need <= supply[shape.color])
                candidates.push_back({&shape, need, Score(shape) + (&shape == &_start ? _settings.startBonus : 0)});
        }
        return candidates;
    }

    static Shapes SelectTargetsToMaximizeCompletions(std::vector<CandidateInfo> candidates, Supply supply) {
        const auto rank = [](const CandidateInfo& candidate) {
            return std::tuple(-candidate.score, candidate.need, -candidate.shape->Capacity());
        };
        Shapes targets;
        for (const CandidateInfo& candidate : OrderedBy(std::move(candidates), rank)) {
            // Purses of one colour share a supply: with three red coins and two red purses that
            // need two each, the better ranked one takes two and the other is left out, as one
            // coin is not enough.
            if (int& left = supply[candidate.shape->color]; candidate.need <= left) {
                left -= candidate.need;
                targets.push_back(candidate.shape);
            }
        }
        return targets;
    }

    void TryCompleteShapeViaStart(VirtualShape& target, const Shapes& targets) {
        WhileIncomplete(target, MaxCompletionSteps, [&] {
            const Seat receiving = target.ReceivingSeat();
            if (const Seat atHand = _start.FirstWrongOfColor(target.color))
                return EmitSwapGuarded(_start, atHand, target, receiving);

            // The donor is paid with a coin of its own colour, or there is no deal.
            VirtualShape* donor = BestDonor(target, targets);
            // Say the target is blue and a green purse holds a blue coin: the dropped purse gives
            // it a green coin, takes the blue one and passes that on. Without a green coin to
            // give, the target is given up.
            if (!donor || !EmitSwapGuarded(*donor, donor->FirstWrongOfColor(target.color), _start,
                                           _start.FirstWrongOfColor(donor->color)))
                return false;
            // When the dropped purse is the target, the coin has already arrived with the first
            // swap.
            return &target == &_start || EmitSwapGuarded(_start, _start.FirstOfColor(target.color), target, receiving);
        });
    }

    VirtualShape* BestDonor(const VirtualShape& target, const Shapes& targets) const {
        Shapes donors = _neighbours;
        std::erase_if(donors, [&](const VirtualShape* shape) { return !shape->FirstWrongOfColor(target.color); });
        // Purses that are not targets come first if the settings ask for it, then those with the
        // most coins of the colour; a tie goes to the earlier neighbour.
        const auto best = std::ranges::min_element(donors, {}, [&](const VirtualShape* donor) {
            return std::pair(_settings.preferDonorNotTargeted && Contains(targets, *donor),
                             -donor->CountWrongOfColor(target.color));
        });
        return best == donors.end() ? nullptr : *best;
    }

    void ApplyOneSidedImprovements() {
        // With a red dropped purse and a blue neighbour, the first loop gives a blue coin for one
        // that is neither red nor blue, and the second gives such a coin for a red one. Run
        // earlier, these swaps could use up coins that a completion needs.
        for (VirtualShape* other : OrderedBy(_neighbours, [&](const VirtualShape* shape) { return -Score(*shape); })) {
            while (EmitSwapGuarded(_start, _start.FirstWrongOfColor(other->color), *other,
                                   other->FirstWrongExceptColors(other->color, _start.color))) {
            }
            while (EmitSwapGuarded(_start, _start.FirstWrongExceptColors(_start.color, other->color), *other,
                                   other->FirstWrongOfColor(_start.color))) {
            }
        }
    }

    float Score(const VirtualShape& shape) const {
        const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
        // Three right coins of four, with a largest capacity of six, score 0.75 times the progress
        // weight plus about 0.67 times the capacity weight. The lower bound of 1 keeps a purse
        // without seats from dividing by zero.
        return share(shape.CorrectCount(), std::max(shape.Capacity(), 1)) * _settings.progressWeight +
               share(shape.Capacity(), _maxCapacity) * _settings.capacityWeight;
    }

    /// Repeats the step until the target is complete or the step gives up.
    template <class Step>
    static void WhileIncomplete(const VirtualShape& target, int limit, Step step) {
        for (int i = 0; i < limit && !target.IsComplete() && step(); ++i) {
        }
    }

    /// Records a swap and the completions that it brings. False when a seat is missing or the swap is not allowed.
    bool EmitSwapGuarded(VirtualShape& a, Seat seatA, VirtualShape& b, Seat seatB) {
        if (!seatA || !seatB || &a == &b)
            return false;
        const auto suits = [](const VirtualSlot& slot, const VirtualShape& shape) {
            return slot.coin && slot.coin->color == shape.color;
        };
        // One of the two coins must land in a purse of its own colour; the other may be anything.
        if (_settings.requireColorMatchForSwap && !suits(a.slots[*seatA], b) && !suits(b.slots[*seatB], a))
            return false;

        EmitSwap(a, *seatA, b, *seatB);
        QueueCompleteIfNeeded(a);
        QueueCompleteIfNeeded(b);
        return true;
    }

    void EmitSwap(VirtualShape& a, std::size_t seatA, VirtualShape& b, std::size_t seatB) {
        _plan.steps.emplace_back(PlannedSwap{IndexOf(a), seatA, IndexOf(b), seatB});
        Involve(a);
        Involve(b);
        std::swap(a.slots[seatA], b.slots[seatB]);
    }

    void QueueCompleteIfNeeded(const VirtualShape& shape) {
        if (!shape.IsComplete() || _wasComplete[IndexOf(shape)])
            return;
        _wasComplete[IndexOf(shape)] = true;
        _plan.steps.emplace_back(PlannedCompletion{IndexOf(shape)});
    }

    void Involve(const VirtualShape& shape) {
        if (std::ranges::count(_plan.involved, IndexOf(shape)) == 0)
            _plan.involved.push_back(IndexOf(shape));
    }

    // The index is the distance from the first purse, which holds only while the purses lie side
    // by side in the model and their list is not resized.
    std::size_t IndexOf(const VirtualShape& shape) const { return static_cast<std::size_t>(&shape - &_start); }

    const PlannerSettings& _settings;
    std::span<VirtualShape> _shapes;
    VirtualShape& _start;
    Shapes _neighbours;
    std::vector<bool> _wasComplete; // At any moment so far, the beginning included.
    int _maxCapacity = 1;
    SwapPlan _plan;
};

} // namespace

SwapPlan PlanSwaps(VirtualModel& model, const PlannerSettings& settings) {
    // A planner needs a dropped purse to start from, so an empty model is answered before one is
    // made.
    return model.shapes.empty() ? SwapPlan() : Planner(model, settings).Plan();
}

} // namespace Quorvane::SolverSystem
