/*
 * Picks the next loading message and writes it to an observable that the caller owns. The
 * constructor, the timer loop and outside callers all go through AdvanceMessage, so they share one
 * position or one set of used indexes. Cancelling the timer's token is what ends the loop.
 */
#include "Framework/Startup/LoadingMessageRotator.h"

#include "Engine/Tasks/Waits.h"

#include <limits>

namespace Quorvane::Framework {
namespace {

// The result is never empty, which NextMessage relies on: it takes a remainder by the size, draws
// an index below it and reads the front.
std::vector<std::string> OrDefault(std::optional<std::vector<std::string>> messages) {
    if (!messages || messages->empty())
        return {std::string(LoadingMessageRotator::DefaultMessage)};
    return std::move(*messages);
}

// Its own stream, so that how often the text changes does not move the game's draws; seeded from the engine's
// stream rather than the clock, so that a seed still replays a run.
std::uint64_t DrawSeed() {
    return static_cast<std::uint64_t>(Random::Shared().Range(0, std::numeric_limits<int>::max()));
}

} // namespace

LoadingMessageRotator::LoadingMessageRotator(Observable<std::optional<std::string>>& currentLoadingInfo,
                                             std::optional<std::vector<std::string>> messages,
                                             LoadingMessageSelectionMode selectionMode, float intervalSeconds,
                                             LoadingMessageRotationTriggerMode triggerMode)
    : _messages(OrDefault(std::move(messages))),
      _selectionMode(selectionMode),
      _triggerMode(triggerMode),
      _intervalSeconds(intervalSeconds),
      _random(DrawSeed()),
      _currentLoadingInfo(currentLoadingInfo) {
    AdvanceMessage();
    if (_intervalSeconds > 0 && _triggerMode == LoadingMessageRotationTriggerMode::IntervalBased) {
        _timer.emplace();
        RunTimer(_timer->Token()).Detach();
    }
}

LoadingMessageRotator::~LoadingMessageRotator() {
    Retire(); // The timer writes to members, so it must end before they do.
}

void LoadingMessageRotator::AdvanceMessage() {
    _currentLoadingInfo.SetValue(NextMessage());
}

void LoadingMessageRotator::Dispose() {
    // The member is emptied before Cancel runs, so a second Dispose finds no timer and does
    // nothing.
    if (_timer)
        std::exchange(_timer, std::nullopt)->Cancel();
}

std::string LoadingMessageRotator::NextMessage() {
    const int count = static_cast<int>(_messages.size());
    switch (_selectionMode) {
    case LoadingMessageSelectionMode::Sequential: {
        // Uses the current index and stores the following one: three messages give 0, 1, 2, then 0
        // again.
        const std::size_t index = std::exchange(_currentIndex, (_currentIndex + 1) % _messages.size());
        return _messages[index];
    }
    case LoadingMessageSelectionMode::Random: return _messages[_random.Range(0, count)];
    case LoadingMessageSelectionMode::UniqueRandom: {
        // Clearing a full set leaves at least one index free, without which the redraw loop below
        // would never end. With three messages drawn as 2, 0, 1, the fourth call starts a new
        // round, so 1 may come twice running.
        if (std::ssize(_usedIndexes) >= count)
            _usedIndexes.clear();
        int index = _random.Range(0, count);
        while (_usedIndexes.contains(index))
            index = _random.Range(0, count);
        _usedIndexes.insert(index);
        return _messages[index];
    }
    }
    return _messages.front();
}

Task<> LoadingMessageRotator::RunTimer(CancellationToken token) {
    while (!token.IsCancelled()) {
        try {
            co_await Delay(_intervalSeconds, token);
        } catch (const CancelledError&) {
            co_return;
        }
        // The token may be cancelled after the delay has ended but before this line; the second
        // check keeps a stopped timer from changing the text.
        if (!token.IsCancelled())
            AdvanceMessage();
    }
}

} // namespace Quorvane::Framework
