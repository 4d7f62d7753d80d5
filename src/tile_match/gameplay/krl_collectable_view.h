#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "metagame/collectables/collectable_data.h"

#include <optional>

namespace Tumbletile
{

class SpriteRenderer;

namespace MahjongCommon
{
class TileView;
}

/// A collectable that sits on a tile of the layered board. It shows while the tile is free or highlighted.
class KRLCollectableView : public Component
{
public:
    struct Wiring
    {
        Ref<SpriteRenderer> collectableSpriteRenderer;
        /// The effects before and after the reveal.
        std::vector<Ref<SceneObject>> hiddenParticles = {};
        std::vector<Ref<SceneObject>> discoverParticles = {};
    };

    explicit KRLCollectableView(Wiring wiring) : _parts(std::move(wiring)) {}

    void Initialize(CollectableData collectable, Ref<MahjongCommon::TileView> tileView, int id);

    /// Of the tile that carries it.
    int UniqueId() const { return _uniqueId; }
    const CollectableData& GetCollectableData() const { return _collectableData.value(); }
    const Ref<Collectable>& CollectableScriptable() const { return GetCollectableData().GetCollectableDefinition(); }

    void OnCollectableReveal(Vector3 collectedPosition);
    void AnimateScale(std::function<void()> onComplete);
    void DestroyCollectable();

private:
    void RefreshVisibility();
    void FollowTile(Ref<SpriteRenderer> tileRenderer);

    Wiring _parts;
    int _uniqueId = 0;
    std::optional<CollectableData> _collectableData;
    Ref<MahjongCommon::TileView> _tileView;
};

}
