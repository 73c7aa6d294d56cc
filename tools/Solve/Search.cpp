/*
 * Best-first search over board positions, from the level's start to one with nothing remaining. A
 * map stores each position once, with the drag that reached it and a pointer to its predecessor,
 * while a queue picks the cheapest to expand next. From a won position the pointers are followed
 * back to list the drags.
 */
#include "Solve/Search.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace Quorvane::Solve {

namespace {

/// How much more a drag to come counts than one made. Above 1 the search is faster and its solutions longer.
constexpr float Greed = 2;

struct PositionHash {
    std::size_t operator()(const Position& position) const {
        std::size_t hash = 0;
        const auto mix = [&](int value) { hash = hash * 1000003 + static_cast<std::size_t>(value); };
        for (const std::optional<Cell>& pivot : position.pivots)
            mix(pivot ? pivot->y * GameDesign::LevelFile::MaxSide + pivot->x : -1);
        std::ranges::for_each(position.coins, mix);
        return hash;
    }
};

/// How a position was first reached.
struct Arrival {
    // A key of the same map, which stays put when the map rehashes. Null only for the start, where
    // DragsTo stops.
    const Position* from = nullptr;
    Drag drag;
    int drags = 0;
};

using Arrivals = std::unordered_map<Position, Arrival, PositionHash>;

struct Candidate {
    float cost;
    std::size_t order;
    const Position* position;

    // Equal costs go to the position found first.
    bool operator>(const Candidate& other) const { return std::tie(cost, order) > std::tie(other.cost, other.order); }
};

std::vector<Drag> DragsTo(const Position& end, const Arrivals& arrivals) {
    std::vector<Drag> drags;
    for (const Arrival* arrival = &arrivals.at(end); arrival->from; arrival = &arrivals.at(*arrival->from))
        drags.push_back(arrival->drag);
    std::ranges::reverse(drags);
    return drags;
}

} // namespace

std::optional<std::vector<Drag>> FindSolution(const GameDesign::LevelFile& level, std::size_t mostPositions) {
    const GridBoard board(level);
    Arrivals arrivals{{board.Start(), {}}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    open.push({0, 0, &arrivals.begin()->first});
    // The limit counts stored positions, and one expansion can overshoot it.
    while (!open.empty() && arrivals.size() < mostPositions) {
        // Refers to a key of the map, not to the queue's entry, so it outlives the pop.
        const Position& position = *open.top().position;
        open.pop();
        if (board.Remaining(position) == 0)
            return DragsTo(position, arrivals);
        const int drags = arrivals.at(position).drags + 1;
        for (std::size_t purse = 0; purse < position.pivots.size(); ++purse) {
            for (const Drag& drag : board.Drags(position, purse)) {
                // A known position keeps its first arrival, even if this route is shorter.
                const auto [entry, isNew] = arrivals.try_emplace(board.Drop(position, purse, drag.back()));
                if (!isNew)
                    continue;
                entry->second = {&position, drag, drags};
                // A third drag that leaves 4 costs 3 + 2 * 4 = 11, so a fifth that leaves 2, at 9,
                // goes first.
                const float cost = static_cast<float>(drags) + Greed * board.Remaining(entry->first);
                open.push({cost, arrivals.size(), &entry->first});
            }
        }
    }
    return std::nullopt;
}

} // namespace Quorvane::Solve
