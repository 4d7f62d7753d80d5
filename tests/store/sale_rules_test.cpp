#include "store/endless_sale/endless_sale_chain.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

namespace
{

struct RowCase
{
    int nextToBuy;
    int offerCount;
    std::vector<int> offers;
    bool restarts;
};

class EndlessRowTest : public testing::TestWithParam<RowCase>
{
};

TEST_P(EndlessRowTest, TheRowRunsOnFromTheNextOfferAndWrapsRound)
{
    const RowCase& row = GetParam();
    const EndlessSaleChain::Row made = EndlessSaleChain::RowFrom(row.nextToBuy, row.offerCount);
    EXPECT_EQ(made.offers, row.offers);
    EXPECT_EQ(made.restarts, row.restarts);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndlessRowTest,
                         testing::Values(RowCase{0, 10, {0, 1, 2, 3, 4, 5}, false},
                                         RowCase{7, 10, {7, 8, 9, 0, 1, 2}, false},
                                         RowCase{10, 10, {0, 1, 2, 3, 4, 5}, true},
                                         // A list that has become shorter shows nothing until the sale is reset.
                                         RowCase{12, 10, {}, false},
                                         // Fewer offers than cards, and none.
                                         RowCase{1, 3, {1, 2, 0, 1, 2, 0}, false}, RowCase{0, 0, {}, false}));

TEST(EndlessChainTest, TheOfferThatComesInIsSixOnAndWrapsAsOftenAsItMust)
{
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(1, 10), 6);
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(8, 10), 3);
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(1, 3), 0);
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(2, 1), 0);
    for (int next = 0; next <= 3; ++next)
        EXPECT_EQ(EndlessSaleChain::IncomingAfter(next, 3), EndlessSaleChain::RowFrom(next, 3).offers.back());
}

}

}
