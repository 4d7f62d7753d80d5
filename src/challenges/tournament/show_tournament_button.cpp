/*
 * Runs a button that shows the player's rank, or another object while there is no score, and plays
 * a label flying into it. Initialise makes the label and hides it. SetWillAnimateAndStarsAmount
 * sets the amount beforehand and the next AnimateSynchronous uses it up, while rank updates go
 * through the connection check, which decides what is visible.
 */
#include "challenges/tournament/show_tournament_button.h"

#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_machine.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"

namespace Tumbletile
{

void ShowTournamentButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                      Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    _ui.rankText->SetText("");
    _ui.rankText->Owner()->SetActive(false);
    _ui.amountObtainedParent->SetActive(false);
    _collectedItemAnimation = Instantiate(_ui.collectedItemAnimationTemplate, Owner());
    _collectedItemAnimation->Owner()->SetActive(false);
    _collectedItemAnimation->Setup(_ui.collectableImage, "", _ui.startTarget->Owner()->Position());
}

int ShowTournamentButton::PlayerScore() const
{
    return _challengeController.As<TournamentController>()->Machine()->TokensHeld();
}

void ShowTournamentButton::UpdateRankText(int rank)
{
    // Settles first whether the badge shows, from the score and the connection as they are now.
    // Rank 0 then reads as 1.
    HasInternetConnection(AppTime::Get()->OnlineTimeConnected());
    _ui.rankText->SetText(Format("{0}", rank + 1));
}

void ShowTournamentButton::HasInternetConnection(bool isConnected)
{
    ChallengeShowButton::HasInternetConnection(isConnected);
    // With a score of 0 the other object shows, online or not; with a score of 3 and no
    // connection, neither it nor the badge does.
    const int score = PlayerScore();
    // The badge holds the label.
    _ui.rankText->Owner()->Parent()->SetActive(score >= 1 && isConnected);
    _ui.rankText->Owner()->SetActive(score >= 1 && isConnected);
    _ui.amountObtainedParent->SetActive(score < 1);
}

void ShowTournamentButton::SetWillAnimateAndStarsAmount(int amount)
{
    _willAnimate = true;
    _starsCollected = amount;
}

Task<> ShowTournamentButton::AnimateSynchronous()
{
    // Taking the flag here makes each amount that was set play once; a call without a new one ends
    // at once.
    if (!std::exchange(_willAnimate, false))
        co_return;
    const int stars = std::exchange(_starsCollected, 0);
    const Ref<SceneObject> label = _collectedItemAnimation->Owner();
    _collectedItemAnimation->UpdateText(ToText(stars));
    label->SetPosition(_ui.startTarget->Owner()->Position());
    label->SetActive(true);
    // Made clear again before the fade, since the last run left it at 1.
    _collectedItemAnimation->CanvasGroup()->SetAlpha(0);
    co_await Tweens::Fade(_collectedItemAnimation->CanvasGroup(), 1, _ui.timings.fadeInDuration);
    co_await Tweens::DelayedCall(Owner(), _ui.timings.stayInViewDuration, [] {});
    co_await Tweens::MoveX(label, _ui.endTarget->Owner()->Position().x, _ui.timings.moveToTargetPosition)
        .SetEase(Ease::InBack);
    label->SetActive(false);
    label->SetPosition(_ui.startTarget->Owner()->Position());
}

}
