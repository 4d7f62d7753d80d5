/*
 * Declares a reusable board tile that combines the shared tile state of ITileView with its own
 * renderers and press handling. The renderers arrive once through Wiring, while the scriptable and
 * the collectable flag change with each use. Setters here that only store a value do not redraw;
 * the picture follows with SetSprites or Reveal, and the dimming with UpdateSpriteBasedOnState.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "runtime/event.h"
#include "tile_match/board/tile_view_interface.h"

#include <array>

namespace Tumbletile
{
class SpriteRenderer;
class TileScriptable;
}

namespace Tumbletile::MahjongCommon
{

/// A tile of the layered board, which is dimmed while a higher layer blocks it.
class TileView : public ITileView, public Ui::IPressHandler
{
public:
    // The renderers must not be null, as the methods use them without a check.
    struct Wiring
    {
        Ref<SpriteRenderer> backgroundRenderer;
        Ref<SpriteRenderer> targetBackgroundRenderer;
        Ref<SpriteRenderer> tileRenderer;
        Ref<SpriteRenderer> shadowRenderer;
        // Sits on the tile's root object. It follows the sorting order and layer but is not
        // coloured, faded or masked with the faces.
        Ref<SpriteRenderer> ownSpriteRenderer;
        Sprite goldenTargetBackgroundSprite;
        Sprite normalBackgroundSprite;
    };

    /// Raised with the picture's renderer whenever the tile's look changes.
    Event<Ref<SpriteRenderer>> OnChangeSpriteRenderer;
    Event<> OnResetTileView;

    explicit TileView(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Leaves the tile invisible until it is faded in.
    void SetStartingProperties(Ref<TileScriptable> tileScriptable, int uniqueTileId, int layerId, bool isTarget);
    // The picture on screen stays the old one until SetSprites or Reveal replaces it.
    void ChangeTileScriptable(Ref<TileScriptable> tileScriptable) { _tileScriptable = std::move(tileScriptable); }
    void SetSprites(Sprite active, bool isShuffle);
    void SetAsQuestionMark(const TileScriptable& tileScriptable);
    const std::string& TileName() const;
    void ResetTile();

    bool IsHoldingCollectable() const { return _isHoldingCollectable; }
    // Does not recolour the tile, although the flag decides whether it looks dimmed; call
    // UpdateSpriteBasedOnState afterwards.
    void SetIsHoldingCollectable(bool isHolding) { _isHoldingCollectable = isHolding; }

    void UpdateSpriteOrder();
    void ResetSpriteOrder();
    void UpdateTargetBackgroundSprite(bool showAsGolden);
    void SetAlphaOnRenderers(float alpha);
    Sequence FadeInTile();
    Sequence FadeOutTile();
    Tween FadeTargetRenderer();

    void AnimateTile(Callback onComplete, bool isUndo) override;
    void SetMaskInteraction(MaskInteraction interaction) override;
    void SetSortingLayer(SortingLayer layer) override;
    void SetHighlighted(bool isHighlighted) override;
    void UpdateSpriteBasedOnState(bool checkForCollectables) override;
    void Reveal(bool instant) override;
    // Only clears the flag. The redraw is left to the code that asked for the collecting, as in
    // UpdateSpriteBasedOnState.
    void OnGetCollectable() override { _isHoldingCollectable = false; }

    void OnPointerDown(const Ui::PointerEvent& event) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    /// The renderers that fade and are masked, the picture last.
    std::array<Ref<SpriteRenderer>, 4> Faces() const;
    // True for a tile that can move, is in the bottom bar or is highlighted, unless it holds a
    // collectable.
    bool LooksActive() const;
    void UpdateRenderersColor();
    void SetSpriteOrders(int background, int picture);
    Sequence FadeTo(float backgroundAlpha, float pictureAlpha);
    void AnnounceLook() const;

    Wiring _wiring;
    // Null after ResetTile until a new one is set; Reveal must not be called in between.
    Ref<TileScriptable> _tileScriptable;
    bool _isHoldingCollectable = false;
    // Read from the animation timings in OnCreate; fades made before that would have no length.
    float _fadeInDuration = 0;
};

Ref<TileView> BuildTileView(Ref<SceneObject> parent);

}
