/*
 * Shows a collectable's icon on a tile and keeps it in step with that tile through two of the
 * tile's events: a change of its renderer updates the icon, and a reset destroys the collectable.
 * Initialize must come first, since the visibility test reads the tile.
 */
#include "tile_match/gameplay/krl_collectable_view.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "tile_match/board/layered/tile_view.h"

namespace Tumbletile
{

namespace
{

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const auto& object : objects)
        object->SetActive(active);
}

}

void KRLCollectableView::Initialize(CollectableData collectable, Ref<MahjongCommon::TileView> tileView, int id)
{
    _uniqueId = id;
    _tileView = std::move(tileView);
    _tileView->OnChangeSpriteRenderer.Add(this, &KRLCollectableView::FollowTile);
    _tileView->OnResetTileView.Add(this, &KRLCollectableView::DestroyCollectable);
    // The icon is taken before the data is moved into the member on the next line.
    _parts.collectableSpriteRenderer->SetSprite(collectable.Icon());
    _collectableData = std::move(collectable);
    RefreshVisibility();
    SetAllActive(_parts.hiddenParticles, true);
}

void KRLCollectableView::OnCollectableReveal(Vector3)
{
    SetAllActive(_parts.hiddenParticles, false);
    SetAllActive(_parts.discoverParticles, true);
}

void KRLCollectableView::AnimateScale(std::function<void()> onComplete)
{
    // OutBack overshoots, so the scale passes 1.2 for a moment before it settles there.
    Tweens::Scale(Owner(), 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(std::move(onComplete));
}

void KRLCollectableView::DestroyCollectable()
{
    // The handlers come off before the object goes, so the tile cannot call a destroyed view. The
    // tile is empty if Initialize never ran.
    if (_tileView)
    {
        _tileView->OnChangeSpriteRenderer.Remove(this, &KRLCollectableView::FollowTile);
        _tileView->OnResetTileView.Remove(this, &KRLCollectableView::DestroyCollectable);
    }
    Owner()->Destroy();
}

void KRLCollectableView::RefreshVisibility()
{
    _parts.collectableSpriteRenderer->SetEnabled(_tileView->GetCanMove() || _tileView->GetIsHighlighted());
}

// Copies order, layer and masking from the tile's renderer, so the icon is sorted and masked along
// with its tile.
void KRLCollectableView::FollowTile(Ref<SpriteRenderer> tileRenderer)
{
    RefreshVisibility();
    SpriteRenderer& icon = *_parts.collectableSpriteRenderer;
    icon.SetColor({});
    icon.SetSortingOrder(tileRenderer->SortingOrder());
    icon.SetSortingLayer(tileRenderer->GetSortingLayer());
    icon.SetMaskInteraction(tileRenderer->GetMaskInteraction());
}

}
