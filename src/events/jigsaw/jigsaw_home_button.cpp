#include "events/jigsaw/jigsaw_home_button.h"

#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "metagame/clock/app_time.h"

namespace Tumbletile
{

void JigsawHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                  Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.Owner()->SetActive(false);
    label.Setup(_ui.collectableImage, "", _ui.startTarget->Position());
}

void JigsawHomeButton::SetWaitingStart(bool show)
{
    const bool hidden = !AppTime::Get()->OnlineTimeConnected() || _challengeController->IsLocked();
    _ui.attentionIcon->SetActive(show && !hidden);
}

void JigsawHomeButton::CheckForAttentionIcon()
{
    _ui.claimIcon->SetActive(false);
}

void JigsawHomeButton::ShowLocked()
{
    _ui.attentionIcon->SetActive(false);
}

void JigsawHomeButton::HasInternetConnection(bool isConnected)
{
    ChallengeShowButton::HasInternetConnection(isConnected);
    const JigsawDataManager& record = *_challengeController->GetDataManager().As<JigsawDataManager>();
    SetWaitingStart(record.GetWaitingStart() || record.GetAmountOfAvailablePieces() > 0);
}

Task<> JigsawHomeButton::AnimateSynchronous()
{
    if (!_willAnimate)
        co_return;
    CollectedItemAnimationHomeScreen& label = *_ui.collectedItemAnimation;
    label.UpdateText(one);
    _willAnimate = false;

    const auto object = label.Owner();
    const auto group = label.CanvasGroup();
    const HomeButtonAnimationTimings& timings = _ui.timings;
    object->SetPosition(_ui.startTarget->Position());
    group->SetAlpha(0);
    co_await Sequence::Create(this)
        .AppendCallback([object] { object->SetActive(true); })
        .Append(Tweens::Fade(group, 1, timings.fadeInDuration))
        .AppendInterval(timings.stayInViewDuration)
        .Append(Tweens::MoveX(object, _ui.endTarget->Position().x, timings.moveToTargetPosition).SetEase(Ease::InBack))
        .AppendCallback([this, object] {
            object->SetActive(false);
            object->SetPosition(_ui.startTarget->Position());
        });
}

}
