// A listener's place in an event. Dropping or replacing the subscription removes the listener.
// Either side may go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quorvane {
namespace Detail {

struct ListenerSlot {
    virtual ~ListenerSlot() = default;
    std::uint64_t id = 0;
    bool removed = false;
};

/// The part of an event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ~ListenerList();

    /// One walk over the listeners. Removed ones keep their place, and their captures, until all walks are over.
    class Pass {
    public:
        explicit Pass(std::shared_ptr<ListenerList> list);
        Pass(const Pass&) = delete;
        ~Pass();

        std::size_t Count() const { return _count; }
        /// Null for a listener that has been removed.
        ListenerSlot* At(std::size_t index) const;

    private:
        std::shared_ptr<ListenerList> _list;
        std::size_t _count;
    };

    std::uint64_t Add(std::unique_ptr<ListenerSlot> slot);
    void Remove(std::uint64_t id);
    void RemoveAll();

private:
    void Sweep();

    std::vector<std::unique_ptr<ListenerSlot>> _slots; // Ids ascend.
    std::size_t _removed = 0;
    std::uint64_t _lastId = 0;
    int _passes = 0;
};

} // namespace Detail

class [[nodiscard("dropping a subscription unsubscribes")]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::ListenerList> list, std::uint64_t id) : _list(std::move(list)), _id(id) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return !_list.expired(); }

private:
    std::weak_ptr<Detail::ListenerList> _list;
    std::uint64_t _id = 0;
};

} // namespace Quorvane
