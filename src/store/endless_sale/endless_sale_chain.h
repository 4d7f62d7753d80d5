#pragma once

#include <vector>

/// Which offers the endless sale's row holds. The chain starts again at the first offer once the last is passed.
namespace Tumbletile::EndlessSaleChain
{

inline constexpr int RowLength = 6;

struct Row
{
    /// The offers of the cards, from the one to buy next. Empty when the list is, and when the next offer lies
    /// beyond its end because the list has become shorter.
    std::vector<int> offers;
    /// The whole list has been bought, and the chain starts again from its first offer.
    bool restarts = false;
};

Row RowFrom(int nextToBuy, int offerCount);

/// The offer that comes in at the end of the row once the one before `nextToBuy` has been bought.
int IncomingAfter(int nextToBuy, int offerCount);

}
