// A dropped purse and its idle neighbours as plain values, for the planner to try its swaps on.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

namespace Quorvane::SolverSystem {

/// A colour is known by identity alone: in the game, the address of its asset.
using ColorId = const void*;

struct VirtualCoin {
    ColorId color = nullptr;
};

struct VirtualSlot {
    std::optional<VirtualCoin> coin;
};

/// A place in VirtualShape::slots, if there is one.
using Seat = std::optional<std::size_t>;

/// A purse. A coin is correct in a purse of its own colour, and wrong in any other.
struct VirtualShape {
    ColorId color = nullptr;
    std::vector<VirtualSlot> slots;

    int Capacity() const { return static_cast<int>(slots.size()); }
    int CorrectCount() const;
    int WrongCount() const { return Capacity() - CorrectCount() - EmptyCount(); }
    int EmptyCount() const;
    /// The coins that it still needs.
    int MissingCount() const { return Capacity() - CorrectCount(); }
    bool IsComplete() const { return MissingCount() == 0; }
    std::vector<std::size_t> WrongSlots() const;

    Seat FirstOfColor(ColorId coinColor) const;
    Seat FirstAnyWrong(std::initializer_list<ColorId> excluded = {}) const;
    Seat FirstWrongExceptColors(ColorId a, ColorId b) const { return FirstAnyWrong({a, b}); }
    Seat FirstWrongOfColor(ColorId coinColor) const;
    int CountWrongOfColor(ColorId coinColor) const;

    /// Where a coin of its own colour goes: the first wrong seat, or else the first empty one.
    Seat ReceivingSeat() const;
    /// What it parts with most easily: the first wrong coin, or else any.
    Seat GivingSeat() const;
};

struct VirtualModel {
    /// The dropped purse first, then its neighbours as they were found. This order breaks every tie.
    std::vector<VirtualShape> shapes;

    VirtualShape& Start() { return shapes.front(); }
};

} // namespace Quorvane::SolverSystem
