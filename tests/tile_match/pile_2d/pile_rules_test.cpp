/*
 * Checks the rules that lay out a pile and ease a level. Depths are compared with those of the
 * same pile without assist, random draws by the tenths they reach, and multipliers by attempt.
 */
#include "tile_match/pile_2d/pile_rules.h"
#include "tile_match/pile_2d/safeguard_configuration.h"

#include <gtest/gtest.h>

#include <set>

namespace Tumbletile
{
namespace
{

TEST(PileRules, TheAssistLiftsTargetsIntoTheTopFifth)
{
    struct Case
    {
        /// From the bottom up; T is a target.
        std::string pile;
        int assist;
        int targetsOnTop;
    };
    // A fifth of 20 tiles is four places, so eight targets yield only four on top. An assist of 99
    // still lifts nothing, and a pile of four has no top fifth at all.
    const Case cases[] = {
        {"TTT.................", 0, 0},
        {"TTT.................", 99, 0},
        {"TTT.................", 100, 3},
        {"TTTTTTTT............", 100, 4},
        {"..................TT", 100, 2},
        {"TTTTT.............T.", 50, 1},
        {"T...", 200, 0},
        {"", 100, 0},
    };
    for (const auto& [pile, assist, targetsOnTop] : cases)
    {
        SCOPED_TRACE(pile + " with " + std::to_string(assist));
        std::vector<bool> isTarget;
        for (const char tile : pile)
            isTarget.push_back(tile == 'T');

        const std::vector<float> depths = PileRules::Depths(isTarget, assist);

        const std::vector<float> plain = PileRules::Depths(isTarget, 0);
        // The assist may only swap depths between tiles, never invent or repeat one.
        EXPECT_TRUE(std::ranges::is_permutation(depths, plain));
        int onTop = 0;
        // A smaller depth is nearer the top. For 20 tiles the limit is plain[15], the highest tile
        // below the top four. An empty pile never reaches this index, which would wrap round.
        for (std::size_t index = 0; index < pile.size(); ++index)
            onTop += isTarget[index] && depths[index] < plain[pile.size() - pile.size() / 5 - 1] ? 1 : 0;
        EXPECT_EQ(onTop, targetsOnTop);
    }
}

TEST(PileRules, TheShuffleSpreadsTilesWhateverTheMillisecond)
{
    for (const std::uint32_t seed : {0u, 1u, 999u})
    {
        PileRules::ShuffleGenerator generator(seed);
        std::set<int> tenths;
        for (int draw = 0; draw < 200; ++draw)
            tenths.insert(static_cast<int>(generator.Next() * 10));
        // Equality also rules out a draw of 1, which would add a tenth numbered 10.
        EXPECT_EQ(tenths, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << seed;
    }
}

TEST(SafeguardConfiguration, EasesByHowFarTheAttemptsExceedTheTier)
{
    SafeguardConfiguration safeguards;
    EXPECT_EQ(safeguards.GetSafeGuardMultiplier(3, 50), 1);

    safeguards.UpdateListWithSafeguards({{2, 0.8f}, {0, 0.9f}});
    // The excess is the attempt less the tier, and it must be greater than a threshold. Attempt 5
    // exceeds tier 3 by 2, so it still gets 0.9, and attempt 6 is the first to get 0.8.
    for (const auto& [attempt, multiplier] : {std::pair{3, 1.0f}, {4, 0.9f}, {5, 0.9f}, {6, 0.8f}})
        EXPECT_EQ(safeguards.GetSafeGuardMultiplier(3, attempt), multiplier) << attempt;
}

}
}
