/*
 * Stores a binary tree in a vector, where the parent of slot n is (n - 1) / 2. Pushing and popping
 * repair a single path, while changes at a chosen slot only set a flag. `Push`, `Peek` and `Pop`
 * first call `Heapify`, because repairing one path works only if the rest is in order.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Tumbletile::Tarvella::Core
{

/// A heap with the smallest element on top, whose slots can also be changed; the order is then rebuilt when it is next
/// needed. Reading an empty heap or a missing slot throws.
template <class T, class Less = std::less<T>>
class BinaryHeap
{
public:
    explicit BinaryHeap(Less less = {}) : _less(std::move(less)) {}

    std::size_t Count() const { return _items.size(); }
    // Does not rebuild, so after `Set`, `Insert` or `RemoveAt` slot 0 need not be the smallest.
    const T& operator[](std::size_t index) const { return _items.at(index); }

    void Set(std::size_t index, T element)
    {
        _items.at(index) = std::move(element);
        _forceHeapify = true;
    }

    void Push(T element)
    {
        Heapify();
        _items.push_back(std::move(element));
        CascadeUp(_items.size() - 1);
    }

    const T& Peek()
    {
        Heapify();
        return _items.at(0);
    }

    T Pop()
    {
        Heapify();
        // With 1, 3, 2, 5, the 5 takes slot 0 and 1 is taken out; 5 then swaps with 2, leaving 2,
        // 3, 5.
        T top = TakeOut(0);
        CascadeDown();
        return top;
    }

    void Insert(T element, std::size_t index)
    {
        // An index past the end appends.
        _items.insert(_items.begin() + std::min(index, Count()), std::move(element));
        _forceHeapify = true;
    }

    void RemoveAt(std::size_t index)
    {
        TakeOut(index);
        // The element moved into the gap may belong higher or lower, so the whole order is rebuilt
        // later.
        _forceHeapify = true;
    }

    void Heapify()
    {
        if (std::exchange(_forceHeapify, false))
            for (std::size_t slot = 1; slot < Count(); ++slot)
                CascadeUp(slot);
    }

private:
    /// The last element takes its slot.
    T TakeOut(std::size_t index)
    {
        T& slot = _items.at(index);
        std::swap(slot, _items.back());
        T taken = std::move(_items.back());
        _items.pop_back();
        return taken;
    }

    void CascadeUp(std::size_t slot)
    {
        for (; slot > 0 && _less(_items[slot], _items[(slot - 1) / 2]); slot = (slot - 1) / 2)
            std::swap(_items[slot], _items[(slot - 1) / 2]);
    }

    void CascadeDown()
    {
        for (std::size_t slot = 0, smallest = 0;; slot = smallest)
        {
            for (const std::size_t child : {2 * slot + 1, 2 * slot + 2})
                if (child < Count() && _less(_items[child], _items[smallest]))
                    smallest = child;
            if (smallest == slot)
                return;
            std::swap(_items[slot], _items[smallest]);
        }
    }

    std::vector<T> _items;
    Less _less;
    bool _forceHeapify = false;
};

}
