/*
 * Answers questions about one purse by scanning its slots when asked. Nothing is cached, so coins
 * can change places without any bookkeeping. The searches share a helper that goes from slot 0
 * upward, so ties go to the lowest seat, and an empty Seat means that nothing fits.
 */
#include "Systems/_Game/SolverSystem/VirtualModel.h"

#include <algorithm>

namespace Quorvane::SolverSystem {
namespace {

template <class Predicate>
Seat First(const std::vector<VirtualSlot>& slots, Predicate fits) {
    const auto found = std::ranges::find_if(slots, fits);
    return found == slots.end() ? Seat() : Seat(found - slots.begin());
}

auto Holds(ColorId color) {
    return [color](const VirtualSlot& slot) { return slot.coin && slot.coin->color == color; };
}

bool IsEmpty(const VirtualSlot& slot) {
    return !slot.coin;
}

} // namespace

int VirtualShape::CorrectCount() const {
    return static_cast<int>(std::ranges::count_if(slots, Holds(color)));
}

int VirtualShape::EmptyCount() const {
    return static_cast<int>(std::ranges::count_if(slots, IsEmpty));
}

std::vector<std::size_t> VirtualShape::WrongSlots() const {
    std::vector<std::size_t> wrong;
    for (std::size_t seat = 0; seat < slots.size(); ++seat) {
        if (slots[seat].coin && slots[seat].coin->color != color)
            wrong.push_back(seat);
    }
    return wrong;
}

Seat VirtualShape::FirstOfColor(ColorId coinColor) const {
    return First(slots, Holds(coinColor));
}

// In a red purse holding red, blue and green, excluding blue gives seat 2; with nothing excluded
// the answer is seat 1.
Seat VirtualShape::FirstAnyWrong(std::initializer_list<ColorId> excluded) const {
    return First(slots, [&](const VirtualSlot& slot) {
        return slot.coin && slot.coin->color != color && std::ranges::count(excluded, slot.coin->color) == 0;
    });
}

// Without the check, the purse's own colour would turn up a correct coin as a wrong one.
Seat VirtualShape::FirstWrongOfColor(ColorId coinColor) const {
    return coinColor == color ? Seat() : FirstOfColor(coinColor);
}

int VirtualShape::CountWrongOfColor(ColorId coinColor) const {
    return coinColor == color ? 0 : static_cast<int>(std::ranges::count_if(slots, Holds(coinColor)));
}

// The test is whether a seat was found, so a wrong coin in seat 0 counts. A complete purse gives
// no seat.
Seat VirtualShape::ReceivingSeat() const {
    const Seat wrong = FirstAnyWrong();
    return wrong ? wrong : First(slots, IsEmpty);
}

Seat VirtualShape::GivingSeat() const {
    const Seat wrong = FirstAnyWrong();
    // With no wrong coin left, this gives up a correct one. A purse without coins gives no seat.
    return wrong ? wrong : First(slots, [](const VirtualSlot& slot) { return !IsEmpty(slot); });
}

} // namespace Quorvane::SolverSystem
