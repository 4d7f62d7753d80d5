/*
 * Keeps the event's home button in step with the loaded theme and the saved record, and plays the
 * tools won in a level. Whatever needs the theme goes through WhenLoaded, which waits for the
 * loader's first load. SetWillAnimateAndCollectablesAmount gathers amounts for each step until
 * AnimateSynchronous turns them into labels, empties the store and flies the labels to the target.
 * Only after that flight does it look again at whether a step can be claimed.
 */
#include "events/renovate/renovate_home_button.h"

#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_event_content.h"
#include "events/renovate/renovate_event_loader.h"
#include "events/renovate/renovate_properties.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"

namespace Tumbletile
{

void RenovateHomeButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                    Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    ChallengeShowButton::Initialise(std::move(baseChallenge), std::move(buttonScreenManager), buttonPriority);
    // Both marks start hidden and are raised by SetWaitingStart and CheckForAttentionIcon.
    _ui.attentionIcon->SetActive(false);
    _ui.claimIcon->SetActive(false);
}

void RenovateHomeButton::HasInternetConnection(bool isConnected)
{
    ChallengeShowButton::HasInternetConnection(isConnected);
    // The mark depends on the online time as well as on the saved flag, so it is worked out again
    // when the connection changes. Without a record it stays as it was.
    if (const auto record = RenovateDataManager::Get())
        SetWaitingStart(record->GetWaitingStart());
}

Task<> RenovateHomeButton::WhenLoaded(std::function<void()> then)
{
    co_await RenovateEventLoader::Instance()->WaitForFirstLoad();
    then();
}

void RenovateHomeButton::EnableOnScreen(bool ignoreRestrictions)
{
    // Once the theme is here the base class runs within this call; otherwise the same call is made
    // later, with the same argument.
    if (RenovateEventLoader::Instance()->DidDoFirstLoad())
        return ChallengeShowButton::EnableOnScreen(ignoreRestrictions);
    StartRoutine(WhenLoaded([this, ignoreRestrictions] { ChallengeShowButton::EnableOnScreen(ignoreRestrictions); }));
}

void RenovateHomeButton::SetWaitingStart(bool show)
{
    // A saved waiting flag is not enough: the online time must be known and the event unlocked.
    // The controller is tested before it is asked, so the mark stays off while there is none.
    _ui.attentionIcon->SetActive(show && AppTime::Get()->OnlineTimeConnected() && _challengeController &&
                                 !_challengeController->IsLocked());
}

void RenovateHomeButton::ShowLocked()
{
    _ui.attentionIcon->SetActive(false);
}

void RenovateHomeButton::UpdateButtonImageBasedOnEvent()
{
    StartRoutine(
        WhenLoaded([this] { _parts.buttonIcon->SetSprite(RenovateEventLoader::Instance()->HomeButtonSprite()); }));
}

void RenovateHomeButton::SetupCollectableSprites(const RenovateTierSaveData& tierSaveData)
{
    // The types are copied out first, because the tier data is only a reference and the routine
    // may run after the caller has let go of it.
    std::vector<int> types;
    for (const RenovateTierStepSaveData& step : tierSaveData.stepData)
        types.push_back(step.stepType);
    StartRoutine(WhenLoaded([this, types] {
        _collectableImages.clear();
        const auto& content = RenovateEventLoader::Instance()->EventContent();
        for (const int type : types)
            _collectableImages[type] = content->GetSprite(type);
    }));
}

void RenovateHomeButton::SetWillAnimateAndCollectablesAmount(int step, int amount)
{
    // Amounts below 1 neither start an animation nor make a label. Several amounts for one step
    // add up: 2 and then 3 tools give a single label with 5.
    if (amount < 1)
        return;
    _willAnimate = true;
    _itemNoWithAmount[step] += amount;
}

void RenovateHomeButton::CheckForAttentionIcon()
{
    const auto controller = RenovateController::Get();
    const auto record = RenovateDataManager::Get();
    const int tier = record->GetCurrentTierData().tierNumber;
    for (const RenovateProperties::Step& step : controller->GetCastProperties().GetTierOptionsBasedOnIndex(tier).Steps)
    {
        // The search ends at step type 1, so neither that step nor those listed after it can raise
        // the mark.
        if (step.ItemType == 1)
            break;
        const RenovateTierStepSaveData& saved = record->GetStepData(step.ItemType);
        // Counts pass the requirement when one level brings more than the step lacked.
        if (saved.currentAmount >= saved.requiredAmount && !saved.claimed)
        {
            _ui.claimIcon->SetActive(true);
            return;
        }
    }
    _ui.claimIcon->SetActive(false);
}

bool RenovateHomeButton::IsClaimMarkShown() const
{
    return _ui.claimIcon->ActiveSelf();
}

std::vector<float> RenovateHomeButton::CalculateTokenPositions(int count, float height, float padding)
{
    std::vector<float> positions;
    // Three labels of height 100 with padding 10 get 110, 0 and -110; two get 55 and -55. The
    // middle is halved as a float, as whole numbers would put an even count off centre. A count of
    // 0 gives an empty list.
    for (int index = 0; index < count; ++index)
        positions.push_back((static_cast<float>(count - 1) / 2 - static_cast<float>(index)) * (height + padding));
    return positions;
}

Task<> RenovateHomeButton::AnimateSynchronous()
{
    // With nothing gathered the method ends here, and the claim mark is not checked either.
    if (!_willAnimate)
        co_return;
    // Positions and labels both follow the order of _itemNoWithAmount, so index i means the same
    // step in both. The count has to be taken before the store is emptied below.
    const auto positions =
        CalculateTokenPositions(static_cast<int>(_itemNoWithAmount.size()), _ui.labelHeight, _multipleTokensPadding);
    std::vector<Ref<CollectedItemAnimationHomeScreen>> labels;
    for (const auto& [step, amount] : _itemNoWithAmount)
    {
        const auto label = Instantiate(_ui.collectedItemAnimationTemplate, Owner());
        label->Owner()->SetActive(false);
        // A step whose sprite has not been set up still gets its label, with an empty sprite.
        const auto known = _collectableImages.find(step);
        label->Setup(known == _collectableImages.end() ? Sprite() : known->second, "", _ui.startTarget->Position());
        label->UpdateText(ToText(amount));
        labels.push_back(label);
    }
    // Emptied before the wait, so that tools gathered during the flight are kept for the next run
    // instead of being wiped after this one.
    _willAnimate = false;
    _itemNoWithAmount = {};

    auto sequence = Sequence::Create(this);
    const float endX = _ui.endTarget->Position().x;
    for (std::size_t index = 0; index < labels.size(); ++index)
    {
        const auto label = labels[index];
        const auto object = label->Owner();
        const auto group = label->CanvasGroup();
        group->SetAlpha(0);
        const float y = positions[index];
        // Each label's sequence is put in at time 0, so all of them fade in, stay and fly together
        // rather than one after another.
        sequence.Insert(0,
                        Sequence::Create(this)
                            .AppendCallback([label, object, y] {
                                const auto rect = label->ParentRect();
                                rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                object->SetActive(true);
                            })
                            .Append(Tweens::Fade(group, 1, _ui.timings.fadeInDuration))
                            .AppendInterval(_ui.timings.stayInViewDuration)
                            .Append(Tweens::MoveX(object, endX, _ui.timings.moveToTargetPosition).SetEase(Ease::InBack))
                            .AppendCallback([object] { object->SetActive(false); }));
    }
    co_await sequence;
    for (auto label = labels.rbegin(); label != labels.rend(); ++label)
    {
        // A label may have been destroyed with its parent during the wait, hence the test.
        if (*label)
            (*label)->Owner()->Destroy();
    }
    // The mark is checked after the labels have landed, so a step that has become ready shows it
    // only once its tools have arrived.
    CheckForAttentionIcon();
}

}
