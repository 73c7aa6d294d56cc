// A list whose elements carry their own links: joining allocates nothing, and an element that is destroyed
// leaves by itself. The list owns nothing.
#pragma once

namespace Quorvane {

class ListNode {
public:
    ListNode() = default;
    /// A copy is in no list.
    ListNode(const ListNode&) {}
    ListNode& operator=(const ListNode&) = delete;
    ~ListNode() { Unlink(); }

    bool IsLinked() const { return _next != this; }

    void Unlink() {
        _previous->_next = _next;
        _next->_previous = _previous;
        _previous = _next = this;
    }

private:
    template <class>
    friend class IntrusiveList;

    ListNode* _previous = this;
    ListNode* _next = this;
};

template <class T>
class IntrusiveList {
public:
    IntrusiveList() = default;
    IntrusiveList(const IntrusiveList&) = delete;
    ~IntrusiveList() {
        while (PopFront()) {
        }
    }

    bool IsEmpty() const { return !_head.IsLinked(); }

    /// Takes the element out of whichever list it was in.
    void PushBack(T& element) {
        ListNode& node = element;
        node.Unlink();
        node._previous = _head._previous;
        node._next = &_head;
        _head._previous->_next = &node;
        _head._previous = &node;
    }

    /// Null when the list is empty.
    T* PopFront() {
        if (IsEmpty())
            return nullptr;
        ListNode* node = _head._next;
        node->Unlink();
        return static_cast<T*>(node);
    }

    /// Moves all of `other` to the end of this list.
    void Append(IntrusiveList& other) {
        while (T* element = other.PopFront())
            PushBack(*element);
    }

    /// Visits the elements that are in the list now. The visitor may add and remove any, but must not throw.
    template <class Visitor>
    void ForEach(Visitor visit) {
        IntrusiveList waiting;
        IntrusiveList visited;
        waiting.Append(*this);
        while (T* element = waiting.PopFront()) {
            visited.PushBack(*element);
            visit(*element);
        }
        visited.Append(*this);
        Append(visited);
    }

private:
    ListNode _head;
};

} // namespace Quorvane
