/*
 * Drives three independent displays: a band with text and mascot, two balloons, and an arrow.
 * Targets are turned into points within the parent canvas. Balloons and the arrow are placed once,
 * when shown, while the band's height is recomputed on each late update from a stored function.
 * The band also has a running sequence for its fade and mascot, and a routine that reveals its
 * text; showing or hiding it first stops what the previous message left running. OnCreate must run
 * first, since it makes the mascot.
 */
#include "level_hud/tutorial/tutorial_messages_module.h"

#include "engine/animation/animator.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/utilities/layout_extensions.h"
#include "kit/canvases.h"
#include "level_hud/hud_canvas.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/strings.h"
#include "ui_toolkit/helpers/rect_transform_adapter.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using Distance = TutorialMessagesModule::Distance;

float BalloonDistance(Distance distance)
{
    // Indexed by the enum's value, so the order must stay SHORT, MEDIUM, LONG, NONE.
    constexpr float Units[] = {40, 80, 160, 0};
    return Units[static_cast<int>(distance)];
}

float RectMessageDistance(Distance distance)
{
    constexpr float Units[] = {80, 160, 240, 0};
    return Units[static_cast<int>(distance)];
}

float SignOf(RectMessagePosition position)
{
    // Follows the order ABOVE, BELOW, CENTER. The zero for CENTER cancels the distance and lays
    // the band on the target itself.
    constexpr float Signs[] = {1, -1, 0};
    return Signs[static_cast<int>(position)];
}

Vector2 PivotPoint(BalloonPivot pivot, float cornerInset)
{
    // CENTER comes after the six edge pivots and would otherwise be taken for a left one, since 6
    // % 3 is 0.
    if (pivot == BalloonPivot::CENTER)
        return Ui::Anchor::Center;
    // The six edge pivots form two rows of three. With an inset of 0.2, BOTTOM_LEFT has the value
    // 3, so it takes column 0 and lies past TOP_RIGHT, which gives {0.2, 0}.
    const float columns[] = {cornerInset, 0.5f, 1 - cornerInset};
    return {columns[static_cast<int>(pivot) % 3], pivot <= BalloonPivot::TOP_RIGHT ? 1.0f : 0.0f};
}

/// In a level a dialog may open over the message; elsewhere the message speaks about a dialog.
int MessageOrder()
{
    constexpr int AboveTheHud = 30;
    return DataManager::Get()->LevelIsActive() ? Kit::OrderOf(Kit::Layer::Hud) + AboveTheHud
                                               : Kit::OrderOf(Kit::Layer::Tutorial);
}

}

std::vector<std::string> SplitForReveal(std::string_view text)
{
    // For "a<b>c</b>d" the first "<" is at 1 and the last ">" at 8, so the pieces are "a",
    // "<b>c</b>" and "d". Half a tag is thus never put on the label.
    const std::size_t open = text.find('<');
    const std::size_t close = text.rfind('>');
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The first "<" itself does not count as inside, so it begins the piece that the rest of
        // the markup joins. Without a "<", open is npos and no index exceeds it.
        const bool isInsideMarkup = close != std::string_view::npos && i > open && i <= close;
        // The first byte needs a piece whatever it is, as back() on an empty vector is undefined.
        if (pieces.empty() || (Strings::StartsCharacter(text[i]) && !isInsideMarkup))
            pieces.emplace_back();
        pieces.back() += text[i];
    }
    return pieces;
}

void TutorialMessagesModule::OnCreate()
{
    // The mascot must exist before any message can play one of its clips.
    _mascotArmature = Instantiate(GameConfiguration::Get().mascotArmatureTemplate, _parts.mascotParent);
    // Sets the alpha to zero, so that HideAll finds the band already invisible and puts it away
    // without a fade.
    PutRectMessageAway();
    HideAll();
}

Vector2 TutorialMessagesModule::PointOf(const Ref<SceneObject>& target) const
{
    return PointWithin(*_parts.parentCanvasTransform, target);
}

void TutorialMessagesModule::ShowRectMessage(const std::string& key, float positionY, bool showMascot,
                                             bool letterByLetter, Action onTapOnButton)
{
    ShowRectMessage(key, [positionY] { return positionY; }, showMascot, letterByLetter, std::move(onTapOnButton));
}

void TutorialMessagesModule::ShowRectMessage(const std::string& key, std::function<float()> positionY, bool showMascot,
                                             bool letterByLetter, Action onTapOnButton)
{
    // Must come before the new key: a reveal still running would append its old letters to the new
    // text, and it keeps the localized text disabled.
    StopReveal();
    Owner()->GetInParent<Ui::Canvas>()->SetSortingOrder(MessageOrder());
    _parts.rectParent->Owner()->SetActive(true);
    _parts.rectText->SetLocalizationKey(key, "");
    // An earlier message beside a target may have left the pivot on the band's edge.
    _parts.rectParent->SetPivot(Ui::Anchor::Center);
    _rectPositionY = std::move(positionY);
    // Placed at once, without waiting for the next late update.
    PlaceRectMessage();
    _parts.mascotParent->SetActive(showMascot);
    _parts.textRectTransformAdapter->AdaptForCondition(showMascot);
    _parts.rectTextComponent->SetAlignment(showMascot ? TextAlign::Left : TextAlign::Center);

    // The band takes every tap while it shows, so that none reaches a power-up button hidden under it.
    RemoveListenersFromRectMessage();
    _parts.rectMessageCanvasGroup->SetBlocksRaycasts(true);
    if (onTapOnButton)
    {
        _parts.rectButton->OnClick.Add(this, [this, onTapOnButton = std::move(onTapOnButton)] {
            RemoveListenersFromRectMessage();
            onTapOnButton();
        });
    }
    AnimateRectMessage(showMascot, letterByLetter);
}

void TutorialMessagesModule::ShowRectMessage(const std::string& key, const Ref<SceneObject>& target,
                                             RectMessagePosition relativePosition, Distance distance, bool showMascot,
                                             bool letterByLetter, Action onTapOnButton)
{
    // ABOVE with MEDIUM gives a sign of 1: the height is the target's plus 160 and the pivot's y
    // is 0, so the bottom edge lies 160 above the target. BELOW mirrors this with a pivot of 1,
    // and CENTER keeps 0.5.
    const float sign = SignOf(relativePosition);
    // Runs again on later frames, when the target may be gone; the band then stays at the height
    // it has.
    const auto positionY = [=, this] {
        return target ? PointOf(target).y + sign * RectMessageDistance(distance)
                      : _parts.rectParent->AnchoredPosition().y;
    };
    ShowRectMessage(key, positionY, showMascot, letterByLetter, std::move(onTapOnButton));

    // The distance is to the band's near edge, which leaves room for a pointer between the two.
    _parts.rectParent->SetPivot({0.5f, 0.5f - sign / 2});
}

void TutorialMessagesModule::PlaceRectMessage() const
{
    // HideRectMessage empties the function, so a band that is fading out stays where it is. The
    // horizontal position is left alone.
    if (_rectPositionY)
        _parts.rectParent->SetAnchoredPosition(_parts.rectParent->AnchoredPosition().WithY(_rectPositionY()));
}

void TutorialMessagesModule::AnimateRectMessage(bool showMascot, bool letterByLetter)
{
    // A fade-out still under way would otherwise finish by putting the new message away.
    _currentSequence.Kill();
    // Hidden during the fade when letters are to appear one by one, or the whole text would show
    // before its reveal.
    _parts.rectTextComponent->SetEnabled(!letterByLetter);
    _currentSequence =
        Sequence::Create(this).Append(Tweens::Fade(_parts.rectMessageCanvasGroup, 1, _parts.animDuration).From(0));
    if (showMascot)
    {
        PlayMascotAnimation(MASCOT_APPEAR_ANIMATION, 1);
        // The idle clip takes over when the appearance is due to end. Being part of the sequence,
        // the callback is dropped when the sequence is killed.
        _currentSequence.InsertCallback(_parts.mascotAppearDuration,
                                        [this] { PlayMascotAnimation(MASCOT_IDLE_ANIMATION, Animator::OwnCount); });
    }
    // The text waits for the mascot's appearance, or for a fixed time of 1 when there is no
    // mascot.
    if (letterByLetter)
        _currentSequence.InsertCallback(showMascot ? _parts.mascotAppearDuration : 1,
                                        [this] { _reveal = StartRoutine(RevealLetterByLetter()); });
}

void TutorialMessagesModule::PlayMascotAnimation(const char* name, int playTimes) const
{
    _mascotArmature->Reset();
    _mascotArmature->Play(name, playTimes).Forget();
}

Task<> TutorialMessagesModule::RevealLetterByLetter()
{
    const auto label = _parts.rectTextComponent;
    // Copied before the label is emptied, since the pieces are cut from it.
    const std::string text = label->Text();
    // Counts markup characters too, although a run of markup is revealed in one wait. With a
    // duration of 0.5, "a<b>c</b>d" has 10 characters and 3 pieces: three waits of 0.05, or 0.15
    // in all. An empty text yields no pieces, so the division by zero is never reached.
    const auto length = static_cast<double>(std::ranges::count_if(text, Strings::StartsCharacter));

    // A change of language would otherwise write into the half-revealed text.
    _parts.rectText->SetEnabled(false);
    label->SetText("");
    // Enabled once it is empty, so that the full text does not flash up.
    label->SetEnabled(true);
    for (const std::string& piece : SplitForReveal(text))
    {
        label->SetText(label->Text() + piece);
        co_await Delay(_parts.letterByLetterAnimDuration / length);
    }
    _parts.rectText->SetEnabled(true);
}

void TutorialMessagesModule::StopReveal()
{
    _reveal.Stop();
    // A reveal that is cut short does not reach its own last line, which would do this.
    _parts.rectText->SetEnabled(true);
}

// Taps pass through as soon as hiding begins, while the band itself stays active until its fade
// ends.
void TutorialMessagesModule::HideRectMessage()
{
    _rectPositionY = {};
    _currentSequence.Kill();
    _parts.rectMessageCanvasGroup->SetBlocksRaycasts(false);
    // Nothing is visible to fade, so the band goes away at once. This is also the path at creation
    // and when HideAll is called with no message up.
    if (_parts.rectMessageCanvasGroup->Alpha() == 0)
    {
        PutRectMessageAway();
        return;
    }
    if (_parts.mascotParent->ActiveSelf())
        PlayMascotAnimation(MASCOT_DISAPPEAR_ANIMATION, 1);
    // The fade takes the mascot's time even when no mascot is shown.
    _currentSequence = Sequence::Create(this)
                           .Append(Tweens::Fade(_parts.rectMessageCanvasGroup, 0, _parts.mascotDisappearDuration))
                           .OnComplete([this] { PutRectMessageAway(); });
}

// The band's resting state, reached directly or at the end of the fade. The zero alpha is what
// HideRectMessage later recognises it by.
void TutorialMessagesModule::PutRectMessageAway()
{
    StopReveal();
    _parts.rectMessageCanvasGroup->SetAlpha(0);
    _parts.rectParent->Owner()->SetActive(false);
    _parts.mascotParent->SetActive(false);
}

void TutorialMessagesModule::RemoveListenersFromRectMessage()
{
    _parts.rectButton->OnClick.Clear();
}

void TutorialMessagesModule::PlaceBalloon(Ui::RectTransform& balloon, const Ref<SceneObject>& target,
                                          BalloonPivot pivot, float cornerInset, Distance distance) const
{
    const Vector2 point = PivotPoint(pivot, cornerInset);
    // Turns the pivot into a direction: a top pivot (y 1) gives -1, so the balloon hangs below its
    // target; a bottom pivot (y 0) gives 1, so it stands above. For CENTER the result is 0 and the
    // distance has no effect.
    const float away = 1 - 2 * point.y;
    balloon.SetPivot(point);
    balloon.SetAnchoredPosition(PointOf(target) + Vector2(0, away * BalloonDistance(distance)));
    balloon.Owner()->SetActive(true);
}

void TutorialMessagesModule::ShowBalloonMessage(const std::string& key, const Ref<SceneObject>& target,
                                                BalloonPivot pivot, Distance distance)
{
    _parts.balloonText->SetLocalizationKey(key, "");
    PlaceBalloon(*_parts.balloonParent, target, pivot, 0.2f, distance);
}

void TutorialMessagesModule::ShowBalloonWithGoalsMessage(const std::string& keyAbove, const std::string& keyBelow,
                                                         const std::vector<GoalReferences>& goals,
                                                         const Ref<SceneObject>& target, BalloonPivot pivot,
                                                         Distance distance)
{
    _parts.goalsBalloonTextAbove->SetLocalizationKey(keyAbove, "");
    _parts.goalsBalloonTextBelow->SetLocalizationKey(keyBelow, "");
    // Adds views beside those already in the row; HideBalloonMessage is what empties it.
    for (const GoalReferences& goal : goals)
        Instantiate(_parts.goalTemplate, _parts.goalsParent)->Setup(goal.goalIconSprite, goal.goalBackgroundSprite);
    PlaceBalloon(*_parts.goalsBalloonParent, target, pivot, 0.1f, distance);
}

// Clears both kinds of balloon, whichever is up, so callers need not remember which one they
// showed.
void TutorialMessagesModule::HideBalloonMessage()
{
    for (const auto& text : {_parts.balloonText, _parts.goalsBalloonTextAbove, _parts.goalsBalloonTextBelow})
        text->SetLocalizationKey("", "");
    _parts.balloonParent->Owner()->SetActive(false);
    _parts.goalsBalloonParent->Owner()->SetActive(false);
    DestroyChildren(*_parts.goalsParent);
}

void TutorialMessagesModule::ShowArrow(const Ref<SceneObject>& target, ArrowDirection direction, Distance distance)
{
    // The offset and the angle come from the same direction, so they must be changed together.
    _parts.arrow->SetAnchoredPosition(PointOf(target) + UnitVectorOf(direction) * BalloonDistance(distance));
    _parts.arrow->Owner()->SetLocalEulerAngles({0, 0, RotationOf(direction)});
    _parts.arrow->Owner()->SetActive(true);
}

void TutorialMessagesModule::HideArrow()
{
    _parts.arrow->Owner()->SetActive(false);
}

// The balloons and the arrow vanish at once, but a visible band is still fading when this returns.
void TutorialMessagesModule::HideAll()
{
    HideBalloonMessage();
    HideRectMessage();
    HideArrow();
}

}
