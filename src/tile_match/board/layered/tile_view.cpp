/*
 * Draws one tile of the layered board with stacked sprite renderers and keeps their colours, masks
 * and sorting in step with the tile's state. BuildTileView makes the scene objects,
 * SetStartingProperties dresses them with a kind at zero alpha, and FadeInTile brings them into
 * view. From then on a change of state passes through UpdateSpriteBasedOnState, which recolours
 * the faces by the answer of LooksActive and tells listeners through AnnounceLook. ResetTile
 * strips the tile again when its own object is switched off, so the same object can be dressed for
 * another kind.
 */
#include "tile_match/board/layered/tile_view.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "level_hud/effects/krl_audio.h"
#include "tile_match/board/base_level_manager.h"
#include "tile_match/board/tile_view_selector.h"
#include "tile_match/level_data/animation_timings.h"
#include "tile_match/level_data/tile_scriptable.h"

namespace Tumbletile::MahjongCommon
{

namespace
{

constexpr Color ActiveColor = {1, 1, 1, 1};
constexpr Color InactiveColorBackground = {0.4f, 0.4f, 0.4f, 1};
// The picture is dimmed in alpha as well as in colour, so a fade-in has to stop at 0.7 for a
// dimmed tile, not at 1.
constexpr Color InactiveColorTile = {0.38f, 0.38f, 0.38f, 0.7f};
constexpr Color ActiveFadeOutColor = {1, 1, 1, 0};

// At 90 degrees the sprite is edge-on and cannot be seen, which is the moment Reveal swaps the
// picture. Going on from -90 keeps the new picture from turning up mirrored.
constexpr Vector3 HalfWayRotation = {0, 90, 0};
constexpr Vector3 HalfWayBackRotation = {0, -90, 0};
constexpr Vector3 NormalRotation = {0, 0, 0};
constexpr float HalfFlipDuration = 0.1f;

/// Makes the drawn part of a tile's sprite one unit wide, which is a cell of the grid.
constexpr float ArtScale = 1 / 1.8f;

Ref<SpriteRenderer> AddFace(const Ref<SceneObject>& tile, std::string name, Sprite sprite, Vector3 position,
                            float scale = ArtScale)
{
    const auto object = SceneObject::Create(std::move(name), tile);
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
    return object->Add<SpriteRenderer>(std::move(sprite));
}

}

// Keeps the scale that the object has at creation, because ResetTile restores it after whatever
// has scaled the tile in between.
void TileView::OnCreate()
{
    _defaultScale = Owner()->LocalScale();
    _fadeInDuration = AnimationTimings::Get()->layerMoveInGameDuration;
}

void TileView::OnDisable()
{
    // ActiveSelf stays true when only a parent was switched off. In that case the tile keeps its
    // kind and colours and can be shown again as it was.
    if (!Owner()->ActiveSelf())
        ResetTile();
}

void TileView::OnPointerDown(const Ui::PointerEvent&)
{
    // A press on a tile that may not move ends here, so it also leaves the tutorial callback
    // waiting.
    if (!IsTileEligibleForMovement())
        return;
    TileViewSelector::Get()->SelectTile(this, TileSelectionInfo::USER_TAP, true);
    InvokeAndClearTutorialCallback();
}

// Needs a non-null scriptable, which is read at once. The old state is cleared first so that the
// reset cannot undo the values set after it.
void TileView::SetStartingProperties(Ref<TileScriptable> tileScriptable, int uniqueTileId, int layerId, bool isTarget)
{
    ResetState();
    _tileScriptable = std::move(tileScriptable);
    _isHoldingCollectable = false;
    SetUniqueId(uniqueTileId);
    SetSharedId(_tileScriptable->id);
    SetType(_tileScriptable->tileType);
    SetLayerParent(layerId);
    SetIsTarget(isTarget);
    // The target is read from where the object stands now, so a caller that places the tile must
    // do so before this call.
    SetTarget(Owner()->Position());
    SetSprites(_tileScriptable->GetPicture(), false);
    // Has to follow SetSprites, which recolours the faces with visible alphas and would undo the
    // hiding.
    for (const auto& face : Faces())
        face->SetColor(ActiveFadeOutColor);
    ChangeLayer(SceneObjectLayer::InGameTile);
}

void TileView::ResetTile()
{
    ResetState();
    ResetSpriteOrder();
    Owner()->SetLocalScale(_defaultScale);
    _tileScriptable = nullptr;
    _isHoldingCollectable = false;
    _wiring.backgroundRenderer->SetEnabled(true);
    _wiring.targetBackgroundRenderer->SetEnabled(false);
    for (const auto& face : Faces())
        face->SetColor(ActiveColor);
    // Raised last, so listeners find the tile already stripped and its scriptable gone.
    OnResetTileView.Invoke();
}

// Exactly one of the two backgrounds is left enabled. A target shows its own background here only
// during a shuffle; with isShuffle false even a target starts on the plain one, and
// FadeTargetRenderer can switch it over later.
void TileView::SetSprites(Sprite active, bool isShuffle)
{
    const bool showsAsTarget = isShuffle && IsTarget();
    _wiring.tileRenderer->SetSprite(std::move(active));
    _wiring.backgroundRenderer->SetEnabled(!showsAsTarget);
    _wiring.targetBackgroundRenderer->SetEnabled(showsAsTarget);
    UpdateRenderersColor();
    AnnounceLook();
}

// Covers the tile with the given scriptable's picture but leaves _tileScriptable alone, so Reveal
// can still find the real one.
void TileView::SetAsQuestionMark(const TileScriptable& tileScriptable)
{
    SetType(TileType::Question);
    _wiring.tileRenderer->SetSprite(tileScriptable.GetPicture());
}

const std::string& TileView::TileName() const
{
    return _wiring.tileRenderer->GetSprite().Name();
}

// Needs _tileScriptable to be set. The picture is captured by value up front, so a ResetTile
// during the flip does not take it from the callback. The tile's type is left as it is.
void TileView::Reveal(bool instant)
{
    const auto showPicture = [this, picture = _tileScriptable->GetPicture()] {
        _wiring.tileRenderer->SetSprite(picture);
    };
    if (instant)
    {
        showPicture();
        return;
    }
    // The turn runs from 0 to 90 degrees in 0.1 s, swaps the picture, jumps to -90 and returns to
    // 0 in another 0.1 s, so the whole flip takes 0.2 s.
    Sequence::Create(this)
        .AppendCallback([] { KrlAudio::Get()->TileReveal(); })
        .Append(Tweens::LocalRotate(Owner(), HalfWayRotation, HalfFlipDuration))
        .AppendCallback(showPicture)
        .AppendCallback([this] { Owner()->SetLocalEulerAngles(HalfWayBackRotation); })
        .Append(Tweens::LocalRotate(Owner(), NormalRotation, HalfFlipDuration))
        .OnComplete([this] { Owner()->SetLocalEulerAngles(NormalRotation); });
}

void TileView::AnimateTile(Callback onComplete, bool)
{
    // For a tile that is inactive in the scene nothing flies, and onComplete is not run.
    if (!Owner()->ActiveInHierarchy())
        return;
    if (IsInTutorial())
        UpdateSpriteOrder();
    if (_isHoldingCollectable)
    {
        BaseLevelManager::Get()->CollectCollectable(*this);
        // Comes after the collecting because a held collectable dims the tile, and
        // OnGetCollectable may just have cleared that flag.
        UpdateSpriteBasedOnState(true);
    }
    Fly(std::move(onComplete), std::nullopt);
}

// A tile that gives up its collectable here is drawn twice, once dimmed and once after the flag
// may have changed. The inner call passes false, so the recursion is one level deep.
void TileView::UpdateSpriteBasedOnState(bool checkForCollectables)
{
    UpdateRenderersColor();
    AnnounceLook();
    if (checkForCollectables && _isHoldingCollectable && (GetCanMove() || GetIsHighlighted()))
    {
        BaseLevelManager::Get()->CollectCollectable(*this);
        // Not asked again: a manager with no collectable for this tile leaves the flag set, and would be asked forever.
        UpdateSpriteBasedOnState(false);
    }
}

void TileView::SetHighlighted(bool isHighlighted)
{
    // The flag must be stored before the redraw, since both LooksActive and the collectable test
    // read it.
    ITileView::SetHighlighted(isHighlighted);
    UpdateSpriteBasedOnState(true);
}

void TileView::SetMaskInteraction(MaskInteraction interaction)
{
    for (const auto& face : Faces())
        face->SetMaskInteraction(interaction);
    AnnounceLook();
}

void TileView::SetSortingLayer(SortingLayer layer)
{
    // Differs from Faces: the root's own renderer is included and the shadow is not.
    for (const auto& renderer : {_wiring.ownSpriteRenderer, _wiring.backgroundRenderer,
                                 _wiring.targetBackgroundRenderer, _wiring.tileRenderer})
        renderer->SetSortingLayer(layer);
    AnnounceLook();
}

void TileView::UpdateSpriteOrder()
{
    // The parent's depth gives the order, cut to a whole number: z of -1.5 gives 15 for the
    // backgrounds and 16 for the picture, and 0.25 gives 2 and 3. Parents less than 0.1 apart in
    // depth can therefore get the same order.
    const int order = static_cast<int>(Math::Abs(Owner()->Parent()->Position().z) * 10);
    SetSpriteOrders(order, order + 1);
}

void TileView::ResetSpriteOrder()
{
    SetSpriteOrders(0, 0);
}

void TileView::SetSpriteOrders(int background, int picture)
{
    _wiring.ownSpriteRenderer->SetSortingOrder(background);
    _wiring.backgroundRenderer->SetSortingOrder(background);
    _wiring.targetBackgroundRenderer->SetSortingOrder(background);
    _wiring.tileRenderer->SetSortingOrder(picture);
    AnnounceLook();
}

void TileView::UpdateTargetBackgroundSprite(bool showAsGolden)
{
    // Changes only which sprite the target background holds; whether it is visible is decided by
    // SetSprites, ResetTile and FadeTargetRenderer.
    _wiring.targetBackgroundRenderer->SetSprite(showAsGolden ? _wiring.goldenTargetBackgroundSprite
                                                             : _wiring.normalBackgroundSprite);
}

void TileView::SetAlphaOnRenderers(float alpha)
{
    for (const auto& face : Faces())
        face->SetAlpha(alpha);
}

Sequence TileView::FadeInTile()
{
    // Ends at the alphas UpdateRenderersColor would set: backgrounds are opaque either way, while
    // the picture ends at 1 or, when dimmed, at 0.7.
    return FadeTo(1, LooksActive() ? ActiveColor.a : InactiveColorTile.a);
}

Sequence TileView::FadeOutTile()
{
    return FadeTo(0, 0);
}

Sequence TileView::FadeTo(float backgroundAlpha, float pictureAlpha)
{
    const Sequence fade = Sequence::Create(this);
    // Every fade is inserted at time 0, so the faces change together. A disabled background is
    // faded too and has the right alpha if it is enabled later.
    for (const auto& face : Faces())
        fade.Insert(0,
                    Tweens::Fade(face, face == _wiring.tileRenderer ? pictureAlpha : backgroundAlpha, _fadeInDuration));
    return fade;
}

// The plain background stays on beneath until the target background is opaque, so the board does
// not show through the tile during the fade.
Tween TileView::FadeTargetRenderer()
{
    return Tweens::Fade(_wiring.targetBackgroundRenderer, 1, _fadeInDuration)
        .From(0.0f)
        .OnStart([this] { _wiring.targetBackgroundRenderer->SetEnabled(true); })
        .OnComplete([this] { _wiring.backgroundRenderer->SetEnabled(false); });
}

std::array<Ref<SpriteRenderer>, 4> TileView::Faces() const
{
    return {_wiring.shadowRenderer, _wiring.backgroundRenderer, _wiring.targetBackgroundRenderer, _wiring.tileRenderer};
}

bool TileView::LooksActive() const
{
    // A held collectable outweighs the rest: even a highlighted tile stays dimmed until it is
    // given up.
    return (GetCanMove() || IsInBottomBar() || GetIsHighlighted()) && !_isHoldingCollectable;
}

// Sets whole colours, alpha included, so it also makes a faded-out tile visible again. The shadow
// is not touched.
void TileView::UpdateRenderersColor()
{
    const bool active = LooksActive();
    _wiring.tileRenderer->SetColor(active ? ActiveColor : InactiveColorTile);
    _wiring.backgroundRenderer->SetColor(active ? ActiveColor : InactiveColorBackground);
    _wiring.targetBackgroundRenderer->SetColor(active ? ActiveColor : InactiveColorBackground);
}

void TileView::AnnounceLook() const
{
    OnChangeSpriteRenderer.Invoke(_wiring.tileRenderer);
}

Ref<TileView> BuildTileView(Ref<SceneObject> parent)
{
    // Made on the first call and shared by the tiles built later. The golden and shadow sprites
    // are tinted from the same blank, so the three have one size.
    static const Sprite blank = Sprite::Load("tile");
    static const Sprite golden = Sprite::Compose(blank.Size(), {{.sprite = blank, .tint = Color::Hex(0xFFDB57)}});
    static const Sprite shadow = Sprite::Compose(blank.Size(), {{.sprite = blank, .tint = Color::Hex(0x10163A, 0.3f)}});

    const auto root = SceneObject::Create("LayeredTile", parent);
    // Collider and TileView sit on the same object, so a physics hit on the tile leads straight to
    // its view.
    root->Add<BoxCollider>();
    // The initialisers must keep the field order of Wiring. Small steps in z separate the faces,
    // from the picture at -0.002 to the shadow at 0.001.
    return root->Add<TileView>({
        .backgroundRenderer = AddFace(root, "Background", blank, {0, 0, 0}),
        .targetBackgroundRenderer = AddFace(root, "TargetBackground", golden, {0, 0, -0.001f}),
        .tileRenderer = AddFace(root, "Picture", {}, {0, 0.04f, -0.002f}),
        .shadowRenderer = AddFace(root, "Shadow", shadow, {0.04f, -0.06f, 0.001f}),
        .ownSpriteRenderer = root->Add<SpriteRenderer>(),
        .goldenTargetBackgroundSprite = golden,
        .normalBackgroundSprite = blank,
    });
}

}
