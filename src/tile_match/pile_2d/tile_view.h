#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "tile_match/board/tile_view_interface.h"
#include "tile_match/pile_2d/yet_another_object_pooler.h"

namespace Tumbletile
{
class Collectable;
class PolygonCollider;
class SpriteRenderer;
}

namespace Tumbletile::TripleMatch2D
{

/// A tile of the pile. Besides flying it glides, at the spawn and in a shuffle, and is nudged when a neighbour goes.
class TileView : public ITileView, public IPoolableItem
{
public:
    struct Wiring
    {
        Ref<SpriteRenderer> spriteRenderer;
        Ref<SpriteRenderer> outlineSpriteRenderer;
        Ref<PolygonCollider> polygonCollider;
        Ref<SceneObject> genericCollectableEffect;
        /// The collectables that show that effect.
        std::vector<Ref<Collectable>> genericCollectables = {};
    };

    struct Setup
    {
        int uniqueId;
        int sharedId;
        bool isTarget;
        Vector3 position;
        float rotation;
        float scale;
        Sprite sprite;
        /// In the tile's own space. Without points the collider keeps those it has.
        std::vector<Vector2> outline = {};
    };

    explicit TileView(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialise(const Setup& setup);
    const Sprite& GetSprite() const;
    const Ref<PolygonCollider>& GetPolygonCollider() const { return _wiring.polygonCollider; }

    void SetCollectableOnTile(std::shared_ptr<const CollectableData> collectable);
    void SetCollectableStatus(bool isCollectable);
    bool IsCollectable() const { return _isCollectable; }

    bool Outlined() const;
    void SetOutline(bool outlined);

    Vector3 GetPosition() const;
    void SetPositionRotation(Vector3 position, float rotation);
    void SetPositionZ(float z);
    /// How far it is turned from upright, either way: 0 to 180 degrees.
    float GetRotation() const;
    /// The same with its sign, anticlockwise being positive.
    float GetSignedRotation() const;
    Vector3 GetPinnedPosition() const { return _pinnedPosition; }
    void SetPinnedPosition(Vector3 position) { _pinnedPosition = position; }

    /// A nudge, which replaces any running nudge or glide.
    void StartAnimation(Vector3 targetPosition, float targetRotation, float duration);
    /// A glide, to be put into the caller's sequence.
    Tween AnimateSequence(Vector3 targetPosition, float targetAngle, float duration, const Curve& curve);
    /// A nudge stops where it is, and a glide jumps to its end.
    void StopAnimating();
    bool IsPhysicsAnimating() const { return _nudge.IsRunning() || _glide != nullptr; }

    void AnimateTile(Callback onComplete, bool isUndo) override;
    void SetInBottomBar(bool isInBottomBar) override;
    void SetMaskInteraction(MaskInteraction interaction) override;
    void SetSortingLayer(SortingLayer layer) override;
    void SetSortingOrder(int order) override;
    std::shared_ptr<const CollectableData> GetCollectableOnTile() const override { return _collectableOnTile; }
    void OnReturnToPool() override;

private:
    struct Pose
    {
        Vector3 position;
        float angle;
    };

    Task<> FakePhysicsTileAnimation(Pose target, float duration);
    void DropMovements();

    Wiring _wiring;
    std::shared_ptr<const CollectableData> _collectableOnTile;
    bool _isCollectable = false;
    bool _isFlyingBack = false;
    Vector3 _pinnedPosition;
    Routine _nudge;
    /// Where the running glide ends. Its tween, which cannot leave its sequence, does nothing once this has changed.
    std::shared_ptr<const Pose> _glide;
};

using Pile = std::vector<Ref<TileView>>;

}
