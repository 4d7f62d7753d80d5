/*
 * Builds the list of tile kinds for a board, then moves chosen kinds to fixed places in it. Kinds
 * with a given amount are dealt first, and whole triples of filler kinds make up what is missing.
 * The list comes out grouped by kind, and the placing functions only swap entries, so the amount
 * of each kind stays the same.
 */
#include "tile_match/level_data/layered/tile_dealing.h"

#include "runtime/format.h"
#include "tile_match/level_data/constants.h"

namespace Tumbletile
{

namespace TileDealing
{

namespace
{

using Constants::TilesPerMatch;

constexpr int SearchedKinds = 999;

bool Holds(const std::vector<int>& list, int value)
{
    return std::ranges::find(list, value) != list.end();
}

/// A deal with the tiles that have an amount, and the kinds from which the rest may come.
struct Draft
{
    std::vector<int> deal;
    std::vector<int> fillerKinds;
    std::vector<int> suggestedKinds;
    int kindCount = 0;
};

Draft DealGivenAmounts(const OrderedMap<int, int>& objectives, const OrderedMap<int, int>& nonObjectives,
                       int uniqueTiles)
{
    Draft draft;
    for (const auto& [kind, amount] : objectives)
        draft.deal.insert(draft.deal.end(), std::max(amount, 0), kind);
    // Objectives count towards the unique kinds even when their amount is 0.
    draft.kindCount = static_cast<int>(objectives.size());
    for (const auto& [kind, amount] : nonObjectives)
    {
        // A kind without an amount is only a suggestion for the filler. Kinds with an amount are
        // dropped once the limit of unique kinds is reached.
        if (amount <= 0)
            draft.suggestedKinds.push_back(kind);
        else if (draft.kindCount < uniqueTiles)
        {
            ++draft.kindCount;
            draft.fillerKinds.push_back(kind);
            draft.deal.insert(draft.deal.end(), amount, kind);
        }
    }
    return draft;
}

void ChooseFillerKinds(Draft& draft, int needed, const OrderedMap<int, int>& objectives,
                       const std::vector<int>& kindsAlreadyChosen)
{
    const auto take = [&](int kind) {
        // New kinds go to the front, so that the filling cycle reaches them before the kinds whose
        // amount was given.
        draft.fillerKinds.insert(draft.fillerKinds.begin(), kind);
        --needed;
    };
    const auto takeIfUnused = [&](int kind) {
        if (!Holds(draft.fillerKinds, kind) && !objectives.contains(kind))
            take(kind);
    };

    for (int kind : draft.suggestedKinds)
    {
        // A suggested kind that is already dealt gives way to the next higher one that is not.
        while (Holds(draft.deal, kind))
            ++kind;
        if (needed > 0)
            take(kind);
    }
    if (needed > 0)
        std::ranges::for_each(kindsAlreadyChosen, takeIfUnused);
    for (int kind = 0; kind < SearchedKinds && needed > 0; ++kind)
        takeIfUnused(kind);
}

/// Puts `kind` at `place`, in exchange for the first tile of that kind that is not on one of the `fixedPlaces`.
void SwapInto(std::vector<int>& deal, int place, int kind, const std::vector<int>& fixedPlaces)
{
    if (deal.at(place) == kind)
        return;
    for (int source = 0; source < std::ssize(deal); ++source)
    {
        if (deal[source] == kind && !Holds(fixedPlaces, source))
        {
            std::swap(deal[source], deal[place]);
            return;
        }
    }
    throw InvalidOperationException(Format("The level has too few tiles of kind {0}.", kind));
}

}

std::vector<int> CreateTileIds(const OrderedMap<int, int>& objectives, const OrderedMap<int, int>& nonObjectives,
                               int uniqueTiles, int levelTotalTiles, const std::vector<int>& kindsAlreadyChosen)
{
    Draft draft = DealGivenAmounts(objectives, nonObjectives, uniqueTiles);
    // The division rounds down, so tiles short of a whole triple are left undealt.
    const int missingTriples = (levelTotalTiles - static_cast<int>(draft.deal.size())) / TilesPerMatch;
    if (missingTriples <= 0)
        return draft.deal;

    const int needed = uniqueTiles - draft.kindCount;
    ChooseFillerKinds(draft, needed, objectives, kindsAlreadyChosen);
    // When no new kind is needed, the cycle runs over the non-objective kinds already dealt. For
    // 30 tiles, 5 kinds, six tiles of objective 1 and three of kind 2, with nothing suggested or
    // already chosen, 7 triples are missing and 3 kinds needed: the cycle 4, 3, 0 gives kind 4
    // three triples and the others two each.
    const int cycle = needed > 0 ? needed : uniqueTiles - static_cast<int>(objectives.size());
    if (cycle < 1)
        throw ArgumentException("The level has no kind to fill its board with.");
    for (int triple = 0; triple < missingTriples; ++triple)
        draft.deal.insert(draft.deal.end(), TilesPerMatch, draft.fillerKinds.at(triple % cycle));
    return draft.deal;
}

void PlaceTutorialTriple(std::vector<int>& deal, int kind)
{
    // The deal needs at least 21 entries. Passing all three places keeps a later swap from taking
    // back a tile that is already placed.
    const std::vector<int> places = {20, 17, 15};
    for (const int place : places)
        SwapInto(deal, place, kind, places);
}

void PlaceJokers(std::vector<int>& deal, const OrderedMap<int, TileType>& predefinedSpecialTiles)
{
    // All predefined places are barred as sources, not just the jokers' own. The jokers must
    // already be in the deal, or the swap throws.
    const std::vector<int> places = predefinedSpecialTiles.Keys();
    for (auto place = places.rbegin(); place != places.rend(); ++place)
    {
        if (predefinedSpecialTiles.at(*place) == TileType::Joker)
            SwapInto(deal, *place, Constants::JOKER_SHARED_ID, places);
    }
}

}

}
