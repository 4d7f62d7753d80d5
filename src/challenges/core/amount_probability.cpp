/*
 * Draws from a weighted table of amounts, finds its largest amount and reads it from JSON.
 */
#include "challenges/core/amount_probability.h"

#include "challenges/core/weighted_draw.h"
#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

int AmountProbability::GetRandomAmount() const
{
    return WeightedDraw(probabilities, &Probability::chance).amount;
}

int AmountProbability::GetMaxAmount() const
{
    // Starting from the first entry, not from 0, also suits negative amounts, and at() throws when
    // there is none. Chances play no part: 1, 3 and 2 give 3.
    int most = probabilities.at(0).amount;
    for (const Probability& probability : probabilities)
        most = std::max(most, probability.amount);
    return most;
}

void AmountProbability::Probability::Fields(JsonFields& field)
{
    field.Required("amount", amount);
    field.Required("chance", chance);
}

void AmountProbability::Fields(JsonFields& field)
{
    field.Required("probabilities", probabilities);
}

}
