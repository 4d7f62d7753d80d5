/*
 * Moves the tokens of the river board, sinks and surfaces its islands, scrolls the view and keeps
 * the header's figures. A token gets its identity from SetData, is parked inactive in a slot by
 * PlaceBot, hops to another slot with MoveBot, and leaves through KillBot or the boat, both of
 * which return it to the pool. Movements are routines built on tweens, so a caller can wait for
 * one to end before starting the next. Since tokens are reused, StopAnimations clears what an
 * earlier movement left behind.
 */
#include "events/river/river_adventure_board_parts.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "kit/kit.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/pool/pool_manager.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

constexpr float HopSeconds = 0.4f;
constexpr float SplashSeconds = 3;

/// The top of an arc: halfway from one to the other, `lift` canvas units above the height of `base`. Measured in the
/// space of `space`, whose scale is the canvas's.
Vector3 ArcTop(const SceneObject& space, Vector3 from, Vector3 to, Vector3 base, float lift)
{
    // Working in local units keeps the lift the same at different canvas scales. From x 0 to x 200
    // with the base at height 50 and a lift of 150, the top lies at x 100, height 200.
    const Vector3 a = space.InverseTransformPoint(from);
    const Vector3 b = space.InverseTransformPoint(to);
    const float height = space.InverseTransformPoint(base).y;
    return space.TransformPoint({(a.x + b.x) / 2, height + lift, (a.z + b.z) / 2});
}

/// The first letter, whole even when it takes several bytes.
std::string InitialOf(const std::string& name)
{
    std::size_t length = 1;
    // In UTF-8 the bytes after a character's first have 10 as their top bits. "É" is 0xC3 0x89,
    // and 0x89 passes the test, so two bytes are kept.
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        ++length;
    return name.substr(0, length);
}

}

void RiverAdventureDeathSplash::OnEnable()
{
    const auto self = Owner();
    Tweens::Scale(self, 0.4f, 0);
    // OutBack overshoots 1.2 before settling on it.
    Tweens::Scale(self, 1.2f, 0.5f).SetEase(Ease::OutBack);
    // The splash returns itself to the pool, so whoever spawns it has nothing to clean up.
    Tweens::DelayedCall(this, SplashSeconds, [self] { PoolManager::Return(self); });
}

void RiverAdventureBot::SetData(RiverBot data)
{
    _data = std::move(data);
    const RiverColor& color = _data.bgColor;
    // The player's token is gold whatever colour its data holds; the others use their own colour
    // at full opacity.
    _ui.myImage->SetColor(_data.isPlayer ? Kit::ShadesOf(Tone::Gold).top : Color{color.r, color.g, color.b, 1});
    _ui.myName->SetText(_data.botName);
    _ui.playerRing->SetActive(_data.isPlayer);
    _ui.nameTag->SetActive(_data.isPlayer || _ui.alwaysShowName);
    _ui.initialText->SetText(_data.botName.empty() ? std::string() : InitialOf(_data.botName));
}

void RiverAdventureBot::PlaceBot(const Ref<SceneObject>& slot)
{
    // The token stays unseen in its slot until MoveBot activates it.
    Owner()->SetActive(false);
    Owner()->SetParent(slot, Keep::LocalPose);
    Owner()->SetAsFirstSibling();
    Owner()->SetLocalPosition({});
}

Task<> RiverAdventureBot::MoveBot(Ref<SceneObject> slot, float index, float extraHeight)
{
    const auto self = Owner();
    self->SetActive(true);
    const Vector3 target = slot->Position();
    // A random height for each hop keeps a crowd of tokens from following one identical arc.
    const auto lift = static_cast<float>(Random::Range(100, 200)) + extraHeight;
    const Vector3 top = ArcTop(*slot, self->Position(), target, target, lift);
    const bool player = _data.isPlayer;
    const int order = static_cast<int>(index);
    // Staggers the crowd: index 30 sets out 0.3 seconds after index 0.
    co_await Delay(index / 100);
    if (player)
        DezAudioManager::Get()->RiverAdventurePlayerCardMove();
    else if (order % 3 == 0)
        DezAudioManager::Get()->RiverAdventureCardMove();
    // Changes parent halfway through the 0.4 second hop, near the top of the arc. Keeping the
    // world pose prevents a visible jump.
    Tweens::DelayedCall(this, 0.2f, [self, slot] {
        self->SetParent(slot, Keep::WorldPose);
        self->SetAsFirstSibling();
    });
    co_await Tweens::Path(self, {top, target}, HopSeconds);
    // A small bounce on landing, after which the position is set to the slot's exact centre.
    co_await Tweens::LocalMoveY(self, 5, 0.1f);
    co_await Tweens::LocalMoveY(self, 0, 0.05f);
    self->SetLocalPosition({});
}

Task<> RiverAdventureBot::KillBot(Ref<SceneObject> deathPoint, Ref<SceneObject> island)
{
    const auto self = Owner();
    const Vector3 from = self->Position();
    const auto lift = static_cast<float>(Random::Range(100, 200));
    // The height is measured from the take-off point here, whereas MoveBot measures it from the
    // landing slot.
    const Vector3 top = ArcTop(*island, from, deathPoint->Position(), from, lift);
    // Not awaited, so the fade below runs alongside: it waits 0.3 seconds and takes 0.1, filling
    // the end of the 0.4 second hop.
    Tweens::Path(self, {top, deathPoint->Position()}, HopSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, self, island] {
            // The splash belongs to the island rather than the token, so it can play on after the
            // token is pooled.
            const auto splash = PoolManager::InstantiatePooledObject(_ui.deathSplash, island);
            splash->Owner()->SetPosition(self->Position());
        });
    co_await Tweens::Fade(_ui.canvasGroup, 0, 0.1f).SetDelay(0.3f);
    PoolThis();
}

void RiverAdventureBot::StopAnimations()
{
    // Tweens are registered under three targets: the object for movement, the component for the
    // delayed change of parent, and the canvas group for the fade. Each has to be killed by
    // itself.
    Tweens::Kill(Owner());
    Tweens::Kill(this);
    Tweens::Kill(_ui.canvasGroup);
    // KillBot leaves the alpha at 0, and a reused token would stay invisible without this.
    _ui.canvasGroup->SetAlpha(1);
    Owner()->SetLocalRotation(Quaternion::Identity());
}

void RiverAdventureBot::PoolThis()
{
    PoolManager::Return(Owner());
}

// Islands.

void RiverAdventureIsland::ShowHide(bool show)
{
    if (_island.islandObject)
        _island.islandObject->SetActive(show);
}

void RiverAdventureIsland::Sink()
{
    // An island without this object can't sink: it makes no sound and isn't marked as sunk.
    if (!_island.anim)
        return;
    DezAudioManager::Get()->RiverAdventureIslandOut();
    _isSinked = true;
    Tweens::Kill(_island.anim);
    // InBack swells the island slightly before it shrinks to a fifth of its size.
    Tweens::Scale(_island.anim, 0.2f, 0.6f).SetEase(Ease::InBack);
}

void RiverAdventureIsland::Surface()
{
    if (!_island.anim)
        return;
    _isSinked = false;
    // Stops a sinking still in progress, which would go on shrinking the island after the reset.
    Tweens::Kill(_island.anim);
    _island.anim->SetLocalScale(Vector3::One());
}

void RiverAdventureIsland::ToggleChest(bool isOn)
{
    if (_island.chest)
        _island.chest->SetActive(isOn);
}

Task<> RiverAdventureMovingBoat::MoveBoat(std::vector<Ref<RiverAdventureBot>> tokens)
{
    const auto boat = _ui.boatToMove;
    co_await Delay(0.2);
    co_await Tweens::Move(boat, _ui.boatEndPoint->Position(), 2.5f).SetEase(Ease::InOutSine);
    for (const auto& token : tokens)
    {
        // Empty entries are allowed in the list and skipped.
        if (token)
            token->PoolThis();
    }
    // Puts the boat back at its local origin, ready for another trip, before it is hidden.
    boat->SetLocalPosition({});
    ShowHide(false);
}

// Circles.

void RiverAdventureTierCircle::SetView(bool unreached)
{
    _ui.shadowImage->SetColor(unreached ? _ui.unReachedColor : _ui.reachedColor);
    _ui.mainImage->SetColor(unreached ? _ui.unReachedColorShadow : _ui.reachedColorShadow);
}

Task<> RiverAdventureTierCircle::MoveToReached()
{
    Tweens::Tint(_ui.shadowImage, _ui.reachedColor, 0.4f);
    // Both tints last 0.4 seconds, so waiting for this one covers the one above.
    co_await Tweens::Tint(_ui.mainImage, _ui.reachedColorShadow, 0.4f);
}

// Scrolling.

const Ref<SceneObject>& RiverAdventureScroll::SectionAnchor(int islandIndex) const
{
    switch (SectionOf(islandIndex))
    {
    case 0:
        return _ui.startingIsland;
    case 1:
        return _ui.checkpoint1;
    // Sections other than 0 and 1 all share the second checkpoint.
    default:
        return _ui.checkpoint2;
    }
}

Vector2 PositionCentering(Ui::ScrollView& view, const Ref<SceneObject>& target)
{
    // Pending layout changes are applied first, so that centring works with current sizes.
    Ui::Layout::Flush();
    Ui::RectTransform& content = *view.Content();
    const Vector2 before = content.AnchoredPosition();
    // Finds the position by really moving the content, reading where it ended up and putting it
    // back. Callers get the answer without a lasting scroll.
    view.CenterOn(Ui::RectTransform::Of(*target));
    const Vector2 after = content.AnchoredPosition();
    content.SetAnchoredPosition(before);
    return after;
}

Vector2 RiverAdventureScroll::GetNewAnchoredPos(const Ref<SceneObject>& target) const
{
    const Vector2 before = _ui.scrollRect->Content()->AnchoredPosition();
    // Only the height comes from the centring; x stays as it is, so the view never drifts
    // sideways.
    return {before.x, PositionCentering(*_ui.scrollRect, target).y};
}

void RiverAdventureScroll::SnapToPosition(const Ref<SceneObject>& target)
{
    // Leftover momentum would otherwise carry the content away from the new position.
    _ui.scrollRect->StopMovement();
    _ui.scrollRect->Content()->SetAnchoredPosition(GetNewAnchoredPos(target));
    _previousPosToScroll = target;
}

Task<> RiverAdventureScroll::ScrollToSection(int islandIndex, float changedSpeed)
{
    co_await ScrollToPosition(SectionAnchor(islandIndex), changedSpeed);
}

Task<> RiverAdventureScroll::ScrollToPosition(Ref<SceneObject> target, float changedSpeed)
{
    const Vector2 end = GetNewAnchoredPos(target);
    co_await NextFrame();
    const Ref<Ui::RectTransform> content = _ui.scrollRect->Content();
    // Read after the frame's wait, so the tween starts from where the content is now and not from
    // where it was at the call.
    const Vector2 start = content->AnchoredPosition();
    // Already there, so there is nothing to animate; the target is still recorded below.
    if (std::abs(start.y - end.y) >= 0.00001f)
    {
        _ui.scrollRect->StopMovement();
        co_await Tweens::Value<Vector2>(content, start, end, changedSpeed, [content](Vector2 position) {
            content->SetAnchoredPosition(position);
        }).SetEase(Ease::InOutSine);
    }
    _previousPosToScroll = target;
}

void RiverAdventureScroll::DisableScrolling(bool enable)
{
    // True switches the blocker on and so stops the player from scrolling; false lets them scroll
    // again.
    _ui.blocker->SetActive(enable);
}

// The header.

void RiverAdventureHeader::SeLevelText(int level)
{
    Kit::SetText(_ui.levelText, Localized("dez_river_level", "LEVEL {0}/21").With(level));
}

void RiverAdventureHeader::SetPlayersText(int players)
{
    // Remembered as the starting figure for the next AnimatePlayersText.
    _playersAmount = players;
    Kit::SetText(_ui.playerText, Localized("dez_river_players", "PLAYERS {0}/100").With(players));
}

Task<> RiverAdventureHeader::AnimatePlayersText(int currentPlayers)
{
    const int from = _playersAmount;
    co_await Tweens::Value<float>(
        this, static_cast<float>(from), static_cast<float>(currentPlayers), 0.5f, [this](float value) {
            // The tween runs in fractions, so each value is rounded to a whole player: 87.6 shows
            // as 88.
            Kit::SetText(
                _ui.playerText,
                Localized("dez_river_players", "PLAYERS {0}/100").With(static_cast<int>(std::nearbyint(value))));
        });
    // Ends on the exact count and stores it; until then _playersAmount holds the old figure.
    SetPlayersText(currentPlayers);
}

}
