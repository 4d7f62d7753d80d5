#pragma once

#include <cstddef>

namespace Tumbletile
{

/// A member that keeps its owner in the list of all objects of that type, in the order they were made. The links
/// live in the members themselves, so a walk over the list reads the objects that it visits and nothing besides,
/// and making one allocates nothing.
template <class T>
class InstanceList
{
public:
    /// Visits the objects from the oldest. One made meanwhile is visited too; the one visited may not be destroyed.
    class Iterator
    {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const InstanceList* at) : _at(at) {}

        T* operator*() const { return _at->_owner; }
        Iterator& operator++()
        {
            _at = _at->_next;
            return *this;
        }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const InstanceList* _at = nullptr;
    };

    /// The objects of that type, as a range.
    class Range
    {
    public:
        Iterator begin() const { return Iterator(Ends().first); }
        Iterator end() const { return {}; }
    };

    explicit InstanceList(T* owner) : _owner(owner), _previous(Ends().last)
    {
        auto& [first, last] = Ends();
        (last ? last->_next : first) = this;
        last = this;
    }
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;
    ~InstanceList()
    {
        auto& [first, last] = Ends();
        (_previous ? _previous->_next : first) = _next;
        (_next ? _next->_previous : last) = _previous;
    }

    static Range All() { return {}; }

private:
    struct Links
    {
        InstanceList* first = nullptr;
        InstanceList* last = nullptr;
    };

    static Links& Ends()
    {
        // Never freed, because objects may still be leaving it while the program's statics are destroyed.
        static auto& ends = *new Links;
        return ends;
    }

    T* _owner;
    InstanceList* _previous;
    InstanceList* _next = nullptr;
};

}
