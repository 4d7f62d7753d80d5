#pragma once

#include "engine/math/rect.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "tile_match/board/bottom_bar_tile_view.h"

namespace Tumbletile
{

class Camera;
class KRLLevelRuntimeData;
class SpriteRenderer;

namespace Ui
{
class RectTransform;
}

/// The tiles that a new tile would leave the bar with. It is among them only when they make a triple.
struct BarMatch
{
    TileViews tiles = {};
    int jokers = 0;

    bool IsTriple() const { return tiles.size() == 3; }
};

/// The row of slots that selected tiles fly into. It finds a tile's slot and its triple, and keeps the tiles packed to
/// the left. Two slots beyond the seven that are played take what arrives while a triple is still leaving.
class BottomBarManager : public Singletons::SingletonBehaviour<BottomBarManager>
{
public:
    static constexpr int LastSlotIndex = 6;

    struct Wiring
    {
        Ref<SceneObject> bottomBar;
        BottomBarSlots bottomBarSlots;
        Ref<Camera> sceneCamera;
        Ref<SpriteRenderer> tileContainer;
        Ref<SceneObject> lowOnSpaceWarn = {};
        float tabletScale = 0.82f;
        float phoneScale = 1.32f;
    };

    /// Where a tile lands, and the index from which the bar must shift right first: -1 when the slot is empty.
    struct Landing
    {
        Ref<BottomBarTileView> slot;
        int shiftIndex;
    };

    explicit BottomBarManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    static Ref<BottomBarManager> Get() { return Instance(); }

    /// From now on every change of a slot is mirrored into that board state's slot records.
    void MirrorInto(std::shared_ptr<KRLLevelRuntimeData> boardState) { _boardState = std::move(boardState); }

    /// Hidden at creation: the bar is shown only while a level is open.
    void SetShown(bool shown);
    void SetBottomBarPosOnStart(const Ref<SceneObject>& bottomHud);
    void SetBottomBarPosAndScale(Vector2 worldSize, float cameraAspect);
    float GetBottomBarDefaultScale() const { return _bottomBarDefaultScale; }
    Rect WorldRect() const;

    const BottomBarSlots& GetBottomBarSlots() const { return _wiring.bottomBarSlots; }
    int NoOfBottomBarSlots() const { return static_cast<int>(_wiring.bottomBarSlots.size()); }
    int FreeSlotCount() const;
    bool IsSlotTaken(int index) const { return static_cast<bool>(TileAt(index)); }
    TileViews GetCurrentTilesViews() const;
    bool IsAnyTileInBottomBar(const TileViews& tileViews) const;

    /// Only while a slot is free.
    Landing GetBottomBarTilePosition(const ITileView& tileView) const;
    /// Ask after the shift, and before the tile is put into the slot.
    BarMatch CheckBottomBarUponManualInsertion(const Ref<ITileView>& tileView, const BottomBarTileView& slot) const;
    BarMatch CheckBottomBarUponAutoInsertion(const Ref<ITileView>& tileView) const;

    void SetTileViewInSlot(BottomBarTileView& slot, const Ref<ITileView>& tileView);
    /// Queues a tile that a lightning bolt has picked. It never takes a slot.
    void SetTileViewInAutoSelected(const Ref<ITileView>& tileView);
    bool AutoSelectedQueueContainsTileView(int uniqueId) const;

    /// The slot at `index` keeps its tile until the caller puts the new one there.
    void ShiftListRightAtIndex(int index);
    void ShiftListLeft(const TileViews& tileViewsToRemove);
    void ShiftListLeftWhenUndo(const Ref<BottomBarTileView>& bottomBarTileViewTarget);
    void ClearAllBottomBarSlots();

protected:
    void OnAwake() override;

private:
    const Ref<ITileView>& TileAt(int index) const { return _wiring.bottomBarSlots.at(index)->TileViewHolding(); }
    void SetBottomBarPosition(float ratio);
    void SendToSlot(const Ref<ITileView>& tile, int index);
    void Pack(const TileViews& tiles);
    void ClearBottomBarSlot(int index);
    void WriteRecord(int index, int uniqueId);
    void CheckBottomBarSlotsInUse();
    void ClearAutoSelectedTile(int uniqueId);
    /// The queued tiles of a kind that still lack a third.
    TileViews OpenAutoSelectedGroup(int sharedId) const;

    Wiring _wiring;
    std::shared_ptr<KRLLevelRuntimeData> _boardState;
    Ref<Ui::RectTransform> _bottomHudRect;
    std::vector<TileViews> _autoSelectedTiles;
    float _bottomBarDefaultScale = 1;
    float _bottomBarHeight = 0;
    float _smallOffsetForBottomBar = -0.08f;
};

}
