/*
 * Works out which tiles a power-up takes and how a shuffle spreads the kinds, using only layer
 * records and lists of kinds. ChooseKind turns the bar's kinds into a kind and a missing amount,
 * and FetchTiles collects that many from the top layer down, starting a triple of its own when
 * there is no choice. DealKindsAnew moves kinds between tiles while the tiles keep their places.
 * Throughout, the last layer of a list is the top one.
 */
#include "tile_match/board/power_ups.h"

#include "foundation/logging/debug.h"
#include "foundation/utilities/list_extensions.h"
#include "tile_match/level_data/constants.h"

namespace Tumbletile
{

namespace PowerUps
{

namespace
{

using Constants::TilesPerMatch;

LayerDataList FromTheTop(const LayerDataList& layers)
{
    return {layers.rbegin(), layers.rend()};
}

/// The most frequent kind that does not make a triple yet.
KindChoice GetTileIdWithAmountForShuffle(const std::vector<int>& barKinds)
{
    // An id of 0 is below 1 and so counts as no choice; it stands when the bar is empty or holds
    // only finished triples.
    KindChoice choice = {.tileId = 0};
    for (const int kind : barKinds)
    {
        const int missing = TilesPerMatch - static_cast<int>(std::ranges::count(barKinds, kind));
        // The strict comparison lets the earlier kind win a tie. With three tiles to a match, a
        // bar of 4, 7, 7 first picks 4 with 2 missing, then 7 with 1 missing.
        if (missing > 0 && missing < choice.amount)
            choice = {kind, missing};
    }
    return choice;
}

/// Whether a kind with `count` tiles in the bar takes the choice from one with `chosenCount`. Magnets and bolts lean to
/// the kinds that no goal asks for any more, and everything else to the open goals.
bool Displaces(FetchTilesType purpose, bool isOpen, int count, bool isChosenOpen, int chosenCount)
{
    // Between two kinds that are both open or both closed only a higher count wins, so the earlier
    // one keeps a tie.
    if (isOpen == isChosenOpen)
        return count > chosenCount;
    // A closed kind takes over from an open one at an equal count, but an open kind cannot take
    // over from a closed one.
    if (purpose == FetchTilesType::Magnet || purpose == FetchTilesType::Lightning)
        return isChosenOpen && count >= chosenCount;
    // Here an open goal wins whatever the counts: in a bar of 7, 7, 4 with only 4 open, the single
    // 4 is chosen.
    return isOpen;
}

/// A tile to start a triple with: a target if any layer has one.
std::shared_ptr<TileData> FindSeed(const LayerDataList& layers, FetchTilesType purpose)
{
    for (const auto& layer : FromTheTop(layers))
    {
        if (auto target = layer->GetRandomTargetTile(purpose))
            return target;
    }
    std::shared_ptr<TileData> tile;
    // Without a target, the first tile with a nonzero id is taken. If no layer has one, the bottom
    // layer's answer is returned, which may be null.
    for (const auto& layer : FromTheTop(layers))
    {
        tile = layer->GetRandomTile(false);
        if (tile && tile->sharedId != 0)
            break;
    }
    return tile;
}

/// Adds tiles of a kind, from the top layer down, until `found` has `amount`.
void GetTilesToMatch(const LayerDataList& layers, int tileId, int amount, bool ignoreQuestionMark, TileDataList& found)
{
    for (const auto& layer : FromTheTop(layers))
    {
        // Tiles already in the list count, a seed included: with an amount of 3 and one seed, 2
        // more are asked for.
        const int missing = amount - static_cast<int>(found.size());
        std::ranges::copy(layer->GetTilesWithId(tileId, missing, true, ignoreQuestionMark), std::back_inserter(found));
    }
}

/// What a shuffle moves from tile to tile.
struct Face
{
    int sharedId;
    TileType tileType;
    bool isTarget;
};

std::vector<Face> FacesOf(const LayerDataList& layers)
{
    std::vector<Face> faces;
    for (const auto& layer : layers)
    {
        for (const auto& tile : layer->GetTilesInBoard())
            faces.push_back({tile->sharedId, tile->tileType, tile->isTarget});
    }
    return faces;
}

// Walks the tiles in the order FacesOf reads them. There must be at least as many faces as tiles,
// since the end of the list is not checked.
void Deal(const std::vector<Face>& faces, const LayerDataList& layers)
{
    auto face = faces.begin();
    for (const auto& layer : layers)
    {
        for (const auto& tile : layer->GetTilesInBoard())
        {
            tile->sharedId = face->sharedId;
            tile->tileType = face->tileType;
            tile->isTarget = face->isTarget;
            ++face;
        }
    }
}

}

KindChoice ChooseKind(const std::vector<int>& barKinds, FetchTilesType fetchTilesType, const IsOpenTarget& isOpenTarget)
{
    if (fetchTilesType == FetchTilesType::Shuffle)
        return GetTileIdWithAmountForShuffle(barKinds);

    OrderedMap<int, int> counts;
    int chosen = KindChoice().tileId;
    int chosenCount = 0;
    for (const int kind : barKinds)
    {
        // This is the count so far, not the total, but a repeated kind is weighed again each time
        // it turns up.
        const int count = ++counts[kind];
        // The first kind is taken outright, so isOpenTarget is not asked about the placeholder id.
        if (chosenCount == 0 || Displaces(fetchTilesType, isOpenTarget(kind), count, isOpenTarget(chosen), chosenCount))
        {
            chosen = kind;
            chosenCount = count;
        }
    }
    // An empty bar gives an id of -1 with a full match missing, which makes FetchTiles look for a
    // seed.
    return {chosen, TilesPerMatch - chosenCount};
}

TileDataList FetchTiles(const LayerDataList& layers, KindChoice choice, FetchTilesType fetchTilesType,
                        bool setInBottomBar)
{
    TileDataList tiles;
    if (choice.tileId < 1)
    {
        const auto seed = FindSeed(layers, fetchTilesType);
        if (!seed)
            return {};
        // The seed is marked as in the bar before its partners are sought; the mark is taken back
        // at the end if the caller did not want it.
        seed->SetTileInBottomBar();
        tiles.push_back(seed);
        choice.tileId = seed->sharedId;
    }
    Debug::Log(Format("Will remove tiles with id {0} and needs {1} more for {2}.", choice.tileId, choice.amount,
                      EnumName(fetchTilesType)));

    // Question tiles are admitted only in the second pass, for what the first could not fill.
    for (const bool ignoreQuestionMark : {true, false})
        GetTilesToMatch(layers, choice.tileId, choice.amount, ignoreQuestionMark, tiles);
    if (!setInBottomBar)
        std::ranges::for_each(tiles, &TileData::SetTileInBoard);
    return tiles;
}

TileDataList FindLightningTriple(const LayerDataList& layers)
{
    // Calling back() on an empty list is undefined, so this test has to come first.
    if (layers.empty())
        return {};
    if (auto filler = layers.back()->GetTripletTileDataInBoard(false); !filler.empty())
    {
        Debug::Log(Format("Will remove non target tiles with id {0} using Lightning Bolt.", filler.front()->sharedId));
        return filler;
    }
    auto targets = layers.back()->GetTripletTileDataInBoard(true);
    if (!targets.empty())
        Debug::Log(Format("Will remove target tiles with id {0} using Lightning Bolt.", targets.front()->sharedId));
    return targets;
}

void MoveQuestionMarkToEnd(TileDataList& tilesList)
{
    const auto question = std::ranges::find(tilesList, TileType::Question, &TileData::tileType);
    // An empty list ends here too, before back() is reached.
    if (question != tilesList.end())
        std::swap(*question, tilesList.back());
}

void DealKindsAnew(const LayerDataList& layers, const TileDataList& keptOnTop)
{
    std::vector<Face> faces;
    std::vector<Face> others;
    for (const Face& face : FacesOf(layers))
    {
        // The size test comes first, so front() is not called when nothing is kept. Faces are
        // matched by kind, not by tile, and those beyond the kept number join the others.
        const bool isKept = faces.size() < keptOnTop.size() && face.sharedId == keptOnTop.front()->sharedId;
        (isKept ? faces : others).push_back(face);
    }
    // Counts the faces really found, which may be fewer than keptOnTop holds.
    auto keptLeft = std::ssize(faces);
    Shuffle(others);
    faces.insert(faces.end(), others.begin(), others.end());
    // The kept faces are first in the list and the deal starts at the top, so they land in the
    // highest layers.
    Deal(faces, FromTheTop(layers));

    // Otherwise the kept tiles would always stand first in their layer.
    for (auto layer = layers.rbegin(); layer != layers.rend() && keptLeft > 0; ++layer)
    {
        auto layerFaces = FacesOf({*layer});
        Shuffle(layerFaces);
        Deal(layerFaces, {*layer});
        // With 3 kept faces and 2 tiles in the top layer, 1 is left over, so the next layer is
        // mixed as well and then the loop stops.
        keptLeft -= std::ssize(layerFaces);
    }
}

}

}
