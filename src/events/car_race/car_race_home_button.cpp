#include "events/car_race/car_race_home_button.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "events/car_race/car_race_data_manager.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

void CarRaceHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                   Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.Owner()->SetActive(false);
    label.Setup(_ui.collectableImage, "", _ui.startTarget->Position());
}

void CarRaceHomeButton::HasInternetConnection(bool isConnected)
{
    ChallengeShowButton::HasInternetConnection(isConnected);
    if (const auto record = CarRaceDataManager::Get())
        SetWaitingStart(record->GetWaitingStart());
}

void CarRaceHomeButton::SetWaitingStart(bool show)
{
    const bool offline = _challengeController && !_challengeController->HasConnection();
    if (offline || (_challengeController && _challengeController->IsLocked()))
        return ShowLocked();
    _ui.attentionIcon->SetActive(show);
    _ui.rankText->Owner()->Parent()->SetActive(!show);
}

void CarRaceHomeButton::ShowLocked()
{
    _ui.attentionIcon->SetActive(false);
    _ui.rankText->Owner()->Parent()->SetActive(false);
}

void CarRaceHomeButton::UpdateRank(int rank)
{
    _ui.rankText->SetText(ToText(rank + 1));
}

Task<> CarRaceHomeButton::AnimateSynchronous()
{
    if (!std::exchange(_willAnimate, false))
        co_return;
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.UpdateText("1");
    const auto object = label.Owner();
    const auto group = label.CanvasGroup();
    object->SetPosition(_ui.startTarget->Position());
    group->SetAlpha(0);
    co_await Sequence::Create(this)
        .AppendCallback([object] { object->SetActive(true); })
        .Append(Tweens::Fade(group, 1, _ui.timings.fadeInDuration))
        .AppendInterval(_ui.timings.stayInViewDuration)
        .Append(
            Tweens::MoveX(object, _ui.endTarget->Position().x, _ui.timings.moveToTargetPosition).SetEase(Ease::InBack))
        .OnComplete([this, object] {
            object->SetActive(false);
            object->SetPosition(_ui.startTarget->Position());
        });
}

}
