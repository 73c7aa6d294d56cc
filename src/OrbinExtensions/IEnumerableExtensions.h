// Picking from, stepping through and reordering sequences. Chance comes from the engine's shared stream.
// Where there is nothing to give, the result is the element type's default.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <vector>

namespace Quorvane::Extensions::IEnumerableExtensions {

template <class List>
using Element = std::ranges::range_value_t<List>;

template <class List>
std::vector<Element<List>> Where(const List& list, const auto& predicate) {
    std::vector<Element<List>> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), predicate);
    return kept;
}

inline int RandomIndexBelow(std::ptrdiff_t count) {
    return Random::Shared().Range(0, static_cast<int>(count));
}

/// Fisher-Yates, from the top down.
template <class List>
void Shuffle(List& list) {
    for (std::ptrdiff_t left = std::ssize(list); left > 1; --left)
        std::iter_swap(std::begin(list) + RandomIndexBelow(left), std::begin(list) + (left - 1));
}

template <class List>
Element<List> GetRandom(const List& list) {
    return std::empty(list) ? Element<List>() : *std::next(std::begin(list), RandomIndexBelow(std::ssize(list)));
}

template <class List>
Element<List> GetRandom(const List& list, const auto& predicate) {
    return GetRandom(Where(list, predicate));
}

/// Draws until it gets one that has not been selected. After `trials` draws it settles for the last.
template <class List>
Element<List> GetRandomDistinct(const List& list, const auto& selectedList, int trials = 50) {
    Element<List> drawn{};
    for (int trial = 0; trial < trials; ++trial) {
        drawn = GetRandom(list);
        if (std::ranges::count(selectedList, drawn) == 0)
            break;
    }
    return drawn;
}

/// The numbers below `count` in an order that does not come from, and so does not disturb, the shared stream.
std::vector<std::size_t> UnseededPermutation(std::size_t count);

/// Up to `count` of the source's elements, in an order drawn anew by every pass: each begin() orders them again, so two
/// passes over one sample differ. It is a view of the source as the source is at each pass, and hands out the source's
/// own elements; it owns the source only when it was given a temporary.
template <std::ranges::random_access_range Source>
class RandomSample {
public:
    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::ranges::iterator_t<const Source> first, std::shared_ptr<const std::vector<std::size_t>> order)
            : _first(first), _order(std::move(order)) {}

        decltype(auto) operator*() const { return _first[static_cast<difference_type>((*_order)[_at])]; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_at;
            return before;
        }
        /// A default iterator is the end of every pass.
        bool operator==(const Iterator& other) const {
            return AtEnd() ? other.AtEnd() : _order == other._order && _at == other._at;
        }

    private:
        bool AtEnd() const { return !_order || _at >= _order->size(); }

        std::ranges::iterator_t<const Source> _first{};
        std::shared_ptr<const std::vector<std::size_t>> _order; // This pass's, shared by the copies of its iterator.
        std::size_t _at = 0;
    };
    using value_type = std::ranges::range_value_t<Source>;
    using const_iterator = Iterator;

    RandomSample(Source source, int count) : _source(std::move(source)), _count(count) {}

    Iterator begin() const {
        std::vector<std::size_t> order = UnseededPermutation(std::ranges::size(_source));
        order.resize(size());
        return {std::ranges::begin(_source), std::make_shared<const std::vector<std::size_t>>(std::move(order))};
    }
    Iterator end() const { return {}; }
    std::size_t size() const {
        return std::min(static_cast<std::size_t>(std::ranges::size(_source)),
                        static_cast<std::size_t>(std::max(_count, 0)));
    }

private:
    Source _source;
    int _count;
};

template <class List>
auto GetRandomElements(List&& list, int elementsCount) {
    return RandomSample(std::views::all(std::forward<List>(list)), elementsCount);
}

/// The first place that holds the picked value, or -1 when none passes.
template <class List>
int GetRandomIndex(const List& list, const auto& predicate) {
    const auto passing = Where(list, predicate);
    if (passing.empty())
        return -1;
    return static_cast<int>(std::distance(std::begin(list), std::ranges::find(list, GetRandom(passing))));
}

/// An index by weight, or -1 without weights. The first has one chance more than its weight, even when that is 0.
int GetPriorityRandomIndex(std::span<const int> args);

template <class List>
Element<List> GetRandomPriority(const List& list, const auto& priorityPredicate) {
    std::vector<int> weights;
    std::ranges::transform(list, std::back_inserter(weights), priorityPredicate);
    const int index = GetPriorityRandomIndex(weights);
    return index < 0 ? Element<List>() : *std::next(std::begin(list), index);
}

template <class List>
Element<List> GetRandomPriority(const List& list, const auto& selectPredicate, const auto& priorityPredicate) {
    return GetRandomPriority(Where(list, selectPredicate), priorityPredicate);
}

/// Takes an element out of the list. This and the four below throw ArgumentError when there is no such element.
template <class List>
Element<List> Pop(List& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list))
        throw ArgumentError("The index lies outside the list.", "index");
    const auto place = std::next(list.begin(), index);
    Element<List> element = std::move(*place);
    list.erase(place);
    return element;
}

template <class List>
Element<List> PopFirst(List& list) {
    return Pop(list, 0);
}

template <class List>
Element<List> PopLast(List& list) {
    return Pop(list, std::ssize(list) - 1);
}

template <class List>
Element<List> PopRandom(List& list) {
    return Pop(list, RandomIndexBelow(std::ssize(list)));
}

template <class List>
void RemoveRandom(List& list) {
    PopRandom(list);
}

template <class List>
Element<List> GetNext(const List& source, const Element<List>& current, bool loop = false) {
    auto place = std::ranges::find(source, current);
    if (place == std::end(source))
        return {};
    if (++place != std::end(source))
        return *place;
    return loop ? *std::begin(source) : Element<List>();
}

/// For a value that is not in the source, its last element.
template <class List>
Element<List> GetPrevious(const List& source, const Element<List>& current, bool loop = false) {
    const auto place = std::ranges::find(source, current);
    if (place != std::begin(source))
        return *std::prev(place);
    return loop && !std::empty(source) ? *std::prev(std::end(source)) : Element<List>();
}

template <class List>
std::vector<Element<List>> RemoveDuplicates(const List& list) {
    std::vector<Element<List>> distinct;
    for (const auto& element : list) {
        if (std::ranges::count(distinct, element) == 0)
            distinct.push_back(element);
    }
    return distinct;
}

/// A view into the source.
template <class List>
auto TakeLast(const List& source, int n) {
    const std::ptrdiff_t taken = std::clamp<std::ptrdiff_t>(n, 0, std::ssize(source));
    return std::ranges::subrange(std::prev(std::end(source), taken), std::end(source));
}

/// In single precision; 0 of no numbers.
template <class List>
float Average(const List& numbers) {
    float sum = 0;
    for (const auto number : numbers)
        sum += static_cast<float>(number);
    return std::empty(numbers) ? 0 : sum / static_cast<float>(std::size(numbers));
}

std::vector<float> RandomFloatIEnumerable(int length, float minVal, float maxVal);
/// `maxVal` itself never occurs.
std::vector<int> RandomIntIEnumerable(int length, int minVal, int maxVal);

} // namespace Quorvane::Extensions::IEnumerableExtensions
