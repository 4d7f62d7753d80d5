#pragma once

#include "runtime/random.h"

#include <functional>
#include <vector>

namespace Tumbletile
{

/// One of the entries, each as likely as its weight; the first when all weigh nothing. Throws when there are none.
template <class Entry, class Weight>
const Entry& WeightedDraw(const std::vector<Entry>& entries, Weight weight)
{
    int total = 0;
    for (const Entry& entry : entries)
        total += std::invoke(weight, entry);

    int left = Random::Range(1, total + 1);
    for (const Entry& entry : entries)
    {
        left -= std::invoke(weight, entry);
        if (left <= 0)
            return entry;
    }
    return entries.at(0);
}

}
