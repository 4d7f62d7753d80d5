/*
 * Stores listeners in fixed positions, so that removing one does not shift the others. `Remove`
 * blanks an entry and notes its index, `Add` fills the index noted last, and `Copy` skips the
 * blanks.
 */
#include "foundation/events/listener_positions.h"

#include <algorithm>
#include <iterator>

namespace Tumbletile
{

void ListenerPositions::Add(Entry entry)
{
    const auto found = std::ranges::find(_positions, entry.listener, &Entry::listener);
    if (found != _positions.end())
    {
        // The address may now belong to a new object, if its last owner went without unregistering.
        found->owner = std::move(entry.owner);
    }
    else if (_vacant.empty())
    {
        _positions.push_back(std::move(entry));
    }
    else
    {
        // With A, B, C stored, removing A and then B notes 0 and 1; a new D takes 1 and the order
        // is D, C.
        _positions[_vacant.back()] = std::move(entry);
        _vacant.pop_back();
    }
}

void ListenerPositions::Remove(const void* listener)
{
    const auto found = std::ranges::find(_positions, listener, &Entry::listener);
    if (found != _positions.end())
        Vacate(static_cast<std::size_t>(found - _positions.begin()));
}

std::vector<ListenerPositions::Entry> ListenerPositions::Copy() const
{
    std::vector<Entry> copy;
    std::ranges::copy_if(_positions, std::back_inserter(copy), [](const Entry& entry) { return entry.listener; });
    return copy;
}

void ListenerPositions::Vacate(std::size_t position)
{
    _positions[position] = {};
    _vacant.push_back(position);
    // Once all positions are vacant both lists restart, so the next listener gets position 0, not
    // the one vacated last.
    if (_vacant.size() == _positions.size())
    {
        _positions.clear();
        _vacant.clear();
    }
}

}
