/*
 * Runs a pile tile from the moment it leaves the pool until it returns, and moves it in three
 * ways: flights, nudges and glides. A nudge is a routine and a glide is a tween in the caller's
 * sequence, and starting either drops the other through DropMovements. Both write the position and
 * angle of the owner object directly. The second sprite renderer, which draws the outline, mirrors
 * the sprite, mask and sorting of the first.
 */
#include "tile_match/pile_2d/tile_view.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "metagame/collectables/collectable_data.h"
#include "runtime/random.h"

namespace Tumbletile::TripleMatch2D
{

// Clears what the last use of a pooled tile left behind before anything is set, so this also works
// for a tile that never went through OnReturnToPool.
void TileView::Initialise(const Setup& setup)
{
    OnReturnToPool();
    SetUniqueId(setup.uniqueId);
    SetSharedId(setup.sharedId);
    SetIsTarget(setup.isTarget);
    Owner()->SetLocalScale(setup.scale);
    _defaultScale = Owner()->LocalScale();
    SetPositionRotation(setup.position, setup.rotation);
    SetTarget(setup.position);
    _pinnedPosition = setup.position;
    _wiring.spriteRenderer->SetSprite(setup.sprite);
    _wiring.outlineSpriteRenderer->SetSprite(setup.sprite);
    if (!setup.outline.empty())
        _wiring.polygonCollider->SetPoints(setup.outline);
    ChangeLayer(SceneObjectLayer::InGameTile);
}

void TileView::OnReturnToPool()
{
    ResetState();
    DropMovements();
    SetOutline(false);
    _isFlyingBack = false;
    _collectableOnTile = nullptr;
    SetCollectableStatus(false);
}

const Sprite& TileView::GetSprite() const
{
    return _wiring.spriteRenderer->GetSprite();
}

void TileView::SetCollectableOnTile(std::shared_ptr<const CollectableData> collectable)
{
    _collectableOnTile = std::move(collectable);
}

// Call this after SetCollectableOnTile, which does not refresh the effect itself. The twinkle
// needs the status, a carried collectable and a match in the generic list; the null check must
// stay ahead of the search, because isCarried dereferences the collectable.
void TileView::SetCollectableStatus(bool isCollectable)
{
    _isCollectable = isCollectable;
    const auto isCarried = [this](const auto& kind) { return _collectableOnTile->IsSameCollectable(kind); };
    _wiring.genericCollectableEffect->SetActive(isCollectable && _collectableOnTile &&
                                                std::ranges::any_of(_wiring.genericCollectables, isCarried));
}

bool TileView::Outlined() const
{
    return _wiring.outlineSpriteRenderer->Enabled();
}

void TileView::SetOutline(bool outlined)
{
    _wiring.outlineSpriteRenderer->SetEnabled(outlined);
}

Vector3 TileView::GetPosition() const
{
    return Owner()->Position();
}

void TileView::SetPositionRotation(Vector3 position, float rotation)
{
    Owner()->SetPosition(position);
    Owner()->SetEulerAngles({0, 0, rotation});
}

void TileView::SetPositionZ(float z)
{
    Owner()->SetPosition(GetPosition().WithZ(z));
}

float TileView::GetRotation() const
{
    return Math::Abs(GetSignedRotation());
}

float TileView::GetSignedRotation() const
{
    // Euler angles may come back as 350, which this turns into -10; GetRotation then gives 10.
    return Math::DeltaAngle(0, Owner()->EulerAngles().z);
}

void TileView::StartAnimation(Vector3 targetPosition, float targetRotation, float duration)
{
    DropMovements();
    _nudge = StartRoutine(FakePhysicsTileAnimation({targetPosition, targetRotation}, duration));
}

Task<> TileView::FakePhysicsTileAnimation(Pose target, float duration)
{
    const Pose start = {GetPosition(), GetSignedRotation()};
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta())
    {
        const float time = elapsed / duration;
        // Even speed up to the middle, then a soft stop. Both halves give 0.5 at half time, so
        // there is no jump; at 0.75 the eased share is about 0.84. The depth follows the plain
        // time instead.
        const float eased = time <= 0.5f ? time : Math::SmoothStep(0, 1, time);
        const float z = Math::Lerp(start.position.z, target.position.z, time);
        SetPositionRotation(Lerp(start.position, target.position, eased).WithZ(z),
                            Math::Lerp(start.angle, target.angle, eased));
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1, so the exact end is set here. With a duration of 0
    // this is the whole move.
    SetPositionRotation(target.position, target.angle);
}

Tween TileView::AnimateSequence(Vector3 targetPosition, float targetAngle, float duration, const Curve& curve)
{
    DropMovements();
    // The pointer also identifies this glide: a later one allocates its own pose, so comparing
    // pointers tells them apart even when both end in the same place.
    const auto end = std::make_shared<const Pose>(Pose{targetPosition, targetAngle});
    // Taken at the call, not when the tween first runs, so a tile moved in between would jump back
    // to this pose.
    const Pose start = {GetPosition(), GetSignedRotation()};
    _glide = end;

    const auto show = [this, start, end](float share) {
        if (_glide != end)
            return;
        // The depth never overshoots, so that the pile's order settles once.
        const float z = Math::Lerp(start.position.z, end->position.z, share);
        // The curve may carry the share past 1, hence the unclamped position. DeltaAngle picks the
        // shorter turn: from 170 to -170 degrees the tile turns by 20, not by 340.
        SetPositionRotation(LerpUnclamped(start.position, end->position, share).WithZ(z),
                            start.angle + Math::DeltaAngle(start.angle, end->angle) * share);
    };
    return Tweens::Value(this, 0.0f, 1.0f, duration, show).SetEase(curve).OnComplete([this, end] {
        if (_glide == end)
            StopAnimating();
    });
}

void TileView::StopAnimating()
{
    if (_glide)
        SetPositionRotation(_glide->position, _glide->angle);
    DropMovements();
}

void TileView::DropMovements()
{
    _nudge.Stop();
    _glide = nullptr;
}

// A tile sent to the bar ends upright, while one that returns to the pile lands at a random angle.
void TileView::AnimateTile(Callback onComplete, bool isUndo)
{
    _isFlyingBack = isUndo;
    Fly(std::move(onComplete), Quaternion::Euler(0, 0, isUndo ? Random::Range(0.0f, 360.0f) : 0));
}

void TileView::SetInBottomBar(bool isInBottomBar)
{
    // Taken again on its way back: whoever waits for the undo must not wait for ever.
    if (isInBottomBar && std::exchange(_isFlyingBack, false) && IsAnimating())
        EndFlight();
    // A nudge or glide left running would keep writing its pile position over a tile that now
    // belongs to the bar.
    if (isInBottomBar)
        DropMovements();
    ITileView::SetInBottomBar(isInBottomBar);
}

void TileView::SetMaskInteraction(MaskInteraction interaction)
{
    _wiring.spriteRenderer->SetMaskInteraction(interaction);
    _wiring.outlineSpriteRenderer->SetMaskInteraction(interaction);
}

void TileView::SetSortingLayer(SortingLayer layer)
{
    _wiring.spriteRenderer->SetSortingLayer(layer);
    _wiring.outlineSpriteRenderer->SetSortingLayer(layer);
}

void TileView::SetSortingOrder(int order)
{
    _wiring.spriteRenderer->SetSortingOrder(order);
    _wiring.outlineSpriteRenderer->SetSortingOrder(order);
}

}
