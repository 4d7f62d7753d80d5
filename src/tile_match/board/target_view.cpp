/*
 * Shows one target kind with its remaining count, and follows the remove and undo events by
 * comparing their id with the view's own. SetupView comes first: it fills in the id, the count,
 * the icon and the slot, and leaves the view turned away with its icon and number hidden.
 * AnimateToSlot then plays the slide and the flip. OnReturnToPool clears this state so that the
 * view can be set up for another kind.
 */
#include "tile_match/board/target_view.h"

#include "engine/tween/tweens.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/level_data/animation_timings.h"

namespace Tumbletile
{

namespace
{
constexpr Vector3 DefaultRotate = {0, 0, 0};
// Edge-on to the viewer, so the icon and the number can be switched on here without a visible
// jump.
constexpr Vector3 HalfRotate = {0, -90, 0};
constexpr Vector3 FullRotate = {0, -180, 0};
}

Sprite TargetView::TileIconSprite() const
{
    return _wiring.tileIcon->GetSprite();
}

void TargetView::SetupView(int tileSharedId, int amount, Sprite tile, Ref<SceneObject> parentSlot)
{
    _tileSharedId = tileSharedId;
    _parentSlot = std::move(parentSlot);
    _wiring.tileIcon->SetSprite(std::move(tile));
    SetAmount(amount);
    Owner()->SetLocalEulerAngles(FullRotate);
    ShowFace(false);
}

Sequence TargetView::AnimateToSlot(const AnimationTimings& timings)
{
    // The turn is played as two quarter turns with ShowFace between them: a rotation time of 0.4
    // gives 0.2 to each.
    const float halfTurn = timings.topHudTimeTargetRotation / 2;
    return Sequence::Create(this)
        .AppendCallback([this] { Owner()->SetActive(true); })
        .Append(Tweens::LocalMoveX(Owner(), 0, timings.topHudTimeTargetMoveToSlot))
        .Append(Tweens::LocalRotate(Owner(), HalfRotate, halfTurn))
        .AppendCallback([this] { ShowFace(true); })
        .Append(Tweens::LocalRotate(Owner(), DefaultRotate, halfTurn))
        .Pause();
}

void TargetView::OnRemoveTargetTile(int targetTileId)
{
    if (targetTileId != _tileSharedId)
        return;
    // From 3 the count drops to 2 and the view stays; from 1 it drops to 0, and the view and its
    // slot are hidden.
    SetAmount(_currentAmount - 1);
    if (_currentAmount >= 1)
        return;
    Owner()->SetActive(false);
    if (_parentSlot)
        _parentSlot->SetActive(false);
}

void TargetView::OnUndoTargetTile(int targetTileId)
{
    if (targetTileId == _tileSharedId)
        SetAmount(_currentAmount + 1);
}

void TargetView::OnReturnToPool(const Ref<Ui::RectTransform>& outsideSlot)
{
    // Back to the initial id, so that events for the old kind no longer change the count.
    _tileSharedId = -1;
    _currentAmount = 0;
    _parentSlot = nullptr;
    Owner()->SetParent(outsideSlot->Owner(), Keep::LocalPose);
    _wiring.rectTransform->SetAnchoredPosition({});
    Owner()->SetLocalEulerAngles(DefaultRotate);
    Owner()->SetActive(false);
}

void TargetView::SetAmount(int amount)
{
    _currentAmount = amount;
    _wiring.amountText->SetText(std::to_string(amount));
}

void TargetView::ShowFace(bool shown)
{
    _wiring.tileIcon->Owner()->SetActive(shown);
    _wiring.amountText->Owner()->SetActive(shown);
}

Ref<TargetView> BuildTargetView(Ref<SceneObject> parent)
{
    // A tile's sprite has a wide margin for its shadow.
    constexpr float SpriteSize = 176;

    const auto root = Ui::Node(parent).Child("Target").Size(140).At(Ui::Anchor::Center).NoTaps();
    // The back is not part of the wiring, so ShowFace leaves it visible while the face is off.
    Kit::Icon(root, "tile", SpriteSize).Named("Back").At(Ui::Anchor::Center);
    const auto view = root.Add<TargetView>({
        .rectTransform = root,
        .tileIcon = Kit::Icon(root, "tile", SpriteSize).At(Ui::Anchor::Center),
        .amountText = Kit::Label(root, "", {.size = 56}).Size(96, 64).CenterAt(Ui::Anchor::BottomRight, {-26, 16}),
    });
    Listen(root.Object(), MahjongEventsManager::Events().onRemoveTargetTile, view, &TargetView::OnRemoveTargetTile);
    Listen(root.Object(), MahjongEventsManager::Events().onUndoTargetTile, view, &TargetView::OnUndoTargetTile);
    return view;
}

}
