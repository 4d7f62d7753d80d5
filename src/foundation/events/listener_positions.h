#pragma once

#include "runtime/event.h"

#include <cstddef>
#include <vector>

namespace Tumbletile
{

/// The listeners of one game event, by identity. A newcomer takes the most recently vacated position, and that order
/// decides who hears the event first.
class ListenerPositions
{
public:
    struct Entry
    {
        void* listener = nullptr;
        Detail::ListenerOwner owner = {};
    };

    void Add(Entry entry);
    void Remove(const void* listener);

    /// The listeners of this moment, in position order.
    std::vector<Entry> Copy() const;

private:
    void Vacate(std::size_t position);

    std::vector<Entry> _positions;
    std::vector<std::size_t> _vacant;
};

}
