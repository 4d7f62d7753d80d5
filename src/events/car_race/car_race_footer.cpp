/*
 * Fills the car race's part of the booster panel and its page in the give-up box. Opening the
 * panel runs Setup, which blanks everything and then builds one of two views from the race's
 * state: the entrants' badges, or a car with a button that starts the race. Starting it here plays
 * the car's drive and then swaps in the badges. The banner ban taken on opening is released after
 * the panel closes.
 */
#include "events/car_race/car_race_footer.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/car_race/car_race_car_bot.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_machine.h"
#include "metagame/rewards/reward_view_template.h"

namespace Tumbletile
{

namespace
{

constexpr int NameLength = 9;
constexpr int BadgeDelayMilliseconds = 100;
constexpr int MostRewardsInARow = 3;
constexpr float SmallRewardSize = 150;
constexpr float RewardScale = 0.8f;

}

// A badge.

void RaceFooterPlayer::Setup(CarBot data, int delay)
{
    _ui.playerNameText->SetText(CarRaceCarBot::ShownName(data, NameLength));
    _ui.playerPositionText->SetText(ToText(data.rank));
    _ui.backgroundImage->SetSprite(data.isPlayer ? _ui.playerBackgroundSprite : _ui.botBackgroundSprite);
    _ui.positionBackgroundCircle->SetColor(data.rank == 1 ? _ui.firstInnerColor : _ui.nonFirstInnerColor);
    _ui.background->SetLocalScale(0);
    _popInDelay = delay;
    if (Owner()->ActiveInHierarchy())
        OnEnable();
}

// Taking the delay out of the optional lets one Setup pop in once: a badge enabled again later
// finds none and keeps its scale.
void RaceFooterPlayer::OnEnable()
{
    // A routine started while the badge is hidden would stop at once.
    if (const std::optional<int> delay = std::exchange(_popInDelay, std::nullopt))
        StartRoutine(PopIn(*delay));
}

Task<> RaceFooterPlayer::PopIn(int delay)
{
    // The divisor is floating point so that 100 milliseconds give 0.1 seconds, not 0.
    co_await Delay(delay / 1000.0);
    co_await Tweens::Scale(_ui.background, 1.1f, 0.1f).AsTask();
    co_await Tweens::Scale(_ui.background, 1, 0.05f).AsTask();
}

void RaceFooterPlayer::Hide()
{
    // A delay left here would make the hidden badge pop in when next enabled.
    _popInDelay.reset();
    _ui.background->SetLocalScale(0);
}

// The footer.

void CarRaceFooter::Setup()
{
    HideAll();
    const auto controller = CarRaceController::Get();
    if (!controller || !controller->IsActive())
    {
        AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _footerBan);
        return;
    }
    AdVisibilityBanManager::AddBan(ZQAdType::Banner, _footerBan);
    if (CarRaceController::RaceStarted())
        SetupRaceInProgress();
    else
        SetupRacePendingStart();
    _ui.masterParent->SetActive(true);
}

void CarRaceFooter::HideAll()
{
    _ui.masterParent->SetActive(false);
    // The start is read on the first call only. After a drive the car stands at the win position,
    // and reading it again would make that the start.
    if (!std::exchange(_carStartKept, true))
        _carStart = _ui.car->LocalPosition();
    // A move still running would carry the car off again after the reset.
    Tweens::Kill(_ui.car);
    _ui.car->SetLocalPosition(_carStart);
    _ui.car->SetLocalScale(0);
    for (const auto& group : {_ui.buttonCanvasGroup, _ui.joinTextCanvasGroup})
    {
        group->SetInteractable(false);
        group->SetAlpha(0);
    }
    _ui.badges->SetActive(false);
    for (const auto& badge : _ui.raceFooterBots)
        badge->Hide();
}

void CarRaceFooter::SetupRaceInProgress()
{
    const auto controller = CarRaceController::Get();
    _ui.buttonDependingOnState->OnClick.RemoveAll(this);
    _ui.buttonDependingOnState->OnClick.Add(this, [] { CarRaceController::Get()->OpenRacePanel(); });
    _ui.badges->SetActive(true);
    _ui.car->SetLocalScale(0);

    const auto sorted = controller->Machine().SortCarRaceCarBots();
    std::vector<CarBot> entries;
    for (std::size_t index = 0; index < sorted.size(); ++index)
    {
        CarBot entry = sorted[index]->GetData();
        entry.rank = static_cast<int>(index) + 1;
        entries.push_back(entry);
    }
    // The places go into the stored rivals too, with the record's next save.
    for (CarBot& rival : controller->Record().CarBots())
    {
        // Matched by lane, since the sorted order differs from the stored one. The player's entry
        // has lane 0, which no rival has.
        for (const CarBot& entry : entries)
        {
            if (entry.position == rival.position)
                rival.rank = entry.rank;
        }
    }
    // Badges stand in lane order and only their numbers tell the places: a leading rival in lane 3
    // gets rank 1, yet fills the fourth badge, after 300 milliseconds.
    std::ranges::stable_sort(
        entries, [](const CarBot& first, const CarBot& second) { return first.position < second.position; });
    for (std::size_t index = 0; index < entries.size() && index < _ui.raceFooterBots.size(); ++index)
    {
        const auto& badge = _ui.raceFooterBots[index];
        badge->Setup(entries[index], static_cast<int>(index) * BadgeDelayMilliseconds);
    }
}

void CarRaceFooter::SetupRacePendingStart()
{
    _ui.buttonDependingOnState->OnClick.RemoveAll(this);
    _ui.buttonDependingOnState->OnClick.Add(this, &CarRaceFooter::StartRace);
    for (const auto& group : {_ui.buttonCanvasGroup, _ui.joinTextCanvasGroup})
    {
        group->SetInteractable(true);
        group->SetAlpha(1);
    }
    _ui.car->SetLocalScale(1);
}

void CarRaceFooter::StartRace()
{
    CarRaceController::Get()->StartRaceFromFooter();
    StartRoutine(MoveCarAnimation());
}

Task<> CarRaceFooter::MoveCarAnimation()
{
    // Both groups stop taking input before they fade, so that a second tap during the drive starts
    // nothing.
    for (const auto& group : {_ui.buttonCanvasGroup, _ui.joinTextCanvasGroup})
    {
        group->SetInteractable(false);
        Tweens::Fade(group, 0, 0.5f);
    }
    // Ten full turns in 1.2 seconds, as long as the car's delay of 0.2 and its move of 1 together.
    for (const auto& wheel : _ui.wheels)
        Tweens::LocalRotate(wheel, {0, 0, -3600}, 1.2f, RotateMode::Beyond360).SetRelative();
    co_await Tweens::Move(_ui.car, _ui.winPosition->Position(), 1).SetDelay(0.2f).SetEase(Ease::InQuad).AsTask();
    SetupRaceInProgress();
}

void CarRaceFooter::AfterClosePanel()
{
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _footerBan);
}

// The give-up page.

bool CarRacePage::CanBeShown() const
{
    // A won race still counts as started until it is claimed, so the win is ruled out separately.
    return CarRaceController::RaceStarted() && !CarRaceController::PlayerHasWon();
}

void CarRacePage::SetActive(bool active)
{
    Owner()->SetActive(active);
}

void CarRacePage::Setup(const std::vector<CollectableData>&)
{
    const RewardList& rewards = CarRaceController::Get()->GetNextRewards();
    const bool few = std::ssize(rewards) <= MostRewardsInARow;
    _ui.lessThanThreeRewardsParent->SetActive(few);
    _ui.moreThanThreeRewardsParent->SetActive(!few);
    const Ref<SceneObject> parent = few ? _ui.lessThanThreeRewardsParent : _ui.moreThanThreeRewardsParent;
    // Clears the views of an earlier Setup, which would otherwise pile up beside the new ones.
    parent->DestroyChildren();
    for (const BaseReward& reward : rewards)
    {
        const Ui::Node place = Ui::Node(parent).Child("Reward").Size(SmallRewardSize);
        CreateRewardView(place, reward, SmallRewardSize)->Owner()->SetLocalScale(RewardScale);
    }
}

}
