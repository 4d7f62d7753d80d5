#pragma once

#include <vector>

namespace Tumbletile
{

class JsonFields;

/// A weighted table of amounts, such as the tokens in a level. Both operations throw when it is empty.
struct AmountProbability
{
    struct Probability
    {
        int amount = 0;
        /// A weight, not a percentage.
        int chance = 0;

        void Fields(JsonFields& field);
    };

    std::vector<Probability> probabilities;

    int GetRandomAmount() const;
    int GetMaxAmount() const;
    void Fields(JsonFields& field);
};

}
