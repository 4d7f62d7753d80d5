#include "store/endless_sale/endless_sale_chain.h"

namespace Tumbletile::EndlessSaleChain
{

Row RowFrom(int nextToBuy, int offerCount)
{
    Row row;
    if (offerCount <= 0)
        return row;
    int index = nextToBuy;
    for (int slot = 0; slot < RowLength; ++slot)
    {
        if (index > offerCount)
            break;
        if (index == offerCount)
        {
            index = 0;
            row.restarts = row.restarts || slot == 0;
        }
        row.offers.push_back(index);
        ++index;
    }
    return row;
}

int IncomingAfter(int nextToBuy, int offerCount)
{
    // With fewer offers than cards the row holds some twice, and the sum wraps more than once.
    return offerCount > 0 ? (nextToBuy + RowLength - 1) % offerCount : 0;
}

}
