/*
 * Runs the row of slots under the board: where a tile lands, whether it completes a triple, how
 * the others make room or close up, and how the bar is fitted to the screen. Changes to single
 * slots go through methods that also update the saved record and the low-space warning. Tiles
 * selected automatically are queued in groups by kind, and the match checks count them along with
 * the bar. OnAwake has to run before the bar is placed, since it measures the height and picks the
 * scale that placing uses.
 */
#include "tile_match/board/bottom_bar_manager.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "platform/native/native.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/pile_2d/gameplay_configuration.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

// The visible world size at which the bar keeps its default scale.
constexpr float YWorldSizeReference = 12.2f;
constexpr float XWorldSizeReference = 6.87324f;
/// From this aspect on, the bar's size follows the screen's height instead of its width.
constexpr float WideAspect = 0.6f;
/// With so many tiles in the bar, a new one completes a triple.
constexpr std::size_t Pair = 2;

bool IsJoker(const ITileView& tile)
{
    return tile.Type() == TileType::Joker;
}

bool Holds(const TileViews& tiles, const Ref<ITileView>& tile)
{
    return std::ranges::find(tiles, tile) != tiles.end();
}

/// Adds a tile of the bar to a match that still needs one. False ends the search.
bool Take(BarMatch& match, const Ref<ITileView>& tile)
{
    // A tile that is already leaving ends the search just as a full match does, so tiles beyond it
    // are not considered.
    if (match.tiles.size() == Pair || tile->GetToBeRemoved())
        return false;
    match.tiles.push_back(tile);
    match.jokers += IsJoker(*tile) ? 1 : 0;
    return true;
}

}

void BottomBarManager::OnAwake()
{
    _bottomBarHeight = _wiring.tileContainer->Size().y;
    _wiring.tileContainer->SetColor(GameplayConfiguration::Get().tileContainerBackgroundColor);
    _bottomBarDefaultScale = Native::IsTablet() ? _wiring.tabletScale : _wiring.phoneScale;
    _wiring.bottomBar->SetLocalScale(_bottomBarDefaultScale);
    // Scaled in place, so this must run only once.
    _smallOffsetForBottomBar *= _bottomBarDefaultScale;
    SetShown(false);
}

void BottomBarManager::SetShown(bool shown)
{
    // Its size and place still count while it is hidden: the pile is fitted above it.
    _wiring.tileContainer->Owner()->SetActive(shown);
}

void BottomBarManager::SetBottomBarPosOnStart(const Ref<SceneObject>& bottomHud)
{
    _bottomHudRect = bottomHud->Get<Ui::RectTransform>();
    SetBottomBarPosition(1);
}

void BottomBarManager::SetBottomBarPosAndScale(Vector2 worldSize, float cameraAspect)
{
    // A world 24.4 high at an aspect of 0.7 gives a ratio of 2, while one 6.87324 wide at an
    // aspect of 0.5 gives 1.
    const float ratio =
        cameraAspect >= WideAspect ? worldSize.y / YWorldSizeReference : worldSize.x / XWorldSizeReference;
    _wiring.bottomBar->SetLocalScale(ratio * _bottomBarDefaultScale);
    SetBottomBarPosition(ratio);
}

void BottomBarManager::SetBottomBarPosition(float ratio)
{
    // Until SetBottomBarPosOnStart has supplied the HUD, the bar can be scaled but stays where it
    // is.
    if (!_bottomHudRect)
        return;
    // The middle of the screen at the HUD's top edge, turned into a world point for the bar to sit
    // above.
    const Vector2 screenPoint = {Screen::Size().x / 2, _bottomHudRect->ScreenRect().YMax()};
    const Vector3 hudTop = _wiring.sceneCamera->ScreenToWorldPoint(screenPoint);
    const float lift = (_bottomBarHeight * 0.6f + _smallOffsetForBottomBar) * ratio;
    _wiring.bottomBar->SetPosition({hudTop.x - 0.04f, hudTop.y + lift, _wiring.bottomBar->Position().z});
}

Rect BottomBarManager::WorldRect() const
{
    return _wiring.tileContainer->WorldBounds().XY();
}

int BottomBarManager::FreeSlotCount() const
{
    // Tiles waiting to be removed still hold their slots, so they count as used.
    return NoOfBottomBarSlots() - static_cast<int>(GetCurrentTilesViews().size());
}

// The tiles come in slot order with the gaps left out, which is what Pack needs to close them.
TileViews BottomBarManager::GetCurrentTilesViews() const
{
    TileViews tiles;
    for (const auto& slot : _wiring.bottomBarSlots)
    {
        if (slot->TileViewHolding())
            tiles.push_back(slot->TileViewHolding());
    }
    return tiles;
}

bool BottomBarManager::IsAnyTileInBottomBar(const TileViews& tileViews) const
{
    return std::ranges::any_of(GetCurrentTilesViews(), [&](const auto& tile) { return Holds(tileViews, tile); });
}

// A tile lands right after the last of its kind, or in the first empty slot. With A A B in the
// bar, a new A gets slot 2; the returned index is 2 because B is there and has to shift right. If
// one of those A tiles is already leaving, the new one goes to slot 3 instead, and the index is -1
// as nothing has to move.
BottomBarManager::Landing BottomBarManager::GetBottomBarTilePosition(const ITileView& tileView) const
{
    int firstEmpty = 0;
    int lastSame = -1;
    bool pending = false;
    for (; firstEmpty < NoOfBottomBarSlots() && TileAt(firstEmpty); ++firstEmpty)
    {
        if (TileAt(firstEmpty)->SharedId() != tileView.SharedId())
            continue;
        lastSame = firstEmpty;
        pending = pending || TileAt(firstEmpty)->GetToBeRemoved();
    }
    const int index = lastSame < 0 || pending ? firstEmpty : lastSame + 1;
    return {_wiring.bottomBarSlots.at(index), TileAt(index) ? index : -1};
}

// Searches for two partners: first leftwards from the slot for the same kind or jokers, then
// rightwards for jokers alone, then in the auto-selected queue. A, joker, then a new A gives a
// match of three with one joker. The list returned holds no tiles, one or three, so callers must
// check for a full triple.
BarMatch BottomBarManager::CheckBottomBarUponManualInsertion(const Ref<ITileView>& tileView,
                                                             const BottomBarTileView& slot) const
{
    BarMatch match;
    // A tile in the first slot or a joker starts no match.
    if (slot.Pos() <= 0 || IsJoker(*tileView))
        return match;

    for (int index = slot.Pos() - 1; index >= 0; --index)
    {
        const auto& tile = TileAt(index);
        // Empty slots and other kinds are stepped over; the loop ends early only when Take refuses
        // a tile.
        if (tile && (IsJoker(*tile) || tile->SharedId() == tileView->SharedId()) && !Take(match, tile))
            break;
    }
    if (match.tiles.size() != Pair)
    {
        for (int index = slot.Pos() + 1; index < NoOfBottomBarSlots(); ++index)
        {
            if (TileAt(index) && IsJoker(*TileAt(index)) && !Take(match, TileAt(index)))
                break;
        }
        for (const auto& queued : OpenAutoSelectedGroup(tileView->SharedId()))
        {
            if (match.tiles.size() < Pair)
                match.tiles.push_back(queued);
        }
    }
    if (match.tiles.size() == Pair)
        match.tiles.push_back(tileView);
    return match;
}

// Starts from the queued tiles of this kind and fills up from the bar, right to left. Two queued
// tiles complete the triple without the bar. The new tile must not be in the queue yet, or it
// would be counted twice. Jokers get no special treatment here.
BarMatch BottomBarManager::CheckBottomBarUponAutoInsertion(const Ref<ITileView>& tileView) const
{
    BarMatch match = {.tiles = OpenAutoSelectedGroup(tileView->SharedId())};
    for (int index = NoOfBottomBarSlots() - 1; index >= 0; --index)
    {
        if (TileAt(index) && TileAt(index)->SharedId() == tileView->SharedId() && !Take(match, TileAt(index)))
            break;
    }
    if (match.tiles.size() == Pair)
        match.tiles.push_back(tileView);
    return {.tiles = match.tiles};
}

void BottomBarManager::SetTileViewInSlot(BottomBarTileView& slot, const Ref<ITileView>& tileView)
{
    slot.SetTile(tileView);
    // An empty reference is allowed and is recorded as an empty slot.
    WriteRecord(slot.Pos(), tileView ? tileView->UniqueId() : BottomBarSlotData::Empty);
    CheckBottomBarSlotsInUse();
}

void BottomBarManager::ClearBottomBarSlot(int index)
{
    _wiring.bottomBarSlots.at(index)->ClearTile();
    WriteRecord(index, BottomBarSlotData::Empty);
    CheckBottomBarSlotsInUse();
}

void BottomBarManager::WriteRecord(int index, int uniqueId)
{
    if (_boardState)
        _boardState->bottomBarSlotsData.at(index).SetId(uniqueId);
}

// The slot the tile came from is not cleared, so the caller has to overwrite or clear it.
void BottomBarManager::SendToSlot(const Ref<ITileView>& tile, int index)
{
    const auto& slot = _wiring.bottomBarSlots.at(index);
    SetTileViewInSlot(*slot, tile);
    tile->SetTarget(slot->Owner()->Position(), slot);
    tile->AnimateTile({}, false);
}

void BottomBarManager::ShiftListRightAtIndex(int index)
{
    // A tap shifts into the overflow slots as well, or it would push the seventh tile out while a triple is leaving.
    for (int slot = NoOfBottomBarSlots() - 1; slot > index; --slot)
    {
        if (const auto tile = TileAt(slot - 1))
            SendToSlot(tile, slot);
    }
}

void BottomBarManager::ShiftListLeft(const TileViews& tileViewsToRemove)
{
    // The tiles also leave the queue, or they would count towards later matches.
    for (const auto& tile : tileViewsToRemove)
        ClearAutoSelectedTile(tile->UniqueId());
    TileViews remaining = GetCurrentTilesViews();
    std::erase_if(remaining, [&](const auto& tile) { return Holds(tileViewsToRemove, tile); });
    Pack(remaining);
}

void BottomBarManager::ShiftListLeftWhenUndo(const Ref<BottomBarTileView>& bottomBarTileViewTarget)
{
    // Only the slot is emptied here. Pack then brings its record up to date, by moving a later
    // tile in or by clearing it.
    bottomBarTileViewTarget->ClearTile();
    Pack(GetCurrentTilesViews());
}

// Expects a copy of the tiles in their new order, since slots are overwritten on the way. Taking B
// B B out of A B B B C leaves A C: A stays without a new animation, C moves to slot 1, and the
// slots after it are cleared.
void BottomBarManager::Pack(const TileViews& tiles)
{
    for (int index = 0; index < NoOfBottomBarSlots(); ++index)
    {
        if (index >= std::ssize(tiles))
            ClearBottomBarSlot(index);
        else if (TileAt(index) != tiles[index])
            SendToSlot(tiles[index], index);
    }
}

void BottomBarManager::ClearAllBottomBarSlots()
{
    // The slots are cleared directly, so the saved records are left as they are.
    for (const auto& slot : _wiring.bottomBarSlots)
        slot->ClearTile();
    _autoSelectedTiles.clear();
    CheckBottomBarSlotsInUse();
}

void BottomBarManager::CheckBottomBarSlotsInUse()
{
    if (_wiring.lowOnSpaceWarn)
        _wiring.lowOnSpaceWarn->SetActive(NoOfBottomBarSlots() - FreeSlotCount() >= LastSlotIndex);
}

void BottomBarManager::SetTileViewInAutoSelected(const Ref<ITileView>& tileView)
{
    for (TileViews& group : _autoSelectedTiles)
    {
        // A group takes tiles of one kind until it has three. It is then closed, and the next tile
        // of that kind starts another group.
        if (group.size() <= Pair && group.front()->SharedId() == tileView->SharedId())
        {
            group.push_back(tileView);
            return;
        }
    }
    _autoSelectedTiles.push_back({tileView});
}

TileViews BottomBarManager::OpenAutoSelectedGroup(int sharedId) const
{
    for (const TileViews& group : _autoSelectedTiles)
    {
        if (group.size() <= Pair && group.front()->SharedId() == sharedId)
            return group;
    }
    return {};
}

bool BottomBarManager::AutoSelectedQueueContainsTileView(int uniqueId) const
{
    return std::ranges::any_of(_autoSelectedTiles, [&](const TileViews& group) {
        return std::ranges::any_of(group, [&](const auto& tile) { return tile->UniqueId() == uniqueId; });
    });
}

void BottomBarManager::ClearAutoSelectedTile(int uniqueId)
{
    for (TileViews& group : _autoSelectedTiles)
        std::erase_if(group, [&](const auto& tile) { return tile->UniqueId() == uniqueId; });
    // Empty groups must go, because the other methods read a group's front() without checking.
    std::erase_if(_autoSelectedTiles, [](const TileViews& group) { return group.empty(); });
}

}
